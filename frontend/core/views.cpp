/*
 * Draws the six pictures of an arch dam study on a Canvas and handles the buttons and mouse
 * gestures that change them. A view function picks a scale, which writes ViewScale and the view
 * origins into the shared Study, and the drawing helpers then turn feet into pixels through those
 * fields, so scaling has to come before any drawing or caption. tracked() wraps each view: lines
 * go straight to the picture and are recorded, while labels and captions are queued and drawn
 * last, clear of the lines. The mouse handlers edit the same Study fields and redraw, so what one
 * call leaves there is where the next starts.
 */
#include "views.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing.h"
#include "face_table.h"
#include "number_formats.h"
#include "results_reader.h"
#include "structure.h"

namespace korva::front {

const char* const kNothingToDraw = "nothing to draw: the top arch has no abutment angles";
const char* const kImageHint =
    "Déplacer:Clique milieu\rRotation:Ctrl+Clique gauche\rZoom:Shift+Clique gauche\rZoom fenêtre:Clique droit vers "
    "le bas à droite\rZoom initial:Clique droit vers le haut";

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
// Loads and deflections act across the plane of the developed view, so they are drawn along an
// oblique axis at 35 degrees: a length L goes L·cos 35 sideways and L·sin 35 upward.
const double kCos35 = std::cos(35.0 * kRad);
const double kSin35 = std::sin(35.0 * kRad);

bool finite(double x) { return std::isfinite(x); }
// Empty when the cell does not read as a number, so that the caller can skip the row; cellOrZero
// is for places where a missing number may count as 0.
std::optional<double> cellNumber(const std::string& text) { return parseNumber(text); }
double cellOrZero(const std::string& text) { return parseNumber(text).value_or(0.0); }

void setPen(Canvas& c, std::uint32_t colour, PenStyle style, int width) {
  c.pen.Color = colour;
  c.pen.Style = style;
  c.pen.Width = width;
}

int Wd(const ViewContext& v) { return v.c.Width(); }
int Ht(const ViewContext& v) { return v.c.Height(); }

// Pixel of a developed-view point; the upstream views mirror the abscissa.
int px(const Study& s, double X, bool mirrored = false) {
  // Mirroring changes the sign of the scale and leaves the origin alone, so abscissa 0 falls on
  // the same pixel column in both views.
  return s.ViewOriginX + pixel((mirrored ? -s.ViewScale : s.ViewScale) * X);
}
// Pixels grow downward and elevations upward, hence the minus. ViewOriginY is thus the pixel row
// of elevation 0, which may well lie outside the canvas.
int py(const Study& s, double E) { return s.ViewOriginY - pixel(s.ViewScale * E); }

// A base elevation of -1000 marks a cantilever that is not used. The range test comes first so
// that the array is not read out of bounds.
bool inUse(const Study& s, int i) { return i >= 0 && i < kCantilevers && s.CantileverBase[i] != -1000.0; }
// The clamp keeps the loops over cantilevers inside the arrays whatever the study holds.
int firstC(const Study& s) { return std::clamp(s.FirstCantilever, 0, kCantilevers - 1); }
int lastC(const Study& s) { return std::clamp(s.LastCantilever, 0, kCantilevers - 1); }

// The crest arc and the height; false when they cannot scale a picture.
bool crest(const Study& s, double& arc, double& height) {
  // The arch rows run from the lowest arch to the top one, so the crest is the last row. With no
  // arches both angles are 0, the arc is 0 and the test at the end fails.
  const int top = s.NbArches - 1;
  const double phiL = top >= 0 ? cellOrZero(s.ArchTable.at(0, 2, top)) : 0.0;
  const double phiR = top >= 0 ? cellOrZero(s.ArchTable.at(0, 3, top)) : 0.0;
  // The same rounded 3.14 as in DevelopedX and grid(): the arc has to be measured as the abscissas
  // are, so change them together.
  arc = (phiL * s.Radius[0] + phiR * s.RadiusR[0]) * 3.14 / 180.0;
  height = s.TopElevation[0] - s.BaseElevation[0];
  return finite(arc) && arc > 0.0 && finite(height) && height > 0.0;
}

// Fits the dam into three quarters of the width and of its share of the height, keeping the
// smaller scale so that both fit. When crest() refuses, the study keeps its previous scale and
// origins.
bool developedScale(Study& s, int W, int H, double heightShare, double originShare) {
  double arc = 0, height = 0;
  if (!crest(s, arc, height)) return false;
  // With W = 800, H = 600, an arc of 300, a height of 100 and a full share, the width gives 800 /
  // 300 · 3/4 = 2 and the height 600 / 100 · 3/4 = 4.5, so the scale is 2.
  s.ViewScale = std::min(W / arc * 3.0 / 4.0, H * heightShare / height * 3.0 / 4.0);
  s.ViewOriginX = pixel(W / 2.0);
  // Puts the middle elevation at H · originShare. For elevations 0 to 100, scale 2 and H = 600
  // with a share of 0.5, the origin is 100 + 300 = 400, so the crest falls on row 200 and the base
  // on row 400.
  s.ViewOriginY = pixel((s.TopElevation[0] + s.BaseElevation[0]) / 2.0 * s.ViewScale + H * originShare);
  return true;
}

// A label of the drawing at (x, y), in the pen's colour or its own.
void label(ViewContext& v, int x, int y, const std::string& text, std::uint32_t colour, bool ground = false) {
  ViewText t{x, y, text, colour, ground, -1};
  // Inside tracked() the text is only queued, and the pen does not move, so a label may be asked
  // for in the middle of a polyline. Otherwise it is drawn at once.
  if (v.deferTexts) {
    v.texts.push_back(std::move(t));
  } else {
    drawText(v.c, t);
  }
}
// The pen's colour is read at the time of the call, so the colour of a value has to be set before
// its label is asked for.
void label(ViewContext& v, int x, int y, const std::string& text) { label(v, x, y, text, v.c.pen.Color); }

// The value of a force beside the start (x, y) of its arrow, on the side the
// arrow does not go to, so that the arrow stays whole.
void forceLabel(ViewContext& v, int x, int y, int tipX, const std::string& text) {
  const int w = v.c.TextWidth(text), gap = 3;
  // For a start at x = 200 and a text 40 wide, an arrow going right puts the text at 200 - 3 - 40
  // = 157, and one going left or straight up or down puts it at 203.
  label(v, tipX > x ? x - gap - w : x + gap, y - v.c.TextHeight() / 2, text);
}

// A caption centred on the view's origin; the captions of one group move
// together to stand clear of the drawing.
void caption(ViewContext& v, int y, const std::string& text, int group, std::optional<int> centre = std::nullopt) {
  // The default centre is ViewOriginX, so the origin must be set before the caption is asked for,
  // even in a view that could not be scaled.
  ViewText t{centre.value_or(v.s.ViewOriginX) - v.c.TextWidth(text) / 2, y, text, clBlack, true, group};
  if (v.deferTexts) {
    v.texts.push_back(std::move(t));
  } else {
    drawText(v.c, t);
  }
}

// The canvas of a view: every line is drawn through to the picture and kept,
// so that the texts, drawn last, can be placed clear of them.
class TrackingCanvas : public Canvas {
 public:
  // Starts from the inner canvas's pen, brush and position, so that drawing goes on as if there
  // were no wrapper; the destructor hands the final ones back.
  explicit TrackingCanvas(Canvas& inner) : inner_(inner) {
    pen = inner.pen;
    brush = inner.brush;
    PenPos = inner.PenPos;
  }
  ~TrackingCanvas() override {
    inner_.pen = pen;
    inner_.brush = brush;
    inner_.PenPos = PenPos;
  }
  // The recorded lines in drawing order, in pixels, with the pen they were drawn with. Rectangles
  // and texts are not recorded.
  std::vector<Segment> segments;
  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  void MoveTo(int x, int y) override {
    sync();
    inner_.MoveTo(x, y);
    PenPos = inner_.PenPos;
  }
  void LineTo(int x, int y) override {
    sync();
    // Recorded before the inner LineTo, because the start of the segment is the current pen
    // position and the call moves it.
    segments.push_back({PenPos.x, PenPos.y, x, y, pen.Width, pen.Style == PenStyle::psSolid});
    inner_.LineTo(x, y);
    PenPos = inner_.PenPos;
  }
  void TextOut(int x, int y, const std::string& text) override {
    sync();
    inner_.TextOut(x, y, text);
    // Drawing a text may move the pen, so the position is read back from the inner canvas.
    PenPos = inner_.PenPos;
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    sync();
    inner_.Rectangle(x1, y1, x2, y2);
  }
  void DrawFocusRect(int x1, int y1, int x2, int y2) override {
    sync();
    inner_.DrawFocusRect(x1, y1, x2, y2);
  }
  int TextWidth(const std::string& text) const override { return inner_.TextWidth(text); }
  int TextHeight() const override { return inner_.TextHeight(); }

