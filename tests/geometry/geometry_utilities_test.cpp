// Table look-up, arc sine, radial thickness, angle conversions, law of
// cosines and the wedge face, checked against plane geometry worked out
// independently in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_face_geometry.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::countParts;
using fixtures::listed;
using fixtures::listing;

constexpr double kPi = 3.14159265358979;

class GeometryUtilities : public fixtures::Link1Test {
 protected:
  void SetUp() override { start(); }
  // Evaluation words of an arch: upstream line of centres at zm from the
  // axis centre (radius axialr), downstream centre offset d.
  void arch(float axialr, float zm, float d, float re, float ri) {
    w.lines.AXIALR = axialr;
    w.lines.ZM = zm;
    w.lines.ZL = zm + d;
    w.lines.D = d;
    w.lines.RE = re;
    w.lines.RI = ri;
  }
};

struct LookUp {
  float table[3];
  int32_t n;
  float x;
  int32_t status, index;
};

TEST_F(GeometryUtilities, TableLookUpStatuses) {
  const LookUp cases[] = {
      {{100, 200, 300}, 3, 200, 1, 2}, {{100, 200, 300}, 3, 150, 2, 2}, {{100, 200, 300}, 3, 50, 2, 1},
      {{100, 200, 300}, 3, 350, 3, 4}, {{100, 100, 200}, 3, 100, 1, 1}, {{100, 200, 300}, 0, 50, 3, 1},
      {{100, 200, 300}, 51, 50, 4, 7},  // I unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SCOPED_TRACE(c.n);
    FArray<float, 60> b;
    for (int k = 1; k <= 3; ++k) b(k) = c.table[k - 1];
    int32_t i = 7;
    rcb.status = 0;
    DC0114(b, c.n, c.x, i);
    EXPECT_EQ(rcb.status, c.status);
    EXPECT_EQ(i, c.index);
  }
}

TEST_F(GeometryUtilities, TableLookUpMessages) {
  FArray<float, 15> b;
  b(1) = 100;
  b(2) = 200;
  b(3) = 300;
  int32_t i = 0;
  DC0114(b, 3, 350, i);
  EXPECT_TRUE(listed(" A PROBLEM HAS BEEN ENCOUNTERED IN THE TABLE LOOK-UP ROUTINE (SR 1-14)"));
  EXPECT_TRUE(listed(" THERE IS NO ITEM IN THE SPECIFIED LIST LARGER THAN THE SEARCH ARGUEMENT."));
  EXPECT_TRUE(listed("          ARGUMENT=  0.3500000E+03"));
  EXPECT_TRUE(listed("          LAST ITEM IN THE LIST=  0.3000000E+03"));

  units::listing().clearLines();
  DC0114(b, 51, 350, i);
  ASSERT_EQ(listing().size(), 6u);
  EXPECT_EQ(listing()[5], " SR 1-14 HAS BEEN REQUESTED TO SEARCH A TABLE WITH MORE THAN 50 ENTRIES ( 51)");
}

TEST_F(GeometryUtilities, ArcSine) {
  EXPECT_FLOAT_EQ(UASIN(1.0f), 1.5707964f);
  EXPECT_FLOAT_EQ(UASIN(-1.0f), -1.5707964f);
  EXPECT_FLOAT_EQ(UASIN(0.5f), 0.5235988f);
  EXPECT_FLOAT_EQ(UASIN(0.0f), 0.0f);
  EXPECT_NEAR(UASIN(-0.8f), std::asin(-0.8), 1e-6);
  EXPECT_TRUE(listing().empty());
  // Round-off just beyond one: the message, then one; not a domain fault.
  EXPECT_FLOAT_EQ(UASIN(1.0000005f), 1.5707964f);
  EXPECT_FLOAT_EQ(UASIN(-1.0000005f), -1.5707964f);
  ASSERT_EQ(listing().size(), 6u);
  EXPECT_EQ(listing()[2], " ARCSINE ROUTINE ENTERED WITH ARG. EXCEEDING ONE  0.10000005E+01");
  EXPECT_EQ(listing()[5], " ARCSINE ROUTINE ENTERED WITH ARG. EXCEEDING ONE -0.10000005E+01");
}

