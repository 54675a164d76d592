// The exact arch section areas of the three-centred geometry: the
// closed-form integral under a circular arc against Simpson's rule, and
// the area of one side of an arch with eccentric centres, in every case of
// its faces passing their PCCs, against a polygon built from the arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "geometry_fixtures.h"
#include "test_support.h"

namespace korva::link1 {
namespace {

constexpr double kRad = 57.29578;

class ThreeCentredAreas : public fixtures::Link1Test {};

TEST_F(ThreeCentredAreas, IntegralUnderAnArcAgainstSimpson) {
  struct Case {
    double r, b, e, x1, x2;
  };
  const Case cases[] = {{100, 0, 0, 50, 0}, {100, 0, 0, 100, 0}, {100, 20, 5, 60, -30}, {400, -30, -12, 150, 20}};
  for (const Case& c : cases) {
    const double A = c.r * c.r - c.b * c.b / 4, C = -1, D = 4 * C / (4 * A * C - c.b * c.b);
    const int n = 200000;
    auto f = [&](double x) { return c.e + std::sqrt(std::max(0.0, A + c.b * x + C * x * x)); };
    double s = f(c.x2) + f(c.x1), h = (c.x1 - c.x2) / n;
    for (int i = 1; i < n; ++i) s += f(c.x2 + i * h) * (i % 2 == 1 ? 4 : 2);
    const double simpson = s * h / 3;
    const float got = DI0156((float)A, (float)c.b, -1.0f, (float)D, (float)c.e, (float)c.x1, (float)c.x2);
    EXPECT_NEAR(got, simpson, 1e-5 * std::fabs(simpson)) << c.x1;
    if (c.x1 == c.r && c.b == 0) {
      EXPECT_NEAR(got, M_PI * c.r * c.r / 4, 1e-5 * c.r * c.r);
    }
  }
}

// One arch (computed elevation 1) with eccentric central centres: the
// extrados about (0, -390), radius 400 (outer 550), the intrados about
// (0, yi), radius RI (outer 500), 40 ft thick at the crown.
struct Arch {
  double yi, RI;
  double pccE, pccI;  // extrados and intrados PCC angles, both sides
  double A;           // abutment angle, both sides
};

struct Pt {
  double x, y;
};

// The flank centre tangent at angle a (degrees) on side sign (1 left, -1
// right) to the arc of centre c and radius r, flank radius rf.
Pt flank(Pt c, double r, double rf, double a, double sign) {
  return {c.x + sign * (rf - r) * std::sin(a / kRad), c.y - (rf - r) * std::cos(a / kRad)};
}
Pt onArc(Pt c, double r, double a, double sign) {
  return {c.x - sign * r * std::sin(a / kRad), c.y + r * std::cos(a / kRad)};
}
double angleAbout(Pt c, Pt p, double sign) { return std::atan2(-sign * (p.x - c.x), p.y - c.y) * kRad; }

// The upstream intersection of the line through p at angle a with the
// circle (c, r).
Pt cut(Pt p, double a, double sign, Pt c, double r) {
  const double dx = -sign * std::sin(a / kRad), dy = std::cos(a / kRad);
  const double fx = p.x - c.x, fy = p.y - c.y;
  const double b = fx * dx + fy * dy, q = fx * fx + fy * fy - r * r;
  const double l = -b + std::sqrt(b * b - q);
  return {p.x + l * dx, p.y + l * dy};
}

// The area of one side by the shoelace formula over its outline: the
// extrados from the crown to the abutment, the abutment's radial line, the
// intrados back to the crown.
double polygonArea(const Arch& a, double sign) {
  const Pt ce{0, -390}, ci{0, a.yi};
  const Pt fe = flank(ce, 400, 550, a.pccE, sign), fi = flank(ci, a.RI, 500, a.pccI, sign);
  std::vector<Pt> pts;
  const int n = 20000;
  auto arc = [&](Pt c, double r, double from, double to) {
    for (int i = 0; i <= n; ++i) pts.push_back(onArc(c, r, from + (to - from) * i / n, sign));
  };
  arc(ce, 400, 0, std::min(a.A, a.pccE));
  const bool outerE = a.A > a.pccE;
  if (outerE) arc(fe, 550, a.pccE, a.A);
  const Pt e = outerE ? fe : ce;
  const Pt start = onArc(e, outerE ? 550 : 400, a.A, sign);
  Pt d = cut(start, a.A, sign, ci, a.RI);
  const double ti = angleAbout(ci, d, sign);
  if (ti <= a.pccI) {
    arc(ci, a.RI, ti, 0);
  } else {
    d = cut(start, a.A, sign, fi, 500);
    arc(fi, 500, angleAbout(fi, d, sign), a.pccI);
    arc(ci, a.RI, a.pccI, 0);
  }
  double s = 0;
  for (size_t k = 0; k < pts.size(); ++k) {
    const Pt& p = pts[k];
    const Pt& q = pts[(k + 1) % pts.size()];
    s += p.x * q.y - q.x * p.y;
  }
  return std::fabs(s) / 2;
}

TEST_F(ThreeCentredAreas, SideAreasOfEveryCaseAgainstThePolygonOfTheirArcs) {
  // Intrados centre 10 ft upstream of the extrados centre (RI 350) or 10 ft
  // downstream (RI 370). The intrados PCC seen from the extrados centre is
  // about 15.6 degrees for an intrados PCC of 16, 25.3 for 26.
  const Arch arches[] = {
      {-380, 350, 20, 16, 10},  // case 1: both faces on their central arcs
      {-380, 350, 20, 16, 18},  // case 2: only the intrados beyond its PCC
      {-380, 350, 20, 26, 23},  // case 3: only the extrados beyond its PCC
      {-380, 350, 20, 16, 35},  // case 4, the intrados PCC first
      {-380, 350, 20, 26, 35},  // case 4, the extrados PCC first
      {-400, 370, 20, 16, 35},  // case 4 with the intrados centre downstream
      {-400, 370, 20, 26, 23},  // case 3 likewise
  };
  for (const Arch& a : arches) {
    SCOPED_TRACE(std::to_string(a.pccI) + " at " + std::to_string(a.A) + ", intrados centre " + std::to_string(a.yi));
    start();
    w.arches.NELEV = 1;
    w.arches.ELEVS(1) = 1000.0f;
    w.arches.PHIL(1) = (float)a.A;
    w.arches.PHIR(1) = (float)a.A;
    ThreeCentredTables& t = w.threeCentred;
    const Pt ce{0, -390}, ci{0, a.yi};
    for (int side = 0; side <= 1; ++side) {
      const double sign = side == 0 ? 1 : -1;
      const Pt fe = flank(ce, 400, 550, a.pccE, sign), fi = flank(ci, a.RI, 500, a.pccI, sign);
      const int off = side == 0 ? 4 : 8;
      t.COORD(1, off + 1) = (float)fe.x;
      t.COORD(1, off + 2) = (float)fe.y;
      t.COORD(1, off + 3) = (float)fi.x;
      t.COORD(1, off + 4) = (float)fi.y;
      t.PHICC(1, 2 * side + 1) = (float)a.pccE;
      t.PHICC(1, 2 * side + 2) = (float)a.pccI;
    }
    t.COORD(1, 1) = 0.0f;
    t.COORD(1, 2) = -390.0f;
    t.COORD(1, 3) = 0.0f;
    t.COORD(1, 4) = (float)a.yi;
    t.RADII(1, 1) = 400.0f;
    t.RADII(1, 2) = (float)a.RI;
    t.RADII(1, 3) = 550.0f;
    t.RADII(1, 4) = 500.0f;
    const double expected = polygonArea(a, 1);
    EXPECT_NEAR(polygonArea(a, -1), expected, 1e-9 * expected);
    float left = 0, right = 0;
    KI = 0;
    DI0155(w, 1, 1, left);
    KI = 1;
    DI0155(w, 1, 1, right);
    EXPECT_GT(right, 0.0f);
    EXPECT_NEAR(left, expected, 1e-4 * expected);
    EXPECT_NEAR(right, expected, 1e-4 * expected);
  }
}

}  // namespace
}  // namespace korva::link1