 private:
  Canvas& inner_;
  // Drawing code sets pen and brush as plain fields of this wrapper, and the inner canvas does not
  // see that. They are therefore copied across before each drawing call; a new drawing method has
  // to do the same or it draws with a stale pen.
  void sync() {
    inner_.pen = pen;
    inner_.brush = brush;
    inner_.PenPos = PenPos;
  }
};

// Runs the drawing of a view on a canvas that keeps its lines, then draws
// its texts.
template <typename Body>
void tracked(ViewContext& v, Body&& body) {
  TrackingCanvas t(v.c);
  // The inner context shares the study by reference, so scales and origins set by the body outlive
  // the drawing and serve the mouse handlers.
  ViewContext inner{v.s, t, v.centres, v.loadsMark};
  inner.deferTexts = true;
  body(inner);
  // Runs after the whole body, when all the lines are known; a text placed earlier could be
  // crossed by a later line.
  drawTexts(t, inner.texts, t.segments);
}

std::string unitText(const ViewContext& v, const char* metric, const char* imperial) {
  return v.s.UnitSystem == 1 ? metric : imperial;
}

// The polyline of a face table, row 0 up; circle rows in 10 pieces.
void facePolyline(ViewContext& v, int t, double& extreme, bool smallest) {
  // Column 0 holds the elevation, 1 the abscissa, 3 and 4 the centre of a circle and 5 its radius.
  // Table copy 0 is in feet and is the one drawn from, whatever unit is shown. The pen is left at
  // the last point, which DrawCrownSection relies on.
  const Study& s = v.s;
  const Tab3dim& tab = s.FaceTables[t];
  auto point = [&](double x, double e, bool move) {
    if (!finite(x) || !finite(e)) return;
    // extreme goes on from the value the caller put in it, and a point that cannot be drawn does
    // not count.
    extreme = smallest ? std::min(extreme, x) : std::max(extreme, x);
    const int X = s.ViewOriginX + pixel(s.ViewScale * x), Y = py(s, e);
    if (move) {
      v.c.MoveTo(X, Y);
    } else {
      v.c.LineTo(X, Y);
    }
  };
  const auto x0 = cellNumber(tab.at(0, 1, 0)), e0 = cellNumber(tab.at(0, 0, 0));
  // Without a readable first row there is no starting point, so nothing is drawn and extreme stays
  // as it was.
  if (!x0 || !e0) return;
  point(*x0, *e0, true);
  // The row count is the index of the last row, not the number of rows, hence the <=.
  for (int k = 1; k <= std::min(s.FaceRowCounts[t], kTableRows - 1); ++k) {
    const auto e = cellNumber(tab.at(0, 0, k)), eb = cellNumber(tab.at(0, 0, k - 1));
    if (!e || !eb) continue;
    // An empty radius cell makes the row a straight piece to its own abscissa; otherwise the row
    // is an arc from the elevation of the row before.
    if (trim(tab.at(0, 5, k)).empty()) {
      if (const auto x = cellNumber(tab.at(0, 1, k))) point(*x, *e, false);
      continue;
    }
    const auto xc = cellNumber(tab.at(0, 3, k)), zc = cellNumber(tab.at(0, 4, k)), r = cellNumber(tab.at(0, 5, k));
    if (!xc || !zc || !r) continue;
    for (int i = 1; i <= 10; ++i) {
      // Steps evenly in elevation: from 20 to 30 the points are at 21, 22 and so on to 30. The
      // start is not repeated, as the pen is already there.
      const double z = *eb + i * (*e - *eb) / 10.0;
      const double d = *r * *r - (z - *zc) * (z - *zc);
      // At this elevation the circle has no point, so the step is skipped and the next valid one
      // is joined to the last drawn.
      if (d < 0) continue;
      // The sign of the radius picks the side of the circle: positive takes the point at the
      // smaller abscissa from the centre, negative the one at the larger.
      point(*r > 0 ? *xc - std::sqrt(d) : *xc + std::sqrt(d), z, false);
    }
  }
}

// Draws in the pen the caller has set: first the cantilevers as verticals up to the crest, then
// the line through their bases, then the arches.
void grid(ViewContext& v, bool mirrored) {
  Study& s = v.s;
  const int first = firstC(s), last = lastC(s);
  for (int i = first; i <= last; ++i) {
    if (!inUse(s, i)) continue;
    const int x = px(s, DevelopedX(s, i), mirrored);
    v.c.MoveTo(x, py(s, s.CantileverBase[i]));
    v.c.LineTo(x, py(s, s.TopElevation[0]));
  }
  bool started = false;
  for (int i = first; i <= last; ++i) {
    if (!inUse(s, i)) continue;
    const int x = px(s, DevelopedX(s, i), mirrored), y = py(s, s.CantileverBase[i]);
    if (!started) {
      v.c.MoveTo(x, y);
      started = true;
    } else {
      v.c.LineTo(x, y);
    }
  }
  // Elevations are written in the geometry view alone, so ViewKind must be set before the grid is
  // drawn.
  const bool labels = !mirrored && s.ViewKind == 0;
  for (int k = 0; k < s.NbArches; ++k) {
    // k counts down from the top arch, and each step down also moves one cantilever inward at both
    // ends. With cantilevers 0 to 10, the third arch from the top (k = 2) runs from 2 to 8. Rows
    // that are skipped still use up their pair.
    const int row = s.NbArches - 1 - k;
    if (s.ArchTable.at(0, 1, row) != "0") continue;
    const auto e = cellNumber(s.ArchTable.at(0, 0, row));
    const int ri = first + k, li = last - k;
    if (!e || ri < 0 || li >= kCantilevers) continue;
    const double xr = s.RadiusR[0] * 3.14 * s.CantileverAngle[ri] / 180.0;
    const double xl = s.Radius[0] * 3.14 * s.CantileverAngle[li] / 180.0;
    const int y = py(s, *e), right = px(s, xr, mirrored), left = px(s, xl, mirrored);
    if (labels) {
      // The label takes the start of its own dotted leader line, so it gets a white ground and
      // stays where it is.
      label(v, 100, y, s.ArchTable.at(s.UnitSystem, 0, row), v.c.pen.Color, true);
      v.c.pen.Style = PenStyle::psDot;
      v.c.MoveTo(100, y);
      v.c.LineTo(right, y);
      v.c.pen.Style = PenStyle::psSolid;
    }
    v.c.MoveTo(right, y);
    v.c.LineTo(left, y);
  }
}

// A plan point at an elevation, through the 3-D transform, as a pixel.
TPoint plan3d(ViewContext& v, double x, double y, double e, bool& ok) {
  const Study& s = v.s;
  // The depth is DepthOrigin - e, so higher points have a smaller depth. At a tilt of 90 degrees
  // depth becomes the pixel row and the crest comes out on top.
  const Point3 p{s.ViewOriginX + x * s.ViewScale, s.ViewOriginY + y * s.ViewScale, (s.DepthOrigin - e) * s.ViewScale};
  const Point3 t = Transform3dPoint(s, Wd(v), Ht(v), p);
  // ok is only ever cleared here, so a caller can project a whole outline and test once before
  // drawing any of it.
  ok = ok && finite(t.x) && finite(t.y);
  return ProjectPoint(t);
}

std::string fixedText(double x, int decimals) { return fixed(x, decimals); }

// The colour of a value by its sign as written: red above 0, blue below,
// black for a value that reads 0.
std::uint32_t signColour(const std::string& written) {
  const double x = parseNumber(written).value_or(0.0);
  // Judging the written text and not the value keeps colour and figure in step: -0.04 written with
  // one decimal reads as zero, and is black.
  return x > 0.0 ? clRed : x < 0.0 ? clBlue : clBlack;
}

// A resultant force on the abutment as written: pounds per foot of the
// foundation, or kilonewtons per metre (the metric copy is in N/m).
std::string forceText(const Study& s, int i, int item) {
  const double F = s.AbutmentForces[s.UnitSystem][i][item];
  return fixedText(s.UnitSystem == 1 ? F / 1000.0 : F, 1);
}

// Minimum and maximum of a point table over the cantilevers in use, started
// from the first cantilever's first point.
void range(const Study& s, const PointTable& t, const int* counts, int u, double& lo, double& hi) {
  const int first = firstC(s), last = lastC(s);
  // Starting from a real value and not from 0 keeps a table that is all negative from showing a
  // maximum of 0.
  lo = hi = t[u][first][0];
  for (int i = first; i <= last; ++i)
    for (int j = 0; j < std::min(counts[i], kPoints); ++j) {
      lo = std::min(lo, t[u][i][j]);
      hi = std::max(hi, t[u][i][j]);
    }
}

// Draws each stress point as a cross of two bars centred on it, each as long as its principal
// stress. ShowValues 0 draws both bars without figures, 1 the first bar with its values, 2 the
// second.
void stressFace(ViewContext& v, bool upstream) {
  Study& s = v.s;
  const int u = s.UnitSystem;
  const PointTable& t1 = upstream ? s.StressUs1 : s.StressDs1;
  const PointTable& t2 = upstream ? s.StressUs2 : s.StressDs2;
  const PointTable& ta = upstream ? s.StressUsAngle : s.StressDsAngle;
  for (int i = firstC(s); i <= lastC(s); ++i)
    for (int j = 0; j < std::min(s.StressCount[i], kPoints); ++j) {
      const double E = s.StressElevation[0][i][j], a = ta[0][i][j] * kRad;
      const double s1 = t1[0][i][j], s2 = t2[0][i][j];
      // Lengths use the absolute value, as the sign is shown by colour. They are half lengths: at
      // a StressScale of 0.1, 100 psi reaches 10 pixels to each side of the point.
      const double L1 = std::fabs(s1) * s.StressScale, L2 = std::fabs(s2) * s.StressScale;
      const double Xs = (upstream ? -s.ViewScale : s.ViewScale) * DevelopedX(s, i), Es = s.ViewScale * E;
      if (!finite(E) || !finite(a) || !finite(L1) || !finite(L2) || !finite(Xs)) continue;
      const int X = s.ViewOriginX + pixel(Xs), Y = py(s, E);
      // Each value in the colour of its own sign, as its bar.
      if (s.ShowValues == 0 || s.ShowValues == 1) {
        // Values are written with u + 1 decimals: one for psi, two for MPa. The bars are computed
        // from copy 0 in both cases, so changing units does not change the picture.
        const std::string text = fixedText(t1[u][i][j], u + 1);
        v.c.pen.Color = signColour(text);
        if (s.ShowValues == 1) label(v, X, Y, text);
        // The first stress lies at the angle a from the vertical: at a = 0 the bar is upright, and
        // at 90 degrees it is level.
        v.c.MoveTo(s.ViewOriginX + pixel(Xs - L1 * std::sin(a)), s.ViewOriginY - pixel(Es - L1 * std::cos(a)));
        v.c.LineTo(s.ViewOriginX + pixel(L1 * std::sin(a) + Xs), s.ViewOriginY - pixel(L1 * std::cos(a) + Es));
      }
      if (s.ShowValues == 0 || s.ShowValues == 2) {
        const std::string text = fixedText(t2[u][i][j], u + 1);
        v.c.pen.Color = signColour(text);
        if (s.ShowValues == 2) label(v, X, Y, text);
        // Sine and cosine change places and one sign turns, which makes this bar perpendicular to
        // the first.
        v.c.MoveTo(s.ViewOriginX + pixel(Xs - L2 * std::cos(a)), s.ViewOriginY - pixel(L2 * std::sin(a) + Es));
        v.c.LineTo(s.ViewOriginX + pixel(L2 * std::cos(a) + Xs), s.ViewOriginY - pixel(Es - L2 * std::sin(a)));
      }
    }
}

std::string rangeLine(const ViewContext& v, const PointTable& t1, const PointTable& t2) {
  const Study& s = v.s;
  const int u = s.UnitSystem;
  const std::string unit = u == 1 ? "MPa" : "psi";
  double lo1, hi1, lo2, hi2;
  // The limits cover the whole face in the unit shown, with the same decimals as the values beside
  // the bars.
  range(s, t1, s.StressCount, u, lo1, hi1);
  range(s, t2, s.StressCount, u, lo2, hi2);
  const std::string p1 = fixedText(lo1, u + 1) + " " + unit + " < PRIN 1 < " + fixedText(hi1, u + 1) + " " + unit;
  const std::string p2 = fixedText(lo2, u + 1) + " " + unit + " < PRIN 2 < " + fixedText(hi2, u + 1) + " " + unit;
  // The text follows ShowValues as the bars do, so a stress that is not drawn is not announced
  // either.
  if (s.ShowValues == 1) return p1;
  if (s.ShowValues == 2) return p2;
  return p1 + "     " + p2;
}

}  // namespace

