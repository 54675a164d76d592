// Abutment constants by elevation: the slope angle SI of the abutments,
// the packing of the arch and cantilever constant sets, the card images,
// the refusal of sets that cannot be computed or held, and the abutment
// slope tangents that link 8 takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_stage.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry_fixtures.h"

namespace korva::link1 {

namespace {

using fixtures::listedPart;
using fixtures::PunchFolder;
using link2::IOC;

struct Point {
  float elev, z;
  int code = 0;
  float ta = 10.0f, tc = 12.0f, rax = 1.5f, er = 2.0e8f;
};

class AbutmentConstants : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
    for (int k = 1; k <= 6; ++k) w.foundation.C(k) = (float)k;
    rcb.rockModulus = 1.0e8f;
    IOC(7) = 1;  // tangents computed
    GRTEL = 1200.0f;
  }

  void side(int s, const std::vector<Point>& pts) {
    w.abut.count(s) = (int)pts.size();
    for (size_t i = 0; i < pts.size(); ++i) {
      const int j = (int)i + 1;
      w.abut.elev(s)(j) = pts[i].elev;
      w.abut.length(s)(j) = pts[i].z;
      w.abut.code(s)(j) = pts[i].code;
      w.abut.archThickness(s)(j) = pts[i].ta;
      w.abut.cantileverThickness(s)(j) = pts[i].tc;
      w.abut.raxisOverRa(s)(j) = pts[i].rax;
      w.abut.rockModulus(s)(j) = pts[i].er;
    }
  }
};

