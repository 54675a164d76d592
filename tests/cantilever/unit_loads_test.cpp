// The unit-load work of a cantilever: face slopes, the statics of the
// triangular unit loads, the deflections of a prismatic cantilever against
// the beam formulas under concentrated and triangular unit loads, the
// foundation terms, the records and their division by the effective
// width, the base-thrust factor and the excessive-deflection rework.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cantilever/link3_driver.h"
#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "tapes/cantilever_part.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

// The current cantilever set from a synthetic one, as DC0307 leaves it.
void setCantilever(Cantilever& cant, const Synthetic& s) {
  const gtape::CantileverHeader h = s.header();
  const gtape::CantileverData d = s.data();
  cant.number = h.number;
  cant.M = h.NSEC;
  cant.N = h.NSEC - 1;
  cant.IADJ = h.IADJ;
  for (int p = 1; p <= 2 * h.NSEC - 1; ++p) {
    cant.CT(p) = d.CT(p);
    cant.USP(p) = d.USP(p);
    cant.A(p) = d.AREA(p);
    cant.ZLG(p) = d.ZLG(p);
  }
  cant.MREAL = 0;
  for (int i = 1; i <= h.NSEC; ++i) {
    cant.ELEV(i) = d.ELEVT(i);
    cant.ZI(i) = d.ZI(i);
    cant.RERX(i) = d.RERAX(i);
    cant.RORX(i) = d.RORAX(i);
    cant.DZO2(i) = d.DZO2(i);
    cant.INDIC(i) = d.IPARCH(i);
    if (d.IPARCH(i) == 0) cant.RELEV(++cant.MREAL) = d.ELEVT(i);
  }
  cant.NREAL = cant.MREAL - 1;
}

// Relative difference, and a float taken as a double.
double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }
double D(float v) { return static_cast<double>(v); }

}  // namespace

class UnitLoads : public Link3Test {};

TEST_F(UnitLoads, FaceSlopesAreExactForStraightAndParabolicFaces) {
  // Unequal intervals; the upstream face parabolic, the downstream face
  // (thickness less projection) straight. A slope is the growth of the
  // projection per foot of depth: minus its derivative in elevation.
  auto U = [](float z) { return 5.0f + 0.1f * (z - 1000.0f) + 0.002f * (z - 1000.0f) * (z - 1000.0f); };
  auto D = [](float z) { return 30.0f - 0.2f * (z - 1000.0f); };
  for (const std::vector<float>& elev :
       {std::vector<float>{1000.0f, 1010.0f, 1030.0f, 1035.0f, 1060.0f}, std::vector<float>{1000.0f, 1020.0f}}) {
    start();
    Synthetic s;
    s.elev = elev;
    s.u = U;
    s.t = [&](float z) { return U(z) + D(z); };
    setCantilever(w.cant, s);
    DC0308(w.cant);
    const int M = w.cant.M;
    EXPECT_EQ(w.cant.UTAN(1), 0.0f);
    EXPECT_EQ(w.cant.DTANG(1), 0.0f);
    for (int j = 2; j <= M; ++j) {
      const float z = elev[M - j];
      const float dU = -(0.1f + 0.004f * (z - 1000.0f));
      EXPECT_NEAR(w.cant.UTAN(j), dU, 2e-5) << j;
      EXPECT_NEAR(w.cant.DTANG(j), 0.2f, 2e-5) << j;
    }
  }
  // One elevation: no interval, no slope.
  start();
  Synthetic one;
  one.elev = {1000.0f};
  setCantilever(w.cant, one);
  DC0308(w.cant);
  EXPECT_EQ(w.cant.UTAN(1), 0.0f);
}