// Length along the crest arc from the crown to cantilever i. Those above kCrown use the left
// radius, the crown and those below it the right one. A radius of 200 and an angle of 45 give 200
// · 3.14 · 45 / 180 = 157.
double DevelopedX(const Study& s, int i) {
  const double R = i > kCrown ? s.Radius[0] : s.RadiusR[0];
  return R * 3.14 * s.CantileverAngle[i] / 180.0;
}

bool ScaleDevelopedView(Study& s, int W, int H) { return developedScale(s, W, H, 1.0, 0.5); }
// Half the height, centred at three quarters of the canvas; the upper half view is centred at one
// quarter, so the two pictures stand one above the other at the same scale.
bool ScaleLowerHalfView(Study& s, int W, int H) { return developedScale(s, W, H, 0.5, 0.75); }
bool ScaleUpperHalfView(Study& s, int W, int H) { return developedScale(s, W, H, 0.5, 0.25); }

// Takes the scale of the developed view and replaces its origins. Once that scale is found there
// is at least one arch, so the top row can be read.
bool Scale3dView(Study& s, int W, int H) {
  if (!ScaleDevelopedView(s, W, H)) return false;
  const int top = s.NbArches - 1;
  const double phiL = cellOrZero(s.ArchTable.at(0, 2, top)) * kRad;
  const double phiR = cellOrZero(s.ArchTable.at(0, 3, top)) * kRad;
  const double cl = s.Radius[0] * std::cos(phiL), cr = s.RadiusR[0] * std::cos(phiR);
  s.ViewOriginX = pixel(W / 2.0);
  s.ViewOriginY = pixel(H / 2.0 - std::max(cl, cr) / 2.0 * s.ViewScale);
  // The middle elevation gets depth 0, so the model turns about its mid height and not about its
  // base.
  s.DepthOrigin = pixel((s.TopElevation[0] + s.BaseElevation[0]) / 2.0);
  return true;
}

void ZoomToRectangle(int x1, int x2, int y1, double& scale, int& originY, int& originX, int y2, int W, int H) {
  // An empty rectangle or a zero scale would divide by zero; scale and origins are left as they
  // are.
  if (x2 == x1 || y2 == y1 || scale == 0.0) return;
  const double w = x2 - x1, h = y2 - y1;
  // Takes the smaller enlargement, so that the whole rectangle stays visible. On an 800 by 600
  // canvas, a rectangle of 200 by 100 is wider in shape than the canvas, so the width decides: 800
  // / 200 = 4.
  const double F = static_cast<double>(W) / H >= w / h ? H / h : W / w;
  const double S2 = scale * F;
  // Brings the middle of the rectangle to the middle of the canvas. With the origin at 400, the
  // middle at 500 and a factor of 4, the new origin is 400 - 100 · 4 = 0, and the old pixel 500
  // lands on 0 + 400. The old scale is still needed here, so it is replaced last.
  originX = pixel(W / 2.0 - ((x1 + x2) / 2.0 - originX) / scale * S2);
  originY = pixel((originY - (y1 + y2) / 2.0) / scale * S2 + H / 2.0);
  scale = S2;
}

// Turns a point about the centre of the canvas at depth 0, then adds the pan, so panning moves the
// picture in screen pixels whatever the angles. With azimuth and roll 0, a tilt of 0 leaves x and
// y alone and shows the plan; a tilt of 90 replaces y by the depth and shows the elevation.
Point3 Transform3dPoint(const Study& s, int W, int H, const Point3& p) {
  const double a = s.ViewAzimuth * kRad, b = s.ViewRoll * kRad, c = s.ViewTilt * kRad;
  const double S = p.x - W / 2.0, U = p.y - H / 2.0, V = p.z;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  Point3 t;
  t.x = W / 2.0 + (ca * cb * S + sa * cb * U - sb * V) + s.PanX;
  t.y = H / 2.0 + ((ca * sb * sc - sa * cc) * S + (sa * sb * sc + ca * cc) * U + cb * sc * V) + s.PanY;
  t.z = (ca * sb * cc + sa * sc) * S + (sa * sb * cc - ca * sc) * U + cb * cc * V;
  return t;
}

