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
void problemWords(float top) {
  WSEL = 900.0f;
  GRTEL = top;
  TOFCON = top;
  prob.BASEL = 1000.0f;
  prob.BOFCON = 1000.0f;
  prob.UWC = 150.0f;
  cst.UWCO3 = 50.0f;
}

void clearLoads() {
  for (Elevations* t : {&tabs.P, &tabs.PD, &tabs.ZM, &tabs.V, &tabs.H, &tabs.DR, &tabs.DTAN, &tabs.TW, &tabs.ZMC})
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

TEST(InitialLoads, HorizontalWaterOnAVerticalFaceIsTheTriangleOfPressures) {
  for (float wsel : {1061.0f, 1050.0f}) {
    resetLink3();
    Synthetic c = unequal();
    c.rerx = 0.8f;
    problemWords(1100.0f);
    WSEL = wsel;
    ASSERT_TRUE(readCantilever(c));
    clearLoads();
    DC0322(1);
    for (int i = 1; i <= cant.M; ++i) {
      const double h = D(wsel) - D(cant.ELEV(i));
      if (h < 0.0) {
        EXPECT_EQ(tabs.V(i), 0.0f) << i;
        continue;
      }
      if (h == 0.0) {
        EXPECT_EQ(tabs.V(i), 0.0f);
        EXPECT_EQ(tabs.ZM(i), 0.0f);
        continue;
      }
      EXPECT_LT(rel(tabs.V(i), -31.25 * 0.8 * h * h), 1e-6) << wsel << " " << i;
      EXPECT_LT(rel(tabs.ZM(i), -62.5 * 0.8 * h * h * h / 6.0), 1e-5) << wsel << " " << i;
      EXPECT_LT(rel(tabs.P(cant.M - i + 1), 62.5 * h), 1e-6) << wsel << " " << i;
    }
  }

}

TEST(InitialLoads, WaterOverTheCrestPressesTheCrestAndTheTrapezoidBelowIt) {
  // 30 ft of cantilever, the reservoir 10 ft over its crest or at it; with
  // an earthquake coefficient the pressure adds the reservoir's
  // 0.3675 (b + sqrt b) p0 of the depth, b = a (2 - a), a = depth / h0.
  struct Case {
    float wsel, zlmda;
    bool warned;
  };
  for (const Case& k : {Case{1040.0f, 0.0f, false}, Case{1040.0f, 0.1f, true}, Case{1030.0f, 0.1f, false}}) {
    resetLink3();
    Synthetic c;
    c.elev = {1000.0f, 1010.0f, 1020.0f, 1030.0f};
    problemWords(1030.0f);
    WSEL = k.wsel;
    prob.ZLMDA = k.zlmda;
    const double h0 = D(k.wsel) - 1000.0, p0 = h0 * D(k.zlmda) * 62.5;
    cst.HT = static_cast<float>(h0);
    cst.ZLWH = static_cast<float>(p0);
    ASSERT_TRUE(readCantilever(c));
    clearLoads();
    DC0322(1);
    const std::string of = std::to_string(k.wsel) + " " + std::to_string(k.zlmda);
    auto quake = [&](double depth) {
      const double a = depth / h0, b = a * (2.0 - a);
      return 0.3675 * (b + std::sqrt(b)) * p0;
    };
    const double over = D(k.wsel) - 1030.0;
    for (int top = 1; top <= 4; ++top) {
      const double depth = over + 10.0 * (top - 1);
      if (depth == 0.0) {
        EXPECT_EQ(tabs.P(top), 0.0f) << of;
        continue;
      }
      EXPECT_LT(rel(tabs.P(top), 62.5 * depth + quake(depth)), 1e-5) << of << " " << top;
    }
    // The hydrostatic base shear and moment: the trapezoid of pressures
    // from the crest down, 62.5 (10 + 40) / 2 x 30 and its moment.
    const double V = -31.25 * ((over + 30.0) * (over + 30.0) - over * over);
    const double Mo = -62.5 * (std::pow(over + 30.0, 3) - std::pow(over, 3)) / 6.0 + 31.25 * over * over * 30.0;
    const double d = over + 30.0, ve = -0.726 * quake(d) * d;
    EXPECT_LT(rel(tabs.V(1), V + ve), 1e-5) << of;
    EXPECT_LT(rel(tabs.ZM(1), Mo + 0.412 * ve * d), 1e-5) << of;
    EXPECT_EQ(listed("AN ERROR IN THE COMPUTATION OF FORCES DUE TO HORIZONTAL WATER HAS OCCURED BECAUSE THE WATER "
                     "SURFACE IS  10.0"),
              k.warned)
        << of;
    EXPECT_EQ(listed("EARTHQUAKE LOADING IS NOT CORRECT"), k.warned) << of;
  }
}

TEST(InitialLoads, TheEarthquakePressureFollowsTheReservoirsDepth) {
  resetLink3();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  problemWords(1100.0f);
  WSEL = 1100.0f;
  prob.ZLMDA = 0.1f;
  cst.HT = 100.0f;
  cst.ZLWH = 100.0f * 0.1f * 62.5f;
  EXPECT_LT(rel(DC0328(1000.0f), 459.375), 1e-6);
  EXPECT_LT(rel(DC0328(1050.0f), 371.18), 1e-5);
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  DC0322(1);
  // The base shear of the earthquake, -0.726 pe h, against the integral of
  // the pressures over the depth, 0.3675 (2/3 + pi/4) p0 h.
  const double quake = D(tabs.V(1)) + 31.25 * 100.0 * 100.0;
  EXPECT_LT(rel(quake, -0.726 * 459.375 * 100.0), 1e-5);
  EXPECT_LT(rel(quake, -0.3675 * (2.0 / 3.0 + std::atan(1.0)) * 625.0 * 100.0), 1e-3);
}

TEST(InitialLoads, AConcreteTaperWeighsAsItsTrapezoidAndStressesItsBaseAsAPlainSection) {
  resetLink3();
  // 30 ft at the base to 10 ft at the top over 100 ft, the upstream face
  // on the reference line; 150 lb/ft3.
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 6);
  c.t = [](float z) { return 30.0f - 0.2f * (z - 1000.0f); };
  problemWords(1100.0f);
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  IPRTC3(23) = 1;
  DC0320(cant.USP, cant.USP, cant.ZLG);
  EXPECT_EQ(rcb.status, 1);
  const int M = cant.M;
  EXPECT_LT(rel(tabs.TW(M), 300000.0), 1e-6);
  // About the base centroid (15 ft downstream): the weight lies upstream of
  // it by e = 4.1667 ft.
  EXPECT_LT(rel(tabs.ZMC(M), 1.25e6), 1e-5);
  float dmins = 0.0f, dels = 0.0f, delc = 0.0f, umins = 0.0f, uels = 0.0f, uelc = 0.0f;
  DC0305(dmins, dels, delc, umins, uels, uelc);
  // Stage 1 at the base: W/T +- 6 W e / T^2, 127.31 and 11.57 psi.
  EXPECT_TRUE(
      listed("                        1000.00     0.3000000E+06     0.1250000E+07      18333.33       1666.67"));

  // Vertical water on a straight battered face: 1/2 62.5 d du.
  resetLink3();
  Synthetic battered = c;
  battered.t = [](float) { return 20.0f; };
  battered.u = [](float z) { return 0.1f * (1100.0f - z); };
  problemWords(1100.0f);
  WSEL = 1100.0f;
  cst.UWCO3 = 0.0f;
  ASSERT_TRUE(readCantilever(battered));
  clearLoads();
  DC0320(cant.USP, cant.USP, cant.ZLG);
  EXPECT_LT(rel(tabs.TW(M), 0.5 * 62.5 * 100.0 * 10.0), 1e-6);
}