TEST_F(UnitLoads, TriangularUnitLoadsMeetTheirStatics) {
  // Unequal intervals, elevation 4 (1045) a pseudo elevation inside the
  // triangles of the loads at 1040 and 1060; RE/RAXIS 0.9 at every
  // elevation.
  start();
  Synthetic s;
  s.elev = {1000.0f, 1015.0f, 1040.0f, 1045.0f, 1060.0f, 1100.0f};
  s.indic = {0, 0, 0, 1, 0, 0};
  s.rerx = 0.9f;
  setCantilever(w.cant, s);
  const int M = w.cant.M;
  // The loads from the top: every real elevation, the first without an
  // upper half.
  const std::vector<int> loaded = {6, 5, 3, 2, 1};
  for (size_t n = 0; n < loaded.size(); ++n) {
    const int k = loaded[n];
    w.loop.J = M - k + 1;
    w.loop.unitLoad = static_cast<int>(n) + 1;
    DC0310(w);
    const double z = w.cant.ELEV(k) - w.cant.ELEV(1);
    const double Hu = n == 0 ? 0.0 : D(w.cant.ELEV(loaded[n - 1]) - w.cant.ELEV(k));
    const double Hl = k == 1 ? 0.0 : D(w.cant.ELEV(k) - w.cant.ELEV(loaded[n + 1]));
    const double shear = -500.0 * (Hu + Hl) * 0.9;
    const double moment = (-500.0 * Hu * (z + Hu / 3.0) - 500.0 * Hl * (z - Hl / 3.0)) * 0.9;
    EXPECT_LT(rel(w.tabs.BASEV(w.loop.unitLoad), shear), 1e-6) << k;
    EXPECT_LT(rel(w.tabs.BASEM(w.loop.unitLoad), moment), 1e-5) << k;
    for (int i = M; i > (n == 0 ? k : loaded[n - 1]); --i) EXPECT_EQ(w.tabs.V(i), 0.0f) << k << " " << i;
  }
  // The pseudo elevation between 1040 and 1060 carries the triangle's
  // shear at its height: for the load at 1060 (lower half to 1040), the
  // shear at 1045 is the load between 1045 and 1060.
  w.loop.J = M - 5 + 1;
  w.loop.unitLoad = 2;
  DC0310(w);
  const double d = 15.0, Hl = 20.0, Hu = 40.0;
  const double atPseudo = (-500.0 * Hu - (1000.0 * d - 500.0 * d * d / Hl)) * 0.9;
  EXPECT_LT(rel(w.tabs.V(4), atPseudo), 1e-6);
}

TEST(UnitLoadsOnValuesOfTheirOwn, TwoCantileversWorkedInTurnGiveWhatEachGivesAlone) {
  // Two cantilevers on work values of their own, the engine not reset,
  // under triangular unit loads: the shears, moments and horizontal forces
  // of their unit loads, worked in turn one load of each, are bit for bit
  // those that each gives worked alone.
  IPRTC3(53) = 0;
  Synthetic a, b;
  a.elev = {1000.0f, 1015.0f, 1040.0f, 1045.0f, 1060.0f, 1100.0f};
  a.indic = {0, 0, 0, 1, 0, 0};
  a.rerx = 0.9f;
  b.number = 22;
  b.elev = elevations(950.0f, 12.5f, 9);
  b.rorx = 0.8f;
  auto value = [](const Synthetic& s) {
    auto w = std::make_unique<Work>();
    setCantilever(w->cant, s);
    return w;
  };
  // The next unit load from the top: its forces by elevation and at the
  // base; empty after the last load.
  auto nextLoad = [](Work& w) {
    std::vector<float> f;
    int J = w.loop.J + 1;
    while (J <= w.cant.M && w.cant.INDIC(w.cant.M - J + 1) != 0) ++J;
    if (J > w.cant.M) return f;
    w.loop.J = J;
    w.loop.unitLoad += 1;
    DC0310(w);
    DC0313(w);
    for (int i = 1; i <= w.cant.M; ++i) f.insert(f.end(), {w.tabs.V(i), w.tabs.ZM(i), w.tabs.H(i)});
    const int u = w.loop.unitLoad;
    f.insert(f.end(), {w.tabs.BASEV(u), w.tabs.BASEM(u), w.tabs.BASEH(u)});
    return f;
  };
  auto alone = [&](const Synthetic& s) {
    std::vector<std::vector<float>> loads;
    const auto w = value(s);
    for (std::vector<float> f = nextLoad(*w); !f.empty(); f = nextLoad(*w)) loads.push_back(f);
    return loads;
  };
  const std::vector<std::vector<float>> aloneA = alone(a), aloneB = alone(b);
  ASSERT_EQ(aloneA.size(), 5u);
  ASSERT_EQ(aloneB.size(), 9u);
  const auto wa = value(a), wb = value(b);
  for (size_t k = 0; k < aloneB.size(); ++k) {
    if (k < aloneA.size()) {
      EXPECT_EQ(nextLoad(*wa), aloneA[k]) << "load " << k + 1;
    }
    EXPECT_EQ(nextLoad(*wb), aloneB[k]) << "load " << k + 1;
  }
  EXPECT_TRUE(nextLoad(*wa).empty());
}