// A parallel projection: depth is dropped, so distance does not shrink anything and no line hides
// another.
TPoint ProjectPoint(const Point3& p) { return {pixel(p.x), pixel(p.y)}; }

// Draws the crown section in the upper half with a scale of its own, left in the study afterwards;
// anything drawn next must set its scale again.
void DrawCrownSection(ViewContext& v) {
  Study& s = v.s;
  const int W = Wd(v), H = Ht(v);
  const double rmax = std::max(s.Radius[0], s.RadiusR[0]);
  const double height = s.TopElevation[0] - s.BaseElevation[0];
  // Written as negated comparisons so that a NaN is refused too.
  if (!(rmax > 0) || !(height > 0)) return;
  s.ViewScale = std::min(W / rmax * 2.0 / 3.0, H / 2.0 / height * 3.0 / 4.0);
  // Centres the span from abscissa 0 to rmax. The origin is therefore left of the middle, and the
  // caption below is given the canvas centre explicitly.
  s.ViewOriginX = pixel(W / 2.0 - rmax / 2.0 * s.ViewScale);
  s.ViewOriginY = pixel((s.TopElevation[0] + s.BaseElevation[0]) / 2.0 * s.ViewScale + H / 4.0);
  const std::string text =
      v.centres <= 1 ? "Us / Ds face of the crown cantilever - Us / Ds Line of centers"
      : v.centres == 2
          ? "Us / Ds face of the crown cantilever - Us / Ds Left Line of centers (solid line) - Us / Ds Right Line of "
            "centers (dot line) "
          : "Us / Ds face of the crown cantilever - Us / Ds Inner Line of centers (solid line) - Us / Ds Outer Line of "
            "centers (dot line) ";
  caption(v, 10, text, 0, pixel(W / 2.0));
  const Tab3dim& up = s.FaceTables[0];
  const auto x0 = cellNumber(up.at(0, 1, 0)), e0 = cellNumber(up.at(0, 0, 0));
  // The base label, then the upstream face in blue.
  setPen(v.c, clBlack, PenStyle::psDot, 1);
  if (x0 && e0) {
    const std::string& baseText = up.at(s.UnitSystem, 0, 0);
    label(v, 100, py(s, *e0), baseText, clBlack, true);
    // The leader line starts after the text, so it does not run through the elevation.
    v.c.MoveTo(100 + v.c.TextWidth(baseText), py(s, *e0));
    v.c.LineTo(s.ViewOriginX + pixel(s.ViewScale * *x0), py(s, *e0));
  }
  setPen(v.c, clBlue, PenStyle::psSolid, 1);
  // Collects the leftmost abscissa of the upstream face, where the RWE line will start.
  double smallest = x0.value_or(0.0);
  facePolyline(v, 0, smallest, true);
  setPen(v.c, clBlack, PenStyle::psDot, 1);
  const int topRow = std::min(s.FaceRowCounts[0], kTableRows - 1);
  if (const auto et = cellNumber(up.at(0, 0, topRow))) {
    // No MoveTo before this: the leader line goes on from the top of the upstream face, where
    // facePolyline left the pen. Nothing that moves the pen may come in between.
    v.c.LineTo(100, py(s, *et));
    label(v, 100, py(s, *et), up.at(s.UnitSystem, 0, topRow), clBlack, true);
  }
  const bool levels = v.loadsMark && s.ViewKind == 0;
  if (levels) {
    const int y = py(s, s.Rwe[0]), x = s.ViewOriginX + pixel(s.ViewScale * smallest);
    setPen(v.c, clBlue, PenStyle::psDot, 1);
    v.c.MoveTo(x, y);
    v.c.LineTo(x - 100, y);
    // The level's name and value under the left end of its line, which it leaves whole.
    label(v, x - 100, y + 1, "RWE " + general(s.Rwe[s.UnitSystem]), clBlue);
  }
  setPen(v.c, clBlack, PenStyle::psSolid, 1);
  double largest = cellNumber(s.FaceTables[1].at(0, 1, 0)).value_or(0.0);
  facePolyline(v, 1, largest, false);
  // A tailwater level at or below the base does not touch the dam and is left out.
  if (levels && s.Twe[0] > s.BaseElevation[0]) {
    const int y = py(s, s.Twe[0]), x = s.ViewOriginX + pixel(s.ViewScale * largest);
    setPen(v.c, clBlue, PenStyle::psDot, 1);
    v.c.MoveTo(x, y);
    v.c.LineTo(x + 50, y);
    label(v, x + 50, y + 1, "TWE " + general(s.Twe[s.UnitSystem]), clBlue);
    setPen(v.c, clBlack, PenStyle::psSolid, 1);
  }
  // facePolyline wants somewhere to keep an extreme; for the lines of centres it is of no use.
  double ignored = 0;
  setPen(v.c, clBlack, PenStyle::psSolid, 1);
  facePolyline(v, 3, ignored, true);
  setPen(v.c, clBlue, PenStyle::psSolid, 1);
  facePolyline(v, 2, ignored, true);
  // With two or more centres a second pair of lines is drawn dotted, to tell it from the solid
  // first pair as the caption says.
  if (v.centres >= 2) {
    setPen(v.c, clBlack, PenStyle::psDot, 1);
    facePolyline(v, 5, ignored, true);
    setPen(v.c, clBlue, PenStyle::psDot, 1);
    facePolyline(v, 4, ignored, true);
  }
  setPen(v.c, clBlack, PenStyle::psSolid, 1);
}

void DrawDownstreamGrid(ViewContext& v) { grid(v, false); }
void DrawUpstreamGrid(ViewContext& v) { grid(v, true); }

void Draw3dCantilevers(ViewContext& v) {
  Study& s = v.s;
  v.c.pen.Style = PenStyle::psSolid;
  v.c.pen.Width = 1;
  // The first and last cantilevers are left out; the view shows the interior ones.
  for (int b = firstC(s) + 1; b <= lastC(s) - 1; ++b) {
    const int n = std::min(s.CantileverPropertyCount[b], kPropertyRows);
    if (n == 0) continue;  // no property rows: nothing to stand on
    std::vector<TPoint> up(static_cast<size_t>(n)), down(static_cast<size_t>(n));
    std::vector<double> thick(static_cast<size_t>(n));
    bool ok = true;
    // From the crown up the line of centres comes from table 2, below the crown from table 4.
    const Tab3dim& line = s.FaceTables[b >= kCrown ? 2 : 4];
    const int lineTop = s.FaceRowCounts[b >= kCrown ? 2 : 4];
    for (int j = 0; j < n && ok; ++j) {
      const double E = s.CantileverProperties[0][b][j], T = s.CantileverProperties[2][b][j];
      const double phi = s.CantileverProperties[3][b][j];
      const auto C = FaceAbscissaAt(line, 0, E, lineTop);
      const auto U = FaceAbscissaAt(s.FaceTables[0], 0, E, s.FaceRowCounts[0]);
      if (!C || !U) {
        ok = false;  // the face gives no value there: the cantilever is left out
        break;
      }
      // The radius is the distance from the line of centres to the upstream face at that
      // elevation. Cantilevers from the crown up get a negative angle, which puts them on the left
      // of the picture.
      const double Ru = *C - *U, t = (b >= kCrown ? -phi : phi) * kRad;
      up[static_cast<size_t>(j)] = plan3d(v, std::sin(t) * Ru, *C - std::cos(t) * Ru, E, ok);
      // The thickness is taken off the radius towards the centre. With C = 150, U = 0, T = 10 and
      // an angle of 0, the upstream point has y = 0 and the downstream one y = 10.
      down[static_cast<size_t>(j)] = plan3d(v, std::sin(t) * (Ru - T), *C - std::cos(t) * (Ru - T), E, ok);
      thick[static_cast<size_t>(j)] = T;
    }
    // Tested before the first line, so a cantilever with one bad point is dropped whole and not
    // left half drawn.
    if (!ok) continue;
    auto thickness = [&](size_t j) {
      if (s.ShowValues != 1) return;
      const double T = s.UnitSystem == 1 ? thick[j] * kFootInMetres : thick[j];
      label(v, pixel((up[j].x + down[j].x) / 2.0), pixel((up[j].y + down[j].y) / 2.0), fixedText(T, 2));
    };
    // One closed outline: across the first row, along the upstream face, across the last row and
    // back along the downstream face. The thickness labels fall between the strokes, which works
    // because the view is drawn with its texts deferred.
    v.c.MoveTo(down[0].x, down[0].y);
    v.c.LineTo(up[0].x, up[0].y);
    thickness(0);
    for (int j = 1; j < n; ++j) v.c.LineTo(up[static_cast<size_t>(j)].x, up[static_cast<size_t>(j)].y);
    const size_t last = static_cast<size_t>(n - 1);
    v.c.LineTo(down[last].x, down[last].y);
    thickness(last);
    for (int j = n - 2; j >= 0; --j) v.c.LineTo(down[static_cast<size_t>(j)].x, down[static_cast<size_t>(j)].y);
  }
}