TEST_F(GeometryUtilities, ArcSineBeyondOneIsReportedAndBounded) {
  int32_t faults = 0;
  EXPECT_FLOAT_EQ(UASIN(1.5f, faults), 1.5707964f);
  EXPECT_TRUE(listed(" ARCSINE ROUTINE ENTERED WITH ARG. EXCEEDING ONE  0.15000000E+01"));
  EXPECT_FLOAT_EQ(UASIN(-2.0f, faults), -1.5707964f);
  const float nan = UASIN(std::nanf(""), faults);
  EXPECT_FALSE(std::isnan(nan));
  EXPECT_EQ(std::fabs(nan), 1.5707964f);
  EXPECT_EQ(faults, 3);
  // Round-off just beyond one is no fault; without a count the message and
  // the bound are the same.
  EXPECT_FLOAT_EQ(UASIN(1.0000005f, faults), 1.5707964f);
  EXPECT_EQ(faults, 3);
  EXPECT_FLOAT_EQ(UASIN(3.0f), 1.5707964f);
  EXPECT_EQ(countParts(" ARCSINE ROUTINE ENTERED WITH"), 5);
}

TEST_F(GeometryUtilities, RadialThicknessMeetsTheDownstreamFace) {
  // Upstream centre C at the origin, downstream centre at distance D along
  // the crown line; the point at RD along the radial line at PHI must lie
  // on the downstream face (distance RI from its centre).
  const float offsets[] = {-40.0f, 0.0f, 25.0f};
  const float angles[] = {0.0f, 0.2f, 0.6f, -0.4f};
  for (float d : offsets) {
    for (float phi : angles) {
      SCOPED_TRACE(d);
      SCOPED_TRACE(phi);
      arch(500, 200, d, 300, 240);
      float rd = 0, beta = 0, t = 0;
      DC0117(w.lines, phi, std::sin(phi), rd, beta, t);
      const double px = double(rd) * std::cos((double)phi), py = double(rd) * std::sin((double)phi);
      EXPECT_NEAR(std::hypot(px - double(d), py), 240.0, 2e-3);
      EXPECT_NEAR(t, 300.0 - double(rd), 1e-4);
      if (phi == 0.0f) {
        EXPECT_FLOAT_EQ(rd, 240.0f + d);
        EXPECT_EQ(beta, 0.0f);
      }
      if (d == 0.0f) {
        EXPECT_NEAR(beta, 0.0f, 1e-7);
        EXPECT_NEAR(rd, 240.0f, 1e-3);
        EXPECT_NEAR(t, 60.0f, 1e-3);
      }
    }
  }
}

TEST_F(GeometryUtilities, AxisAnglesRoundTrip) {
  for (float zm : {0.0f, 150.0f, -80.0f}) {
    for (float a : {0.0f, 0.15f, 0.5f, 0.9f}) {
      SCOPED_TRACE(zm);
      SCOPED_TRACE(a);
      arch(500, zm, 0, 300, 250);
      float phi = 0, raxis = 0;
      DC0122(w.lines, a, phi, raxis);
      // The axis point at angle a about O (origin), seen from C at zm on
      // the crown line.
      const double px = 500 * std::cos((double)a), py = 500 * std::sin((double)a);
      EXPECT_NEAR(raxis, std::hypot(px - double(zm), py), 2e-3);
      EXPECT_NEAR(phi, std::atan2(py, px - double(zm)), 2e-6);
      if (a == 0.0f) {
        EXPECT_FLOAT_EQ(raxis, std::fabs(500 - zm));
      }
      if (zm == 0.0f) {
        EXPECT_NEAR(phi, a, 1e-6);
      }
      float back = 0;
      DC0123(w.lines, phi, back);
      EXPECT_NEAR(back, a, 2e-6);
    }
  }
  EXPECT_TRUE(listing().empty());
}

