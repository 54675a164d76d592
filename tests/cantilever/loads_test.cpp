// The initial loads of a cantilever against their statics: horizontal
// water (with water over the crest and the earthquake pressure), concrete
// weight and vertical water, tail water, ice, silt, all of them on a
// cylinder of constant thickness, previous-stage water with and without an
// earthquake, linear temperature, the dead-load stresses of a tapered
// section, the initial-load record's compaction, and the dispatcher's
// choice of loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "tapes/cantilever_part.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }
double D(float v) { return static_cast<double>(v); }

// Problem words of a dry cantilever grouted and concreted to its top.
void problemWords(Work& w, float top) {
  WSEL = 900.0f;
  GRTEL = top;
  TOFCON = top;
  w.prob.BASEL = 1000.0f;
  w.prob.BOFCON = 1000.0f;
  w.prob.UWC = 150.0f;
  w.cst.UWCO3 = 50.0f;
}

void clearLoads(Work& w) {
  for (Elevations* t :
       {&w.tabs.P, &w.tabs.PD, &w.tabs.ZM, &w.tabs.V, &w.tabs.H, &w.tabs.DR, &w.tabs.DTAN, &w.tabs.TW, &w.tabs.ZMC})
    *t = Elevations{};
}

// Unequal intervals, a vertical upstream face on the reference line.
Synthetic unequal() {
  Synthetic c;
  c.elev = {1000.0f, 1007.0f, 1020.0f, 1022.0f, 1040.0f, 1061.0f, 1100.0f};
  return c;
}

int countLines(const std::string& piece) {
  int n = 0;
  for (const std::string& l : units::listing().lines()) n += l.find(piece) != std::string::npos;
  return n;
}

}  // namespace

class InitialLoads : public Link3Test {};

TEST_F(InitialLoads, HorizontalWaterOnAVerticalFaceIsTheTriangleOfPressures) {
  for (float wsel : {1061.0f, 1050.0f}) {
    start();
    Synthetic c = unequal();
    c.rerx = 0.8f;
    problemWords(w, 1100.0f);
    WSEL = wsel;
    ASSERT_TRUE(readCantilever(w, c));
    clearLoads(w);
    DC0322(w, 1);
    for (int i = 1; i <= w.cant.M; ++i) {
      const double h = D(wsel) - D(w.cant.ELEV(i));
      if (h < 0.0) {
        EXPECT_EQ(w.tabs.V(i), 0.0f) << i;
        continue;
      }
      if (h == 0.0) {
        EXPECT_EQ(w.tabs.V(i), 0.0f);
        EXPECT_EQ(w.tabs.ZM(i), 0.0f);
        continue;
      }
      EXPECT_LT(rel(w.tabs.V(i), -31.25 * 0.8 * h * h), 1e-6) << wsel << " " << i;
      EXPECT_LT(rel(w.tabs.ZM(i), -62.5 * 0.8 * h * h * h / 6.0), 1e-5) << wsel << " " << i;
      EXPECT_LT(rel(w.tabs.P(w.cant.M - i + 1), 62.5 * h), 1e-6) << wsel << " " << i;
    }
  }
}

TEST_F(InitialLoads, WaterOverTheCrestPressesTheCrestAndTheTrapezoidBelowIt) {
  // 30 ft of cantilever, the reservoir 10 ft over its crest or at it; with
  // an earthquake coefficient the pressure adds the reservoir's
  // 0.3675 (b + sqrt b) p0 of the depth, b = a (2 - a), a = depth / h0.
  struct Case {
    float wsel, zlmda;
    bool warned;
  };
  for (const Case& k : {Case{1040.0f, 0.0f, false}, Case{1040.0f, 0.1f, true}, Case{1030.0f, 0.1f, false}}) {
    start();
    Synthetic c;
    c.elev = {1000.0f, 1010.0f, 1020.0f, 1030.0f};
    problemWords(w, 1030.0f);
    WSEL = k.wsel;
    w.prob.ZLMDA = k.zlmda;
    const double h0 = D(k.wsel) - 1000.0, p0 = h0 * D(k.zlmda) * 62.5;
    w.cst.HT = static_cast<float>(h0);
    w.cst.ZLWH = static_cast<float>(p0);
    ASSERT_TRUE(readCantilever(w, c));
    clearLoads(w);
    DC0322(w, 1);
    const std::string of = std::to_string(k.wsel) + " " + std::to_string(k.zlmda);
    auto quake = [&](double depth) {
      const double a = depth / h0, b = a * (2.0 - a);
      return 0.3675 * (b + std::sqrt(b)) * p0;
    };
    const double over = D(k.wsel) - 1030.0;
    for (int top = 1; top <= 4; ++top) {
      const double depth = over + 10.0 * (top - 1);
      if (depth == 0.0) {
        EXPECT_EQ(w.tabs.P(top), 0.0f) << of;
        continue;
      }
      EXPECT_LT(rel(w.tabs.P(top), 62.5 * depth + quake(depth)), 1e-5) << of << " " << top;
    }
    // The hydrostatic base shear and moment: the trapezoid of pressures
    // from the crest down, 62.5 (10 + 40) / 2 x 30 and its moment.
    const double V = -31.25 * ((over + 30.0) * (over + 30.0) - over * over);
    const double Mo = -62.5 * (std::pow(over + 30.0, 3) - std::pow(over, 3)) / 6.0 + 31.25 * over * over * 30.0;
    const double d = over + 30.0, ve = -0.726 * quake(d) * d;
    EXPECT_LT(rel(w.tabs.V(1), V + ve), 1e-5) << of;
    EXPECT_LT(rel(w.tabs.ZM(1), Mo + 0.412 * ve * d), 1e-5) << of;
    EXPECT_EQ(listed("AN ERROR IN THE COMPUTATION OF FORCES DUE TO HORIZONTAL WATER HAS OCCURED BECAUSE THE WATER "
                     "SURFACE IS  10.0"),
              k.warned)
        << of;
    EXPECT_EQ(listed("EARTHQUAKE LOADING IS NOT CORRECT"), k.warned) << of;
  }
}

