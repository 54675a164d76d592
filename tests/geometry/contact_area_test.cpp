// The contact outline of the dam on the rock and the search for the shape
// ratio B/A, checked against the rectangle that a double-precision solution
// of the same balance of areas finds, and against degenerate outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/contact_area.h"
#include "geometry/link1_common.h"
#include "geometry/vogt_constants.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::listed;
using fixtures::listedPart;
using fixtures::listing;

struct Outline {
  std::vector<double> x, y;
};

// Area under the outline from its start to x.
double areaUnder(const Outline& o, double x) {
  double a = 0.0;
  for (size_t i = 1; i < o.x.size(); ++i) {
    const double x0 = o.x[i - 1], x1 = o.x[i];
    if (x <= x0 || x1 == x0) continue;
    const double t = std::min(x, x1);
    const double yt = o.y[i - 1] + (o.y[i] - o.y[i - 1]) * (t - x0) / (x1 - x0);
    a += (t - x0) * (o.y[i - 1] + yt) / 2.0;
  }
  return a;
}

// Area of the outline above the height h.
double areaAbove(const Outline& o, double h) {
  double a = 0.0;
  for (size_t i = 1; i < o.x.size(); ++i) {
    const double dx = o.x[i] - o.x[i - 1];
    const double u = o.y[i - 1] - h, v = o.y[i] - h;
    if (u >= 0 && v >= 0) a += dx * (u + v) / 2.0;
    else if (u > 0) a += dx * u / (u - v) * u / 2.0;
    else if (v > 0) a += dx * v / (v - u) * v / 2.0;
  }
  return a;
}

