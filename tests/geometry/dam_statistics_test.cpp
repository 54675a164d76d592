// The page of geometrical statistics and its summary record, for a simple
// one-centre dam worked out by hand: a vertical upstream face, a straight
// downstream face 30 feet thick at the base and 10 at the crest, both
// faces centred on the axis centre (radius 500), so that every radial
// thickness is the downstream projection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/foundation_stage.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

namespace {

using fixtures::countParts;
using fixtures::listing;

class DamStatistics : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
    rcb.l1 = 3;
    linesOfCentresCode = 0;
    topElevation = 1100.0f;
    w.heading.AXALRL = w.heading.AXALRR = 500.0f;
    // One straight element per line, up to the top: J (upstream
    // projection 0), K (30 at the base, 10 at the top), L and M at the
    // axis centre on both sides.
    const float x[4] = {0.0f, 30.0f, 0.0f, 0.0f};
    const float slope[4] = {0.0f, 0.1f, 0.0f, 0.0f};
    for (int n = 1; n <= 4; ++n) {
      w.lines.XT(n) = x[n - 1];
      w.lines.YT(n) = 900.0f;
      w.lines.RAD(n) = slope[n - 1];
    }
    w.lines.ZJEL(1) = w.lines.ZKEL(1) = w.lines.ZLELL(1) = w.lines.ZMELL(1) = w.lines.ZLELR(1) = w.lines.ZMELR(1) =
        1100.0f;
    w.lines.JELMNO(1) = 1;
    w.lines.KELMNO(1) = 2;
    w.lines.LELNOL(1) = w.lines.LELNOR(1) = 3;
    w.lines.MELNOL(1) = w.lines.MELNOR(1) = 4;

    w.arches.NELEV = 3;
    const float elev[3] = {900, 1000, 1100}, phi[3] = {0, 40, 50};
    for (int j = 1; j <= 3; ++j) {
      w.arches.ELEVS(j) = elev[j - 1];
      w.arches.PHIL(j) = w.arches.PHIR(j) = phi[j - 1];
    }
    w.arches.ICNTRL(1) = 1;
    w.layout.TAVEL(2) = w.layout.TAVER(2) = 20.0f;
    w.layout.TAVEL(3) = w.layout.TAVER(3) = 10.0f;
    w.layout.groutedArches = 2;
    concreteVolume = 80000.0f;
    w.foundation.BARAT = 4.0f;
    MAINIO(4) = 1;
  }

  const std::string& lineWith(const std::string& text) const {
    static const std::string none;
    for (const auto& l : listing())
      if (l.find(text) != std::string::npos) return l;
    return none;
  }
  // The whitespace-separated numbers of a listing line after a label.
  std::vector<std::string> fields(const std::string& label) const {
    std::vector<std::string> out;
    std::string rest = lineWith(label);
    rest = rest.substr(rest.find(label) + label.size());
    size_t p = 0;
    while ((p = rest.find_first_not_of(' ', p)) != std::string::npos) {
      size_t q = rest.find(' ', p);
      out.push_back(rest.substr(p, q - p));
      p = q == std::string::npos ? rest.size() : q;
    }
    return out;
  }
};