namespace {

// A prismatic crown cantilever: 11 elevations 10 ft apart, T = 10 ft,
// A = 10, I = 83.333, radius ratios 1, E 5.76e8, Poisson's ratio 0.2,
// concentrated unit loading of width 1.0.
Synthetic prismatic(int32_t number = 20) {
  Synthetic c;
  c.number = number;
  c.elev = elevations(1000.0f, 10.0f, 11);
  return c;
}

// Links 3's run on the cantilever with the given foundation constants of
// the first group of its side (or a rigid foundation).
void runPrismatic(Work& w, const Synthetic& c, float c3, float c4, float c5, bool rigid) {
  resetLink3(w);
  GeometryHead head(prismatic());
  head.general.rockModulus = rigid ? 1.0e12f : 2.88e8f;
  head.general.grtel = 1100.0f;
  head.general.wsel = 1100.0f;
  head.constants.CABUTL(3) = c3;
  head.constants.CABUTL(4) = c4;
  head.constants.CABUTL(5) = c5;
  writeGeometryTape(head, {c});
  deckCards({controlCard({{40, 1}, {53, 1}}), "20        " + std::to_string(c.number) + "      1.0000"});
  runCantileverLink(w, test::problem());
  ASSERT_NE(rcb.problem, 9898) << units::listing().lines().back();
}

}  // namespace

TEST_F(UnitLoads, APrismaticCantileverDeflectsAsTheBeamFormulasSay) {
  runPrismatic(w, prismatic(), 0.0f, 0.0f, 0.0f, true);
  // Top load, 1000 lb at L = 100 ft: PL^3/3EI + 1.25 PL/GA less PL h^2/12EI
  // (h = 10 ft), which the trapezoidal scheme gives exactly.
  const double P = 1000.0, L = 100.0, E = 5.76e8, I = 1000.0 / 12.0, A = 10.0, G = E / 2.4, h = 10.0;
  const double top = P * L * L * L / (3.0 * E * I) + 1.25 * P * L / (G * A) - P * L * h * h / (12.0 * E * I);
  EXPECT_LT(rel(w.tabs.TOPDR(1), top), 1e-5);
  EXPECT_LT(rel(w.tabs.TOPDR(1), 6.9792e-3), 1e-4);
  // Tangential HL/(GA) and twist HL/(2GI), each exact; the side sign is -1
  // for every cantilever under concentrated unit loading.
  EXPECT_LT(rel(w.tabs.TOPDTN(1), P * L / (G * A)), 1e-6);
  EXPECT_LT(rel(-w.tabs.TOPDTS(1), 0.5 * P * L / (G * I)), 1e-6);
}

TEST_F(UnitLoads, AFlexibleFoundationAddsTheBaseRotationAndTheCrownsBaseDeflection) {
  const float c3 = 1.0e-9f, c4 = 1.0e-11f, c5 = 1.0e-10f;
  runPrismatic(w, prismatic(), 0.0f, 0.0f, 0.0f, false);
  const double rigid = w.tabs.TOPDR(1);
  runPrismatic(w, prismatic(), c3, c4, c5, false);
  const double P = 1000.0, L = 100.0, Mb = P * L;
  const double theta0 = Mb * D(c4) + P * D(c5), delta0 = Mb * D(c5) + P * D(c3);
  EXPECT_LT(rel(D(w.tabs.TOPDR(1)) - rigid, theta0 * L + delta0), 1e-4);
  // Another cantilever number: the base rotates, the base does not move.
  runPrismatic(w, prismatic(21), 0.0f, 0.0f, 0.0f, false);
  const double rigid21 = w.tabs.TOPDR(1);
  runPrismatic(w, prismatic(21), c3, c4, c5, false);
  EXPECT_LT(rel(D(w.tabs.TOPDR(1)) - rigid21, theta0 * L), 1e-4);
}