// The width B of the centred rectangle of the outline's area whose area
// above its height equals the outline's area beyond its ends (bisection).
double balancedWidth(const Outline& o) {
  const double xt = o.x.back(), at = areaUnder(o, xt);
  const double ymax = *std::max_element(o.y.begin(), o.y.end());
  const auto balance = [&](double b) {
    const double x1 = (xt - b) / 2.0;
    return areaAbove(o, at / b) - (areaUnder(o, x1) + at - areaUnder(o, x1 + b));
  };
  double lo = at / ymax, hi = xt;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2.0;
    (balance(mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

class ContactArea : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
  }
  // An outline as the outline cards give it.
  void setOutline(const Outline& o) {
    w.foundation.NPTS = static_cast<int32_t>(o.x.size());
    for (size_t i = 0; i < o.x.size(); ++i) {
      w.foundation.X(static_cast<int>(i) + 1) = static_cast<float>(o.x[i]);
      w.foundation.Y(static_cast<int>(i) + 1) = static_cast<float>(o.y[i]);
    }
  }
  Outline outlineNow() const {
    Outline o;
    for (int i = 1; i <= w.foundation.NPTS; ++i) {
      o.x.push_back(w.foundation.X(i));
      o.y.push_back(w.foundation.Y(i));
    }
    return o;
  }
  // The left side of a V-shaped canyon, thick at the base, thin at the top.
  void leftSide() {
    const float elev[5] = {1000, 1050, 1100, 1150, 1200};
    const float zl[5] = {20, 80, 140, 200, 260};
    const float tc[5] = {60, 48, 36, 24, 12};
    w.abut.NPTL = 5;
    for (int i = 1; i <= 5; ++i) {
      w.abut.ELEVL(i) = elev[i - 1];
      w.abut.ZLL(i) = zl[i - 1];
      w.abut.TCL(i) = tc[i - 1];
    }
  }
  // The search's B from B/A and the outline's area.
  double searchedWidth() const {
    return std::sqrt(double(w.foundation.BARAT) * double(w.foundation.AREA(w.foundation.NPTS)));
  }
};

// Arc length of the parabola from its vertex, by Simpson's rule.
double parabolaArc(double run, double rise) {
  const int n = 2000;
  const auto f = [&](double x) { return std::sqrt(1.0 + std::pow(2.0 * rise * x / (run * run), 2)); };
  double s = f(0) + f(run);
  for (int k = 1; k < n; ++k) s += (k % 2 ? 4.0 : 2.0) * f(run * k / n);
  return s * run / n / 3.0;
}

TEST_F(ContactArea, ParabolicArcOfLowestSegment) {
  const float cases[][2] = {{60, 50}, {100, 5}, {10, 200}};
  for (const auto& c : cases) EXPECT_NEAR(DC0217(c[0], c[1]), parabolaArc(c[0], c[1]), 1e-4 * double(c[1]) + 1e-3);
  // No rise or no run: the straight segment; a run back toward the crown
  // still gives a positive length.
  EXPECT_EQ(DC0217(40.0f, 0.0f), 40.0f);
  EXPECT_EQ(DC0217(0.0f, 30.0f), 30.0f);
  EXPECT_EQ(DC0217(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(DC0217(-60.0f, 50.0f), DC0217(60.0f, 50.0f));
  EXPECT_TRUE(std::isfinite(DC0217(1e-30f, 50.0f)));
}

TEST_F(ContactArea, SymmetricOutlineMirrorsTheLeftSide) {
  leftSide();
  rcb.isym = 1;
  rcb.mio(11) = 1;
  DC0204(w);
  ASSERT_EQ(w.foundation.NPTS, 9);
  // Middle point is left point 1; the top of the left side comes first.
  EXPECT_EQ(w.foundation.X(1), 0.0f);
  EXPECT_EQ(w.foundation.Y(1), 12.0f);
  EXPECT_EQ(w.foundation.Y(5), 60.0f);
  const double lowest = parabolaArc(60, 50);
  EXPECT_NEAR(w.foundation.X(5) - w.foundation.X(4), lowest, 1e-3);
  EXPECT_NEAR(w.foundation.X(2) - w.foundation.X(1), std::hypot(50.0, 60.0), 1e-4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.foundation.Y(10 - i), w.foundation.Y(i));
    EXPECT_NEAR(w.foundation.X(9) - w.foundation.X(10 - i), w.foundation.X(i), 1e-3);
  }
  EXPECT_TRUE(listed(std::string(40, ' ') + "X AND Y COORDINATES OF THE CONTACT AREA"));
  EXPECT_TRUE(listed(std::string(48, ' ') + "    0.0000" + "    " + "  12.00000"));
}

// The right side of an unsymmetric outline runs on from left point 1 by the
// bridging segment to right point 1, then up the right abutment. The left
// side is that of a V-shaped canyon, its point 1 z1 from the crown; the right
// side has three points.
TEST_F(ContactArea, RightSideOfAnUnsymmetricOutline) {
  struct Right {
    const char* name;
    float z1;
    float elev[3], zl[3];
    double bridging, first, second;  // lengths from left point 1 on
  };
  const double straight = std::hypot(60, 120);
  const Right cases[] = {
      // Right point 1 where left point 1 is: no bridging length, and the
      // right side's lowest segment is the arc, as the left side's.
      {"point both sides share", 20, {1000, 1080, 1200}, {20, 110, 170}, 0.0, parabolaArc(90, 80), straight},
      // Two distinct points at the bottom elevation: the straight run
      // between them.
      {"flat bottom", 20, {1000, 1080, 1200}, {30, 110, 170}, 10.0, parabolaArc(80, 80), straight},
      // The front end's layout: the base arch is a point at the crown, the
      // right side starts one arch up. The bridging segment is the arc, the
      // right segments above it are straight.
      {"one arch up",
       0,
       {1050, 1100, 1200},
       {70, 150, 230},
       parabolaArc(70, 50),
       std::hypot(80, 50),
       std::hypot(80, 100)},
      // The same with left point 1 away from the crown: the run starts there.
      {"one arch up, away from the crown",
       20,
       {1050, 1100, 1200},
       {70, 150, 230},
       parabolaArc(50, 50),
       std::hypot(80, 50),
       std::hypot(80, 100)},
      // A right side that goes lower than the left: the arc has its vertex
      // at the lower point, right point 1.
      {"right side lower", 0, {980, 1080, 1200}, {40, 110, 170}, parabolaArc(40, 20), std::hypot(70, 100), straight},
  };
  const float tc[3] = {58, 40, 10};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    leftSide();
    w.abut.ZLL(1) = c.z1;
    w.abut.NPTR = 3;
    for (int i = 1; i <= 3; ++i) {
      w.abut.ELEVR(i) = c.elev[i - 1];
      w.abut.ZLR(i) = c.zl[i - 1];
      w.abut.TCR(i) = tc[i - 1];
    }
    rcb.isym = 0;
    DC0204(w);
    ASSERT_EQ(w.foundation.NPTS, 8);
    EXPECT_NEAR(w.foundation.X(6) - w.foundation.X(5), c.bridging, 1e-3);
    EXPECT_NEAR(w.foundation.X(7) - w.foundation.X(6), c.first, 1e-3);
    EXPECT_NEAR(w.foundation.X(8) - w.foundation.X(7), c.second, 1e-3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.foundation.Y(5 + i), tc[i - 1]);
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 0);
  }
}