// Draws each arch as a closed band of an upstream and a downstream curve, with separate radii,
// centres and angles for the left and right sides.
void Draw3dArches(ViewContext& v) {
  Study& s = v.s;
  for (int k = 0; k < std::min(s.NbArches, kTableRows); ++k) {
    if (s.ArchTable.at(s.UnitSystem, 1, k) != "0") continue;
    const double E = s.PlaneOfCenters[0][k];
    const auto phiLt = cellNumber(s.ArchTable.at(0, 2, k)), phiRt = cellNumber(s.ArchTable.at(0, 3, k));
    const double phiL = phiLt.value_or(0.0) * kRad, phiR = phiRt.value_or(0.0) * kRad;
    // An empty angle cell counts as 0, but a cell with something unreadable in it drops the arch.
    if ((!phiLt && !trim(s.ArchTable.at(0, 2, k)).empty()) || (!phiRt && !trim(s.ArchTable.at(0, 3, k)).empty()))
      continue;
    struct Side {
      double RE, RI, UC, DC, axis, phi, psi;
    };
    // Filled by position, so the order of the table rows 3, 4, 2, 1 has to follow the members of
    // Side. psi is worked out below.
    Side L{s.PlaneOfCenters[3][k],
           s.PlaneOfCenters[4][k],
           s.PlaneOfCenters[2][k],
           s.PlaneOfCenters[1][k],
           s.Radius[0],
           phiL,
           0};
    Side R{s.PlaneOfCentersRight[3][k],
           s.PlaneOfCentersRight[4][k],
           s.PlaneOfCentersRight[2][k],
           s.PlaneOfCentersRight[1][k],
           s.RadiusR[0],
           phiR,
           0};
    bool ok = true;
    for (Side* side : {&L, &R}) {
      // Law of sines in the triangle of the two centres and the downstream abutment, which lies on
      // the same radial line as the upstream one. For phi = 30 degrees, centres 20 apart and RI =
      // 100, the sine is 0.5 · 20 / 100 = 0.1. A zero RI gives 2.0, which the next test refuses.
      const double arg = side->RI != 0.0 ? std::sin(side->phi) * (side->DC - side->UC) / side->RI : 2.0;
      // Negated so that a NaN also counts as not found.
      if (!(std::fabs(arg) <= 1.0)) {
        ok = false;  // the downstream abutment cannot be found: the arch is left out
        break;
      }
      const double d = std::asin(arg);
      const double arg2 = std::sin(side->phi + d);
      // In the example d is about 5.7 degrees and psi about 35.7. With both centres at the same
      // place d is 0 and psi equals phi. The clamp keeps rounding from pushing asin out of its
      // range.
      side->psi = std::asin(std::clamp(arg2, -1.0, 1.0));
    }
    if (!ok) continue;
    auto upstream = [&](const Side& sd, double F) {
      return plan3d(v, std::sin(F) * sd.RE, (sd.axis - sd.UC) - std::cos(F) * sd.RE, E, ok);
    };
    auto downstream = [&](const Side& sd, double F) {
      return plan3d(v, std::sin(F) * sd.RI, (sd.axis - sd.DC) - std::cos(F) * sd.RI, E, ok);
    };
    std::vector<TPoint> pts;
    // 21 points: the left abutment, ten steps to the crown, where the angle reaches 0, and ten
    // more to the right abutment. The downstream curve is built alike, so the two match point by
    // point.
    pts.push_back(upstream(L, -L.phi));
    for (int i = 1; i <= 10; ++i) pts.push_back(upstream(L, -L.phi + i * L.phi / 10.0));
    for (int j = 1; j <= 10; ++j) pts.push_back(upstream(R, j * R.phi / 10.0));
    std::vector<TPoint> dpts;
    dpts.push_back(downstream(L, -L.psi));
    for (int i = 1; i <= 10; ++i) dpts.push_back(downstream(L, -L.psi + i * L.psi / 10.0));
    for (int j = 1; j <= 10; ++j) dpts.push_back(downstream(R, j * R.psi / 10.0));
    if (!ok) continue;
    v.c.MoveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) v.c.LineTo(pts[i].x, pts[i].y);
    const TPoint rightAbutment = pts.back();
    // Going back to the left abutment makes the first stroke of the downstream curve close that
    // end; the line after the loop closes the right end.
    v.c.MoveTo(pts[0].x, pts[0].y);
    for (const TPoint& p : dpts) v.c.LineTo(p.x, p.y);
    v.c.LineTo(rightAbutment.x, rightAbutment.y);
  }
}

void Draw3dView(ViewContext& v) {
  // Drawn alone (by the mouse), the view's labels still come after its lines.
  if (!v.deferTexts) {
    // tracked() hands on a context with deferTexts set, so this calls itself once and no more.
    tracked(v, [](ViewContext& t) { Draw3dView(t); });
    return;
  }
  Draw3dCantilevers(v);
  Draw3dArches(v);
}

// Draws in the caller's pen; only the values carry the colour of their sign.
void DrawRadialDeflections(ViewContext& v) {
  Study& s = v.s;
  for (int i = firstC(s); i <= lastC(s); ++i)
    for (int j = 0; j < std::min(s.DeflCount[i], kPoints); ++j) {
      const double E = s.DeflElevation[0][i][j], d = s.Deflection[0][i][j];
      // An elevation of -1000 marks a point with no result.
      if (E == -1000.0 || !finite(E) || !finite(d)) continue;
      const double X = DevelopedX(s, i);
      const int x0 = px(s, X), y0 = py(s, E);
      v.c.MoveTo(x0, y0);
      // The scale is pixels per foot: at 500, a deflection of 0.02 ft is 10 pixels long, about 8
      // to the right and 6 up. A negative one goes left and down.
      v.c.LineTo(s.ViewOriginX + pixel(kCos35 * s.DeflectionScale * d + s.ViewScale * X),
                 s.ViewOriginY - pixel(kSin35 * s.DeflectionScale * d + s.ViewScale * E));
      if (s.ShowValues == 1) {
        // In millimetres or inches (the caption says which), in the colour of its sign.
        const std::string text = s.UnitSystem == 1 ? fixedText(s.Deflection[1][i][j] * 1000.0, 1)
                                                   : fixedText(s.Deflection[0][i][j] * 12.0, 4);
        label(v, x0, y0, text, signColour(text));
      }
    }
}

void DrawPrincipalStressesDownstream(ViewContext& v) { stressFace(v, false); }
void DrawPrincipalStressesUpstream(ViewContext& v) { stressFace(v, true); }

void DrawAbutmentResultants(ViewContext& v) {
  Study& s = v.s;
  for (int i = firstC(s); i <= lastC(s); ++i) {
    const int m = std::min(s.StressCount[i], kPoints);
    if (m == 0) continue;  // no stress point to stand on
    // The force is drawn from the last stress point of the cantilever, so one without stress
    // points has nowhere to start from.
    const double E = s.StressElevation[0][i][m - 1];
    const double F = s.AbutmentForces[0][i][0], a = s.AbutmentForces[0][i][1] * kRad;
    // sg mirrors the arrow for cantilevers beyond the crown, so the same tangential angle points
    // the opposite way on the two sides.
    const double Xs = s.ViewScale * DevelopedX(s, i), Es = s.ViewScale * E, sg = i > kCrown ? -1.0 : 1.0;
    if (!finite(E) || !finite(F) || !finite(a)) continue;
    const int x0 = px(s, DevelopedX(s, i)), y0 = py(s, E);
    const int x1 = s.ViewOriginX + pixel(Xs + sg * std::cos(a) * s.ForceScale * F);
    v.c.MoveTo(x0, y0);
    // A positive angle goes downward on the picture, since its sine is taken from the height.
    v.c.LineTo(x1, s.ViewOriginY - pixel(Es - std::sin(a) * s.ForceScale * F));
    if (s.ShowValues == 1) forceLabel(v, x0, y0, x1, forceText(s, i, 0));
    if (s.ShowValues == 2) forceLabel(v, x0, y0, x1, fixedText(s.AbutmentForces[s.UnitSystem][i][1], 1));
  }
}

