// The views on the recording canvas: scale rules, the 3-D transform, the
// gestures and buttons, the geometry and result drawings; every view of a
// study with results rendered offscreen.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <random>

#include "core/deck_writer.h"
#include "core/face_table.h"
#include "core/number_formats.h"
#include "core/results_reader.h"
#include "core/text_files.h"
#include "core/views.h"
#include "front_fixture.h"

using namespace korva;
using front::CanvasCommand;

namespace {
constexpr int W = 1000, H = 600;

std::string fixtureText(const char* name) {
  std::string s;
  front::readFileBytes(std::string(KORVA_FRONT_FIXTURES) + "/results/" + name, s);
  return s;
}

// The two-centred fixture study, read through the forms, with its synthetic results.
std::unique_ptr<front::Study> fixtureStudy(bool results = true) {
  FrontFixture f;
  f.fake.openPaths = {QString(KORVA_FRONT_FIXTURES) + "/decks/two_centres.dat"};
  f.w->OuvrirMenuClick();
  auto s = std::make_unique<front::Study>(f.w->S);
  if (results) {
    const std::string plot = fixtureText("two_centres.plt"), listing = fixtureText("two_centres.out");
    front::readResults(&plot, &listing, *s, "/w/", "KORVA0.OUT");
  }
  return s;
}

// A hand-worked study: top 1300, base 1000, radii 500 and 400, top arch
// angles 40 and 30.
std::unique_ptr<front::Study> handStudy() {
  auto s = std::make_unique<front::Study>();
  front::InitialisationModel(*s);
  s->TopElevation[0] = 1300;
  s->BaseElevation[0] = 1000;
  s->Radius[0] = 500;
  s->RadiusR[0] = 400;
  s->NbArches = 2;
  s->ArchTable.at(0, 0, 0) = "1000";
  s->ArchTable.at(0, 1, 0) = "1";
  s->ArchTable.at(0, 0, 1) = "1300";
  s->ArchTable.at(0, 1, 1) = "0";
  s->ArchTable.at(0, 2, 1) = "40";
  s->ArchTable.at(0, 3, 1) = "30";
  return s;
}

// A deck of the examples opened in the front end and run as the front end
// runs it (the deck it writes), its results read back.
std::unique_ptr<front::Study> exampleRun(const QString& deck) {
  FrontFixture f;
  f.fake.openPaths = {QString(KORVA_EXAMPLES_DIR) + "/" + deck};
  f.w->OuvrirMenuClick();
  auto s = std::make_unique<front::Study>(f.w->S);
  QTemporaryDir dir;
  const std::string written = front::writeDeck(*s, 0, s->NbCenters).text;
  if (!writeFile(dir.filePath("KORVA0.DAT"), QByteArray::fromStdString(written))) return nullptr;
  QProcess p;
  p.setWorkingDirectory(dir.path());
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(KORVA_DOS_PATH, {"KORVA0"});
  p.waitForFinished(60000);
  std::string plot, listing;
  front::readFileBytes(dir.filePath("KORVA0.PLT").toStdString(), plot);
  front::readFileBytes(dir.filePath("KORVA0.OUT").toStdString(), listing);
  const auto r = front::readResults(&plot, &listing, *s, "/w/", "KORVA0.OUT");
  for (bool read : r.read)
    if (!read) return nullptr;
  return s;
}

// What the commands of a recording canvas leave on the picture: where the
// pixels of the lines are (each line as wide as its pen, a width of 2 taken
// a pixel wider on every side), cleared wherever a ground is painted after
// them; and the box of each text with its ground.
struct Drawn {
  int W, H;
  std::vector<char> line;
  struct Text {
    std::string text;
    int x1, y1, x2, y2;  // right and bottom excluded
  };
  std::vector<Text> texts;
  explicit Drawn(const front::RecordingCanvas& c) : W(c.Width()), H(c.Height()), line(size_t(W * H), 0) {
    auto set = [&](int x, int y, char v) {
      if (x >= 0 && y >= 0 && x < W && y < H) line[size_t(y * W + x)] = v;
    };
    auto fill = [&](int x1, int y1, int x2, int y2) {
      for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) set(x, y, 0);
    };
    auto stroke = [&](int x0, int y0, int x1, int y1, int width) {
      const int r = width >= 2 ? 1 : 0;
      const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
      if (n > 20000) return;  // far outside the picture
      for (int k = 0; k <= n; ++k) {
        const int x = int(std::lround(x0 + (x1 - x0) * double(k) / n)), y = int(std::lround(y0 + (y1 - y0) * double(k) / n));
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) set(x + dx, y + dy, 1);
      }
    };
    std::optional<Text> ground;
    for (const auto& cmd : c.commands) {
      if (cmd.kind == CanvasCommand::LineTo) stroke(cmd.x1, cmd.y1, cmd.x2, cmd.y2, cmd.pen.Width);
      if (cmd.kind == CanvasCommand::Rectangle) {
        if (cmd.brush.Style == front::BrushStyle::bsSolid) fill(cmd.x1, cmd.y1, cmd.x2, cmd.y2);
        if (cmd.pen.Color != front::clWhite) {
          stroke(cmd.x1, cmd.y1, cmd.x2 - 1, cmd.y1, 1);
          stroke(cmd.x1, cmd.y2 - 1, cmd.x2 - 1, cmd.y2 - 1, 1);
          stroke(cmd.x1, cmd.y1, cmd.x1, cmd.y2 - 1, 1);
          stroke(cmd.x2 - 1, cmd.y1, cmd.x2 - 1, cmd.y2 - 1, 1);
        } else {
          ground = Text{"", cmd.x1, cmd.y1, cmd.x2, cmd.y2};
        }
      }
      if (cmd.kind == CanvasCommand::TextOut) {
        const Text t{cmd.text, cmd.x1, cmd.y1, cmd.x1 + c.TextWidth(cmd.text), cmd.y1 + c.TextHeight()};
        if (cmd.brush.Style == front::BrushStyle::bsSolid) fill(t.x1, t.y1, t.x2, t.y2);
        texts.push_back(ground ? Text{cmd.text, ground->x1, ground->y1, ground->x2, ground->y2} : t);
        ground.reset();
      }
    }
  }
  int linePixels(const Text& t) const {
    int n = 0;
    for (int y = std::max(t.y1, 0); y < std::min(t.y2, H); ++y)
      for (int x = std::max(t.x1, 0); x < std::min(t.x2, W); ++x) n += line[size_t(y * W + x)];
    return n;
  }
};