// The same dam described as unsymmetric, with a right side that mirrors the
// left, gives the same contact area, B/A and constants as the symmetric
// description, bit for bit.
TEST_F(ContactArea, SymmetricDamDescribedAsUnsymmetricGivesTheSameConstants) {
  struct Layout {
    const char* name;
    float z1;       // length of left point 1 from the crown
    int32_t first;  // the left point that right point 1 mirrors
  };
  const Layout cases[] = {
      // Both sides carry the lowest point.
      {"point both sides share", 20.0f, 1},
      // Left point 1 is the crown's base (control 1, the base arch a point)
      // and the right side starts one arch up, as every deck the front end
      // writes.
      {"one arch up", 0.0f, 2},
      // The same with angles on the base card: left point 1 away from the
      // crown.
      {"one arch up, away from the crown", 20.0f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    leftSide();
    w.abut.ZLL(1) = c.z1;
    rcb.rockPoisson = 0.2f;
    rcb.isym = 1;
    DC0204(w);
    DC0205(w.foundation);
    ASSERT_EQ(rcb.status, 0);
    DC0206(w.foundation);
    const FoundationState symmetric = w.foundation;

    // The right side as the left, from point `first` up.
    const AbutmentPoints left = w.abut;
    SetUp();
    w.abut = left;
    w.abut.NPTR = w.abut.NPTL - c.first + 1;
    for (int i = 1; i <= w.abut.NPTR; ++i) {
      w.abut.ELEVR(i) = w.abut.ELEVL(i + c.first - 1);
      w.abut.ZLR(i) = w.abut.ZLL(i + c.first - 1);
      w.abut.TCR(i) = w.abut.TCL(i + c.first - 1);
    }
    rcb.rockPoisson = 0.2f;
    rcb.isym = 0;
    DC0204(w);
    // A shared point stands twice in the unsymmetric outline, at the same
    // abscissa; otherwise the outlines are the same point by point.
    const int32_t n = w.foundation.NPTS, ns = symmetric.NPTS;
    const bool shared = c.first == 1;
    ASSERT_EQ(n, shared ? ns + 1 : ns);
    for (int i = 1; i <= ns; ++i) {
      const int j = shared && i > w.abut.NPTL ? i + 1 : i;
      EXPECT_EQ(w.foundation.X(j), symmetric.X(i)) << i;
      EXPECT_EQ(w.foundation.Y(j), symmetric.Y(i)) << i;
    }
    DC0205(w.foundation);
    ASSERT_EQ(rcb.status, 0);
    DC0206(w.foundation);
    EXPECT_EQ(w.foundation.AREA(n), symmetric.AREA(ns));
    EXPECT_EQ(w.foundation.BARAT, symmetric.BARAT);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.foundation.C(k), symmetric.C(k)) << "C" << k;
  }
}