TEST_F(GeometryUtilities, AxisPointTrace) {
  rcb.mio(17) = 1;
  arch(500, 0, 0, 300, 250);
  float phi = 0, raxis = 0;
  DC0122(w.lines, 0.5f, phi, raxis);
  ASSERT_EQ(listing().size(), 5u);
  EXPECT_EQ(
      listing()[2],
      " ZM=     0.0000    AXIALR=   500.0000    A=  0.500000    RAXIS=   500.0000    SINPHI=  0.4794255    PHI=   "
      "0.500000");
}

TEST_F(GeometryUtilities, LawOfCosines) {
  float c = -1;
  DC0124(w.lines, 30, 30, 1, c);
  EXPECT_EQ(c, 0.0f);
  DC0124(w.lines, 30, 40, -1, c);
  EXPECT_FLOAT_EQ(c, 70.0f);
  DC0124(w.lines, 30, 40, 0, c);
  EXPECT_FLOAT_EQ(c, 50.0f);
  // Coincident points through round-off: 0, no message.
  DC0124(w.lines, 1234.567f, 1234.567f, 1.0000001f, c);
  EXPECT_EQ(c, 0.0f);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(w.lines.domainFaults, 0);
  // No triangle: reported, 0.
  DC0124(w.lines, 30, 40, 1.5f, c);
  EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(w.lines.domainFaults, 1);
  EXPECT_TRUE(
      listed(" AN ATTEMPT WAS MADE TO COMPUTE THE SQUARE ROOT OF A NEGATIVE NUMBER IN SR 1-24 (LAW OF COSINES)"));
}

TEST_F(GeometryUtilities, WedgeFace) {
  // C at the origin; upstream face radius RE about C; downstream face of
  // radius RI about a centre at D on the crown line.
  const double re = 300, ri = 240, d = 20;
  arch(500, 200, (float)d, (float)re, (float)ri);
  const float phi = 0.5f;
  const float phiwDeg = 36.0f;
  float tw = 0, phiA = 0, alfa = 0;
  DC0105(w.lines, phi, phiwDeg, tw, phiA, alfa);

  float rdw = 0, beta = 0, t = 0;
  const float phiw = phiwDeg / 57.29578f;
  DC0117(w.lines, phiw, std::sin(phiw), rdw, beta, t);
  const double e1x = re * std::cos((double)phi), e1y = re * std::sin((double)phi);
  const double p2x = double(rdw) * std::cos((double)phiw), p2y = double(rdw) * std::sin((double)phiw);
  EXPECT_NEAR(std::hypot(p2x - d, p2y), ri, 2e-3);  // P2 is on the downstream face
  EXPECT_NEAR(tw, std::hypot(p2x - e1x, p2y - e1y), 2e-3);
  const double mx = (e1x + p2x) / 2, my = (e1y + p2y) / 2;
  EXPECT_NEAR(phiA, std::atan2(my, mx), 2e-6);
  EXPECT_GT(phiA, phi);
  EXPECT_LT(phiA, phiw);
  // ALFA: angle at E1 between the radial line (toward C) and the face.
  const double ux = -e1x, uy = -e1y, vx = p2x - e1x, vy = p2y - e1y;
  const double ang = std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
  EXPECT_NEAR(alfa, ang * 180 / kPi, 1e-3);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(w.lines.domainFaults, 0);
}

TEST_F(GeometryUtilities, WedgeAtTheRadialAngleIsTheRadialFace) {
  arch(500, 200, 20, 300, 240);
  const float phi = 0.5f;
  float tw = -1, phiA = -1, alfa = -1;
  DC0105(w.lines, phi, phi * 57.29578f, tw, phiA, alfa);
  float rd = 0, beta = 0, t = 0;
  DC0117(w.lines, phi, std::sin(phi), rd, beta, t);
  EXPECT_NEAR(tw, t, 1e-2);
  EXPECT_NEAR(phiA, phi, 1e-5);
  EXPECT_NEAR(alfa, 0.0f, 1e-2);
  EXPECT_FALSE(std::isnan(tw) || std::isnan(phiA) || std::isnan(alfa));
}

}  // namespace
}  // namespace korva::link1