TEST_F(InitialLoads, TheEarthquakePressureFollowsTheReservoirsDepth) {
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  problemWords(w, 1100.0f);
  WSEL = 1100.0f;
  w.prob.ZLMDA = 0.1f;
  w.cst.HT = 100.0f;
  w.cst.ZLWH = 100.0f * 0.1f * 62.5f;
  EXPECT_LT(rel(DC0328(w.cst, 1000.0f), 459.375), 1e-6);
  EXPECT_LT(rel(DC0328(w.cst, 1050.0f), 371.18), 1e-5);
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  DC0322(w, 1);
  // The base shear of the earthquake, -0.726 pe h, against the integral of
  // the pressures over the depth, 0.3675 (2/3 + pi/4) p0 h.
  const double quake = D(w.tabs.V(1)) + 31.25 * 100.0 * 100.0;
  EXPECT_LT(rel(quake, -0.726 * 459.375 * 100.0), 1e-5);
  EXPECT_LT(rel(quake, -0.3675 * (2.0 / 3.0 + std::atan(1.0)) * 625.0 * 100.0), 1e-3);
}

TEST_F(InitialLoads, TheEarthquakeLoadsTheFirstElevationUnderAReservoirBelowTheTop) {
  // Top 1100, reservoir 1095, elevations every 10 ft, RE/RAXIS 0.8;
  // h0 = 95, p0 = 95 x 0.1 x 62.5 = 593.75.
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  c.rerx = 0.8f;
  problemWords(w, 1100.0f);
  WSEL = 1095.0f;
  w.prob.ZLMDA = 0.1f;
  w.cst.HT = 95.0f;
  w.cst.ZLWH = 95.0f * 0.1f * 62.5f;
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  DC0322(w, 1);
  const double re = D(0.8f), p0 = 593.75;
  // At 1090, 5 ft deep: a = 5/95 = 1/19, b = a (2 - a) = 37/361, the curve's
  // pressure pe = 0.3675 (b + sqrt b) p0; the hydrostatic triangle,
  // -31.25 d^2 and -62.5 d^3 / 6, and the earthquake's totals above that
  // depth, -0.726 pe d and 0.412 d times that, all with RE/RAXIS.
  const double d = 5.0, b = 37.0 / 361.0, pe = 0.3675 * (b + std::sqrt(b)) * p0;
  const double ve = -0.726 * pe * d * re;
  EXPECT_LT(rel(w.tabs.P(2), 62.5 * d + pe), 1e-5);
  EXPECT_LT(rel(w.tabs.V(10), -31.25 * d * d * re + ve), 1e-5);
  EXPECT_LT(rel(w.tabs.ZM(10), -62.5 * d * d * d / 6.0 * re + 0.412 * ve * d), 1e-5);
  // At the base, 95 ft deep (a = 1, pe = 0.735 p0): the earthquake shear,
  // -0.726 pe h0, against the integral of the curve over the depth,
  // 0.3675 (2/3 + pi/4) p0 h0.
  const double quake = D(w.tabs.V(1)) + 31.25 * 95.0 * 95.0 * re;
  EXPECT_LT(rel(quake, -0.726 * 0.735 * p0 * 95.0 * re), 1e-5);
  EXPECT_LT(rel(quake, -0.3675 * (2.0 / 3.0 + std::atan(1.0)) * p0 * 95.0 * re), 1e-3);
}

