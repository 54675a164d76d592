// Arch areas and concrete volume: concentric faces against the sector
// formula, two centres against the region traced in the plane of the arch,
// which elevations are listed, and a problem with no listed arch after one
// that had some.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_areas.h"
#include "geometry/arch_layout.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::find;
using fixtures::kRad;
using fixtures::num;
using fixtures::verticalDam;

struct ArchCard {
  float elev;
  int32_t c = 0;
  float phiL = 0, phiR = 0;
};

// With concentric faces the angle about the axis centre is the card angle.
void cards(Work& w, const std::vector<ArchCard>& cs) {
  w.arches = ArchTables{};
  w.layout = ArchLayout{};
  w.arches.NELEV = (int32_t)cs.size();
  for (int j = 1; j <= w.arches.NELEV; ++j) {
    w.arches.ELEVS(j) = cs[j - 1].elev;
    w.arches.ICNTRL(j) = cs[j - 1].c;
    w.arches.PHIL(j) = cs[j - 1].phiL;
    w.arches.PHIR(j) = cs[j - 1].phiR;
    w.layout.ANGLAL(j) = (float)(double(cs[j - 1].phiL) / kRad);
    w.layout.ANGLAR(j) = (float)(double(cs[j - 1].phiR) / kRad);
  }
}

class ArchAreasTest : public fixtures::Link1Test {
 protected:
  // Concentric circular faces, vertical: RE 510, RI 480.
  void SetUp() override { fixtures::setUpConcentricDam(w); }
};

TEST_F(ArchAreasTest, ConcentricFacesGiveSectorsAndTheirVolume) {
  cards(w, {{900, 1}, {950, 0, 20, 25}, {1000, 0, 30, 35}, {1100, 0, 40, 45}});
  rcb.mio(3) = 1;
  DC0118(w);
  ASSERT_EQ(w.areas.NAREA, 3);
  const double sq = 510.0 * 510.0 - 480.0 * 480.0;  // RE^2 - RI^2
  const double expect[3] = {sq * 45 / kRad / 2, sq * 65 / kRad / 2, sq * 85 / kRad / 2};
  const float elev[3] = {950, 1000, 1100};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(w.areas.AELEV(k), elev[k - 1]);
    EXPECT_NEAR(w.areas.AAREA(k), expect[k - 1], 1e-4 * expect[k - 1]) << k;
  }
  // Two thirds of the lowest arch over its height above the base, then
  // trapezoids between the arches.
  const double cubicFeet =
      2.0 / 3.0 * 50 * expect[0] + 50 * (expect[0] + expect[1]) / 2 + 100 * (expect[1] + expect[2]) / 2;
  EXPECT_NEAR(concreteVolume, cubicFeet / 27, 1e-4 * cubicFeet / 27);

  const auto& ls = units::listing().lines();
  const int h = find("AREAS OF THE ARCHES");
  ASSERT_GE(h, 0);
  EXPECT_EQ(ls[h], std::string(50, ' ') + "AREAS OF THE ARCHES");
  EXPECT_EQ(ls[h + 2], std::string(50, ' ') + "ELEVATION      AREA");
  for (int k = 1; k <= 3; ++k) {
    const std::string& row = ls[h + 3 + k];
    EXPECT_EQ(num(row, 51, 57), elev[k - 1]) << row;
    EXPECT_NEAR(num(row, 62, 71), expect[k - 1], 1e-4 * expect[k - 1] + 0.5) << row;
    EXPECT_EQ(row.substr(row.size() - 1), ".");
  }
  const std::string& volume = ls[h + 9];
  ASSERT_EQ(volume.substr(0, 35), " THE VOLUME OF CONCRETE IN THE DAM=");
  EXPECT_NEAR(num(volume, 36, 46), concreteVolume, 0.5);
  EXPECT_EQ(volume.substr(46), " CUBIC YARDS.");
}