TEST_F(UnitLoads, RecordsHoldNByNTablesAndTheWidthDividesTheDeflections) {
  for (int n : {2, 13}) {
    start();
    w.cant.number = 20;
    w.cant.MREAL = n;
    w.cant.NAUGRE = 0;
    w.cant.width = 2.0f;
    IPRTC3(53) = 1;
    for (int k = 1; k <= n * n; ++k) {
      for (Table* t : {&w.tabs.TDR, &w.tabs.TM, &w.tabs.TV, &w.tabs.TDTAN, &w.tabs.TDTST, &w.tabs.TTECC, &w.tabs.TH})
        (*t)(k) = static_cast<float>(k);
    }
    DC0317(w);
    DC0318(w);
    Tape& t = units::tape(4);
    t.rewind();
    RecordIn radial, tangential;
    ASSERT_EQ(t.read(radial), TapeRead::Ok);
    ASSERT_EQ(t.read(tangential), TapeRead::Ok);
    EXPECT_EQ(radial.size(), 4u * 3 * n * n) << n;
    EXPECT_EQ(tangential.size(), 4u * 4 * n * n) << n;
    const int m = n * n;
    std::vector<float> r(3 * m), g(4 * m);
    radial.reals(r.data(), 3 * m);
    tangential.reals(g.data(), 4 * m);
    EXPECT_EQ(r[m - 1], 0.5f * m);      // TDR halved
    EXPECT_EQ(r[2 * m - 1], 1.0f * m);  // TM as computed
    EXPECT_EQ(r[3 * m - 1], 1.0f * m);  // TV as computed
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(g[l * m - 1], 0.5f * m) << l;
  }
}

TEST_F(UnitLoads, BaseThrustsAreScaledOnlyBelowAFactorOf25) {
  for (float tansi : {24.9f, 25.0f}) {
    start();
    w.cant.number = 20;
    w.cant.M = 3;
    w.cant.MREAL = 2;
    w.cant.leftCount = 1;
    w.prob.TANSIL(1) = tansi;
    w.prob.RAXRAL(1) = 1.0f;
    for (int i = 1; i <= 2; ++i) {
      w.tabs.BASEM(i) = 10.0f;
      w.tabs.BASEV(i) = 2.0f;
      w.tabs.BASEH(i) = 4.0f;
    }
    DC0325(w, w.cant.A, w.cant.CT, w.cant.ZI, w.cant.ZI, w.cant.ZLG, w.cant.ZLG);
    DC0326(w);
    EXPECT_EQ(w.tabs.BASEM(2), 10.0f * tansi);
    EXPECT_EQ(w.tabs.BASEV(1), 2.0f * tansi);
    EXPECT_EQ(w.tabs.BASEH(1), tansi < 25.0f ? 4.0f * tansi : 4.0f) << tansi;
    Tape& t = units::tape(4);
    t.rewind();
    ultape::AbutmentRecord a;
    ASSERT_EQ(ultape::readAbutmentRecord(t, a, 2), TapeStatus::Ok);
    EXPECT_EQ(a.F, tansi);
    EXPECT_EQ(a.SI, std::atan(tansi));
    EXPECT_EQ(a.BASEM(1), 10.0f * tansi);
  }
}