TEST_F(InitialLoads, AConcreteTaperWeighsAsItsTrapezoidAndStressesItsBaseAsAPlainSection) {
  start();
  // 30 ft at the base to 10 ft at the top over 100 ft, the upstream face
  // on the reference line; 150 lb/ft3.
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 6);
  c.t = [](float z) { return 30.0f - 0.2f * (z - 1000.0f); };
  problemWords(w, 1100.0f);
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  IPRTC3(23) = 1;
  DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_EQ(rcb.status, 1);
  const int M = w.cant.M;
  EXPECT_LT(rel(w.tabs.TW(M), 300000.0), 1e-6);
  // About the base centroid (15 ft downstream): the weight lies upstream of
  // it by e = 4.1667 ft.
  EXPECT_LT(rel(w.tabs.ZMC(M), 1.25e6), 1e-5);
  float dmins = 0.0f, dels = 0.0f, delc = 0.0f, umins = 0.0f, uels = 0.0f, uelc = 0.0f;
  DC0305(w, dmins, dels, delc, umins, uels, uelc);
  // Stage 1 at the base: W/T +- 6 W e / T^2, 127.31 and 11.57 psi.
  EXPECT_TRUE(
      listed("                        1000.00     0.3000000E+06     0.1250000E+07      18333.33       1666.67"));

  // Vertical water on a straight battered face: 1/2 62.5 d du.
  start();
  Synthetic battered = c;
  battered.t = [](float) { return 20.0f; };
  battered.u = [](float z) { return 0.1f * (1100.0f - z); };
  problemWords(w, 1100.0f);
  WSEL = 1100.0f;
  w.cst.UWCO3 = 0.0f;
  ASSERT_TRUE(readCantilever(w, battered));
  clearLoads(w);
  DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_LT(rel(w.tabs.TW(M), 0.5 * 62.5 * 100.0 * 10.0), 1e-6);
}

namespace {

// The weight of the concrete placed to `top` above elevation z of a plain
// section whose upstream face is vertical and whose thickness t is linear
// in the height, its moment about the section's middle and its stresses
// there (lb/ft2, compression positive): W = 150 (top - z)(t1 + t2)/2 lies
// (t1^2 + t1 t2 + t2^2) / 3 (t1 + t2) from the upstream face, e upstream of
// the section's middle, and gives W/t1 +- 6 W e / t1^2 on the upstream and
// downstream faces.
struct FaceStresses {
  double weight, moment, up, down;
};
FaceStresses plainSection(double top, double z, const std::function<double(double)>& t) {
  const double t1 = t(z), t2 = t(top);
  const double W = 150.0 * (top - z) * (t1 + t2) / 2.0;
  const double e = t1 / 2.0 - (t1 * t1 + t1 * t2 + t2 * t2) / (3.0 * (t1 + t2));
  return {W, W * e, W / t1 + 6.0 * W * e / (t1 * t1), W / t1 - 6.0 * W * e / (t1 * t1)};
}

}  // namespace

TEST_F(InitialLoads, TheDeadLoadMinimaAreThePlainSectionStressesInPsi) {
  // A prism 10 ft thick in lifts of 96, 24 and 48 ft from the base, whose
  // concrete H ft deep stresses both faces by 150 H / 144 psi (100, 25 and
  // 50 psi one lift below each placement), and the taper of 30 ft at the
  // base to 10 ft at the top in lifts of 20 ft. In every stage of both the
  // least stress on either face lies one lift below the placement level.
  struct Case {
    const char* name;
    std::vector<float> elev;
    std::function<double(double)> t;
  };
  const Case cases[] = {
      {"prism", {1000.0f, 1096.0f, 1120.0f, 1168.0f}, [](double) { return 10.0; }},
      {"taper", elevations(1000.0f, 20.0f, 6), [](double z) { return 30.0 - 0.2 * (z - 1000.0); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    start();
    Synthetic c;
    c.elev = k.elev;
    c.t = [&k](float z) { return static_cast<float>(k.t(D(z))); };
    problemWords(w, k.elev.back());
    ASSERT_TRUE(readCantilever(w, c));
    clearLoads(w);
    DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG);
    IPRTC3(24) = 1;
    float dmins = 0.0f, dels = 0.0f, delc = 0.0f, umins = 0.0f, uels = 0.0f, uelc = 0.0f;
    DC0305(w, dmins, dels, delc, umins, uels, uelc);

    const std::vector<std::string>& lines = units::listing().lines();
    size_t head = 0;
    while (head < lines.size() && lines[head].find("  C ELEV  D ELEV") == std::string::npos) ++head;
    const int M = static_cast<int>(k.elev.size());
    ASSERT_LT(head + static_cast<size_t>(M - 1), lines.size());
    // The least stresses over the stages, the first stage kept on a tie.
    FaceStresses least{0.0, 0.0, 1.0e30, 1.0e30};
    double upAt = 0.0, upPlaced = 0.0, downAt = 0.0, downPlaced = 0.0;
    for (int j = 1; j <= M - 1; ++j) {
      const double top = D(k.elev[static_cast<size_t>(M - j)]), z = D(k.elev[static_cast<size_t>(M - j - 1)]);
      const FaceStresses s = plainSection(top, z, k.t);
      std::istringstream row(lines[head + static_cast<size_t>(j)]);
      double v[12] = {};
      for (double& x : v) row >> x;
      ASSERT_FALSE(row.fail()) << lines[head + static_cast<size_t>(j)];
      // C ELEV, D ELEV, DSDF, DSUF, W ELEV, D WEIGHT, D MOMENT, U ELEV,
      // USUF, USDF, U WEIGHT, U MOMENT; the stresses in whole psi.
      const double expected[] = {
          top,      z, std::round(s.down / 144.0), std::round(s.up / 144.0),   0.0,      s.weight,
          s.moment, z, std::round(s.up / 144.0),   std::round(s.down / 144.0), s.weight, s.moment};
      // (The moments are nought on the prism: there to a part in 10^5 of
      // the weight.)
      for (int f = 0; f < 12; ++f) {
        const double scale = std::fabs(expected[f]) + (f == 6 || f == 11 ? s.weight : 0.0);
        EXPECT_NEAR(v[f], expected[f], 1e-5 * scale) << "stage " << j << ", field " << f + 1;
      }
      if (s.down < least.down) least.down = s.down, downAt = z, downPlaced = top;
      if (s.up < least.up) least.up = s.up, upAt = z, upPlaced = top;
    }
    EXPECT_LT(rel(dmins, least.down / 144.0), 1e-5);
    EXPECT_EQ(D(dels), downAt);
    EXPECT_EQ(D(delc), downPlaced);
    EXPECT_LT(rel(umins, least.up / 144.0), 1e-5);
    EXPECT_EQ(D(uels), upAt);
    EXPECT_EQ(D(uelc), upPlaced);
  }
}

// Concrete so heavy (a unit weight no card can give any more) that its
// weight and moment sums leave the range of a real: the cantilever is
// refused by name before the loads are listed or kept.
TEST_F(InitialLoads, ConcreteWhoseWeightOverflowsAbandonsTheCantilever) {
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 6);
  problemWords(w, 1100.0f);
  w.cst.UWCO3 = 1.0e38f;  // the unit weight over three, as the link keeps it
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.reason, 33);
  EXPECT_TRUE(
      listed(" CANTILEVER 20 AT ELEVATION  1080.00: THE WEIGHT, WATER AND INERTIA FORCES ARE NOT FINITE NUMBERS."));
}