// Concrete so heavy (a unit weight no card can give any more) that its
// weight and moment sums leave the range of a real: the cantilever is
// refused by name before the loads are listed or kept.
TEST(InitialLoads, ConcreteWhoseWeightOverflowsAbandonsTheCantilever) {
  resetLink3();
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 6);
  problemWords(1100.0f);
  cst.UWCO3 = 1.0e38f;  // the unit weight over three, as the link keeps it
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  DC0320(cant.USP, cant.USP, cant.ZLG);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.reason, 33);
  EXPECT_TRUE(
      listed(" CANTILEVER 20 AT ELEVATION  1080.00: THE WEIGHT, WATER AND INERTIA FORCES ARE NOT FINITE NUMBERS."));
}

TEST(InitialLoads, DeadLoadMinimaKeepTheirTiesAndASingleElevationHasNone) {
  resetLink3();
  Synthetic c;
  c.elev = elevations(1000.0f, 20.0f, 4);
  problemWords(1060.0f);
  ASSERT_TRUE(readCantilever(c));
  // No weight at all: every stress is 0, every comparison a tie.
  tabs.DELTAW = Elevations{};
  tabs.DELTAM = Elevations{};
  float dmins = 0.0f, dels = -1.0f, delc = -1.0f, umins = 0.0f, uels = -1.0f, uelc = -1.0f;
  DC0305(dmins, dels, delc, umins, uels, uelc);
  EXPECT_EQ(dmins, 0.0f);
  EXPECT_EQ(dels, 1000.0f);  // downstream ties keep the lowest elevation
  EXPECT_EQ(uels, 1040.0f);  // upstream ties the highest, below the placement
  EXPECT_EQ(delc, 1060.0f);  // between stages the first wins
  EXPECT_EQ(uelc, 1060.0f);

  resetLink3();
  Synthetic one;
  one.elev = {1000.0f};
  problemWords(1000.0f);
  TOFCON = 1010.0f;
  GRTEL = 1010.0f;
  ASSERT_TRUE(readCantilever(one));
  dels = 7.0f;
  DC0305(dmins, dels, delc, umins, uels, uelc);
  EXPECT_EQ(dmins, 1000000.0f);
  EXPECT_EQ(umins, 1000000.0f);
  EXPECT_EQ(dels, 7.0f);
}