int count(const front::RecordingCanvas& c, CanvasCommand::Kind k) { return static_cast<int>(c.of(k).size()); }
bool hasText(const front::RecordingCanvas& c, const std::string& t) {
  for (const auto& cmd : c.of(CanvasCommand::TextOut))
    if (cmd.text == t) return true;
  return false;
}
const CanvasCommand* textCommand(const front::RecordingCanvas& c, const std::string& t) {
  for (const auto& cmd : c.commands)
    if (cmd.kind == CanvasCommand::TextOut && cmd.text == t) return &cmd;
  return nullptr;
}
}  // namespace

class ViewsTest : public QObject {
  Q_OBJECT
 private slots:
  void scaleRules() {
    auto s = handStudy();
    const double arc = (40 * 500 + 30 * 400) * 3.14 / 180;  // 558.222 ft of crest
    QVERIFY(front::ScaleDevelopedView(*s, W, H));
    QCOMPARE(s->ViewScale, std::min(W / arc * 0.75, 600.0 / 300 * 0.75));
    QCOMPARE(s->ViewOriginX, 500);
    QCOMPARE(s->ViewOriginY, front::pixel(1150 * s->ViewScale + 300));
    QVERIFY(front::ScaleLowerHalfView(*s, W, H));
    QCOMPARE(s->ViewScale, 0.75);
    QCOMPARE(s->ViewOriginY, 1312);  // 1312.5, half to even
    QVERIFY(front::ScaleUpperHalfView(*s, W, H));
    QCOMPARE(s->ViewOriginY, 1012);  // 1012.5
    QVERIFY(front::Scale3dView(*s, W, H));
    QCOMPARE(s->ViewOriginY, front::pixel(300 - 500 * std::cos(40 * M_PI / 180) / 2 * s->ViewScale));
    QCOMPARE(s->DepthOrigin, 1150);
    // No crest angles: nothing can be scaled, the view writes its captions.
    s->ArchTable.at(0, 2, 1) = "";
    s->ArchTable.at(0, 3, 1) = "0";
    QVERIFY(!front::ScaleDevelopedView(*s, W, H));
    front::RecordingCanvas c(W, H);
    front::ViewContext v{*s, c, 1, false};
    front::DeflectionView(v);
    QVERIFY(hasText(c, front::kNothingToDraw));
    QCOMPARE(count(c, CanvasCommand::LineTo), 0);
  }