TEST_F(InitialLoads, DeadLoadMinimaKeepTheirTiesAndASingleElevationHasNone) {
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 4);
  problemWords(w, 1060.0f);
  ASSERT_TRUE(readCantilever(w, c));
  // No weight at all: every stress is 0, every comparison a tie.
  w.tabs.DELTAW = Elevations{};
  w.tabs.DELTAM = Elevations{};
  float dmins = 0.0f, dels = -1.0f, delc = -1.0f, umins = 0.0f, uels = -1.0f, uelc = -1.0f;
  DC0305(w, dmins, dels, delc, umins, uels, uelc);
  EXPECT_EQ(dmins, 0.0f);
  EXPECT_EQ(dels, 1000.0f);  // downstream ties keep the lowest elevation
  EXPECT_EQ(uels, 1040.0f);  // upstream ties the highest, below the placement
  EXPECT_EQ(delc, 1060.0f);  // between stages the first wins
  EXPECT_EQ(uelc, 1060.0f);

  start();
  Synthetic one;
  one.elev = {1000.0f};
  problemWords(w, 1000.0f);
  TOFCON = 1010.0f;
  GRTEL = 1010.0f;
  ASSERT_TRUE(readCantilever(w, one));
  dels = 7.0f;
  DC0305(w, dmins, dels, delc, umins, uels, uelc);
  EXPECT_EQ(dmins, 1000000.0f);
  EXPECT_EQ(umins, 1000000.0f);
  EXPECT_EQ(dels, 7.0f);
}