// Two centres: the half area against the region traced in the plane of
// the arch, the upstream arc out to the abutment's radial line, that line
// to the downstream face and the downstream arc back to the crown.
TEST_F(ArchAreasTest, HalfAreaOfTwoCentresMatchesTheTracedRegion) {
  verticalDam(w.lines, 10.0f, 20.0f, 40.0f, 20.0f, 25.0f, 5.0f);
  w.heading.AXALRR = 400.0f;
  struct Case {
    int side;
    double axis, zl, zm, A;
  };
  for (const Case& c : {Case{0, 500, 40, 20, 0.6}, Case{1, 400, 25, 5, 0.8}}) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    const double RE = c.axis - c.zm + 10.0, RI = c.axis - c.zl - 20.0;
    const double px = c.axis * std::sin(c.A), py = c.axis * std::cos(c.A) - c.zm;
    const double phi = std::atan2(px, py);
    const double ux = std::sin(phi), uy = std::cos(phi);
    const double offset = c.zm - c.zl;
    const double RD = -(uy * offset) + std::sqrt(uy * offset * uy * offset - offset * offset + RI * RI);
    // Downstream-face point of the radial line, about the downstream centre.
    const double theta = std::atan2(RD * ux, RD * uy + offset);
    std::vector<std::pair<double, double>> poly;
    const int n = 20000;
    for (int k = 0; k <= n; ++k) {
      const double t = phi * k / n;
      poly.push_back({RE * std::sin(t), c.zm + RE * std::cos(t)});
    }
    for (int k = 0; k <= n; ++k) {
      const double t = theta * (n - k) / n;
      poly.push_back({RI * std::sin(t), c.zl + RI * std::cos(t)});
    }
    double twice = 0;
    for (size_t k = 0; k < poly.size(); ++k) {
      const auto& a = poly[k];
      const auto& b = poly[(k + 1) % poly.size()];
      twice += a.first * b.second - b.first * a.second;
    }
    const double area = std::fabs(twice) / 2;
    float half = 0.0f;
    DC0115(w, c.side, (float)c.A, 1000.0f, half);
    EXPECT_NEAR(half, area, 1e-4 * area);
    EXPECT_EQ(KI, c.side);
  }
}

TEST_F(ArchAreasTest, WhichElevationsAreListed) {
  // 950: control 5 with both card angles, taken at those angles; 1000:
  // control 5 with no right angle, left out; 1050: an arch.
  cards(w, {{900, 1, 0, 0}, {950, 5, 20, 25}, {1000, 5, 30, 0}, {1050, 0, 35, 40}, {1100, 0, 40, 45}});
  const double sq = 510.0 * 510.0 - 480.0 * 480.0;
  DC0118(w);
  ASSERT_EQ(w.areas.NAREA, 3);
  EXPECT_FLOAT_EQ(w.areas.AELEV(1), 950.0f);
  EXPECT_NEAR(w.areas.AAREA(1), sq * 45 / kRad / 2, 0.05);
  EXPECT_FLOAT_EQ(w.areas.AELEV(2), 1050.0f);
  EXPECT_FLOAT_EQ(w.areas.AELEV(3), 1100.0f);

  // A symmetric dam: twice the left half, also where the control is not
  // 0 (the right angle is not used).
  rcb.isym = 1;
  DC0118(w);
  ASSERT_EQ(w.areas.NAREA, 4);
  const double left[4] = {20, 30, 35, 40};
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(w.areas.AAREA(k), sq * left[k - 1] / kRad, 0.05) << k;
}

TEST_F(ArchAreasTest, NoListedArchGivesNoAreaAndNoVolume) {
  cards(w, {{900, 1}, {1000, 0, 30, 35}, {1100, 0, 40, 45}});
  DC0118(w);
  ASSERT_EQ(w.areas.NAREA, 2);
  ASSERT_GT(concreteVolume, 0.0f);

  // The next problem: one arch card above the base, with no right angle.
  cards(w, {{900, 1}, {1100, 5, 40, 0}});
  rcb.mio(3) = 1;
  DC0118(w);
  EXPECT_EQ(w.areas.NAREA, 0);
  EXPECT_EQ(concreteVolume, 0.0f);
  const auto& ls = units::listing().lines();
  const int h = find("AREAS OF THE ARCHES");
  ASSERT_GE(h, 0);
  EXPECT_EQ(ls[h + 2], std::string(50, ' ') + "ELEVATION      AREA");
  EXPECT_EQ(ls[h + 3], "");
  EXPECT_EQ(ls[h + 4], "");
  EXPECT_EQ(ls[h + 5], "");
  EXPECT_EQ(ls[h + 6], " THE VOLUME OF CONCRETE IN THE DAM=         0. CUBIC YARDS.");
}

}  // namespace
}  // namespace korva::link1