  void zoomWindow() {
    auto s = handStudy();
    front::ScaleDevelopedView(*s, W, H);
    const double S = s->ViewScale;
    const int ox = s->ViewOriginX, oy = s->ViewOriginY;
    const double X = (200 - ox) / S, E = (oy - 150) / S;  // the rectangle's centre (200, 150)
    front::ZoomToRectangle(100, 300, 100, s->ViewScale, s->ViewOriginY, s->ViewOriginX, 200, W, H);
    QCOMPARE(s->ViewScale, S * 5);  // the wider side fills the image
    QVERIFY(std::abs(s->ViewOriginX + s->ViewScale * X - 500) <= 1);
    QVERIFY(std::abs(s->ViewOriginY - s->ViewScale * E - 300) <= 1);
    // The same rectangle twice in the stress view gives the same commands.
    auto t = fixtureStudy();
    t->ViewKind = 2;
    t->StressScale = 0.1;
    std::vector<front::CanvasCommand> first;
    for (int k = 0; k < 2; ++k) {
      front::RecordingCanvas c(W, H);
      front::ViewContext v{*t, c, 2, true};
      front::MouseDown(v, front::TMouseButton::mbRight, front::ssRight, 100, 100);
      front::MouseMove(v, front::ssRight, 300, 200);
      const auto r = front::MouseUp(v, front::TMouseButton::mbRight, 0, 300, 200);
      QVERIFY(r.redrawn && r.hideRectangle);
      if (k == 0) first = c.commands;
      QCOMPARE(c.commands.size(), first.size());
      for (size_t i = 0; i < first.size(); ++i) {
        QCOMPARE(c.commands[i].x1, first[i].x1);
        QCOMPARE(c.commands[i].y2, first[i].y2);
      }
    }
  }