TEST_F(InitialLoads, TailWaterIceAndSiltMeetTheirStatics) {
  // Tail water on a vertical downstream face: no weight.
  start();
  Synthetic c = unequal();
  c.rdrx = 0.9f;
  c.twdsp = 10.0f;
  problemWords(w, 1100.0f);
  w.cst.additionalLoads = 1;
  w.prob.ITAIL = 1;
  w.prob.TWELEV = 1050.0f;
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  DC0330(w, w.cant.USP, w.cant.USP, w.cant.ZLG, w.cant.CT);
  for (int i = 1; i <= 5; ++i) {
    const double h = 1050.0 - D(w.cant.ELEV(i));
    EXPECT_LT(rel(w.tabs.V(i), 31.25 * 0.9 * h * h), 1e-6) << i;
    EXPECT_LT(rel(w.tabs.ZM(i), 62.5 * 0.9 * h * h * h / 6.0), 1e-5) << i;
    EXPECT_EQ(w.tabs.TW(w.cant.M - i + 1), 0.0f) << i;
  }
  EXPECT_EQ(w.tabs.V(6), 0.0f);

  // Ice at 1095: a constant shear below it, a moment growing with the
  // height above each elevation.
  start();
  Synthetic iced;
  iced.elev = elevations(1000.0f, 10.0f, 11);
  iced.rerx = 0.9f;
  problemWords(w, 1100.0f);
  w.cst.additionalLoads = 1;
  w.prob.ICE = 1;
  w.cst.iceLoad = 1000.0f;
  w.cst.iceElevation = 1095.0f;
  ASSERT_TRUE(readCantilever(w, iced));
  clearLoads(w);
  DC0331(w);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_FLOAT_EQ(w.tabs.V(i), -900.0f) << i;
    EXPECT_LT(rel(w.tabs.ZM(i), -900.0 * (1095.0 - D(w.cant.ELEV(i)))), 1e-6) << i;
  }
  EXPECT_EQ(w.tabs.V(11), 0.0f);

  // Silt: upstream above and below its bottom, downstream; e = gamma - 62.4.
  struct Case {
    float gu, gd;
    double sign, e, top, bottom, ratio;
  };
  for (const Case& s : {Case{100.0f, 0.0f, -1.0, D(100.0f - 62.4f), 1050.0, 1020.0, D(0.8f)},
                        Case{0.0f, 90.0f, 1.0, D(90.0f - 62.4f), 1040.0, 1000.0, D(0.9f)}}) {
    start();
    Synthetic silted = unequal();
    silted.rerx = 0.8f;
    silted.rdrx = 0.9f;
    problemWords(w, 1100.0f);
    ASSERT_TRUE(readCantilever(w, silted));
    clearLoads(w);
    w.cst.silt(1) = s.gu;
    w.cst.silt(2) = s.gd;
    w.cst.silt(3) = 1050.0f;
    w.cst.silt(4) = 1020.0f;
    w.cst.silt(5) = 1040.0f;
    w.cst.silt(6) = 1000.0f;
    DC0332(w);
    EXPECT_EQ(rcb.status, 0);
    for (int i = 1; i <= w.cant.M; ++i) {
      const double z = D(w.cant.ELEV(i));
      if (z >= s.top) continue;
      const double h = s.top - z;
      // Below the upstream silt bottom the excess pressure is taken off.
      const double hb = s.sign < 0.0 && z < s.bottom ? s.bottom - z : 0.0;
      const double V = s.sign * 0.5 * s.e * s.ratio * (h * h - hb * hb);
      const double Mo = s.sign * s.e * s.ratio * (h * h * h - hb * hb * hb) / 6.0;
      EXPECT_LT(rel(w.tabs.V(i), V), 1e-5) << s.gu << " " << i;
      EXPECT_LT(rel(w.tabs.ZM(i), Mo), 1e-5) << s.gu << " " << i;
    }
  }

  // A silt top above the top of the cantilever is refused.
  start();
  problemWords(w, 1100.0f);
  ASSERT_TRUE(readCantilever(w, unequal()));
  w.cst.silt(1) = 100.0f;
  w.cst.silt(3) = 1110.0f;
  DC0332(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("CANTILEVER 20, UPSTREAM FACE: THE TOP OF SILT ("));
}

namespace {

// A cylinder of radius 500 ft at its axis, 20 ft thick, its faces
// vertical and the axis halfway between them (RE/RAXIS 1.02, RD/RAXIS
// 0.98), 200 ft high in ten lifts of 20 ft.
Synthetic cylinder() {
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 11);
  c.t = [](float) { return 20.0f; };
  c.u = [](float) { return 10.0f; };
  c.rerx = 1.02f;
  c.rdrx = 0.98f;
  c.wsusp = 10.0f;
  c.twdsp = 10.0f;
  return c;
}

double zero(double) { return 0.0; }

// What a load gives at the height z above the base of the cylinder, by
// hand: the pressures at the faces, the shear and moment, the vertical
// load above the elevation.
struct Statics {
  std::function<double(double)> P = zero, PD = zero, V = zero, ZM = zero, TW = zero;
};

// Every table at every elevation against the statics.
void expectStatics(Work& w, const Statics& s, const std::string& name) {
  const int M = w.cant.M;
  auto near = [&](const char* what, int i, float got, double want) {
    EXPECT_LE(std::fabs(D(got) - want), 2e-5 * std::fabs(want) + 1e-3)
        << name << " " << what << " at " << w.cant.ELEV(i);
  };
  for (int i = 1; i <= M; ++i) {
    const double z = D(w.cant.ELEV(i)) - 1000.0;
    const int k = M - i + 1;
    near("P", i, w.tabs.P(k), s.P(z));
    near("PD", i, w.tabs.PD(k), s.PD(z));
    near("V", i, w.tabs.V(i), s.V(z));
    near("ZM", i, w.tabs.ZM(i), s.ZM(z));
    near("TW", i, w.tabs.TW(k), s.TW(z));
  }
}

// Zangar's earthquake pressure of a reservoir h0 deep at the depth y on a
// vertical face, 0.735/2 (b + sqrt b) lambda 62.5 h0 with b = y/h0 (2 - y/h0),
// with its shear 0.726 p y above that depth.
double zangar(double y, double h0, double lambda) {
  const double a = y / h0, b = a * (2.0 - a);
  return 0.3675 * (b + std::sqrt(b)) * lambda * 62.5 * h0;
}

}  // namespace

