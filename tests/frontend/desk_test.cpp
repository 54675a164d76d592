// What an engineer at the desk runs into, one row each: no study is lost at a
// Close, a window close or an Exit; another running copy leaves this one's
// work files; impossible values are refused on the form; an abandoned run
// says why; changed data take the old results away; metric forms accepted
// unchanged keep the imperial deck; the angle switch; the face rows; and what
// the views draw on the recording canvas.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>
#include <functional>

#include "app/chargement.h"
#include "app/geometrie.h"
#include "app/materiau.h"
#include "core/deck_writer.h"
#include "core/face_table.h"
#include "core/number_formats.h"
#include "core/results_reader.h"
#include "core/text_files.h"
#include "core/views.h"
#include "example_study.h"
#include "front_fixture.h"

using namespace korva;
using front::CanvasCommand;
using ui::Answer;

namespace {

QString fixture(const QString& name) { return QString(KORVA_FRONT_FIXTURES) + "/" + name; }
std::string deckOf(app::TPrincipaleFiche& w) { return front::writeDeck(w.S, 0, w.S.NbCenters).text; }

// A copy of a study file in the user's folder, opened into a new tab.
QString openCopy(FrontFixture& f, const QString& from, const QString& name) {
  const QString path = f.userFile(name);
  QFile::remove(path);
  QFile::copy(from, path);
  f.fake.openPaths.push_back(path);
  f.w->OuvrirMenuClick();
  return path;
}
QString example() { return QString(KORVA_EXAMPLES_DIR) + "/dam.dat"; }

// The concrete modulus changed through the material form.
void changeModulus(app::TPrincipaleFiche& w, const QString& value) {
  auto& m = *w.MateriauFiche;
  m.FormActivate();
  m.EcEdit.SetText(value);
  m.OKButtonClick();
}

// The results of the example dam, as the engine wrote them, in slot 0.
void exampleResults(FrontFixture& f) {
  QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/../decks/example_dam.out", f.file("KORVA0.OUT"));
  QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/../decks/example_dam.plt", f.file("KORVA0.PLT"));
  f.w->LectureResultats();
}

// The field refused: the study and its deck stay as they were, and the one
// message names the field or the elevation.
void refused(FrontFixture& f, const std::function<void()>& type, const QString& named) {
  auto& w = *f.w;
  const std::string before = deckOf(w);
  f.fake.clear();
  type();
  QCOMPARE(f.fake.errors.size(), 1);
  QVERIFY2(f.fake.errors[0].contains(named), qPrintable(f.fake.errors[0]));
  QCOMPARE(deckOf(w), before);
}

// A value typed into one edit of the material form of the example, refused.
void refusedMaterial(ui::Edit app::TMateriauFiche::*edit, const QString& value, const QString& named) {
  FrontFixture f;
  typeExampleStudy(*f.w);
  auto& m = *f.w->MateriauFiche;
  refused(f,
          [&] {
            m.FormActivate();
            (m.*edit).SetText(value);
            m.OKButtonClick();
          },
          named);
}

// The two-centred fixture dam in its geometry form, angles shown as A.
struct TwoCentres {
  FrontFixture f;
  app::TGeometrieFiche& g;
  TwoCentres() : g(*f.w->GeometrieFiche) {
    f.fake.openPaths = {fixture("decks/two_centres.dat")};
    f.w->OuvrirMenuClick();
    g.FormActivate();
  }
};

bool isNumber(const std::string& t) { return front::parseNumber(t).has_value(); }

// A text's box, right and bottom excluded, and a line drawn across it.
struct Box {
  int x1, y1, x2, y2;
};
bool crosses(const CanvasCommand& l, const Box& b) {
  const int steps = std::max({std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1), 1});
  for (int k = 0; k <= steps; ++k) {
    const double x = l.x1 + (l.x2 - l.x1) * double(k) / steps, y = l.y1 + (l.y2 - l.y1) * double(k) / steps;
    if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) return true;
  }
  return false;
}