void DrawForceArrow(ViewContext& v, int i, int x, int y) {
  Study& s = v.s;
  setPen(v.c, clRed, PenStyle::psSolid, 2);
  // Items 2 and 3 are the force and dip in the radial plane; DrawAbutmentResultants uses items 0
  // and 1 for the tangential one.
  const double F = s.AbutmentForces[0][i][2], a = s.AbutmentForces[0][i][3] * kRad;
  if (finite(F) && finite(a)) {
    const int x1 = x + pixel(std::cos(a) * s.ForceScale * F);
    v.c.MoveTo(x, y);
    v.c.LineTo(x1, y + pixel(std::sin(a) * s.ForceScale * F));
    if (s.ShowValues == 1) forceLabel(v, x, y, x1, forceText(s, i, 2));
    if (s.ShowValues == 2) forceLabel(v, x, y, x1, fixedText(s.AbutmentForces[s.UnitSystem][i][3], 1));
  }
  // Only the colour goes back to black; the pen stays solid and 2 wide, which is why each section
  // sets its whole pen again.
  v.c.pen.Color = clBlack;
}

// Works in two passes: the first measures the sections, the second sets them side by side with
// equal gaps. It uses the scale and origin already in the study.
void DrawCantileverSections(ViewContext& v) {
  Study& s = v.s;
  const int first = firstC(s), last = lastC(s);
  if (last - first < 2) return;  // no interior cantilever, no section
  std::vector<int> sections;
  std::vector<double> widths;
  double sum = 0;
  for (int b = first + 1; b <= last - 1; ++b) {
    const int n = std::min(s.CantileverPropertyCount[b], kPropertyRows);
    if (n == 0) continue;
    double a = -1e300, pm = -1e300;
    for (int r = 0; r < n; ++r) {
      a = std::max(a, s.CantileverProperties[2][b][r] - s.CantileverProperties[1][b][r]);
      pm = std::max(pm, s.CantileverProperties[1][b][r]);
    }
    sections.push_back(b);
    // Width from the furthest upstream point to the furthest downstream one. With offsets 10 and 2
    // and thicknesses 30 and 10, a = max(20, 8) = 20 and pm = 10, so the width is 30.
    widths.push_back(a + pm);
    sum += a + pm;
  }
  if (sections.empty() || !finite(sum)) return;
  // The interior cantilevers number last - first - 1, and with a gap at both ends there is one gap
  // more. From 2 to 8 there are five sections and six gaps. Skipped cantilevers keep their gap in
  // the count, which leaves spare room at the right.
  const int gap = pixel((Wd(v) - s.ViewScale * sum) / (last - first));
  int x0 = gap;
  for (size_t k = 0; k < sections.size(); ++k) {
    const int b = sections[k];
    const int n = std::min(s.CantileverPropertyCount[b], kPropertyRows);
    double pm = -1e300;
    for (int r = 0; r < n; ++r) pm = std::max(pm, s.CantileverProperties[1][b][r]);
    auto upPoint = [&](int r) {
      // pm puts the furthest upstream point at x0. In the example above the upstream points fall
      // at 0 and 8, the downstream ones at 30 and 18, each times the scale.
      return TPoint{x0 + pixel(s.ViewScale * (pm - s.CantileverProperties[1][b][r])),
                    py(s, s.CantileverProperties[0][b][r])};
    };
    auto downPoint = [&](int r) {
      return TPoint{x0 + pixel(s.ViewScale * (pm - s.CantileverProperties[1][b][r] + s.CantileverProperties[2][b][r])),
                    py(s, s.CantileverProperties[0][b][r])};
    };
    setPen(v.c, clBlack, PenStyle::psSolid, 1);
    const TPoint u0 = upPoint(0), d0 = downPoint(0);
    v.c.MoveTo(u0.x, u0.y);
    v.c.LineTo(d0.x, d0.y);
    for (int r = 1; r < n; ++r) v.c.LineTo(downPoint(r).x, downPoint(r).y);
    v.c.LineTo(upPoint(n - 1).x, upPoint(n - 1).y);
    for (int r = n - 2; r >= 0; --r) v.c.LineTo(upPoint(r).x, upPoint(r).y);
    // Drawn after the outline, from the middle of the section's first row.
    DrawForceArrow(v, b, pixel((d0.x + u0.x) / 2.0), d0.y);
    x0 += pixel(s.ViewScale * widths[k]) + gap;
  }
}

void DrawArchCantileverLoads(ViewContext& v) {
  Study& s = v.s;
  const int u = s.UnitSystem;
  for (int i = firstC(s); i <= lastC(s); ++i) {
    v.c.pen.Color = clBlue;
    bool started = false;
    for (int j = 0; j < std::min(s.DeflCount[i], kPoints); ++j) {
      const double E = s.DeflElevation[0][i][j], q = s.DeflLoad[0][i][j];
      if (E == -1000.0 || !finite(E) || !finite(q)) continue;
      // Water pressure in pascals from the depth in metres below the reservoir level, 9810 N/m³; a
      // depth of 10 m gives 98100. Above the water it is 0. The next line brings it to the unit of
      // the load table's copy 0.
      const double hm = std::max(0.0, s.Rwe[1] - s.DeflElevation[1][i][j]) * 9810.0;
      const double hi = hm / kLoadToPascal;
      const double X = DevelopedX(s, i);
      const TPoint base{px(s, X), py(s, E)};
      // The cantilever carries the water load plus q. The minus draws a positive total to the
      // lower left, while the arch loads further down go to the upper right for a positive q.
      const TPoint tip{s.ViewOriginX + pixel(kCos35 * (-hi - q) * s.LoadScale + s.ViewScale * X),
                       s.ViewOriginY - pixel(kSin35 * (-hi - q) * s.LoadScale + s.ViewScale * E)};
      if (!started) {
        // Cantilever loads are moved 2 pixels left and arch loads 2 pixels right, so that the two
        // do not cover each other where they start from the same point.
        v.c.MoveTo(tip.x - 2, tip.y);
        started = true;
      } else {
        v.c.LineTo(tip.x - 2, tip.y);
      }
      v.c.LineTo(base.x - 2, base.y);
      // Going back to the tip lets the next point's first LineTo join tip to tip, which draws the
      // outline of the load diagram.
      v.c.MoveTo(tip.x - 2, tip.y);
      const double h = u == 1 ? hm : hi, qu = u == 1 ? s.DeflLoad[1][i][j] : q;
      // Share of the water load: with h = 98100 and qu = -39240 it is 58860 / 98100 = 60%. Points
      // at or above the water level have h = 0 and get no label, as the division would fail.
      if (s.ShowValues == 1 && h != 0.0) label(v, base.x, base.y, fixedText((h + qu) / h * 100.0, 0) + "%");
    }
    v.c.pen.Color = clBlack;
  }
  // The crown cantilever supplies the levels. The same index k is then read on the other
  // cantilevers, so the points of the load tables have to line up level by level.
  for (int k = 0; k < std::min(s.DeflCount[kCrown], kPoints); ++k) {
    const double e = s.DeflElevation[0][kCrown][k];
    int row = -1;
    for (int r = 0; r < std::min(s.NbArches, kTableRows); ++r) {
      const auto er = cellNumber(s.ArchTable.at(0, 0, r));
      // The difference is squared, so the tolerance is about 0.03 ft.
      if (er && (*er - e) * (*er - e) <= 0.001) {
        row = r;
        break;
      }
    }
    if (row < 0 || s.ArchTable.at(0, 1, row) != "0") continue;  // no arch there: nothing drawn
    v.c.pen.Color = clRed;
    bool started = false;
    for (int i = firstC(s) + 1; i <= lastC(s) - 1; ++i) {
      const double E = s.DeflElevation[0][i][k], q = s.DeflLoad[0][i][k];
      if (E == -1000.0 || !finite(E) || !finite(q)) continue;
      const double X = DevelopedX(s, i);
      const TPoint base{px(s, X), py(s, E)};
      const TPoint tip{s.ViewOriginX + pixel(kCos35 * s.LoadScale * q + s.ViewScale * X),
                       s.ViewOriginY - pixel(kSin35 * s.LoadScale * q + s.ViewScale * E)};
      if (!started) {
        v.c.MoveTo(tip.x + 2, tip.y);
        started = true;
      } else {
        v.c.LineTo(tip.x + 2, tip.y);
      }
      v.c.LineTo(base.x + 2, base.y);
      v.c.MoveTo(tip.x + 2, tip.y);
    }
    v.c.pen.Color = clBlack;
  }
}