TEST_F(UnitLoads, AnExcessiveTopDeflectionStartsOneReworkWithTheDiagnosticsOn) {
  struct Case {
    const char* name;
    float radial, tangential, twist;
    int32_t status;
    std::vector<int> forced;  // digits forced to 1 by the first call
    int messages;
  };
  const Case cases[] = {
      {"radial 3.0 exactly", 3.0f, 0.0f, 0.0f, 1, {}, 0},
      {"radial -5.0", -5.0f, 0.0f, 0.0f, 1, {}, 0},
      {"radial 3.0001", 3.0001f, 0.0f, 0.0f, 2, {8, 27, 16}, 1},
      {"radial not a number", NAN, 0.0f, 0.0f, 2, {8, 27, 16}, 1},
      {"tangential 0.3 exactly, twist 0.0003", 0.0f, 0.3f, 0.0003f, 1, {}, 0},
      {"twist alone", 0.0f, 0.0f, 0.00031f, 2, {13, 16}, 1},
      {"radial and tangential", 4.0f, 0.5f, 0.0f, 2, {8, 27, 16, 13}, 2},
  };
  for (const Case& c : cases) {
    start();
    w.cant.number = 21;
    w.cant.IADJ = 1;
    w.cant.MREAL = 3;
    w.cant.RELEV(1) = 1000.0f;
    w.cant.RELEV(2) = 1050.0f;
    w.cant.RELEV(3) = 1100.0f;
    w.tabs.TOPDR(2) = c.radial;
    w.tabs.TOPDTN(2) = c.tangential;
    w.tabs.TOPDTS(2) = c.twist;
    for (int d : {8, 13, 16, 27}) IPRTC3(d) = 0;
    IPRTC3(27) = 3;  // a digit with a value of its own is given back
    IPRTC3(34) = 1;
    DC0319(w);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    for (int d : c.forced) EXPECT_EQ(IPRTC3(d), 1) << c.name << " digit " << d;
    int messages = 0, tables = 0;
    for (const std::string& l : units::listing().lines()) {
      messages += l.find("WILL BE REWORKED WITH ALL DIAGNOSTICSON/1") != std::string::npos;
      tables += l.find("DEFLECTIONS AT THE TOP OF CANTILEVER NUMBER  21 DUE TO UNIT LOADING") != std::string::npos;
    }
    EXPECT_EQ(messages, c.messages) << c.name;
    if (c.status != 2) continue;
    // The call after the second working: the digits as they were, no table.
    DC0319(w);
    EXPECT_EQ(rcb.status, 1) << c.name;
    EXPECT_EQ(IPRTC3(8), 0) << c.name;
    EXPECT_EQ(IPRTC3(13), 0) << c.name;
    EXPECT_EQ(IPRTC3(16), 0) << c.name;
    EXPECT_EQ(IPRTC3(27), 3) << c.name;
    EXPECT_EQ(tables, 1) << c.name;
    int after = 0;
    for (const std::string& l : units::listing().lines())
      after += l.find("DEFLECTIONS AT THE TOP OF CANTILEVER NUMBER  21") != std::string::npos;
    EXPECT_EQ(after, 1) << c.name;
  }
}