struct Balanced {
  const char* name;
  Outline outline;
};

// The search ends within its stopping step (2.5 per cent of A) of the
// balanced width.
TEST_F(ContactArea, SearchFindsTheBalancedRectangle) {
  const Balanced cases[] = {
      // A triangle L long and H high balances at B = L/sqrt(2), B/A = L/H.
      {"triangle", {{0, 200, 400}, {0, 50, 0}}},
      // The first point stands above every trial height.
      {"first point above A", {{0, 50, 150, 200}, {40, 40, 20, 5}}},
      {"uneven", {{0, 35, 90, 180, 260, 330, 360}, {4, 20, 41, 55, 38, 15, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    setOutline(c.outline);
    rcb.mio(13) = 1;
    DC0205(w.foundation);
    ASSERT_EQ(rcb.status, 0);
    const double at = areaUnder(c.outline, c.outline.x.back());
    const double b = balancedWidth(c.outline);
    EXPECT_NEAR(searchedWidth(), b, 0.025 * at / b + 1e-3);
    EXPECT_TRUE(listedPart(" TRIALS WERE REQUIRED"));
  }
  // The triangle's closed form.
  SetUp();
  setOutline(cases[0].outline);
  DC0205(w.foundation);
  EXPECT_NEAR(w.foundation.BARAT, 8.0f, 0.05f);
}

TEST_F(ContactArea, SearchOnTheOutlineOfTheAbutmentPoints) {
  leftSide();
  rcb.isym = 1;
  DC0204(w);
  DC0205(w.foundation);
  ASSERT_EQ(rcb.status, 0);
  const Outline o = outlineNow();
  const double at = areaUnder(o, o.x.back());
  const double b = balancedWidth(o);
  EXPECT_NEAR(searchedWidth(), b, 0.025 * at / b + 1e-3);
}

// A point whose thickness is exactly the trial height neither opens nor
// closes anything: the scan moves on past it. The point stands at the
// abscissa of its neighbours, so it leaves the outline's area, and thus
// the first trial height, unchanged, and the search ends as on the outline
// without it.
TEST_F(ContactArea, PointExactlyAtTheTrialHeight) {
  struct Touch {
    const char* name;
    Outline plain;
    float area;   // of the plain outline, 200 feet long
    int touchAt;  // where a point at the first trial height goes (from 0)
  };
  const Touch cases[] = {
      {"inside an excursion", {{0, 100, 100, 200}, {10, 60, 60, 10}}, 7000.0f, 2},
      {"on a vertical rise", {{0, 100, 100, 200}, {10, 10, 60, 10}}, 4500.0f, 2},
      {"on a vertical fall", {{0, 100, 100, 200}, {10, 60, 10, 10}}, 4500.0f, 2},
      {"at the last point", {{0, 100, 200}, {10, 60, 10}}, 7000.0f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    setOutline(c.plain);
    DC0205(w.foundation);
    ASSERT_EQ(rcb.status, 0);
    const float plainRatio = w.foundation.BARAT;

    // The first trial: B = 0.88 of the length, A = area / B.
    Outline touched = c.plain;
    const float firstA = c.area / (0.88f * 200.0f);
    touched.x.insert(touched.x.begin() + c.touchAt, c.plain.x[c.touchAt - 1]);
    touched.y.insert(touched.y.begin() + c.touchAt, firstA);
    SetUp();
    setOutline(touched);
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(w.foundation.AREA(w.foundation.NPTS), c.area);
    EXPECT_NEAR(w.foundation.BARAT, plainRatio, 1e-4f * plainRatio);
  }
}

TEST_F(ContactArea, LowestSegmentWithNoRiseOrNoRun) {
  for (int flat = 0; flat < 2; ++flat) {
    SCOPED_TRACE(flat ? "no rise" : "no run");
    SetUp();
    leftSide();
    if (flat) w.abut.ELEVL(2) = w.abut.ELEVL(1);
    else w.abut.ZLL(2) = w.abut.ZLL(1);
    rcb.isym = 1;
    DC0204(w);
    for (int i = 1; i <= w.foundation.NPTS; ++i) ASSERT_TRUE(std::isfinite(w.foundation.X(i)));
    EXPECT_FLOAT_EQ(w.foundation.X(5) - w.foundation.X(4), flat ? 60.0f : 50.0f);
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_GT(w.foundation.BARAT, 0.0f);
  }
}

TEST_F(ContactArea, ExactRectangle) {
  setOutline({{0, 100, 250}, {20, 20, 20}});
  rcb.mio(13) = 1;
  DC0205(w.foundation);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(
      listed(" APPARENTLY THE SHAPE OF THE CONTACT AREA IS AN EXACT RECTANGLE, SO THE FOLLOWING VALUES OF B AND A "
             "WILL BE USED"));
  EXPECT_TRUE(listed(std::string(40, ' ') + "B=   250.00"));
  EXPECT_TRUE(listed(std::string(40, ' ') + "A=    20.00"));
  EXPECT_FLOAT_EQ(w.foundation.BARAT, 12.5f);
  EXPECT_TRUE(listed(" B/A=  12.5" + std::string(10, ' ') + "B WAS 100.00 PERCENT OFTHE TOTAL CONTACT LENGTH " +
                     std::string(10, ' ') + "   0 TRIALS WERE REQUIRED"));
}

TEST_F(ContactArea, LongThinContactIsFlagged) {
  setOutline({{0, 1000, 2000}, {0, 50, 0}});
  DC0205(w.foundation);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_NEAR(w.foundation.BARAT, 40.0f, 0.5f);
  EXPECT_TRUE(listedPart(") EXCEEDS 30.0 AND CONSEQUENTLY THE ACCURACY OF VOGTS CONSTANTS CANNOT BE GUARANTEED."));
  EXPECT_EQ(rcb.mio(15), 1);
}

// A contact far longer than the 25-foot steps can cover in 50 guesses: the
// search is repeated once with its table, then abandoned.
TEST_F(ContactArea, DivergentSearchIsRepeatedWithItsTableThenAbandoned) {
  setOutline({{0, 5000, 10000}, {0, 50, 0}});
  DC0205(w.foundation);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.mio(12), 1);
  const std::string message =
      " THE GUESSING PROCEDURE FOR COMPUTING B/A SEEMS TO BE OUT OF CONTROL AS MORE THAN 50 GUESSES HAVE BEEN MADE.";
  EXPECT_EQ(std::count(listing().begin(), listing().end(), message), 2);
  EXPECT_TRUE(listed(std::string(40, ' ') + "TABULATION OF THE SEARCH PATTERN FOR B/A"));
}

// An outline still above the trial height at its last point: the search
// fails without a message.
TEST_F(ContactArea, ExcursionThatNeverFallsBack) {
  setOutline({{0, 100, 200}, {5, 30, 60}});
  DC0205(w.foundation);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listing().empty());
}

// A contact shorter than the 25-foot first step: a width stepped down to
// nothing is treated as a search out of control, never searched outside
// the outline.
TEST_F(ContactArea, ShortContactWhoseWidthStepsToNothing) {
  setOutline({{0, 6, 20}, {0, 10, 0}});
  DC0205(w.foundation);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.mio(12), 1);
  EXPECT_TRUE(listedPart("SEEMS TO BE OUT OF CONTROL"));
}

TEST_F(ContactArea, CountsOutsideTheTables) {
  // Abutment point counts beyond the 15 points of a side.
  struct Counts {
    int32_t left, right, isym;
  };
  for (const Counts c : {Counts{16, 0, 1}, Counts{5, 16, 0}, Counts{0, 5, 0}}) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
    SetUp();
    w.abut.NPTL = c.left;
    w.abut.NPTR = c.right;
    rcb.isym = c.isym;
    DC0204(w);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(w.foundation.NPTS, 0);
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(listing().size(), 2u);  // the one message of the outline step
  }
  // Outline counts of 41 or more, or too few to search.
  for (int32_t n : {41, 99, 1, 0}) {
    SCOPED_TRACE(n);
    SetUp();
    w.foundation.NPTS = n;
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_TRUE(listedPart("POINTS, SO B/A CANNOT BE COMPUTED"));
  }
}