namespace {
// A result view's start: its kind, a clear picture, its scale rule and the
// developed downstream grid dashed; false when nothing could be scaled.
bool background(ViewContext& v, int kind, bool (*scale)(Study&, int, int)) {
  Study& s = v.s;
  s.ViewKind = kind;
  ClearImage(v.c);
  const bool scaled = scale(s, Wd(v), Ht(v));
  // Captions centre themselves on ViewOriginX, so it needs a value even when there is no picture.
  if (!scaled) s.ViewOriginX = pixel(Wd(v) / 2.0);
  setPen(v.c, clBlack, PenStyle::psDash, 1);
  if (scaled) DrawDownstreamGrid(v);
  return scaled;
}
}  // namespace

void GeometryView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int H = Ht(v);
    // Set first, because the crown section and the grid both test it before they write levels and
    // elevations.
    s.ViewKind = 0;
    ClearImage(v.c);
    setPen(v.c, clBlack, PenStyle::psSolid, 1);
    DrawCrownSection(v);
    // Replaces the scale and origins of the crown section by those of the lower half.
    const bool scaled = ScaleLowerHalfView(s, Wd(v), H);
    if (scaled) DrawDownstreamGrid(v);
    caption(v, pixel(H / 2.0), "Developped downstream view of the archs and cantilevers", 1);
    if (!scaled) caption(v, pixel(H / 2.0) + 20, kNothingToDraw, 1);
  });
}

void Geometry3dView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int W = Wd(v), H = Ht(v);
    s.ViewKind = 4;
    ClearImage(v.c);
    const bool scaled = Scale3dView(s, W, H);
    // Faces the dam from the front; the angles have to be set before Draw3dView, which projects
    // through them.
    s.ViewTilt = 90;
    s.ViewAzimuth = s.ViewRoll = s.PanX = s.PanY = 0;
    setPen(v.c, clBlack, PenStyle::psDash, 1);
    if (scaled) {
      Draw3dView(v);
    } else {
      s.ViewOriginX = pixel(W / 2.0);
    }
    caption(v, 20, "3D view of the archs and cantilevers", 0);
    if (s.ShowValues == 1)
      caption(v, 40,
              unitText(v, "thickness at the top and base of the cantilevers (m)",
                       "thickness at the top and base of the cantilevers (ft)"),
              0);
    if (!scaled) caption(v, 60, kNothingToDraw, 0);
    caption(v, H - 20,
            "Move:middle click   Rotation:Ctrl+left click   Zoom:Shift+left click   Zoom window:right click toward "
            "right bottom   initial view:right click toward top",
            1);
  });
}

void DeflectionView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int H = Ht(v);
    const bool scaled = background(v, 1, ScaleDevelopedView);
    // 0 stands for a scale not yet chosen; one set by the buttons is kept from one drawing to the
    // next.
    if (s.DeflectionScale == 0) s.DeflectionScale = 500;
    setPen(v.c, clRed, PenStyle::psSolid, 2);
    if (scaled) DrawRadialDeflections(v);
    v.c.pen.Color = clBlack;
    // The scale is pixels per foot of deflection; against the dam's own
    // pixels per foot it says how much the deflections are enlarged.
    std::string scale = "(x" + std::to_string(s.DeflectionScale);
    if (scaled && s.ViewScale > 0.0)
      scale += ": deflections drawn " + fixedText(s.DeflectionScale / s.ViewScale, 0) + " times the dam's scale";
    caption(v, pixel(H / 20.0), "Developped downstream view of radial deflection " + scale + ")", 0);
    double lo, hi;
    range(s, s.Deflection, s.DeflCount, s.UnitSystem, lo, hi);
    const bool metric = s.UnitSystem == 1;
    // The metric table is in metres and the other in feet, so the factor gives millimetres or
    // inches.
    const double f = metric ? 1000.0 : 12.0;
    const std::string unit = metric ? "mm" : "inches";
    caption(v, pixel(H / 20.0) + 20,
            "min: " + fixedText(lo * f, 4) + " " + unit + ", max: " + fixedText(hi * f, 4) + " " + unit, 0);
    if (s.ShowValues == 1)
      caption(v, pixel(H / 20.0) + 40,
              " Radial deflections (" + unit + "), toward upstream (>0) in red, toward downstream (<0) in blue", 0);
    if (!scaled) caption(v, pixel(H / 20.0) + 60, kNothingToDraw, 0);
    caption(v, pixel(H * 19.0 / 20.0), "values <0 are deflection toward downstream", 1);
  });
}

void StressView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int W = Wd(v), H = Ht(v);
    s.ViewKind = 2;
    if (s.StressScale == 0.0) s.StressScale = 0.1;
    ClearImage(v.c);
    bool scaled = ScaleLowerHalfView(s, W, H);
    if (!scaled) s.ViewOriginX = pixel(W / 2.0);
    setPen(v.c, clBlack, PenStyle::psDash, 1);
    if (scaled) DrawDownstreamGrid(v);
    v.c.pen.Style = PenStyle::psSolid;
    v.c.pen.Width = 2;
    if (scaled) DrawPrincipalStressesDownstream(v);
    v.c.pen.Color = clBlack;
    caption(v, pixel(H / 2.0), "Developped downstream view of principal stresses", 1);
    caption(v, pixel(H / 2.0) + 20, rangeLine(v, s.StressDs1, s.StressDs2), 1);
    // Both halves use the one scale in the study, so the lower has to be finished before the upper
    // is set up. The upper half's values are the ones left behind, which is why MouseUp scales
    // again before zooming.
    scaled = ScaleUpperHalfView(s, W, H);
    setPen(v.c, clBlack, PenStyle::psDash, 1);
    if (scaled) DrawUpstreamGrid(v);
    v.c.pen.Style = PenStyle::psSolid;
    v.c.pen.Width = 2;
    if (scaled) DrawPrincipalStressesUpstream(v);
    v.c.pen.Color = clBlack;
    caption(v, 10, "Developped upstream view of principal stresses", 0);
    caption(v, 30, rangeLine(v, s.StressUs1, s.StressUs2), 0);
    if (!scaled) caption(v, 50, kNothingToDraw, 0);
    caption(v, pixel(H * 19.0 / 20.0), "Compression (value <0) are in blue and tension (value >0) are in red", 2);
  });
}

void ForceView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int W = Wd(v), H = Ht(v);
    bool scaled = background(v, 3, ScaleUpperHalfView);
    // Pixels per lb/ft: a force of 1,000,000 lb/ft is drawn 10 pixels long.
    if (s.ForceScale == 0.0) s.ForceScale = 1e-05;
    setPen(v.c, clRed, PenStyle::psSolid, 2);
    if (scaled) DrawAbutmentResultants(v);
    v.c.pen.Color = clBlack;
    caption(v, pixel(H / 20.0),
            "Developped downstream view of the resultant of forces in the vertical plane in the tangent direction", 0);
    // The engine's forces are on a foundation one foot wide: pounds per
    // foot, kilonewtons per metre in metric units.
    const std::string forceUnit = unitText(v, "kN/m", "lb/ft");
    if (s.ShowValues == 1)
      caption(v, pixel(H / 20.0) + 20,
              " Resultant forces in the vertical plan in the tangent direction (" + forceUnit + ")", 0);
    if (s.ShowValues == 2) caption(v, pixel(H / 20.0) + 20, " Angle measured from tangential toward downward (°)", 0);
    if (!scaled) caption(v, pixel(H / 20.0) + 40, kNothingToDraw, 0);
    // From here the origins are those of the lower half, which the sections read through py().
    scaled = ScaleLowerHalfView(s, W, H);
    setPen(v.c, clBlack, PenStyle::psDash, 1);
    if (scaled) DrawCantileverSections(v);
    caption(v, pixel(H / 2.0),
            "Sections of the cantilevers with the resultant of forces in the vertical radial plane", 1);
    if (s.ShowValues == 1)
      caption(v, pixel(H / 2.0) + 20, " Resultant forces in the vertical radial plane (" + forceUnit + ")", 1);
    if (s.ShowValues == 2) caption(v, pixel(H / 2.0) + 20, " Dip of the resultant, positive downward (°)", 1);
  });
}