TEST_F(UnitLoads, ASlenderCantileverIsWorkedOnceMoreWithItsTraces) {
  start();
  // 1 ft thick and 100 ft high: the concentrated top load deflects it
  // some 7 ft, its tangential deflection and twist stay small.
  Synthetic slender = prismatic();
  slender.t = [](float) { return 1.0f; };
  GeometryHead head(slender);
  head.general.rockModulus = 1.0e12f;
  writeGeometryTape(head, {slender});
  deckCards({controlCard({{40, 1}, {34, 1}, {53, 1}}), "20        20      1.0000"});
  DC0300(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  int messages = 0, tables = 0, listings = 0;
  for (const std::string& l : units::listing().lines()) {
    messages += l.find("WAS FOUND TO BE EXCESSIVE") != std::string::npos;
    tables += l.find("DEFLECTIONS AT THE TOP OF CANTILEVER NUMBER") != std::string::npos;
    listings += l.find("RADIAL DEFLECTIONS DUE TO UNIT LOADING ON CANTILEVER") != std::string::npos;
  }
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(listings, 0);  // a complete analysis has no per-load radial listing
  for (int d : {8, 13, 16, 27}) EXPECT_EQ(IPRTC3(d), 0) << d;
  EXPECT_TRUE(listed("UNIT FORCES AND DEFLECTIONS ON CANTILEVER NUMBER 20"));
}

TEST_F(UnitLoads, AnAdjustedCantileverWithOneLoadPointWritesEveryRecord) {
  start();
  // The grout on the pseudo elevation 1010: one load point (1000) below
  // it, one real elevation (1020) above.
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 3);
  c.indic = {0, 1, 0};
  GeometryHead head(c);
  head.general.grtel = 1010.0f;
  head.general.wsel = 1020.0f;
  writeGeometryTape(head, {c});
  deckCards({controlCard({{40, 1}})});
  DC0300(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  Tape& t = units::tape(4);
  t.rewind();
  ultape::CantileverControl control;
  ASSERT_EQ(ultape::readCantileverControl(t, control), TapeStatus::Ok);
  ultape::CantileverLead lead;
  ASSERT_EQ(ultape::readCantileverLead(t, lead), TapeStatus::Ok);
  EXPECT_EQ(lead.adjusted, 1);
  EXPECT_EQ(lead.c, 1);
  const size_t sizes[] = {4 * 12 * 2, 4 * 3, 4 * 4, 4 * (1 + 4 * 2), 4 * 17, 4 * 1};
  for (size_t expected : sizes) {
    RecordIn r;
    ASSERT_EQ(t.read(r), TapeRead::Ok);
    EXPECT_EQ(r.size(), expected);
    std::vector<float> v(r.size() / 4);
    r.reals(v.data(), static_cast<int>(v.size()));
    if (expected == 12 || expected == 16) {
      for (float x : v) EXPECT_EQ(x, 0.0f);
    }
  }
  ASSERT_EQ(ultape::readCantileverLead(t, lead), TapeStatus::Ok);
  EXPECT_EQ(lead.number, 99);
  EXPECT_TRUE(t.atEnd());
}

namespace {

// The integral of f over [a, b], f a polynomial of degree 5 or less
// between the break points given: three Gauss points on each stretch take it
// without error.
double exactly(const std::function<double(double)>& f, double a, double b, std::vector<double> breaks) {
  breaks.push_back(a);
  breaks.push_back(b);
  std::sort(breaks.begin(), breaks.end());
  const double x[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double sum = 0.0;
  for (size_t k = 0; k + 1 < breaks.size(); ++k) {
    const double lo = std::max(a, breaks[k]), hi = std::min(b, breaks[k + 1]);
    if (hi <= lo) continue;
    for (int g = 0; g < 3; ++g) sum += 0.5 * (hi - lo) * w[g] * f(0.5 * (hi + lo) + 0.5 * (hi - lo) * x[g]);
  }
  return sum;
}

}  // namespace

TEST_F(UnitLoads, TriangularUnitLoadsDeflectAPrismaticCantileverAsBeamTheorySays) {
  // The crown cantilever 50 ft high and 20 ft thick (A 20 ft2, I 666.67
  // ft4), E 5.76e8 lb/ft2, G = E/2.4. A unit load is the triangle of
  // 1000 lb/ft at its real elevation falling to 0 at the real elevations
  // next to it. By beam theory a point load P at the height s deflects the
  // height z by P min(z,s)^2 (3 max(z,s) - min(z,s)) / 6EI in bending and
  // 1.25 P min(z,s) / GA in shear, tangentially by P min(z,s) / GA, and
  // twists it by P min(z,s) / 2GI; the foundation adds, for the base
  // moment M0 and shear V0 of the load, the rotation M0 ALFA + V0 ALFA 2
  // times z and the slip M0 ALFA 2 + V0 GAMA, the tangential slip
  // -V0 GAMA CIRCLE and the twist V0 DELTA. The link integrates curvature
  // and shear strain by the trapezoidal rule on the elevations h apart;
  // the rule's error on an interval is h^3/12 times the second derivative
  // of what it integrates, so the deflections may miss the integral by
  // h^2 z (V0 + 1000 (Hu + Hl)) / 12EI in bending (the curvature's second
  // derivative is the load over EI, the rotation's the shear over EI) and
  // by h^2 1000 / 12 per half of the triangle times 1.25/GA, 1/GA and
  // 1/2GI: a tolerance that falls as 1/M^2. With 17 elevations every other
  // one is a pseudo elevation: the tables hold 13 load points.
  const double E = 5.76e8, G = E / 2.4, A = 20.0, I = 8000.0 / 12.0, H = 50.0;
  // DELTA, GAMA CIRCLE, GAMA, ALFA and ALFA 2 of the crown's abutment point.
  const float constants[5] = {1.0e-10f, 2.0e-9f, 1.0e-9f, 1.5e-11f, 1.0e-10f};
  const double c1 = D(constants[0]), c2 = D(constants[1]), c3 = D(constants[2]), c4 = D(constants[3]),
               c5 = D(constants[4]);
  struct Case {
    int M;
    bool rigid;
  };
  for (const Case& k : {Case{5, true}, Case{5, false}, Case{17, true}, Case{17, false}}) {
    const std::string of = std::to_string(k.M) + (k.rigid ? " rigid" : " yielding");
    start();
    Synthetic c;
    c.elev = elevations(1000.0f, static_cast<float>(H) / static_cast<float>(k.M - 1), k.M);
    c.t = [](float) { return 20.0f; };
    for (int i = 1; i <= k.M; ++i) c.indic.push_back(k.M == 17 && i % 2 == 0 ? 1 : 0);
    // The crown tables hold the arch elevations, the real ones.
    Synthetic archElevations = c;
    archElevations.elev.clear();
    for (int i = 1; i <= k.M; ++i)
      if (c.indic[i - 1] == 0) archElevations.elev.push_back(c.elev[i - 1]);
    GeometryHead head(archElevations);
    head.general.rockModulus = k.rigid ? 1.0e12f : 2.88e8f;
    for (int j = 1; j <= 5; ++j) head.constants.CABUTL(j) = constants[j - 1];
    writeGeometryTape(head, {c});
    deckCards({controlCard({{40, 1}})});
    DC0300(test::problem());
    ASSERT_NE(rcb.problem, 9898) << of;
    const CantileverPart part = readCantileverPart(units::tape(4));
    ASSERT_EQ(part.fault, "") << of;
    ASSERT_EQ(part.cantilevers.size(), 1u) << of;
    const CantileverRecords& r = part.cantilevers[0];
    const int n = r.lead.c;
    ASSERT_EQ(n, (k.M + 1) / 2 + (k.M == 5 ? 2 : 0)) << of;
    const double h = H / (k.M - 1), f = k.rigid ? 0.0 : 1.0;

    // The real elevations from the top, their heights above the base.
    std::vector<double> real;
    for (int i = k.M; i >= 1; --i)
      if (k.M != 17 || i % 2 == 1) real.push_back(h * (i - 1));
    const int mid = (n + 1) / 2;  // the real elevation at mid-height, from the top
    ASSERT_DOUBLE_EQ(real[mid - 1], 0.5 * H) << of;
    for (int j = 1; j <= n; ++j) {
      const double s = real[j - 1];
      const double Hu = j == 1 ? 0.0 : real[j - 2] - s, Hl = j == n ? 0.0 : s - real[j];
      auto load = [=](double a) { return a >= s ? 1000.0 * (1.0 - (a - s) / Hu) : 1000.0 * (1.0 - (s - a) / Hl); };
      const double lo = s - Hl, hi = s + Hu;
      const double V0 = -exactly(load, lo, hi, {s}), M0 = -exactly([&](double a) { return load(a) * a; }, lo, hi, {s});
      const double halves = (Hu > 0.0) + (Hl > 0.0);
      for (int at : {1, mid}) {
        const double z = real[at - 1];
        const std::vector<double> breaks = {s, z};
        auto lower = [=](double a) { return std::min(z, a); };
        const double bending =
            -exactly([&](double a) { return load(a) * std::pow(lower(a), 2) * (3.0 * std::max(z, a) - lower(a)); }, lo,
                     hi, breaks) /
            (6.0 * E * I);
        const double reach =
            -exactly([&](double a) { return load(a) * lower(a); }, lo, hi, breaks);  // the shear integral
        const double radial = bending + 1.25 * reach / (G * A) + f * ((M0 * c4 + V0 * c5) * z + M0 * c5 + V0 * c3);
        const double tangential = -f * c2 * V0 - reach / (G * A);
        const double twist = f * c1 * V0 + reach / (2.0 * G * I);
        const double bendTol = h * h * z * (std::fabs(V0) + 1000.0 * (Hu + Hl)) / (12.0 * E * I);
        const double shearTol = h * h * 1000.0 / 12.0 * halves;
        const int e = (j - 1) * n + at;
        const std::string where = of + ", load " + std::to_string(j) + " at " + std::to_string(at);
        EXPECT_NEAR(D(r.radial.TDR(e)), radial, bendTol + 1.25 * shearTol / (G * A) + 2e-5 * std::fabs(radial)) << where;
        EXPECT_NEAR(D(r.tangential.TDTAN(e)), tangential, shearTol / (G * A) + 2e-5 * std::fabs(tangential)) << where;
        EXPECT_NEAR(D(r.tangential.TDTST(e)), twist, shearTol / (2.0 * G * I) + 2e-5 * std::fabs(twist)) << where;
      }
    }
  }
}