struct Row {
  const char* name;
  std::function<void()> run;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"close a changed tab: a question; Cancel keeps it, Yes saves it",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         openCopy(f, example(), "first.dat");
         const QString second = openCopy(f, example(), "second.dat");
         w.TabFermerMenuClick();  // unchanged: closes without a question
         QCOMPARE(w.TabControl.TabCount(), 1);
         QVERIFY(f.fake.plains.isEmpty());
         openCopy(f, example(), "second.dat");
         changeModulus(w, "4.5");
         f.fake.answers = {Answer::Cancel};
         w.TabFermerMenuClick();
         QCOMPARE(w.TabControl.TabCount(), 2);
         QCOMPARE(f.fake.plains.size(), 1);
         QVERIFY(f.fake.plains[0].startsWith("Do you want to save this study before closing it?"));
         QCOMPARE(w.S.Ec[0], 4.5);
         f.fake.answers = {Answer::Yes};
         w.TabFermerMenuClick();
         QCOMPARE(w.TabControl.TabCount(), 1);
         QVERIFY(fileBytes(second).contains("    4.500"));
       }},
      {"the window's close: a question; Cancel keeps the window",
       [] {
         FrontFixture f;
         typeExampleStudy(*f.w);
         f.fake.answers = {Answer::Cancel};
         QVERIFY(!f.w->close());
         QVERIFY(f.w->isVisible());
         QCOMPARE(f.fake.plains.size(), 1);
         f.fake.answers = {Answer::No};
         QVERIFY(f.w->close());
       }},
      {"Exit with two changed tabs: a question each; Cancel keeps all, Yes saves each",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         const QString first = openCopy(f, example(), "first.dat");
         changeModulus(w, "4.25");
         const QString second = openCopy(f, example(), "second.dat");
         changeModulus(w, "4.5");
         f.fake.answers = {Answer::No, Answer::Cancel};
         w.QuitterMenuClick();
         QVERIFY(!f.terminated);
         QCOMPARE(f.fake.plains.size(), 2);
         QVERIFY(f.fake.plains[0].contains("calc_1"));  // the study shown first
         QVERIFY(f.fake.plains[1].contains("calc_0"));
         QCOMPARE(w.TabControl.TabCount(), 2);
         QCOMPARE(fileBytes(first), fileBytes(example()));
         f.fake.answers = {Answer::Yes, Answer::Yes};
         w.QuitterMenuClick();
         QVERIFY(f.terminated);
         QVERIFY(fileBytes(second).contains("    4.500"));
         QVERIFY(fileBytes(first).contains("    4.250"));  // the tab not shown, from its work deck
       }},
      {"a second copy started from the same program folder leaves the first's files",
       [] {
         QTemporaryDir program;
         QVERIFY(writeFile(program.filePath("KORVA5.DAT"), "a study of the user's"));
         FakeServices fake;
         ui::setGuardServices(&fake);
         app::TPrincipaleFiche first(program.path(), fake);
         first.FitToScreen = false;
         first.show();
         QTRY_VERIFY(first.Activated());
         fake.openPaths = {example(), example()};
         first.OuvrirMenuClick();
         first.OuvrirMenuClick();
         QVERIFY(QFile::exists(first.WorkFile(0, ".DAT")));  // the inactive tab's study lives there
         {
           app::TPrincipaleFiche second(program.path(), fake);
           second.FitToScreen = false;
           second.show();
           QTRY_VERIFY(second.Activated());
           QVERIFY(second.workFolder() != first.workFolder());
         }
         QVERIFY(QFile::exists(first.WorkFile(0, ".DAT")));
         QCOMPARE(fileBytes(program.filePath("KORVA5.DAT")), QByteArray("a study of the user's"));
         fake.clear();
         first.TabControl.UserSelect(0);
         QCOMPARE(first.TabControl.TabIndex(), 0);
         QVERIFY2(fake.errors.isEmpty(), qPrintable(fake.errors.join("\n")));
         QVERIFY(first.GeometrieMenu->Checked());
         ui::setGuardServices(nullptr);
       }},
      {"no study or export is kept in the work folder",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         typeExampleStudy(w);
         f.fake.savePaths = {w.WorkFile(3, ".DAT")};
         QVERIFY(!w.EnregistrerSousMenuClick());
         QVERIFY(!QFile::exists(w.WorkFile(3, ".DAT")));
         QCOMPARE(f.fake.errors.size(), 1);
         QVERIFY(f.fake.errors[0].startsWith("A file cannot be kept in the work folder"));
         QVERIFY(w.S.Modified[0]);
       }},
      {"a concrete modulus of -4 is refused, named",
       [] { refusedMaterial(&app::TMateriauFiche::EcEdit, "-4", "Modulus of elasticity of concrete: \"-4\""); }},
      {"a Poisson's ratio of 0.7 for concrete is refused, named",
       [] { refusedMaterial(&app::TMateriauFiche::NucEdit, "0.7", "Poisson's ratio for concrete: \"0.7\""); }},
      {"a Poisson's ratio of -0.1 for the rock is refused, named",
       [] { refusedMaterial(&app::TMateriauFiche::NurEdit, "-0.1", "Poisson's ration for rock: \"-0.1\""); }},
      {"a unit weight of -150 pcf is refused, named",
       [] { refusedMaterial(&app::TMateriauFiche::WcEdit, "-150", "Unit weight of concrete: \"-150\""); }},
      {"a rock modulus of 0 is refused, named",
       [] { refusedMaterial(&app::TMateriauFiche::EREdit, "0", "uniform deformation modulus of the rock: \"0\""); }},
      {"a rock modulus of -2 at an elevation is refused, the elevation named",
       [] {
         FrontFixture f;
         typeExampleStudy(*f.w);
         auto& m = *f.w->MateriauFiche;
         refused(f,
                 [&] {
                   m.FormActivate();
                   m.DefRadioGroup.ClickItem(1);
                   for (int r = 1; r <= 9; ++r) m.DefStringGrid.SetCell(1, r, "2"), m.DefStringGrid.SetCell(2, r, "2");
                   m.DefStringGrid.SetCell(2, 3, "-2");
                   m.OKButtonClick();
                 },
                 "elevation 1246: a modulus must be above 0");
       }},
      {"a downstream face upstream of the upstream face is refused, the elevation named",
       [] {
         FrontFixture f;
         typeExampleStudy(*f.w);
         auto& g = *f.w->GeometrieFiche;
         refused(f,
                 [&] {
                   g.FormActivate();
                   g.FaceTabControl.UserSelect(1);
                   // A straight face from 5 ft at the base (the upstream face at 10) to 16 at the top.
                   g.StructureStringGrid.SetCell(1, 2, "5");
                   g.StructureStringGrid.SetCell(1, 1, "16");
                   for (int c = 3; c <= 5; ++c) g.StructureStringGrid.SetCell(c, 1, "");
                   g.OKButtonClick();
                 },
                 "elevation 1000: the downstream face must lie downstream of the upstream face");
         QVERIFY(f.fake.errors[0].contains("thickness: \"-5.000\""));
       }},
      {"an elevation that is not a number says so",
       [] {
         FrontFixture f;
         typeExampleStudy(*f.w);
         auto& g = *f.w->GeometrieFiche;
         refused(f,
                 [&] {
                   g.FormActivate();
                   g.TopDEdit.SetText("13x8");
                   g.OKButtonClick();
                 },
                 "elevation 13x8 is not a number");
       }},
      {"a run the engine abandoned says why and names the listing",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         typeExampleStudy(w);
         // The engine's own listing of an abandoned problem, status 0.
         const QByteArray listing = KORVA_FRONT_FIXTURES "/../decks/link1_abandoned_no_skip_mark.out";
         QVERIFY(writeFile(f.file("KORVA_DOS"), "#!/bin/sh\ncp '" + listing + "' \"$1.OUT\"\n: > \"$1.PLT\"\nexit 0\n"));
         QFile::setPermissions(f.file("KORVA_DOS"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         w.LancerCalculMenuClick();
         QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 10000);
         QCOMPARE(f.fake.errors.size(), 1);
         const QString& m = f.fake.errors[0];
         QVERIFY2(m.startsWith("The run failed: the engine abandoned the problem"), qPrintable(m));
         QVERIFY(m.contains("A CARD WITH LINK NUMBER 1 WAS READ INSTEAD OF 0, WHICH WAS EXPECTED."));
         QVERIFY(m.contains("HAS BEEN ABORTED AT LINK 0"));
         QVERIFY(m.contains("The listing: " + w.WorkFile(0, ".OUT")));
         QVERIFY(!w.DeformeeButton.Enabled());
       }},
      {"a run stopped at the face checks names the fatal diagnostic and leaves no broken 3-D view",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         f.fake.openPaths = {example()};
         w.OuvrirMenuClick();
         // The real engine on the example with the downstream face's base
         // abscissa at 10.01 ft (its circle still gives 70 there).
         std::string deck;
         front::readFileBytes(example().toStdString(), deck);
         deck.replace(deck.find("-10.000    70.000"), 17, "-10.000    10.010");
         QVERIFY(writeFile(f.userFile("bad.dat"), QByteArray::fromStdString(deck)));
         QVERIFY(writeFile(f.file("KORVA_DOS"), "#!/bin/sh\ncp '" + f.userFile("bad.dat").toUtf8() + "' \"$1.DAT\"\nexec '" +
                                                    KORVA_DOS_PATH + "' \"$1\"\n"));
         QFile::setPermissions(f.file("KORVA_DOS"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         w.LancerCalculMenuClick();
         QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 20000);
         QCOMPARE(f.fake.errors.size(), 1);
         const QString& m = f.fake.errors[0];
         QVERIFY2(m.contains("THE * DOWNSTREAM FACE * DOES NOT AGREE WITH CHECKING DATA AT THE BOTTOM OF THE DAM BY "
                             "0.5999E+02 FEET (COMP-STATED)\nTHIS IS A FATAL DIAGNOSTIC\n\nHAS BEEN ABORTED AT LINK 1"),
                  qPrintable(m));
         QVERIFY(!m.contains("PLANE OF CENTERS DATA"));
         // The listing's plane of centres alone draws no 3-D view.
         QVERIFY(!w.GeometrieButton3d.Enabled());
         QCOMPARE(w.S.ViewKind, 0);
       }},
      {"data changed after a run take its results away; unchanged data keep them",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         f.fake.openPaths = {example()};
         w.OuvrirMenuClick();
         exampleResults(f);
         QVERIFY(w.DeformeeButton.Enabled() && w.SiButton.Enabled() && w.GeometrieButton3d.Enabled());
         changeModulus(w, "4");  // as it was
         QVERIFY(w.DeformeeButton.Enabled());
         QVERIFY(!w.S.Modified[0]);
         auto& g = *w.GeometrieFiche;
         g.FormActivate();
         g.OKButtonClick();
         QVERIFY(w.DeformeeButton.Enabled());
         changeModulus(w, "4.5");
         for (auto* b : {&w.DeformeeButton, &w.SiButton, &w.FappuiButton, &w.LoadButton, &w.GeometrieButton3d})
           QVERIFY(!b->Enabled());
         QCOMPARE(w.S.DeflCount[20], 0);
         QVERIFY(!QFile::exists(w.WorkFile(0, ".PLT")));
         // Another tab and back: nothing old is read again.
         w.tabDupliquermenuClick();
         w.TabControl.UserSelect(1);
         w.TabControl.UserSelect(0);
         QVERIFY(!w.DeformeeButton.Enabled());
       }},
      {"metric forms accepted unchanged give the imperial deck byte for byte",
       [] {
         for (const QString& deck : {example(), fixture("decks/two_centres.dat")}) {
           FrontFixture f;
           auto& w = *f.w;
           f.fake.openPaths = {deck};
           w.OuvrirMenuClick();
           const std::string before = deckOf(w);
           QCOMPARE(QByteArray::fromStdString(before), fileBytes(deck));
           w.UniteMenuClick();
           for (int pass = 0; pass < 2; ++pass) {
             w.GeometrieFiche->FormActivate();
             w.GeometrieFiche->OKButtonClick();
             w.MateriauFiche->FormActivate();
             w.MateriauFiche->OKButtonClick();
             w.ChargementFiche->FormActivate();
             w.ChargementFiche->OKButtonClick();
           }
           QVERIFY2(f.fake.errors.isEmpty(), qPrintable(f.fake.errors.join("\n")));
           QCOMPARE(QString::fromStdString(deckOf(w)), QString::fromStdString(before));
           QVERIFY(!w.S.Modified[0]);
           // A value changed in metric reaches the deck converted.
           auto& m = *w.MateriauFiche;
           m.FormActivate();
           m.EcEdit.SetText("30");
           m.OKButtonClick();
           QCOMPARE(w.S.Ec[0], front::round2(30 / 6.895));
         }
       }},
      {"Phi to A and back to Phi gives the typed angles exactly",
       [] {
         TwoCentres t;
         auto& a = t.g.ArcStringGrid;
         QStringList typed;
         for (int r = 1; r < a.RowCount(); ++r) typed << a.Cell(2, r) + "|" + a.Cell(3, r);
         t.g.AngleRadioGroup.ClickItem(1);
         QVERIFY(a.Cell(2, 1) != typed[0].section('|', 0, 0));  // converted
         t.g.AngleRadioGroup.ClickItem(0);
         QStringList back;
         for (int r = 1; r < a.RowCount(); ++r) back << a.Cell(2, r) + "|" + a.Cell(3, r);
         QCOMPARE(back, typed);
         // An A edited in between is converted, the others come back as typed.
         t.g.AngleRadioGroup.ClickItem(1);
         a.SetCell(2, 2, "20");
         t.g.AngleRadioGroup.ClickItem(0);
         QCOMPARE(a.Cell(3, 2), typed[1].section('|', 1, 1));
         QVERIFY(a.Cell(2, 2) != typed[1].section('|', 0, 0));
       }},
      {"A of a right-side angle with two centres: the right radius and the right line of centres",
       [] {
         TwoCentres t;
         auto& s = t.f.w->S;
         auto& a = t.g.ArcStringGrid;
         t.g.AngleRadioGroup.ClickItem(1);
         QVERIFY2(t.f.fake.errors.isEmpty(), qPrintable(t.f.fake.errors.join("\n")));
         const int r = 2;  // elevation 1225, right Phi 35
         const double e = 1225, phi = 35, RR = 480, R = 500;
         const auto xr = front::FaceAbscissaAt(s.FormFaceTables[4], 0, e, s.FormFaceRowCounts[4]);
         const auto xl = front::FaceAbscissaAt(s.FormFaceTables[2], 0, e, s.FormFaceRowCounts[2]);
         QVERIFY(xr && xl);
         const double right = front::round2(*front::PhitoA(phi, RR - *xr, RR));
         const double left = front::round2(*front::PhitoA(phi, R - *xl, R));
         QVERIFY(std::fabs(right - left) >= 0.05);  // the two sides differ
         QCOMPARE(a.Cell(0, r).toDouble(), e);
         QCOMPARE(a.Cell(3, r).toDouble(), right);
       }},
      {"the face grid keeps a typed abscissa when the base moves, and asks when a typed one and a slope disagree",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         typeExampleStudy(w, true);  // metric
         auto& g = *w.GeometrieFiche;
         auto& grid = g.StructureStringGrid;
         g.FormActivate();
         // The downstream face with two abscissae: 21.34 m at the base, 4.88 m at the top.
         g.FaceTabControl.UserSelect(1);
         for (int c = 1; c < 6; ++c) grid.SetCell(c, 1, "");
         grid.SetCell(1, 1, "4.88");
         grid.SetCell(1, 2, "21.34");
         g.FaceTabControl.UserSelect(0);
         g.FaceTabControl.UserSelect(1);
         QCOMPARE(grid.Cell(1, 1), QString("4.88"));
         QVERIFY(!grid.Cell(2, 1).isEmpty());  // the slope the form computed
         grid.SetCell(1, 2, "22.34");           // the base moves one metre downstream
         g.FaceTabControl.UserSelect(0);
         g.FaceTabControl.UserSelect(1);
         QCOMPARE(grid.Cell(1, 1), QString("4.88"));
         const double slope = (4.88 - 22.34) / (404.77 - 304.8);
         QCOMPARE(grid.Cell(2, 1), QString::fromStdString(front::fixed(slope, 3)));
         // A slope typed over it, then a new abscissa: both the user's, so a question.
         grid.SetCell(2, 1, "-0.2");
         g.FaceTabControl.UserSelect(0);
         g.FaceTabControl.UserSelect(1);
         grid.SetCell(1, 1, "3.05");
         f.fake.clear();
         f.fake.answers = {Answer::Cancel};
         g.FaceTabControl.UserSelect(0);
         QCOMPARE(g.FaceTabControl.TabIndex(), 1);  // Cancel: the tab and the grid stay
         QCOMPARE(grid.Cell(1, 1), QString("3.05"));
         QCOMPARE(f.fake.plains.size(), 1);
         QVERIFY(f.fake.plains[0].contains("the abscissa 3.05 and the slope -0.2 disagree"));
         f.fake.answers = {Answer::Yes};
         g.FaceTabControl.UserSelect(0);
         QCOMPARE(g.FaceTabControl.TabIndex(), 0);
         g.FaceTabControl.UserSelect(1);
         QCOMPARE(grid.Cell(1, 1), QString("3.05"));
         QCOMPARE(grid.Cell(2, 1), QString::fromStdString(front::fixed((3.05 - 22.34) / (404.77 - 304.8), 3)));
       }},
      {"labels after every line, in the colour of their own sign, beside their arrows, inside the picture",
       [] {
         FrontFixture f;
         auto& w = *f.w;
         f.fake.openPaths = {example()};
         w.OuvrirMenuClick();
         exampleResults(f);
         auto& s = w.S;
         for (int kind : {1, 2, 3, 5}) {
           for (int values : {1, 2}) {
             s.ShowValues = values;
             front::RecordingCanvas c(1000, 600);
             front::ViewContext v{s, c, 1, true};
             front::DrawView(v, kind);
             size_t lastLine = 0, firstText = c.commands.size();
             for (size_t i = 0; i < c.commands.size(); ++i) {
               if (c.commands[i].kind == CanvasCommand::LineTo) lastLine = i;
               if (c.commands[i].kind == CanvasCommand::TextOut) firstText = std::min(firstText, i);
             }
             QVERIFY2(firstText > lastLine, qPrintable(QString("view %1").arg(kind)));
             for (const auto& t : c.of(CanvasCommand::TextOut)) {
               QVERIFY(t.x1 >= 0 && t.x1 + c.TextWidth(t.text) <= 1000 && t.y1 >= 0 && t.y1 + 13 <= 600);
               if (kind == 2 && isNumber(t.text)) {
                 const double x = *front::parseNumber(t.text);
                 QCOMPARE(t.pen.Color, x > 0 ? front::clRed : x < 0 ? front::clBlue : front::clBlack);
               }
               const Box box{t.x1, t.y1, t.x1 + c.TextWidth(t.text), t.y1 + c.TextHeight()};
               if (isNumber(t.text) && kind == 3) {
                 // Beside the start of an arrow; no arrow, its own or another's, runs through it
                 // (nor under it, where it stands on a ground).
                 int near = 0;
                 for (const auto& l : c.of(CanvasCommand::LineTo)) {
                   if (l.pen.Color != front::clRed) continue;
                   QVERIFY2(!crosses(l, box), t.text.c_str());
                   const int dx = std::max({0, box.x1 - l.x1, l.x1 - box.x2}), dy = std::max({0, box.y1 - l.y1, l.y1 - box.y2});
                   near += std::max(dx, dy) <= 25;
                 }
                 QVERIFY2(near >= 1, t.text.c_str());
               }
               // A caption crosses no line of the drawing.
               if (t.brush.Style == front::BrushStyle::bsSolid && !isNumber(t.text.substr(0, t.text.find('%'))))
                 for (const auto& l : c.of(CanvasCommand::LineTo))
                   QVERIFY2(!crosses(l, box), t.text.c_str());
             }
           }
         }
         s.ShowValues = 1;
         front::RecordingCanvas c(1000, 600);
         front::ViewContext v{s, c, 1, true};
         front::ForceView(v);
         bool unit = false;
         for (const auto& t : c.of(CanvasCommand::TextOut)) unit = unit || t.text.find("(lb/ft)") != std::string::npos;
         QVERIFY(unit);
         s.ShowValues = 0;
         front::DeflectionView(v);
         bool scale = false;
         for (const auto& t : c.of(CanvasCommand::TextOut))
           scale = scale || t.text.find("(x500: deflections drawn ") != std::string::npos;
         QVERIFY(scale);
       }},
  };
  return table;
}

}  // namespace

class DeskTest : public QObject {
  Q_OBJECT
 private slots:
  void atTheDesk_data() {
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < rows().size(); ++i) QTest::newRow(rows()[i].name) << static_cast<int>(i);
  }
  void atTheDesk() {
    QFETCH(int, row);
    rows()[static_cast<size_t>(row)].run();
  }
};

QTEST_MAIN(DeskTest)
#include "desk_test.moc"