TEST_F(ContactArea, OutlinesThatCannotBeSearched) {
  const Outline cases[] = {
      {{0, 100, 200}, {0, 0, 0}},    // no area
      {{0, 0, 0}, {10, 20, 10}},     // no length
      {{0, 120, 80}, {10, 20, 10}},  // X turns back
  };
  for (const auto& o : cases) {
    SetUp();
    setOutline(o);
    DC0205(w.foundation);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_TRUE(listedPart("SO B/A CANNOT BE COMPUTED"));
  }
}

TEST_F(ContactArea, OutlinesThatAreNoNumbersAreRefusedUnlisted) {
  const auto noStars = [&] {
    for (const std::string& l : listing())
      if (l.find("****") != std::string::npos) return false;
    return true;
  };
  // Abutment lengths near the top of the range of a real: the developed
  // outline overflows and is refused before its table is listed.
  leftSide();
  w.abut.ZLL(4) = -3.0e38f;
  w.abut.ZLL(5) = 3.0e38f;
  rcb.isym = 1;
  link2::IOC(11) = 1;
  DC0204(w);
  EXPECT_EQ(rcb.status, 99);
  EXPECT_EQ(w.foundation.NPTS, 0);
  EXPECT_TRUE(listedPart("THE X AND Y COORDINATES OF THE CONTACT AREA AT POINT  2 ARE NOT FINITE NUMBERS."));
  EXPECT_FALSE(listed(std::string(40, ' ') + "X AND Y COORDINATES OF THE CONTACT AREA"));  // no table
  EXPECT_TRUE(noStars());

  // An outline of finite points whose area overflows.
  SetUp();
  setOutline({{0, 3.0e38, 3.4e38}, {1e30, 1e30, 1e30}});
  DC0205(w.foundation);
  EXPECT_EQ(rcb.status, 99);
  EXPECT_TRUE(listedPart("THE LENGTH AND AREA OF THE CONTACT AREA ARE NOT FINITE NUMBERS."));
  EXPECT_TRUE(listedPart("THE CONTACT AREA IS NOT VALID AND THE PROBLEM IS ABANDONED."));
  EXPECT_TRUE(noStars());
}

TEST_F(ContactArea, AreaUpToAnAbscissa) {
  setOutline({{0, 100, 200}, {10, 60, 10}});
  DC0205(w.foundation);
  const float xs[] = {-5.0f, 0.0f, 50.0f, 100.0f, 150.0f, 200.0f, 260.0f};
  const Outline o{{0, 100, 200}, {10, 60, 10}};
  for (float x : xs) {
    float area = -1.0f;
    DC0218(w.foundation, x, area);
    EXPECT_NEAR(area, areaUnder(o, std::clamp(double(x), 0.0, 200.0)), 1e-3) << x;
  }
  // Single precision in the order of the trapezoid: the square of the
  // step is formed first. At this abscissa squaring last differs by an ulp.
  const float x = 104.4114f;
  const float d = x - 100.0f;
  float area = 0.0f;
  DC0218(w.foundation, x, area);
  EXPECT_EQ(area, w.foundation.AREA(2) + 60.0f * d + (10.0f - 60.0f) * (d * d) / (2.0f * (200.0f - 100.0f)));
}

}  // namespace
}  // namespace korva::link1