TEST_F(DamStatistics, PageOfASimpleDam) {
  DC0004(w);
  EXPECT_EQ(rcb.link, 0);
  EXPECT_EQ(text(rcb.prognm), "    GEOMETRICAL STATISTICS    ");
  EXPECT_EQ(countParts(std::string(49, ' ') + "GEOMETRICAL STATISTICS"), 1);

  const std::vector<std::string> expected = {
      " 1.     HEIGHT OF DAM= 200.0 FEET (  61.0M.)." + std::string(53, ' ') + "THE CANYON SHAPE IS A",
      // crest chord 2 x 500 x sin 50; L / H = 4.36 is wide; CL / BL = 3.68 a V
      " 2.     A. CHORD LENGTH AT THE CREST=  766.0 FEET (  233.5M.)." + std::string(36, ' ') + " WIDE    V      ",
      "        B. LENGTH ALONG AXIS AT THE CREST=  872.7 FEET (  266.0M.).",
      " 3.     A. SUBTENDED ANGLE AT THE CREST= 100.0 DEGREES." + std::string(43, ' ') +
          " 2 ARCHES AND 0 FREE CANTILEVERS",
      "        A. AT CREST      10.00 (  3.05M.)       0.00 (  0.00M.)      10.00 (  3.05M.)",
      "        B. AT BASE       30.00 (  9.14M.)       0.00 (  0.00M.)      30.00 (  9.14M.)",
      " 5.     THE SLENDERNESS RATIO (TB/H)= 0.150.",
      " 6.     THE LENGTH (ALONG AXIS) TO HEIGHT RATIO=  4.36.",
      " 7.     THE VOLUME OF CONCRETE IN THE DAM=   80000.0 CUBIC YARDS (   61200.0 CUBIC METERS).",
      " 8.     LENGTH TO WIDTH RATIO OF THE IDEALIZED ABUTMENT CONTACT AREA (B/A)=  4.0.",
      // 2 arches x (0 free cantilevers + 2)
      " 4." + std::string(46, ' ') + "UPSTREAM            DOWNSTREAM                   AT   4 POINTS",
      // rows from the crest down: radial thickness = downstream projection,
      // RO = 500 - T/2, rise over chord (1 - cos phi) / (2 sin phi)
      "    1100.0     50.0     50.0      10.00      10.00      10.00     1.0000     1.0000      10.00      500.00"
      "     0.0202     0.2332",
      "    1000.0     40.0     40.0      20.00      20.00      20.00     1.0000     1.0000      20.00      500.00"
      "     0.0408     0.1820",
  };
  for (const std::string& e : expected) EXPECT_EQ(countParts(e), 1) << e;

  // Predictions with the chord at elevation 930, 2 x 500 x sin 12 degrees.
  const auto near = [](const std::string& s, double v, double tol) {
    return std::fabs(std::atof(s.c_str()) - v) <= tol;
  };
  auto base = fields("BASE THICKNESS");
  ASSERT_EQ(base.size(), 3u);
  EXPECT_TRUE(near(base[1], 30.00, 0.011)) << base[1];  // cube root of 0.0012 H CL BL (H/400)^(H/400)
  auto crest = fields("CREST THICKNESS");
  ASSERT_GE(crest.size(), 3u);
  EXPECT_TRUE(near(crest[1], 11.19, 0.011)) << crest[1];  // 0.01 (H + 1.2 CL)
  EXPECT_TRUE(near(crest[2], -10.65, 0.06)) << crest[2];  // below the prediction: relative to it
  auto volume = fields("          VOLUME");
  ASSERT_GE(volume.size(), 4u);
  EXPECT_TRUE(near(volume[1], 83587.0, 3.0)) << volume[1];
  EXPECT_TRUE(near(volume[2], -4.3, 0.051)) << volume[2];
  EXPECT_NE(lineWith("FEET AT ELEV  930.").find("  207.9 FEET AT ELEV"), std::string::npos);

  // The summary record is the only record of the geometry tape here.
  Tape& tape = units::tape(3);
  ASSERT_EQ(tape.position(), 0u);
  gtape::StatisticsSummary s;
  ASSERT_EQ(gtape::readStatisticsSummary(tape, s), TapeStatus::Ok);
  EXPECT_FLOAT_EQ(s.height, 200.0f);
  EXPECT_NEAR(s.crestChord, 766.0444f, 1e-3);
  EXPECT_NEAR(s.BL, 207.9117f, 1e-3);
  EXPECT_FLOAT_EQ(s.slenderness, 0.15f);
  EXPECT_EQ(s.adjustmentPoints, 4);
  EXPECT_EQ(s.NELEV, 3);
  EXPECT_NEAR(s.DRRC(1), 0.23315f, 1e-4);
  EXPECT_NEAR(s.DTAVRO(2), 20.0f / 490.0f, 1e-6);
  EXPECT_NEAR(s.RO15, 500.0f - 20.0f / 2, 1e-3);  // RE - T/2 of the last evaluation, at 1000 ft
}

// A canyon whose chord at 15 per cent of the height is the crest chord:
// the volume formula divides by their difference, so the predicted volume
// does not apply; nor does it for a canyon wider there than at the crest
// (phi 70 degrees at elevation 930, a chord of 2 x 500 x sin 70 = 939.7
// against 766.0), for which the formula would predict a negative volume.
TEST_F(DamStatistics, RectangularOrWideningCanyonHasNoPredictedVolume) {
  for (const float lowPhi : {50.0f, 70.0f}) {
    SetUp();
    w.arches.PHIL(1) = w.arches.PHIR(1) = w.arches.PHIL(2) = w.arches.PHIR(2) = lowPhi;
    w.arches.PHIL(3) = w.arches.PHIR(3) = 50.0f;
    MAINIO(4) = 0;  // three copies
    DC0004(w);
    EXPECT_EQ(countParts(std::string(49, ' ') + "GEOMETRICAL STATISTICS"), 3) << lowPhi;
    auto volume = fields("          VOLUME");
    ASSERT_GE(volume.size(), 4u) << lowPhi;
    EXPECT_EQ(volume[0], "80000.") << lowPhi;
    EXPECT_EQ(volume[1], "N/A") << lowPhi;
    EXPECT_EQ(volume[2], "N/A") << lowPhi;
    EXPECT_EQ(volume[3], lowPhi == 50.0f ? "766.0" : "939.7") << lowPhi;
    EXPECT_NE(lineWith("A. CHORD LENGTH AT THE CREST").find(" U      "), std::string::npos) << lowPhi;
    for (const auto& l : listing()) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
  }
}

// A symmetric dam: the right columns are zero, free cantilevers are
// counted on the left pass only and the adjustment points are
// NA (NA + 1) / 2 + F NA.
TEST_F(DamStatistics, SymmetricDamCountsHalfTheAdjustmentPoints) {
  rcb.isym = 1;
  w.arches.NELEV = 3;
  w.arches.ICNTRL(2) = 0;
  w.layout.groutedArches = 7;
  // A free cantilever on both sides (5), counted once.
  w.arches.ICNTRL(1) = 5;
  DC0004(w);
  EXPECT_EQ(countParts(" 7 ARCHES AND 1 FREE CANTILEVERS"), 1);
  EXPECT_EQ(countParts("AT  35 POINTS"), 1);  // 7 x 8 / 2 + 1 x 7
  EXPECT_EQ(countParts("    1100.0     50.0      0.0      10.00      10.00       0.00     1.0000     0.0000"), 1);
}

}  // namespace
}  // namespace korva::link1