TEST(InitialLoads, TailWaterIceAndSiltMeetTheirStatics) {
  // Tail water on a vertical downstream face: no weight.
  resetLink3();
  Synthetic c = unequal();
  c.rdrx = 0.9f;
  c.twdsp = 10.0f;
  problemWords(1100.0f);
  cst.additionalLoads = 1;
  prob.ITAIL = 1;
  prob.TWELEV = 1050.0f;
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  DC0330(cant.USP, cant.USP, cant.ZLG, cant.CT);
  for (int i = 1; i <= 5; ++i) {
    const double h = 1050.0 - D(cant.ELEV(i));
    EXPECT_LT(rel(tabs.V(i), 31.25 * 0.9 * h * h), 1e-6) << i;
    EXPECT_LT(rel(tabs.ZM(i), 62.5 * 0.9 * h * h * h / 6.0), 1e-5) << i;
    EXPECT_EQ(tabs.TW(cant.M - i + 1), 0.0f) << i;
  }
  EXPECT_EQ(tabs.V(6), 0.0f);

  // Ice at 1095: a constant shear below it, a moment growing with the
  // height above each elevation.
  resetLink3();
  Synthetic iced;
  iced.elev = elevations(1000.0f, 10.0f, 11);
  iced.rerx = 0.9f;
  problemWords(1100.0f);
  cst.additionalLoads = 1;
  prob.ICE = 1;
  cst.iceLoad = 1000.0f;
  cst.iceElevation = 1095.0f;
  ASSERT_TRUE(readCantilever(iced));
  clearLoads();
  DC0331();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_FLOAT_EQ(tabs.V(i), -900.0f) << i;
    EXPECT_LT(rel(tabs.ZM(i), -900.0 * (1095.0 - D(cant.ELEV(i)))), 1e-6) << i;
  }
  EXPECT_EQ(tabs.V(11), 0.0f);

  // Silt: upstream above and below its bottom, downstream; e = gamma - 62.4.
  struct Case {
    float gu, gd;
    double sign, e, top, bottom, ratio;
  };
  for (const Case& s : {Case{100.0f, 0.0f, -1.0, D(100.0f - 62.4f), 1050.0, 1020.0, D(0.8f)},
                        Case{0.0f, 90.0f, 1.0, D(90.0f - 62.4f), 1040.0, 1000.0, D(0.9f)}}) {
    resetLink3();
    Synthetic silted = unequal();
    silted.rerx = 0.8f;
    silted.rdrx = 0.9f;
    problemWords(1100.0f);
    ASSERT_TRUE(readCantilever(silted));
    clearLoads();
    cst.silt(1) = s.gu;
    cst.silt(2) = s.gd;
    cst.silt(3) = 1050.0f;
    cst.silt(4) = 1020.0f;
    cst.silt(5) = 1040.0f;
    cst.silt(6) = 1000.0f;
    DC0332();
    EXPECT_EQ(rcb.status, 0);
    for (int i = 1; i <= cant.M; ++i) {
      const double z = D(cant.ELEV(i));
      if (z >= s.top) continue;
      const double h = s.top - z;
      // Below the upstream silt bottom the excess pressure is taken off.
      const double hb = s.sign < 0.0 && z < s.bottom ? s.bottom - z : 0.0;
      const double V = s.sign * 0.5 * s.e * s.ratio * (h * h - hb * hb);
      const double Mo = s.sign * s.e * s.ratio * (h * h * h - hb * hb * hb) / 6.0;
      EXPECT_LT(rel(tabs.V(i), V), 1e-5) << s.gu << " " << i;
      EXPECT_LT(rel(tabs.ZM(i), Mo), 1e-5) << s.gu << " " << i;
    }
  }

  // A silt top above the top of the cantilever is refused.
  resetLink3();
  problemWords(1100.0f);
  ASSERT_TRUE(readCantilever(unequal()));
  cst.silt(1) = 100.0f;
  cst.silt(3) = 1110.0f;
  DC0332();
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
void expectStatics(const Statics& s, const std::string& name) {
  const int M = cant.M;
  auto near = [&](const char* what, int i, float got, double want) {
    EXPECT_LE(std::fabs(D(got) - want), 2e-5 * std::fabs(want) + 1e-3) << name << " " << what << " at " << cant.ELEV(i);
  };
  for (int i = 1; i <= M; ++i) {
    const double z = D(cant.ELEV(i)) - 1000.0;
    const int k = M - i + 1;
    near("P", i, tabs.P(k), s.P(z));
    near("PD", i, tabs.PD(k), s.PD(z));
    near("V", i, tabs.V(i), s.V(z));
    near("ZM", i, tabs.ZM(i), s.ZM(z));
    near("TW", i, tabs.TW(k), s.TW(z));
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

TEST(InitialLoads, TheLoadsOnACylinderOfConstantThicknessMeetTheHandStatics) {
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
      {"hydrostatic pressure", [] { WSEL = 1180.0f; }, [] { DC0322(1); }, water},
      {"weight", [] {}, [] { DC0320(cant.USP, cant.USP, cant.ZLG); }, weight},
      {"tail water",
       [] {
         prob.ITAIL = 1;
         prob.TWELEV = 1060.0f;
       },
       [] { DC0330(cant.USP, cant.USP, cant.ZLG, cant.CT); },
       tailWater},
      {"ice",
       [] {
         prob.ICE = 1;
         cst.iceLoad = 5000.0f;
         cst.iceElevation = 1190.0f;
       },
       [] { DC0331(); },
       iceLoad},
      {"silt on both faces",
       [] {
         const float card[6] = {100.0f, 90.0f, 1060.0f, 1000.0f, 1040.0f, 1000.0f};
         for (int k = 1; k <= 6; ++k) cst.silt(k) = card[k - 1];
       },
       [] { DC0332(); },
       siltLoads},
      {"earthquake pressure",
       [] {
         WSEL = 1180.0f;
         prob.ZLMDA = 0.1f;
         cst.HT = 180.0f;
         cst.ZLWH = 180.0f * 0.1f * 62.5f;
       },
       [] { DC0322(1); },
       quake},
  };
  for (const Load& l : loads) {
    resetLink3();
    problemWords(1200.0f);
    cst.additionalLoads = 1;
    l.words();
    ASSERT_TRUE(readCantilever(cylinder())) << l.name;
    clearLoads();
    l.apply();
    expectStatics(l.hand, l.name);
  }
}

TEST(InitialLoads, PreviousStageWaterTakesOffItsHydrostaticLoadsAlone) {
  // The reservoir at 1180 over the cylinder, the previous stage's water at
  // 1080: at the base 62.5 x 100 ft less remains, and the shear of the
  // trapezoid between depths 80 and 180; the earthquake load of the
  // present reservoir stays whole.
  for (float lambda : {0.0f, 0.1f}) {
    resetLink3();
    problemWords(1200.0f);
    WSEL = 1180.0f;
    prob.ZLMDA = lambda;
    cst.HT = 180.0f;
    cst.ZLWH = 180.0f * lambda * 62.5f;
    cst.additionalLoads = 1;
    cst.card15 = 1;
    ASSERT_TRUE(readCantilever(cylinder()));
    clearLoads();
    deckCards({"15        1080.000"});
    DC0322(1);
    DC0337(cant.USP, cant.USP, cant.ZLG);
    ASSERT_EQ(rcb.status, 0);
    EXPECT_EQ(WSEL, 1180.0f);
    const double re = D(1.02f), pe = zangar(180.0, 180.0, D(lambda));
    EXPECT_LT(rel(tabs.P(cant.M), 62.5 * 100.0 + pe), 1e-6) << lambda;
    EXPECT_LT(rel(tabs.V(1), -31.25 * re * (180.0 * 180.0 - 80.0 * 80.0) - 0.726 * pe * 180.0 * re), 1e-6) << lambda;
    EXPECT_LT(rel(tabs.ZM(1), -62.5 * re * (std::pow(180.0, 3) - std::pow(80.0, 3)) / 6.0 -
                                  0.412 * 0.726 * pe * 180.0 * 180.0 * re),
              1e-5)
        << lambda;
    // Between the two surfaces only the present reservoir presses.
    EXPECT_LT(rel(tabs.P(cant.M - 5), 62.5 * 80.0 + zangar(80.0, 180.0, D(lambda))), 1e-6) << lambda;
    // The faces are vertical: no vertical water to take off.
    EXPECT_EQ(tabs.TW(cant.M), 0.0f) << lambda;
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

TEST(InitialLoads, ALinearTemperatureLoadBendsTheCantileverAsItsCurvatureSays) {
  // 10 F through 20 ft, C = 5.6e-6, 100 ft high: the curvature C T / t is
  // constant and the top deflection C T L^2 / (2 t) = 0.014 ft exactly.
  resetLink3();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  c.t = [](float) { return 20.0f; };
  problemWords(1100.0f);
  rcb.c = 5.6e-6f;
  rcb.itemp5 = 1;
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  // Cards for the top and the base only; the base card ends them.
  deckCards({temperatureCard(1100.0f, 10.0f), temperatureCard(1000.0f, 10.0f)});
  DC0321();
  EXPECT_EQ(rcb.status, 1);
  EXPECT_LT(rel(tabs.DR(1), 0.014), 1e-5);

  // The crown table with the base between two of its elevations: the base
  // load on the line between its neighbours, 5.0 at 1000.
  resetLink3();
  problemWords(1100.0f);
  rcb.c = 5.6e-6f;
  prob.NCTO = 3;
  const float celev[] = {990.0f, 1010.0f, 1100.0f}, tl03[] = {4.0f, 6.0f, 10.0f};
  for (int k = 1; k <= 3; ++k) {
    prob.CELEV(k) = celev[k - 1];
    prob.TL03(k) = tl03[k - 1];
  }
  ASSERT_TRUE(readCantilever(c));
  clearLoads();
  IPRTC3(38) = 1;
  DC0321();
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("                                             1000.00      5.00     0.0000000"));
  EXPECT_TRUE(listed("                                             1100.00     10.00"));

  // Cards of another cantilever and an elevation off in the last decimal.
  for (const std::string& card : {temperatureCard(1100.0f, 10.0f, 21), temperatureCard(1099.9999f, 1.0f)}) {
    resetLink3();
    problemWords(1100.0f);
    rcb.itemp5 = 1;
    ASSERT_TRUE(readCantilever(c));
    deckCards({card});
    DC0321();
    EXPECT_EQ(rcb.status, 0) << card;
  }
}

TEST(InitialLoads, TheInitialLoadRecordKeepsTheLoadPointsAndTheRealElevations) {
  // Elevation 1020 (below the grout) and 1090 (above it) are pseudo
  // elevations; the grout at 1080.
  resetLink3();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  c.indic = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
  problemWords(1100.0f);
  GRTEL = 1080.0f;
  ASSERT_TRUE(readCantilever(c));
  ASSERT_EQ(cant.MREAL, 9);
  ASSERT_EQ(cant.loadPoints(), 8);
  clearLoads();
  for (int k = 1; k <= cant.M; ++k) {
    tabs.TW(k) = static_cast<float>(k);
    tabs.P(k) = 100.0f + static_cast<float>(k);
  }
  for (int x = 1; x <= 9; ++x) tabs.DR(x) = 0.01f * static_cast<float>(x);
  DC0323();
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

TEST(InitialLoads, TheDispatcherWorksTheLoadsTheProblemAsksFor) {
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
      resetLink3();
      Synthetic c;
      c.elev = elevations(1000.0f, 10.0f, 11);
      c.adjusted = adjusted;
      problemWords(1100.0f);
      WSEL = 1090.0f;
      cst.additionalLoads = k.additional;
      prob.ITAIL = k.tail;
      prob.ICE = k.ice;
      prob.ISILT = k.silt;
      prob.TWELEV = 1050.0f;
      cst.iceLoad = 1000.0f;
      cst.iceElevation = 1085.0f;
      cst.silt(1) = 100.0f;
      cst.silt(3) = 1050.0f;
      cst.silt(4) = 1000.0f;
      IPRTC3(25) = 1;
      ASSERT_TRUE(readCantilever(c));
      units::tape(4).clear();
      DC0334();
      EXPECT_EQ(rcb.status, 0) << k.name;
      EXPECT_EQ(tabs.PD(cant.M) != 0.0f, k.tailApplied) << k.name;
      EXPECT_EQ(countLines("DUE TO ICE LOADING ON CANTILEVER") == 1, k.iceApplied) << k.name;
      EXPECT_EQ(tabs.P(cant.M) > 62.5f * 90.0f, k.siltApplied) << k.name;
      // The weight and the water reach every cantilever; the records only
      // an adjusted one.
      EXPECT_GT(tabs.TW(cant.M), 0.0f) << k.name;
      EXPECT_EQ(units::tape(4).records(), adjusted ? 1u : 0u) << k.name;
    }
  }
}