TEST_F(InitialLoads, TheLoadsOnACylinderOfConstantThicknessMeetTheHandStatics) {
  const double re = D(1.02f), rd = D(0.98f);
  // Above the surface s a load is zero; below it the depth is s - z.
  auto depth = [](double s) { return [s](double z) { return z < s ? s - z : 0.0; }; };
  const auto reservoir = depth(180.0), tail = depth(60.0), ice = depth(190.0), silt = depth(60.0),
             downSilt = depth(40.0);
  struct Load {
    const char* name;
    std::function<void()> words;  // before the cantilever is read
    std::function<void()> apply;
    Statics hand;
  };
  Statics water;
  water.P = [=](double z) { return 62.5 * reservoir(z); };
  water.V = [=](double z) { return -31.25 * re * std::pow(reservoir(z), 2); };
  water.ZM = [=](double z) { return -62.5 * re * std::pow(reservoir(z), 3) / 6.0; };
  Statics weight;  // 150 lb/ft3 over the area of 20 ft2 per foot, centred on the section
  weight.TW = [](double z) { return 150.0 * 20.0 * (200.0 - z); };
  Statics tailWater;
  tailWater.PD = [=](double z) { return 62.5 * tail(z); };
  tailWater.V = [=](double z) { return 31.25 * rd * std::pow(tail(z), 2); };
  tailWater.ZM = [=](double z) { return 62.5 * rd * std::pow(tail(z), 3) / 6.0; };
  Statics iceLoad;  // 5000 lb/ft at 1190
  iceLoad.V = [=](double z) { return z < 190.0 ? -5000.0 * re : 0.0; };
  iceLoad.ZM = [=](double z) { return -5000.0 * re * ice(z); };
  Statics siltLoads;  // 100 and 90 lb/ft2 per foot less the water's 62.4
  const double eu = D(100.0f - 62.4f), ed = D(90.0f - 62.4f);
  siltLoads.P = [=](double z) { return eu * silt(z); };
  siltLoads.PD = [=](double z) { return ed * downSilt(z); };
  siltLoads.V = [=](double z) {
    return -0.5 * eu * re * std::pow(silt(z), 2) + 0.5 * ed * rd * std::pow(downSilt(z), 2);
  };
  siltLoads.ZM = [=](double z) {
    return -eu * re * std::pow(silt(z), 3) / 6.0 + ed * rd * std::pow(downSilt(z), 3) / 6.0;
  };
  Statics quake = water;  // lambda 0.1 on the reservoir 180 ft deep
  quake.P = [=](double z) { return 62.5 * reservoir(z) + (z < 180.0 ? zangar(reservoir(z), 180.0, 0.1) : 0.0); };
  quake.V = [=](double z) {
    const double y = reservoir(z);
    return water.V(z) - (z < 180.0 ? 0.726 * zangar(y, 180.0, 0.1) * y * re : 0.0);
  };
  quake.ZM = [=](double z) {
    const double y = reservoir(z);
    return water.ZM(z) - (z < 180.0 ? 0.412 * 0.726 * zangar(y, 180.0, 0.1) * y * y * re : 0.0);
  };

  const Load loads[] = {
      {"hydrostatic pressure", [] { WSEL = 1180.0f; }, [this] { DC0322(w, 1); }, water},
      {"weight", [] {}, [this] { DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG); }, weight},
      {"tail water",
       [this] {
         w.prob.ITAIL = 1;
         w.prob.TWELEV = 1060.0f;
       },
       [this] { DC0330(w, w.cant.USP, w.cant.USP, w.cant.ZLG, w.cant.CT); }, tailWater},
      {"ice",
       [this] {
         w.prob.ICE = 1;
         w.cst.iceLoad = 5000.0f;
         w.cst.iceElevation = 1190.0f;
       },
       [this] { DC0331(w); }, iceLoad},
      {"silt on both faces",
       [this] {
         const float card[6] = {100.0f, 90.0f, 1060.0f, 1000.0f, 1040.0f, 1000.0f};
         for (int k = 1; k <= 6; ++k) w.cst.silt(k) = card[k - 1];
       },
       [this] { DC0332(w); }, siltLoads},
      {"earthquake pressure",
       [this] {
         WSEL = 1180.0f;
         w.prob.ZLMDA = 0.1f;
         w.cst.HT = 180.0f;
         w.cst.ZLWH = 180.0f * 0.1f * 62.5f;
       },
       [this] { DC0322(w, 1); }, quake},
  };
  for (const Load& l : loads) {
    start();
    problemWords(w, 1200.0f);
    w.cst.additionalLoads = 1;
    l.words();
    ASSERT_TRUE(readCantilever(w, cylinder())) << l.name;
    clearLoads(w);
    l.apply();
    expectStatics(w, l.hand, l.name);
  }
}