// Points on the parabola z = (e - 1000)^2 / 100, whose slope is
// (e - 1000) / 50.
TEST_F(AbutmentConstants, SlopeOfTheAbutmentAtEachPoint) {
  side(0, {{1000, 0}, {1100, 100}, {1300, 900}});
  side(1, {{1100, 100}, {1300, 900}});
  DC0212(w, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_FLOAT_EQ(w.abut.TANSIL(1), 0.0f);  // the lowest left point has no slope
  EXPECT_FLOAT_EQ(w.abut.TANSIL(2), 2.0f);  // parabola through the three points
  EXPECT_FLOAT_EQ(w.abut.TANSIL(3), 6.0f);  // the top point, from its predecessor's slope
  EXPECT_FLOAT_EQ(w.abut.TANSIR(1), 2.0f);  // the lowest right point follows left point 1
  EXPECT_FLOAT_EQ(w.abut.TANSIR(2), 6.0f);

  // Degenerate points take the substitutes: a cantilever-only point the
  // vertical, any other the horizontal.
  struct Case {
    std::vector<Point> left;
    int point;
    float tangent;
  };
  const std::vector<Case> cases = {
      {{{1000, 0, 1}, {1100, 100}}, 1, 99.9796f},           // lowest point, cantilever only
      {{{1000, 0}, {1100, 100, 3}, {1300, 900}}, 2, 0.0f},  // vertical abutment
      {{{1000, 0}, {1100, 100}, {1100, 200}}, 2, 0.0f},     // next point at the same elevation
      {{{1000, 0}, {1100, 100, 1}, {1100, 200}}, 2, 99.9796f},
      {{{1000, 0}, {1100, 100}, {1300, -500}}, 2, 0.0f},  // slope not positive
      {{{1000, 0}, {1100, 0}, {1300, 1.0e6f}}, 2, 0.0f},  // steeper than the vertical
  };
  for (const Case& c : cases) {
    SetUp();
    side(0, c.left);
    rcb.isym = 1;
    DC0212(w, tables().shared);
    EXPECT_FLOAT_EQ(w.abut.TANSIL(c.point), c.tangent) << "point " << c.point << " of " << c.left.size();
  }

  // A lone right point takes its slope from left point 1 and its own
  // elevation.
  SetUp();
  side(0, {{1000, 0}, {1100, 100}});
  side(1, {{1100, 100}});
  DC0212(w, tables().shared);
  EXPECT_FLOAT_EQ(w.abut.TANSIR(1), 2.0f);
}

// A straight abutment: every point's tangent is the wall's slope (the
// parabola through three points of a line; at the top, twice the chord
// less the slope below). With C1 = C2 and C3 = C4 each sum of powers of
// sin and cos collapses, c^3 + s^2 c = c and s^3 + s c^2 = s:
//   arch        ALFA = C1/T^2 c/ER, ALFA2 = C6/T c^2/ER, GAMA = C5 c/ER,
//               BETA = C3 c/ER;
//   cantilever  DELTA = ALFA = R C1/T^2 s/ER, GAMA CIRCLE = R C3 s/ER,
//               GAMA = R C5 s/ER, ALFA2 = R C6/T s^2/ER.
// The left wall rises 3 in 4 (sin 0.6, cos 0.8), the right wall at 45
// degrees from left point 1 (sin = cos = sqrt 1/2).
TEST_F(AbutmentConstants, ConstantsFollowTheSlopeOfAStraightAbutment) {
  const double C[6] = {2, 2, 3, 3, 5, 6};
  for (int k = 1; k <= 6; ++k) w.foundation.C(k) = (float)C[k - 1];
  side(0, {{1000, 0}, {1100, 75}, {1200, 150}, {1300, 225}});
  side(1, {{1100, 100}, {1200, 200}});
  DC0212(w, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  struct Case {
    int side;
    std::vector<int> sets;  // left point 1 has no slope of its own
    double tangent, s, c;
  };
  const double half = std::sqrt(0.5);
  const Case cases[] = {{0, {2, 3, 4}, 0.75, 0.6, 0.8}, {1, {1, 2}, 1.0, half, half}};
  const double T = 10.0, Tc = 12.0, R = 1.5, ER = 1.0e8;
  const auto near = [](float got, double want, const std::string& what) {
    EXPECT_LE(std::fabs((double)got - want), 2e-6 * std::fabs(want)) << what;
  };
  for (const Case& k : cases) {
    const auto& a = k.side == 0 ? w.abutmentConstants.AABUTL : w.abutmentConstants.AABUTR;
    for (int j : k.sets) {
      const std::string at = "side " + std::to_string(k.side) + ", point " + std::to_string(j);
      near(w.abut.tanSI(k.side)(j), k.tangent, at + " tangent");
      near(a(4 * j - 3), C[0] / (T * T) * k.c / ER, at + " arch ALFA");
      near(a(4 * j - 2), C[5] / T * k.c * k.c / ER, at + " arch ALFA2");
      near(a(4 * j - 1), C[4] * k.c / ER, at + " arch GAMA");
      near(a(4 * j), C[2] * k.c / ER, at + " arch BETA");
      const auto cv = [&](int m) {
        return k.side == 0 ? w.abutmentConstants.CABUTL(5 * j - 5 + m) : w.abutmentConstants.CABUTR(5 * j - 5 + m);
      };
      near(cv(1), R * C[0] / (Tc * Tc) * k.s / ER, at + " DELTA");
      near(cv(2), R * C[2] * k.s / ER, at + " GAMA CIRCLE");
      near(cv(3), R * C[4] * k.s / ER, at + " cantilever GAMA");
      near(cv(4), R * C[0] / (Tc * Tc) * k.s / ER, at + " cantilever ALFA");
      near(cv(5), R * C[5] / Tc * k.s * k.s / ER, at + " cantilever ALFA2");
    }
  }
}

// With C1..C6 = 1..6 every constant shows which factor it took, so the
// packing order of the sets is visible.
TEST_F(AbutmentConstants, SetsPackedAsTheControlCodesAsk) {
  // What an earlier problem of the same driver call left in the tables.
  w.abutmentConstants.AABUTL.fill(-1.0f);
  w.abutmentConstants.CABUTL.fill(-1.0f);
  w.abutmentConstants.AABUTR.fill(-1.0f);
  w.abutmentConstants.CABUTR.fill(-1.0f);
  rcb.isym = 1;
  side(0, {{1000, 0, 1, 2.0f, 4.0f, 1.5f},  // vertical: cantilever set only
           {1100, 100, 3, 2.0f, 4.0f},      // horizontal: arch set only
           {1200, 400, 2},                  // no constants
           {1300, 900, 0}});                // both
  DC0212(w, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  const float ER = 1.0e8f;
  const auto& a = w.abutmentConstants.AABUTL;
  const auto& c = w.abutmentConstants.CABUTL;
  // Cantilever set 1 at SI = 90 degrees: DELTA, GAMA CIRCLE, GAMA, ALFA, ALFA2.
  EXPECT_FLOAT_EQ(c(1), 1.5f * 2 / 16 / ER);
  EXPECT_FLOAT_EQ(c(2), 1.5f * 4 / ER);
  EXPECT_FLOAT_EQ(c(3), 1.5f * 5 / ER);
  EXPECT_FLOAT_EQ(c(4), 1.5f * 1 / 16 / ER);
  EXPECT_FLOAT_EQ(c(5), 1.5f * 6 / 4 / ER);
  // Arch set 1 at SI = 0: ALFA, ALFA2, GAMA, BETA.
  EXPECT_FLOAT_EQ(a(1), 1.0f / 4 / ER);
  EXPECT_FLOAT_EQ(a(2), 6.0f / 2 / ER);
  EXPECT_FLOAT_EQ(a(3), 5.0f / ER);
  EXPECT_FLOAT_EQ(a(4), 3.0f / ER);
  // The top point fills the second set of each; zero beyond, and zero on
  // the right side of the symmetric dam, as in a problem run alone.
  EXPECT_GT(a(8), 0.0f);
  EXPECT_EQ(a(9), 0.0f);
  EXPECT_GT(c(10), 0.0f);
  EXPECT_EQ(c(11), 0.0f);
  for (float v : w.abutmentConstants.AABUTR.v) EXPECT_EQ(v, 0.0f);
  for (float v : w.abutmentConstants.CABUTR.v) EXPECT_EQ(v, 0.0f);
}

// The geometry problems of one driver call share the work value: a
// symmetric dam after a dam with a right side and more points has the
// tables it has alone, zero on the right and beyond its own sets.
TEST_F(AbutmentConstants, ASymmetricDamAfterADamWithARightSideHasItsOwnTables) {
  side(0, {{1000, 0}, {1100, 100}, {1200, 400}, {1300, 900}});
  side(1, {{1100, 100}, {1300, 900}});
  rcb.isym = 0;
  DC0212(w, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  ASSERT_NE(w.abutmentConstants.AABUTR(1), 0.0f);
  ASSERT_NE(w.abutmentConstants.AABUTL(16), 0.0f);

  side(0, {{1000, 0}, {1100, 100}, {1300, 900}});
  w.abut.NPTR = 0;
  rcb.isym = 1;
  DC0212(w, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  const auto alone = std::make_unique<Work>();
  alone->abut = w.abut;
  alone->foundation = w.foundation;
  DC0212(*alone, tables().shared);
  ASSERT_EQ(rcb.status, 0);
  const AbutmentConstantTables& t = w.abutmentConstants;
  EXPECT_EQ(std::memcmp(&t, &alone->abutmentConstants, sizeof t), 0);
  EXPECT_EQ(t.AABUTL(13), 0.0f);
  for (float v : t.AABUTR.v) EXPECT_EQ(v, 0.0f);
  for (float v : t.CABUTR.v) EXPECT_EQ(v, 0.0f);
}

// The card images for links 4 and 3, by their columns.
TEST_F(AbutmentConstants, CardImagesInTheColumnsOfLinks3And4) {
  PunchFolder folder("abutment-constants");
  IOC(19) = 1;
  rcb.problem = 42;
  side(0, {{1000, 0, 1}, {1100, 100, 3}});
  side(1, {{1050, 50, 0}, {1100, 100, 1}});
  DC0212(w, tables().shared);
  const std::vector<std::string> cards = folder.cards();
  const std::vector<std::string> heads = {
      "5  14 10   1100.00", "5  14 11   1050.00",  // arch sets, serial per side
      "4  03  2   1000.00",                        // lead card: the first left cantilever set
      "4  13  0   1000.00", "4  23  1   1050.00", "4  33  1   1100.00", "1  13  0   1000.00",
      "1  23  0   1100.00", "1  13  1   1050.00", "1  23  1   1100.00",
  };
  ASSERT_EQ(cards.size(), heads.size());
  for (size_t k = 0; k < cards.size(); ++k) {
    EXPECT_EQ(cards[k].substr(0, 18), heads[k].substr(0, 18)) << k;
    EXPECT_EQ(cards[k].size(), 80u) << k;
    EXPECT_EQ(cards[k].substr(76), "  42") << k;
  }
  // ALFA at SI = 0, C1 / T^2 / ER in single precision; the vertical tangent.
  EXPECT_EQ(cards[0].substr(20, 14), "0.99999994E-10");
  EXPECT_EQ(cards[6].substr(18, 14), "0.99979599E+02");
}

// A set that would divide by a zero thickness or rock modulus, or that
// the packed tables cannot hold, stops the step before anything is
// computed or listed.
TEST_F(AbutmentConstants, SetsThatCannotBeComputedOrHeldAreRefused) {
  struct Case {
    const char* name;
    std::vector<Point> left, right;
    float rock = 1.0e8f;
    int ivarer = 0;
    const char* message;  // nullptr: accepted
  };
  const auto many = [](int n, int code) {
    std::vector<Point> p;
    for (int i = 0; i < n; ++i) p.push_back({1000.0f + 10 * i, 5.0f * i, code});
    return p;
  };
  const std::vector<Case> cases = {
      {"rock modulus", {{1000, 0}, {1100, 100}}, {}, 0.0f, 0, "THE ROCK MODULUS AT THE LEFT ABUTMENT POINT  1"},
      {"point modulus",
       {{1000, 0}, {1100, 100, 0, 10, 12, 1.5f, 0.0f}},
       {},
       1.0e8f,
       1,
       "THE ROCK MODULUS AT THE LEFT ABUTMENT POINT  2 (ELEVATION 1100.00) IS ZERO."},
      {"arch thickness", {{1000, 0}, {1100, 100, 0, 0.0f}}, {}, 1.0e8f, 0, "THE ARCH ABUTMENT THICKNESS AT THE LEFT"},
      {"cantilever thickness",
       {{1000, 0}},
       {{1100, 100, 1, 10, 0.0f}},
       1.0e8f,
       0,
       "THE CANTILEVER ABUTMENT THICKNESS AT THE RIGHT ABUTMENT POINT  1"},
      {"13 left sets",
       many(13, 0),
       {},
       1.0e8f,
       0,
       "13 POINTS ON THE LEFT ABUTMENT CALL FOR CANTILEVER CONSTANTS; THE TABLE HOLDS 12 SETS."},
      {"12 right sets",
       {{1000, 0}},
       many(12, 1),
       1.0e8f,
       0,
       "12 POINTS ON THE RIGHT ABUTMENT CALL FOR CANTILEVER CONSTANTS; THE TABLE HOLDS 11 SETS."},
      {"unused arch thickness", {{1000, 0, 1, 0.0f}, {1100, 100}}, {}, 1.0e8f, 0, nullptr},
      {"modulus of the cards unused", {{1000, 0, 0, 10, 12, 1.5f, 0.0f}}, {}, 1.0e8f, 0, nullptr},
      {"12 left sets", many(12, 0), many(11, 1), 1.0e8f, 0, nullptr},
      {"15 left points, 12 sets",
       [&] {
         auto p = many(15, 0);
         for (int i = 0; i < 3; ++i) p[i].code = 3;
         return p;
       }(),
       {},
       1.0e8f,
       0,
       nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    IOC(16) = 1;
    w.abutmentConstants.AABUTL(1) = -1.0f;
    side(0, c.left);
    side(1, c.right);
    rcb.rockModulus = c.rock;
    IVARER = c.ivarer;
    DC0212(w, tables().shared);
    if (c.message) {
      EXPECT_EQ(rcb.status, 1) << c.name;
      EXPECT_TRUE(listedPart(c.message)) << c.name;
      EXPECT_TRUE(listedPart("THE ABUTMENT CONSTANTS OF THIS PROBLEM CANNOT BE COMPUTED.")) << c.name;
      EXPECT_FALSE(listedPart("TABULATION OF ANGLE SI")) << c.name;
      EXPECT_EQ(w.abutmentConstants.AABUTL(1), -1.0f) << c.name;
    } else {
      EXPECT_EQ(rcb.status, 0) << c.name;
      EXPECT_FALSE(listedPart("CANNOT BE COMPUTED")) << c.name;
    }
    for (float v : w.abutmentConstants.CABUTL.v) EXPECT_TRUE(std::isfinite(v)) << c.name;
    for (float v : w.abutmentConstants.AABUTL.v) EXPECT_TRUE(std::isfinite(v)) << c.name;
  }
}

// Link 8 takes the slope at the grout elevation: the point nearest to it,
// and never a tangent left by an earlier problem.
TEST_F(AbutmentConstants, SlopeTangentsForLink8BelongToTheProblem) {
  SharedWords& shared = tables().shared;
  const auto earlierProblem = [&] {
    shared.leftAbutmentSlopeTangent = 7.0f;
    shared.rightAbutmentSlopeTangent = 7.0f;
  };
  side(0, {{1000, 0}, {1100, 100}, {1300, 900}});
  side(1, {{1100, 100}, {1300, 900}});

  earlierProblem();
  GRTEL = 1300.0f;  // at a point
  DC0212(w, shared);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 6.0f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 6.0f);

  earlierProblem();
  GRTEL = 1150.0f;  // between points: the nearer one, 1100
  DC0212(w, shared);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 2.0f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 2.0f);

  // Two points exactly at the grout elevation: the later one, as the
  // points are taken in order (tangents as the cards give them).
  earlierProblem();
  IOC(7) = 0;
  GRTEL = 1100.0f;
  side(0, {{1000, 0}, {1100, 100}, {1100, 200}});
  w.abut.TANSIL(2) = 0.5f;
  w.abut.TANSIL(3) = 0.7f;
  w.abut.TANSIR(1) = 2.0f;
  DC0212(w, shared);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 0.7f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 2.0f);
  IOC(7) = 1;
  GRTEL = 1150.0f;
  side(0, {{1000, 0}, {1100, 100}, {1300, 900}});

  earlierProblem();
  rcb.isym = 1;  // the right side is not computed
  DC0212(w, shared);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 2.0f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 0.0f);

  earlierProblem();
  rcb.isym = 0;
  side(0, {{1000, 0}, {1100, 0, 0, 0.0f}});  // refused: zero thickness
  DC0212(w, shared);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 0.0f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 0.0f);

  // A problem whose foundation stage does not run.
  earlierProblem();
  MAINIO(7) = 0;
  GEOS4(w, shared);
  EXPECT_FLOAT_EQ(shared.leftAbutmentSlopeTangent, 0.0f);
  EXPECT_FLOAT_EQ(shared.rightAbutmentSlopeTangent, 0.0f);
  EXPECT_FLOAT_EQ(rcb.comm(3), 0.0f);
}

}  // namespace
}  // namespace korva::link1