  void transformIsARotation() {
    auto s = handStudy();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> deg(-180, 180);
    for (int n = 0; n < 20; ++n) {
      s->ViewAzimuth = deg(rng);
      s->ViewTilt = deg(rng);
      s->ViewRoll = deg(rng);
      const front::Point3 o = front::Transform3dPoint(*s, W, H, {W / 2.0, H / 2.0, 0});
      double m[3][3];
      const front::Point3 units[3] = {{W / 2.0 + 1, H / 2.0, 0}, {W / 2.0, H / 2.0 + 1, 0}, {W / 2.0, H / 2.0, 1}};
      for (int k = 0; k < 3; ++k) {
        const auto t = front::Transform3dPoint(*s, W, H, units[k]);
        m[0][k] = t.x - o.x;
        m[1][k] = t.y - o.y;
        m[2][k] = t.z - o.z;
      }
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
          double dot = 0;
          for (int r = 0; r < 3; ++r) dot += m[r][a] * m[r][b];
          QVERIFY(std::fabs(dot - (a == b ? 1.0 : 0.0)) < 1e-12);
        }
    }
    s->ViewAzimuth = 0;
    s->ViewTilt = 90;
    s->ViewRoll = 0;
    const auto t = front::Transform3dPoint(*s, W, H, {123.0, 456.0, 78.0});
    QVERIFY(std::fabs(t.x - 123.0) < 1e-9);
    QVERIFY(std::fabs(t.y - (H / 2.0 + 78.0)) < 1e-9);
  }

  void gestures() {
    auto s = fixtureStudy();
    front::RecordingCanvas c(W, H);
    front::ViewContext v{*s, c, 2, true};
    // Views 0, 3 and 5 ignore every drag.
    for (int kind : {0, 3, 5}) {
      s->ViewKind = kind;
      const auto before = std::make_unique<front::Study>(*s);
      front::MouseDown(v, front::TMouseButton::mbLeft, front::ssShift | front::ssLeft, 10, 10);
      const auto r = front::MouseMove(v, front::ssShift | front::ssLeft, 10, 200);
      QVERIFY(!r.redrawn);
      QVERIFY(*s == *before);
    }
    // 3-D: a Shift-drag that would go below 1 gives exactly 1.
    s->ViewKind = 4;
    s->ViewScale = 3.0;
    front::MouseDown(v, front::TMouseButton::mbLeft, front::ssShift | front::ssLeft, 10, 100);
    auto r = front::MouseMove(v, front::ssShift | front::ssLeft, 10, 70);  // 3 - 3.0 = 0
    QVERIFY(r.redrawn);
    QCOMPARE(s->ViewScale, 1.0);
    // Ctrl-drag rotates one degree a pixel; moving up raises the tilt.
    front::MouseMove(v, front::ssCtrl | front::ssLeft, 15, 60);
    QCOMPARE(s->ViewAzimuth, 5);
    QCOMPARE(s->ViewTilt, 100);
    // Middle drag pans; a held key makes it no pan at all.
    front::MouseMove(v, front::ssMiddle, 25, 65);
    QCOMPARE(s->PanX, 10);
    QCOMPARE(s->PanY, 5);
    QVERIFY(!front::MouseMove(v, front::ssMiddle | front::ssShift, 99, 99).redrawn);
    // A right drag up or left restores the initial view.
    front::MouseDown(v, front::TMouseButton::mbRight, front::ssRight, 200, 200);
    front::MouseMove(v, front::ssRight, 150, 250);
    r = front::MouseUp(v, front::TMouseButton::mbRight, 0, 150, 250);
    QVERIFY(r.redrawn);
    QCOMPARE(s->ViewTilt, 90);
    QCOMPARE(s->ViewAzimuth, 0);
    QCOMPARE(s->PanX, 0);
    // In the deflection view the same asks for the view's own handler; a
    // drag ending on its start row does nothing.
    s->ViewKind = 1;
    front::MouseDown(v, front::TMouseButton::mbRight, front::ssRight, 200, 200);
    front::MouseMove(v, front::ssRight, 250, 150);
    QVERIFY(front::MouseUp(v, front::TMouseButton::mbRight, 0, 250, 150).fullView);
    front::MouseDown(v, front::TMouseButton::mbRight, front::ssRight, 200, 200);
    front::MouseMove(v, front::ssRight, 300, 200);
    const double scale = s->ViewScale;
    r = front::MouseUp(v, front::TMouseButton::mbRight, 0, 300, 200);
    QVERIFY(!r.redrawn && !r.fullView);
    QCOMPARE(s->ViewScale, scale);
  }

  void scaleAndValuesButtons() {
    front::Study s;
    s.ViewKind = 1;
    s.DeflectionScale = 5;
    front::ScaleButton(s, false);
    QCOMPARE(s.DeflectionScale, 5);
    front::ScaleButton(s, true);
    QCOMPARE(s.DeflectionScale, 6);
    s.DeflectionScale = 4;
    front::ScaleButton(s, true);
    QCOMPARE(s.DeflectionScale, 4);
    s.ViewKind = 2;
    s.StressScale = 0.1;
    front::ScaleButton(s, true);
    QCOMPARE(s.StressScale, 0.1 * 1.1);
    s.ShowValues = 0;
    for (int k = 0; k < 3; ++k) QVERIFY(front::ValuesButton(s));
    QCOMPARE(s.ShowValues, 0);
    s.ViewKind = 0;
    s.ShowValues = 1;
    QVERIFY(!front::ValuesButton(s));
    QVERIFY(!front::ScaleButton(s, true));
    QCOMPARE(s.ShowValues, 1);
    s.ViewKind = 4;
    s.ShowValues = 2;
    front::ValuesButton(s);
    QCOMPARE(s.ShowValues, 2);
  }

  void twoDView() {
    auto s = fixtureStudy(false);
    auto linesOf = [](const front::RecordingCanvas& c, std::uint32_t colour, front::PenStyle style) {
      int n = 0;
      for (const auto& cmd : c.of(CanvasCommand::LineTo))
        if (cmd.pen.Color == colour && cmd.pen.Style == style) ++n;
      return n;
    };
    front::RecordingCanvas one(W, H), two(W, H);
    front::ViewContext v1{*s, one, 1, false};
    front::GeometryView(v1);
    front::ViewContext v2{*s, two, 2, false};
    front::GeometryView(v2);
    QVERIFY(hasText(one, "Us / Ds face of the crown cantilever - Us / Ds Line of centers"));
    QVERIFY(hasText(two,
                    "Us / Ds face of the crown cantilever - Us / Ds Left Line of centers (solid line) - Us / Ds "
                    "Right Line of centers (dot line) "));
    QCOMPARE(linesOf(one, front::clBlue, front::PenStyle::psDot), 0);
    QCOMPARE(linesOf(two, front::clBlue, front::PenStyle::psDot), s->FaceRowCounts[4]);
    QCOMPARE(
        linesOf(two, front::clBlack, front::PenStyle::psDot) - linesOf(one, front::clBlack, front::PenStyle::psDot),
        s->FaceRowCounts[5]);
    // The upstream face's circle row is drawn as 10 pieces on the face.
    std::vector<CanvasCommand> blue;
    for (const auto& cmd : one.of(CanvasCommand::LineTo))
      if (cmd.pen.Color == front::clBlue && cmd.pen.Style == front::PenStyle::psSolid) blue.push_back(cmd);
    QCOMPARE(static_cast<int>(blue.size()),
             1 + 10 + s->FaceRowCounts[2]);  // element 1, the circle, the line of centres
    for (int i = 1; i <= 10; ++i) {
      const double z = 1150 + i * 15.0;
      const double x = *front::FaceAbscissaAt(s->FaceTables[0], 0, z, s->FaceRowCounts[0]);
      // Points placed by the crown-section scale of this view.
      const double rmax = 500, scale = std::min(W / rmax * 2 / 3.0, H / 2.0 / 300 * 0.75);
      const int ox = front::pixel(W / 2.0 - rmax / 2 * scale);
      QCOMPARE(blue[static_cast<size_t>(i)].x2, ox + front::pixel(scale * x));
    }
    // Water levels only with the Loads mark; the tailwater only above the base.
    QVERIFY(!textCommand(one, "RWE 1290"));
    front::RecordingCanvas loads(W, H);
    front::ViewContext v3{*s, loads, 1, true};
    front::GeometryView(v3);
    QVERIFY(textCommand(loads, "RWE 1290"));
    QVERIFY(!textCommand(loads, "TWE 1000"));
    // Elevation labels in view 0 only; an arch whose text is not "0" is missing.
    QVERIFY(textCommand(one, s->ArchTable.at(0, 0, 2)));
    const int arches = count(one, CanvasCommand::LineTo);
    s->ArchTable.at(0, 1, 2) = "00";
    front::RecordingCanvas missing(W, H);
    front::ViewContext v4{*s, missing, 1, false};
    front::GeometryView(v4);
    QVERIFY(!textCommand(missing, s->ArchTable.at(0, 0, 2)));
    QCOMPARE(count(missing, CanvasCommand::LineTo), arches - 2);  // the arch and its label line
    s->ArchTable.at(0, 1, 2) = "0 ";
    s->ViewKind = 1;
    front::RecordingCanvas grid(W, H);
    front::ViewContext v5{*s, grid, 1, false};
    front::ScaleDevelopedView(*s, W, H);
    front::DrawDownstreamGrid(v5);
    QCOMPARE(count(grid, CanvasCommand::TextOut), 0);
  }

  void threeDView() {
    auto s = fixtureStudy();
    front::RecordingCanvas c(W, H);
    front::ViewContext v{*s, c, 2, true};
    s->ShowValues = 1;
    front::Geometry3dView(v);
    // Interior cantilevers with property rows: 17 to 23 (16 and 24 are the
    // crest ends), each with two thickness labels.
    int labels = 0;
    for (const auto& cmd : c.of(CanvasCommand::TextOut))
      if (cmd.text.find('.') != std::string::npos && cmd.text.size() <= 6) ++labels;
    QCOMPARE(labels, 2 * 7);
    // Each arch of procedure "0" is a closed outline of 42 lines.
    s->ShowValues = 0;
    for (int k = 0; k < 5; ++k) s->CantileverPropertyCount[17 + k] = 0;
    s->CantileverPropertyCount[22] = s->CantileverPropertyCount[23] = 0;
    s->PlaneOfCenters[2][2] = 330;  // the synthetic line of centres that fills its field would leave that arch out
    front::RecordingCanvas a(W, H);
    front::ViewContext va{*s, a, 2, true};
    front::Geometry3dView(va);
    QCOMPARE(count(a, CanvasCommand::LineTo), 4 * 42);
    // A plan view: the projected upstream points of an arch stand at RE from
    // the centre of its upstream face.
    s->ViewAzimuth = s->ViewTilt = s->ViewRoll = 0;
    front::RecordingCanvas plan(W, H);
    front::ViewContext vp{*s, plan, 2, true};
    front::Draw3dView(vp);
    const auto lines = plan.of(CanvasCommand::LineTo);
    QCOMPARE(static_cast<int>(lines.size()), 4 * 42);
    const int k = 1;  // the first arch of procedure "0"
    const double RE = s->PlaneOfCenters[3][k], UC = s->PlaneOfCenters[2][k];
    const double cx = s->ViewOriginX, cy = s->ViewOriginY + (s->Radius[0] - UC) * s->ViewScale;
    for (int i = 0; i < 10; ++i) {
      const auto& l = lines[static_cast<size_t>(i)];
      QVERIFY(std::fabs(std::hypot(l.x2 - cx, l.y2 - cy) - RE * s->ViewScale) <= 1.0);
    }
  }

  void deflections() {
    auto s = fixtureStudy();
    s->Deflection[0][16][0] = s->Deflection[1][16][0] = 0.0;
    auto draw = [&](int scale) {
      s->DeflectionScale = scale;
      auto c = std::make_unique<front::RecordingCanvas>(W, H);
      front::ViewContext v{*s, *c, 2, true};
      front::DeflectionView(v);
      return c;
    };
    const auto a = draw(500), b = draw(1000);
    std::vector<CanvasCommand> ra, rb, ga, gb;
    for (const auto& cmd : a->of(CanvasCommand::LineTo)) (cmd.pen.Color == front::clRed ? ra : ga).push_back(cmd);
    for (const auto& cmd : b->of(CanvasCommand::LineTo)) (cmd.pen.Color == front::clRed ? rb : gb).push_back(cmd);
    QCOMPARE(ra.size(), rb.size());
    QCOMPARE(ga.size(), gb.size());
    for (size_t i = 0; i < ga.size(); ++i) QCOMPARE(ga[i].x2, gb[i].x2);
    QCOMPARE(ra[0].x1, ra[0].x2);  // a zero deflection is a point
    QCOMPARE(ra[0].y1, ra[0].y2);
    for (size_t i = 1; i < ra.size(); ++i) {
      QVERIFY(std::abs((rb[i].x2 - rb[i].x1) - 2 * (ra[i].x2 - ra[i].x1)) <= 1);
      QVERIFY(std::abs((rb[i].y2 - rb[i].y1) - 2 * (ra[i].y2 - ra[i].y1)) <= 1);
    }
    // The range line: inches (x 12) and millimetres (x 1000).
    QVERIFY(hasText(*a, "min: 0.0000 inches, max: " + front::fixed(0.0025 * 12, 4) + " inches"));
    s->UnitSystem = 1;
    QVERIFY(hasText(*draw(500), "min: 0.0000 mm, max: " + front::fixed(0.0025 * 0.3048 * 1000, 4) + " mm"));
    // The values: the unit in a caption, each in the colour of its sign.
    s->ShowValues = 1;
    s->Deflection[1][20][1] = -0.0004;
    const auto values = draw(500);
    bool unit = false;
    int written = 0;
    for (const auto& t : values->of(CanvasCommand::TextOut)) {
      unit = unit || t.text.rfind(" Radial deflections (mm)", 0) == 0;
      const auto x = front::parseNumber(t.text);
      if (!x) continue;
      ++written;
      QCOMPARE(t.pen.Color, *x > 0 ? front::clRed : *x < 0 ? front::clBlue : front::clBlack);
    }
    QVERIFY(unit);
    QVERIFY(hasText(*values, "-0.4") && hasText(*values, "0.0"));
    QVERIFY(written > 10);
  }

  void stresses() {
    auto s = fixtureStudy();
    s->StressDs1[0][20][1] = 0.0;
    auto draw = [&](int values) {
      s->ShowValues = values;
      auto c = std::make_unique<front::RecordingCanvas>(W, H);
      front::ViewContext v{*s, *c, 2, true};
      front::StressView(v);
      return c;
    };
    const auto all = draw(0);
    int red = 0, blue = 0, black = 0;
    for (const auto& cmd : all->of(CanvasCommand::LineTo)) {
      if (cmd.pen.Width != 2) continue;
      (cmd.pen.Color == front::clRed ? red : cmd.pen.Color == front::clBlue ? blue : black)++;
    }
    int positive = 0, zero = 0, bars = 0;
    for (int i = 16; i <= 24; ++i)
      for (int j = 0; j < s->StressCount[i]; ++j)
        for (double x : {s->StressDs1[0][i][j], s->StressDs2[0][i][j], s->StressUs1[0][i][j], s->StressUs2[0][i][j]}) {
          ++bars;
          if (x > 0) ++positive;
          if (x == 0) ++zero;  // neither tension nor compression: neutral
        }
    QVERIFY(zero >= 1);
    QCOMPARE(red, positive);
    QCOMPARE(black, zero);
    QCOMPARE(red + blue + black, bars);
    const auto first = draw(1);
    int widthTwo = 0;
    for (const auto& cmd : first->of(CanvasCommand::LineTo)) widthTwo += cmd.pen.Width == 2;
    QCOMPARE(widthTwo, bars / 2);
    QVERIFY(hasText(*first, front::fixed(s->StressDs1[0][20][0], 1)));
    QVERIFY(!hasText(*first, front::fixed(s->StressDs2[0][20][0], 1)));
    for (const auto& cmd : first->of(CanvasCommand::TextOut)) QVERIFY(cmd.text.find("PRIN 2") == std::string::npos);
    const auto second = draw(2);
    bool prin2 = false;
    for (const auto& cmd : second->of(CanvasCommand::TextOut))
      prin2 = prin2 || (cmd.text.find("PRIN 2") != std::string::npos && cmd.text.find("PRIN 1") == std::string::npos);
    QVERIFY(prin2);
  }

  void forces() {
    auto s = fixtureStudy();
    front::RecordingCanvas c(W, H);
    front::ViewContext v{*s, c, 2, true};
    s->ForceScale = 0.05;
    front::ForceView(v);
    std::vector<CanvasCommand> red;
    for (const auto& cmd : c.of(CanvasCommand::LineTo))
      if (cmd.pen.Color == front::clRed) red.push_back(cmd);
    // The upper half's resultants, at each cantilever's last stress point:
    // above 20 toward the left, the others toward the right.
    QVERIFY(!red.empty());
    front::ScaleUpperHalfView(*s, W, H);
    int checked = 0;
    for (const auto& cmd : red) {
      for (int i = 16; i <= 24; ++i) {
        const int m = s->StressCount[i];
        if (m == 0) continue;
        const int x = s->ViewOriginX + front::pixel(s->ViewScale * front::DevelopedX(*s, i));
        const int y = s->ViewOriginY - front::pixel(s->ViewScale * s->StressElevation[0][i][m - 1]);
        if (cmd.x1 != x || cmd.y1 != y) continue;
        ++checked;
        if (s->AbutmentForces[0][i][0] > 0) QVERIFY(i > 20 ? cmd.x2 < cmd.x1 : cmd.x2 > cmd.x1);
      }
    }
    QVERIFY(checked >= 8);
    // The lower half has its caption; metric values are in kN/m, on a
    // foundation one metre wide.
    QVERIFY(hasText(c, "Sections of the cantilevers with the resultant of forces in the vertical radial plane"));
    s->UnitSystem = 1;
    s->ShowValues = 1;
    front::RecordingCanvas m(W, H);
    front::ViewContext vm{*s, m, 2, true};
    front::ForceView(vm);
    QVERIFY(hasText(m, " Resultant forces in the vertical plan in the tangent direction (kN/m)"));
    QVERIFY(hasText(m, " Resultant forces in the vertical radial plane (kN/m)"));
    const double F = s->AbutmentForces[0][18][0] * 4.448222 / 0.3048 / 1000;  // lb/ft to kN/m
    QVERIFY(hasText(m, front::fixed(F, 1)));
    QVERIFY(hasText(m, front::fixed(s->AbutmentForces[0][19][2] * 4.448222 / 0.3048 / 1000, 1)));
    s->UnitSystem = 0;
    s->ShowValues = 0;
    // Only the crown cantilever, and a cantilever with no stress point.
    auto t = fixtureStudy();
    t->FirstCantilever = t->LastCantilever = 20;
    front::RecordingCanvas c2(W, H);
    front::ViewContext v2{*t, c2, 2, true};
    front::ForceView(v2);
    auto u = fixtureStudy();
    u->StressCount[18] = 0;
    u->CantileverPropertyCount[19] = 0;
    front::RecordingCanvas c3(W, H);
    front::ViewContext v3{*u, c3, 2, true};
    front::ForceView(v3);
    QVERIFY(count(c3, CanvasCommand::LineTo) > 0);
  }

  void loads() {
    auto s = handStudy();
    s->FirstCantilever = s->LastCantilever = 20;
    s->CantileverAngle[20] = 0;
    s->CantileverBase[20] = 1000;
    s->Rwe = {1300, 1300 * 0.3048};
    s->DeflCount[20] = 2;
    s->DeflElevation[0][20][0] = 1200;  // 100 ft below the reservoir
    s->DeflElevation[1][20][0] = 1200 * 0.3048;
    s->DeflLoad[0][20][0] = 2.0;
    s->DeflLoad[1][20][0] = 2.0 * 47880.26;
    s->DeflElevation[0][20][1] = 1310;  // above it
    s->DeflElevation[1][20][1] = 1310 * 0.3048;
    s->DeflLoad[0][20][1] = 1.5;
    s->ShowValues = 1;
    s->LoadScale = 10;
    front::RecordingCanvas c(W, H);
    front::ViewContext v{*s, c, 1, true};
    front::LoadView(v);
    const double hi = 100 * 0.3048 * 9810 / 47880.26;
    QVERIFY(std::fabs(hi - 6.245) < 0.001);  // 100 ft of water, about 6.24 ksf
    std::vector<CanvasCommand> blue;
    for (const auto& cmd : c.of(CanvasCommand::LineTo))
      if (cmd.pen.Color == front::clBlue) blue.push_back(cmd);
    // From the first tip to its base; then from the first tip to the second.
    const int baseX = s->ViewOriginX, baseY1 = s->ViewOriginY - front::pixel(s->ViewScale * 1200);
    const int tipX = s->ViewOriginX + front::pixel(std::cos(35 * M_PI / 180) * (-hi - 2.0) * 10);
    const int tipY = s->ViewOriginY - front::pixel(std::sin(35 * M_PI / 180) * (-hi - 2.0) * 10 + s->ViewScale * 1200);
    QCOMPARE(blue[0].x1, tipX - 2);
    QCOMPARE(blue[0].y1, tipY);
    QCOMPARE(blue[0].x2, baseX - 2);
    QCOMPARE(blue[0].y2, baseY1);
    const int tip2X = s->ViewOriginX + front::pixel(std::cos(35 * M_PI / 180) * (-1.5) * 10);
    QCOMPARE(blue[1].x1, tipX - 2);
    QCOMPARE(blue[1].x2, tip2X - 2);
    // A percentage below the reservoir only.
    int percentages = 0;
    for (const auto& cmd : c.of(CanvasCommand::TextOut)) percentages += cmd.text.back() == '%';
    QCOMPARE(percentages, 1);
    QVERIFY(hasText(c, front::fixed((hi + 2.0) / hi * 100, 0) + "%"));
  }

  // Every result view of the example and of the cracking example, in both
  // unit systems and every Values mode: each text stands where no line or
  // stroke is, and no two texts meet.
  void textsClearOfLinesAndOfEachOther() {
    for (const char* deck : {"dam.dat", "cracking.dat"}) {
      const auto run = exampleRun(deck);
      QVERIFY2(run, deck);
      for (int unit : {0, 1})
        for (int kind : {0, 1, 2, 3, 4, 5})
          for (int values : {0, 1, 2}) {
            if (values == 2 && kind != 2 && kind != 3) continue;
            if (values > 0 && kind == 0) continue;
            auto s = std::make_unique<front::Study>(*run);
            s->UnitSystem = unit;
            s->ShowValues = values;
            front::RecordingCanvas c(1000, 700);
            front::ViewContext v{*s, c, s->NbCenters, true};
            front::DrawView(v, kind);
            const Drawn d(c);
            const QString where = QString("%1, unit %2, view %3, values %4: ").arg(deck).arg(unit).arg(kind).arg(values);
            int labels = 0;
            for (size_t i = 0; i < d.texts.size(); ++i) {
              const auto& t = d.texts[i];
              labels += front::parseNumber(t.text.substr(0, t.text.find_first_of("%"))).has_value();
              QVERIFY2(t.x1 >= 0 && t.y1 >= 0 && t.x2 <= d.W && t.y2 <= d.H, qPrintable(where + t.text.c_str()));
              QVERIFY2(d.linePixels(t) == 0, qPrintable(where + t.text.c_str()));
              for (size_t k = 0; k < i; ++k) {
                const auto& o = d.texts[k];
                QVERIFY2(t.x2 <= o.x1 || o.x2 <= t.x1 || t.y2 <= o.y1 || o.y2 <= t.y1,
                         qPrintable(where + t.text.c_str() + " and " + o.text.c_str()));
              }
            }
            if (values > 0) QVERIFY2(labels > 10, qPrintable(where));
          }
    }
  }

  void everyViewRendersOffscreen() {
    FrontFixture f;
    f.fake.openPaths = {QString(KORVA_FRONT_FIXTURES) + "/decks/two_centres.dat"};
    f.w->OuvrirMenuClick();
    QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.plt", f.file("KORVA0.PLT"));
    QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.out", f.file("KORVA0.OUT"));
    f.w->LectureResultats();
    for (int kind = 0; kind < 6; ++kind) {
      f.w->S.ShowValues = kind % 2;
      switch (kind) {
        case 0: f.w->GeometrieButtonClick(); break;
        case 1: f.w->DeformeeButtonClick(); break;
        case 2: f.w->SiButtonClick(); break;
        case 3: f.w->FappuiButtonClick(); break;
        case 4: f.w->GeometrieButton3dClick(); break;
        case 5: f.w->LoadButtonClick(); break;
      }
      QCOMPARE(f.w->S.ViewKind, kind);
      const QImage& img = f.w->MainImage.Picture();
      int marks = 0;
      for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) marks += img.pixel(x, y) != qRgb(255, 255, 255);
      QVERIFY2(marks > 100, qPrintable(QString("view %1: %2").arg(kind).arg(marks)));
    }
    QVERIFY(f.fake.errors.isEmpty());
  }
};

QTEST_MAIN(ViewsTest)
#include "views_test.moc"