TEST_F(InitialLoads, PreviousStageWaterTakesOffItsHydrostaticLoadsAlone) {
  // The reservoir at 1180 over the cylinder, the previous stage's water at
  // 1080: at the base 62.5 x 100 ft less remains, and the shear of the
  // trapezoid between depths 80 and 180; the earthquake load of the
  // present reservoir stays whole.
  for (float lambda : {0.0f, 0.1f}) {
    start();
    problemWords(w, 1200.0f);
    WSEL = 1180.0f;
    w.prob.ZLMDA = lambda;
    w.cst.HT = 180.0f;
    w.cst.ZLWH = 180.0f * lambda * 62.5f;
    w.cst.additionalLoads = 1;
    w.cst.card15 = 1;
    ASSERT_TRUE(readCantilever(w, cylinder()));
    clearLoads(w);
    deckCards({"15        1080.000"});
    DC0322(w, 1);
    DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
    ASSERT_EQ(rcb.status, 0);
    EXPECT_EQ(WSEL, 1180.0f);
    const double re = D(1.02f), pe = zangar(180.0, 180.0, D(lambda));
    EXPECT_LT(rel(w.tabs.P(w.cant.M), 62.5 * 100.0 + pe), 1e-6) << lambda;
    EXPECT_LT(rel(w.tabs.V(1), -31.25 * re * (180.0 * 180.0 - 80.0 * 80.0) - 0.726 * pe * 180.0 * re), 1e-6) << lambda;
    EXPECT_LT(rel(w.tabs.ZM(1), -62.5 * re * (std::pow(180.0, 3) - std::pow(80.0, 3)) / 6.0 -
                                    0.412 * 0.726 * pe * 180.0 * 180.0 * re),
              1e-5)
        << lambda;
    // Between the two surfaces only the present reservoir presses.
    EXPECT_LT(rel(w.tabs.P(w.cant.M - 5), 62.5 * 80.0 + zangar(80.0, 180.0, D(lambda))), 1e-6) << lambda;
    // The faces are vertical: no vertical water to take off.
    EXPECT_EQ(w.tabs.TW(w.cant.M), 0.0f) << lambda;
  }
}

TEST_F(InitialLoads, PreviousStageWaterOnABatteredFaceTakesOffTheWedgeAboveTheFace) {
  // The cylinder's upstream face battered 0.2 to 1 (u = 10 + 0.2 (1200 - z),
  // the thickness 20 ft), the previous surface EP inside the lower and the
  // upper half of the interval 1080-1100. Down to an elevation d ft below
  // EP the water standing on the face is the triangle 0.2 d wide and d
  // deep: it weighs 62.5 x 0.1 d^2 per foot, times RE/RAXIS, and lies
  // 0.2 d / 3 from the face, that is 10 - 0.2 d / 3 upstream of the
  // section's centroid. Taken off TW, and off ZM with the horizontal
  // water's 62.5 d^3 / 6 (RE/RAXIS again).
  for (const char* card : {"15        1085.000", "15        1095.000"}) {
    SCOPED_TRACE(card);
    start();
    problemWords(w, 1200.0f);
    WSEL = 1180.0f;
    w.cst.additionalLoads = 1;
    w.cst.card15 = 1;
    Synthetic c = cylinder();
    c.u = [](float z) { return 10.0f + 0.2f * (1200.0f - z); };
    ASSERT_TRUE(readCantilever(w, c));
    clearLoads(w);
    deckCards({card});
    DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
    ASSERT_EQ(rcb.status, 0);
    const double re = D(1.02f), EP = D(w.cst.EP);
    for (int i = 1; i <= w.cant.M; ++i) {
      const double d = EP - D(w.cant.ELEV(i));
      if (d < 0.0) break;
      const double weight = 62.5 * 0.1 * d * d * re;
      EXPECT_LT(rel(w.tabs.TW(w.cant.M - i + 1), -weight), 1e-5) << w.cant.ELEV(i);
      EXPECT_LT(rel(w.tabs.ZM(i), 62.5 * d * d * d / 6.0 * re - weight * (10.0 - 0.2 * d / 3.0)), 1e-5)
          << w.cant.ELEV(i);
    }
  }
}

namespace {

// Card 7-3: format 7, the card number in columns 2-4, the cantilever in
// columns 8-9, the elevation in 11-20 and the load in 21-31.
std::string temperatureCard(float elevation, float load, int cantilever = 20) {
  char buf[81];
  std::snprintf(buf, sizeof buf, "7  0   %2d %10.4f%11.5f", cantilever, static_cast<double>(elevation),
                static_cast<double>(load));
  return buf;
}

}  // namespace