void LoadView(ViewContext& outer) {
  tracked(outer, [](ViewContext& v) {
    Study& s = v.s;
    const int H = Ht(v);
    const bool scaled = background(v, 5, ScaleDevelopedView);
    if (s.LoadScale == 0.0) s.LoadScale = 5.0;
    v.c.pen.Style = PenStyle::psSolid;
    v.c.pen.Width = 2;
    if (scaled) DrawArchCantileverLoads(v);
    v.c.pen.Color = clBlack;
    caption(v, pixel(H / 20.0), "Archs and cantilevers loads", 0);
    if (s.ShowValues == 1)
      caption(v, pixel(H / 20.0) + 20, "percentages of the hydrostatic load taken by the cantilevers", 0);
    if (!scaled) caption(v, pixel(H / 20.0) + 40, kNothingToDraw, 0);
    caption(v, pixel(H * 19.0 / 20.0), "Cantilever loads are in blue and arch loads are in red", 1);
  });
}

void DrawView(ViewContext& v, int kind) {
  switch (kind) {
    case 1: DeflectionView(v); break;
    case 2: StressView(v); break;
    case 3: ForceView(v); break;
    case 4: Geometry3dView(v); break;
    case 5: LoadView(v); break;
    // Kind 0 and any number without a view of its own show the geometry.
    default: GeometryView(v); break;
  }
}

// Changes the scale of the quantity drawn, not of the dam, by a tenth up or down. It returns false
// for the geometry views, which have no such scale, and does not redraw.
bool ScaleButton(Study& s, bool plus) {
  const double f = plus ? 1.1 : 1.0 / 1.1;
  switch (s.ViewKind) {
    // This scale is a whole number, so the result is rounded: 500 goes to 550 and back to 500.
    case 1: s.DeflectionScale = pixel(plus ? s.DeflectionScale * 1.1 : s.DeflectionScale / 1.1); return true;
    case 2: s.StressScale *= f; return true;
    case 3: s.ForceScale *= f; return true;
    case 5: s.LoadScale *= f; return true;
    default: return false;
  }
}

bool ValuesButton(Study& s) {
  switch (s.ViewKind) {
    case 1: s.ShowValues = s.ShowValues == 1 ? 0 : 1; return true;
    case 2:
    // Cycles 0, 1, 2 and back to 0, as these two views have two quantities to show in turn.
    case 3: s.ShowValues = (s.ShowValues + 1) % 3; return true;
    case 4:
    case 5:
      if (s.ShowValues == 0) {
        s.ShowValues = 1;
      } else if (s.ShowValues == 1) {
        s.ShowValues = 0;
      }
      return true;
    default: return false;
  }
}

GestureResult MouseDown(ViewContext& v, TMouseButton, TShiftState, int x, int y) {
  Study& s = v.s;
  if (s.ViewKind == 1 || s.ViewKind == 2 || s.ViewKind == 4) {
    // Start and end are set together, so a click without movement reads as an empty rectangle in
    // MouseUp and the first movement is measured from here.
    s.DragStartX = s.DragEndX = x;
    s.DragStartY = s.DragEndY = y;
  }
  return {};
}

GestureResult MouseMove(ViewContext& v, TShiftState shift, int x, int y) {
  Study& s = v.s;
  GestureResult r;
  const int k = s.ViewKind;
  // The buttons and keys must match exactly: an extra key held down makes it another gesture or
  // none. The right button only stretches the rectangle; the zoom waits for MouseUp.
  if (shift == ssRight && (k == 1 || k == 2 || k == 4)) {
    s.DragEndX = x;
    s.DragEndY = y;
    r.showRectangle = true;
    return r;
  }
  if (k != 4) return r;
  if (shift == ssMiddle) {
    r.cursor = 2;
    // DragEnd holds the last mouse position, so each call adds just the movement since the one
    // before.
    s.PanX = pixel(x + s.PanX - s.DragEndX);
    s.PanY = pixel(y + s.PanY - s.DragEndY);
  } else if (shift == (ssCtrl | ssLeft)) {
    s.ViewAzimuth = x + s.ViewAzimuth - s.DragEndX;
    s.ViewTilt = s.ViewTilt + s.DragEndY - y;
  } else if (shift == (ssShift | ssLeft)) {
    s.ViewScale = std::fabs(s.ViewScale + 0.1 * (y - s.DragEndY));
    // Keeps at least one pixel per foot, so that the model cannot shrink to nothing; the negation
    // catches a NaN as well.
    if (!(s.ViewScale > 1.0)) s.ViewScale = 1.0;
  } else {
    return r;
  }
  ClearImage(v.c);
  Draw3dView(v);
  // Stored after use, to be the starting point of the next movement.
  s.DragEndX = x;
  s.DragEndY = y;
  r.redrawn = true;
  return r;
}

GestureResult MouseUp(ViewContext& v, TMouseButton button, TShiftState, int, int) {
  Study& s = v.s;
  GestureResult r;
  const int k = s.ViewKind;
  const int W = Wd(v), H = Ht(v);
  if (button == TMouseButton::mbRight && (k == 1 || k == 2 || k == 4)) {
    r.hideRectangle = true;
    // Dragging up or to the left means a return to the initial view; only a drag down and to the
    // right can zoom.
    const bool back = s.DragEndY < s.DragStartY || s.DragEndX < s.DragStartX;
    auto initial = [&] {
      s.ViewTilt = 90;
      s.ViewAzimuth = s.ViewRoll = s.PanX = s.PanY = 0;
    };
    if (back) {
      initial();
      if (k == 4) {
        Scale3dView(s, W, H);
        ClearImage(v.c);
        Draw3dView(v);
        r.redrawn = true;
      } else {
        // Nothing is drawn here for kinds 1 and 2: the flag leaves the full view to the caller.
        r.fullView = true;
      }
      return r;
    }
    // A rectangle without height cannot be zoomed into. The 3-D view is drawn again as it stands,
    // the others are left alone.
    if (s.DragStartY == s.DragEndY) {
      if (k == 4) {
        ClearImage(v.c);
        Draw3dView(v);
        r.redrawn = true;
      }
      return r;
    }
    auto zoom = [&] {
      ZoomToRectangle(s.DragStartX, s.DragEndX, s.DragStartY, s.ViewScale, s.ViewOriginY, s.ViewOriginX, s.DragEndY, W,
                      H);
    };
    if (k == 1) {
      // Starts from the current scale, so successive zooms add up.
      zoom();
      tracked(v, [](ViewContext& t) {
        ClearImage(t.c);
        setPen(t.c, clBlack, PenStyle::psDash, 1);
        DrawDownstreamGrid(t);
        setPen(t.c, clRed, PenStyle::psSolid, 2);
        DrawRadialDeflections(t);
        t.c.pen.Color = clBlack;
      });
    } else if (k == 2) {
      // Each half is zoomed from its own default scale.
      if (!ScaleLowerHalfView(s, W, H)) return r;
      zoom();
      tracked(v, [&](ViewContext& t) {
        ClearImage(t.c);
        setPen(t.c, clBlack, PenStyle::psDash, 1);
        DrawDownstreamGrid(t);
        t.c.pen.Style = PenStyle::psSolid;
        t.c.pen.Width = 2;
        DrawPrincipalStressesDownstream(t);
        t.c.pen.Color = clBlack;
        ScaleUpperHalfView(s, W, H);
        // The same rectangle is applied a second time, now to the upper half's default scale,
        // since zoom() overwrote the scale and origins for the lower half.
        zoom();
        setPen(t.c, clBlack, PenStyle::psDash, 1);
        DrawUpstreamGrid(t);
        t.c.pen.Style = PenStyle::psSolid;
        t.c.pen.Width = 2;
        DrawPrincipalStressesUpstream(t);
        t.c.pen.Color = clBlack;
      });
    } else {
      zoom();
      ClearImage(v.c);
      Draw3dView(v);
    }
    r.redrawn = true;
    return r;
  }
  if ((button == TMouseButton::mbLeft || button == TMouseButton::mbMiddle) && k == 4) {
    // End of a pan, turn or zoom by dragging: the picture is drawn once more from the values
    // MouseMove left in the study.
    r.cursor = 1;
    ClearImage(v.c);
    Draw3dView(v);
    r.redrawn = true;
  }
  return r;
}

void ResetDataView(ViewContext& v) {
  Study& s = v.s;
  ClearImage(v.c);
  // If the dam cannot be scaled, the former scale and origins stay in the study, while angles and
  // pan are set to 0 all the same.
  ScaleDevelopedView(s, Wd(v), Ht(v));
  s.ViewTilt = s.ViewAzimuth = s.ViewRoll = s.PanX = s.PanY = 0;
}

}  // namespace korva::front