TEST_F(InitialLoads, ALinearTemperatureLoadBendsTheCantileverAsItsCurvatureSays) {
  // 10 F through 20 ft, C = 5.6e-6, 100 ft high: the curvature C T / t is
  // constant and the top deflection C T L^2 / (2 t) = 0.014 ft exactly.
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  c.t = [](float) { return 20.0f; };
  problemWords(w, 1100.0f);
  rcb.c = 5.6e-6f;
  rcb.itemp5 = 1;
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  // Cards for the top and the base only; the base card ends them.
  deckCards({temperatureCard(1100.0f, 10.0f), temperatureCard(1000.0f, 10.0f)});
  DC0321(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_LT(rel(w.tabs.DR(1), 0.014), 1e-5);

  // The crown table with the base between two of its elevations: the base
  // load on the line between its neighbours, 5.0 at 1000.
  start();
  problemWords(w, 1100.0f);
  rcb.c = 5.6e-6f;
  w.prob.NCTO = 3;
  const float celev[] = {990.0f, 1010.0f, 1100.0f}, tl03[] = {4.0f, 6.0f, 10.0f};
  for (int k = 1; k <= 3; ++k) {
    w.prob.CELEV(k) = celev[k - 1];
    w.prob.TL03(k) = tl03[k - 1];
  }
  ASSERT_TRUE(readCantilever(w, c));
  clearLoads(w);
  IPRTC3(38) = 1;
  DC0321(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("                                             1000.00      5.00     0.0000000"));
  EXPECT_TRUE(listed("                                             1100.00     10.00"));

  // Cards of another cantilever and an elevation off in the last decimal.
  for (const std::string& card : {temperatureCard(1100.0f, 10.0f, 21), temperatureCard(1099.9999f, 1.0f)}) {
    start();
    problemWords(w, 1100.0f);
    rcb.itemp5 = 1;
    ASSERT_TRUE(readCantilever(w, c));
    deckCards({card});
    DC0321(w);
    EXPECT_EQ(rcb.status, 0) << card;
  }
}

TEST_F(InitialLoads, TheInitialLoadRecordKeepsTheLoadPointsAndTheRealElevations) {
  // Elevation 1020 (below the grout) and 1090 (above it) are pseudo
  // elevations; the grout at 1080.
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  c.indic = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
  problemWords(w, 1100.0f);
  GRTEL = 1080.0f;
  ASSERT_TRUE(readCantilever(w, c));
  ASSERT_EQ(w.cant.MREAL, 9);
  ASSERT_EQ(w.cant.loadPoints(), 8);
  clearLoads(w);
  for (int k = 1; k <= w.cant.M; ++k) {
    w.tabs.TW(k) = static_cast<float>(k);
    w.tabs.P(k) = 100.0f + static_cast<float>(k);
  }
  for (int x = 1; x <= 9; ++x) w.tabs.DR(x) = 0.01f * static_cast<float>(x);
  DC0323(w);
  Tape& t = units::tape(4);
  t.rewind();
  ultape::InitialLoads r;
  ASSERT_EQ(ultape::readInitialLoads(t, r, 8, 9), TapeStatus::Ok);
  const float tw[] = {1, 3, 4, 5, 6, 7, 8, 10, 11};
  const int dr[] = {1, 2, 3, 4, 5, 6, 8, 9};  // grout numbering, 1020 left out
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(r.TW(k), tw[k - 1]) << k;
    EXPECT_EQ(r.P(k), 100.0f + tw[k - 1]) << k;
  }
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.DR(k), 0.01f * static_cast<float>(dr[k - 1])) << k;
  t.rewind();
  RecordIn raw;
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  EXPECT_EQ(raw.size(), 4u * (8 + 4 * 9));
}

TEST_F(InitialLoads, TheDispatcherWorksTheLoadsTheProblemAsksFor) {
  struct Case {
    const char* name;
    int32_t additional, tail, ice, silt;
    bool tailApplied, iceApplied, siltApplied;
  };
  const Case cases[] = {
      {"no special loads", 0, 1, 1, 1, false, false, false},
      {"tail water", 1, 1, 0, 0, true, false, false},
      {"tail water of any non-zero digit", 1, -1, 0, 0, true, false, false},
      {"ice", 1, 0, 1, 0, false, true, false},
      {"ice needs a positive digit", 1, 0, -1, 0, false, false, false},
      {"silt", 1, 0, 0, 1, false, false, true},
  };
  for (const Case& k : cases) {
    for (int adjusted : {1, 0}) {
      start();
      Synthetic c;
      c.elev = elevations(1000.0f, 10.0f, 11);
      c.adjusted = adjusted;
      problemWords(w, 1100.0f);
      WSEL = 1090.0f;
      w.cst.additionalLoads = k.additional;
      w.prob.ITAIL = k.tail;
      w.prob.ICE = k.ice;
      w.prob.ISILT = k.silt;
      w.prob.TWELEV = 1050.0f;
      w.cst.iceLoad = 1000.0f;
      w.cst.iceElevation = 1085.0f;
      w.cst.silt(1) = 100.0f;
      w.cst.silt(3) = 1050.0f;
      w.cst.silt(4) = 1000.0f;
      IPRTC3(25) = 1;
      ASSERT_TRUE(readCantilever(w, c));
      units::tape(4).clear();
      DC0334(w, tables().crackSections);
      EXPECT_EQ(rcb.status, 0) << k.name;
      EXPECT_EQ(w.tabs.PD(w.cant.M) != 0.0f, k.tailApplied) << k.name;
      EXPECT_EQ(countLines("DUE TO ICE LOADING ON CANTILEVER") == 1, k.iceApplied) << k.name;
      EXPECT_EQ(w.tabs.P(w.cant.M) > 62.5f * 90.0f, k.siltApplied) << k.name;
      // The weight and the water reach every cantilever; the records only
      // an adjusted one.
      EXPECT_GT(w.tabs.TW(w.cant.M), 0.0f) << k.name;
      EXPECT_EQ(units::tape(4).records(), adjusted ? 1u : 0u) << k.name;
    }
  }
}
