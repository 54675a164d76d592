// The eigen analysis on matrices set up directly: a two-mass chain whose
// modes and participation factors along and across the stream are known in
// closed form for any angle of its node, the node order of the grid
// listing, the mode tape, the failed iteration and the stop above 12
// cycles per second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {
namespace {

// A grid of arches of cantilevers lo..hi, lo+1..hi-1, ..., with node k at
// the elevation of its arch; the settings of a blank heading card.
void setGrid(Work& w, int32_t lo, int32_t hi, int32_t arches) {
  w.topFirst = lo;
  w.topLast = hi;
  w.arches = arches;
  for (int32_t j = lo; j <= hi; ++j) {
    w.NELEV(j) = std::min(j - lo, hi - j) + 2;
    w.TOPSTA(j) = 100.0f * (float)(j - 20);
    for (int32_t a = 1; a <= 13; ++a) w.ELEV(j, a) = 1000.0f - 50.0f * (float)a;
  }
  w.settings = {999, 1e-6f, 1000, 0, 1.0f};
}

// The two-mass chain: F = [[1, 1], [1, 2]] / k, masses m and m.
void chain(Work& w, float k, float m) {
  w.NEQUS = 1;
  setGrid(w, 20, 20, 1);
  w.F(1, 1) = 1.0f / k;
  w.F(1, 2) = 1.0f / k;
  w.F(2, 1) = 1.0f / k;
  w.F(2, 2) = 2.0f / k;
  w.ZM(1) = m;
  w.ZM(2) = m;
  w.ANOD(1) = 1.0f;
  w.ANOD(2) = 1.0f;
}

class EigenAnalysis : public test::Link14Test {};

struct ModePair {
  modetape::ModeLoads loads;
  std::vector<float> ldin, def, energy;
};

std::vector<ModePair> modeTape(int32_t ne) {
  Tape& t = units::tape(modetape::kUnit);
  t.rewind();
  std::vector<ModePair> out;
  for (;;) {
    ModePair p;
    p.ldin.resize(ne);
    p.def.resize(ne);
    p.energy.resize(ne);
    if (modetape::readModeLoads(t, p.loads, p.ldin.data(), p.def.data(), ne) != TapeStatus::Ok) break;
    EXPECT_EQ(modetape::readEnergies(t, p.energy.data(), ne), TapeStatus::Ok);
    out.push_back(p);
  }
  return out;
}

// The chain as one node whose radial line makes the angle a with the
// stream: a unit ground acceleration along the stream moves the node by
// cos a radially and sin a tangentially (toward the right abutment), one
// across the stream by -sin a and cos a.
TEST_F(EigenAnalysis, TwoMassChainFrequenciesAndParticipationFactorsAlongAndAcrossTheStream) {
  test::Folder folder;
  const double golden = (1.0 + std::sqrt(5.0)) / 2.0;
  // Mode 1: shape (1/golden, 1), generalised mass r^2 + t^2 (masses 1).
  const double r1 = 1.0 / golden, t1 = 1.0, m1 = r1 * r1 + t1 * t1;
  for (double degrees : {0.0, 90.0, 30.0, -30.0}) {
    SCOPED_TRACE(degrees);
    Work& w = start();
    chain(w, 1.0f, 1.0f);
    w.PHA(1) = (float)degrees;
    DC1434(w);
    ASSERT_EQ(rcb.status, 0);
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, "FREQUENCY (CPS)=   0.09836"), 1) << l;
    EXPECT_EQ(test::countOf(l, "FREQUENCY (CPS)=   0.25752"), 1);
    EXPECT_EQ(test::countOf(l, "THE NUMBER OF MODES TO BE COMPUTED=999"), 1);

    // Two modes (NMODES taken as NE), two passes each: four pairs.
    const std::vector<ModePair> tape = modeTape(2);
    ASSERT_EQ(tape.size(), 4u);
    const double a = degrees * 3.14159265358979 / 180.0;
    const double stream = r1 * std::cos(a) + t1 * std::sin(a), across = t1 * std::cos(a) - r1 * std::sin(a);
    const double pf = stream / m1, pf2 = across / m1;
    EXPECT_NEAR(tape[0].loads.PF, pf, 1e-5);
    EXPECT_NEAR(tape[1].loads.PF, pf, 1e-5);  // the first factor in both passes
    const size_t cstr = l.find("PART FACT CSTR=");
    ASSERT_NE(cstr, std::string::npos);
    EXPECT_NEAR(std::stod(l.substr(cstr + 15, 16)), pf2, 1e-5);
    EXPECT_EQ(tape[0].loads.KMODE, 1);
    for (int pass = 0; pass < 2; ++pass) {
      const double pp = pass == 0 ? pf : pf2;
      const ModePair& p = tape[(size_t)pass];
      // The shape along and across the stream.
      EXPECT_NEAR(p.def[0], stream, 1e-5);
      EXPECT_NEAR(p.def[1], across, 1e-5);
      // The inertia forces of the pass, radial and tangential.
      EXPECT_NEAR(p.ldin[0], r1 * pp, 1e-5);
      EXPECT_NEAR(p.ldin[1], t1 * pp, 1e-5);
      // Energies m/2 (phi pp / omega)^2 of each component.
      const double omega = 2.0 * 3.14159265 * (double)p.loads.CPS;
      EXPECT_NEAR(p.energy[0], 0.5 * std::pow(r1 * pp / omega, 2), 1e-4);
      EXPECT_NEAR(p.energy[1], 0.5 * std::pow(t1 * pp / omega, 2), 1e-4);
    }
    // The two directions together keep the mode's whole effective mass,
    // whatever the angle: (r^2 + t^2)^2 / m1 over the two factors.
    EXPECT_NEAR((pf * pf + pf2 * pf2) * m1, 1.0, 1e-12);
    EXPECT_NEAR(tape[2].loads.CPS, golden / (2.0 * 3.14159265), 1e-5);
    // The masses are left as they were for the next mode.
    EXPECT_EQ(w.ZM(1), 1.0f);
    EXPECT_EQ(w.ZM(2), 1.0f);
    EXPECT_EQ(test::countOf(l, "DYNAMIC ANALYSIS DETAILS"), 1);
    EXPECT_EQ(test::countOf(l, "RADIAL MODE SHAPE DATA FOR MODE  2"), 1);
    // The table of modes: the first mode's effective mass along the stream,
    // stream^2 / m1, in per cent of the unit mass a motion along the stream
    // carries (cos^2 a of the radial mass, sin^2 a of the tangential one);
    // the second mode carries the rest.
    const std::vector<std::string> lines = korva::test::splitLines(l);
    size_t row = 0;
    while (row < lines.size() && lines[row].find("DYNAMIC ANALYSIS DETAILS") == std::string::npos) ++row;
    ASSERT_LT(row + 5, lines.size());
    row += 4;
    EXPECT_NEAR(std::stod(lines[row].substr(40, 10)), 100.0 * stream * stream / m1, 0.006) << lines[row];
    EXPECT_NEAR(std::stod(lines[row].substr(50, 10)), 100.0 * stream * stream / m1, 0.006) << lines[row];
    EXPECT_NEAR(std::stod(lines[row + 1].substr(50, 10)), 100.0, 0.006) << lines[row + 1];
  }
}

TEST_F(EigenAnalysis, NodeOrderOfAGridAndThreeModesOnTheModeTape) {
  test::Folder folder;
  Work& w = start();
  w.NEQUS = 9;
  setGrid(w, 18, 22, 3);
  w.settings.NMODES = 3;
  // Diagonal flexibility: node k's radial component has the k-th largest
  // f m, so mode k is node k alone.
  for (int k = 1; k <= 18; ++k) {
    w.F(k, k) = k <= 9 ? 1.0f / (float)k : 0.001f;
    w.ZM(k) = 2.0f;
    w.ANOD(k) = 1.0f;
  }
  DC1434(w);
  const std::string l = test::listingText();
  EXPECT_EQ(modeTape(18).size(), 6u);  // three modes, twelve records
  EXPECT_EQ(units::tape(modetape::kUnit).records(), 12u);
  const int32_t cantilever[3] = {22, 21, 20};  // link 5's nodes 1, 2, 3: arch 1 from its highest cantilever
  for (int k = 1; k <= 3; ++k) {
    // Mode k: 1 / (2 pi sqrt(f m)) with f m = 2 / k.
    const double freq = std::sqrt(k / 2.0) / (2.0 * 3.14159265);
    size_t f = 0;
    for (int skip = 0; skip < k; ++skip) f = l.find("FREQUENCY (CPS)=", f + 1);
    ASSERT_NE(f, std::string::npos);
    EXPECT_NEAR(std::stod(l.substr(f + 16, 10)), freq, 2e-5) << k;
    // The shape's 1.000 in the top arch's row under its cantilever's column:
    // margin 37, the elevation in 8 columns, 2 blanks, then 8 a cantilever.
    const std::string head = "RADIAL MODE SHAPE DATA FOR MODE" + fmt::I(k, 3);
    size_t at = l.find(head);
    ASSERT_NE(at, std::string::npos);
    at = l.find(std::string(37, ' ') + "   950.0", at);
    ASSERT_NE(at, std::string::npos);
    const std::string row = l.substr(at, l.find('\n', at) - at);
    EXPECT_EQ(row.substr(37 + 8 + 2 + 8 * (cantilever[k - 1] - 18), 8), "   1.000") << row;
  }
}

TEST_F(EigenAnalysis, AFailedIterationEndsTheModesAndNoModeAtAllFailsTheStep) {
  test::Folder folder;
  for (bool none : {false, true}) {
    Work& w = start();
    chain(w, 1.0f, 1.0f);
    w.F(1, 2) = 0.0f;
    w.F(2, 1) = 0.0f;
    w.F(2, 2) = 0.0f;  // one mode only: the deflated matrix is zero
    if (none) w.F(1, 1) = 0.0f;
    DC1434(w);
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, "THE EIGEN VECTOR ROUTINE HAS ABORTED PREMATURELY, CHECK YOUR INPUT AND RESULTS"), 1);
    EXPECT_EQ(rcb.status, none ? 1 : 0);
    EXPECT_EQ(modeTape(2).size(), none ? 0u : 2u);
    EXPECT_EQ(test::countOf(l, "DYNAMIC ANALYSIS DETAILS"), none ? 0 : 1);
    EXPECT_EQ(test::countOf(l, "NAN"), 0);
  }
}

TEST_F(EigenAnalysis, AboveTwelveCyclesTheModesStopAfterTheFirstPassWhenAskedTo) {
  test::Folder folder;
  for (int mio25 : {0, 1}) {
    Work& w = start();
    chain(w, 1.0e5f, 1.0f);  // 31 and 81 cycles per second
    rcb.mio(25) = mio25;
    DC1434(w);
    const std::string l = test::listingText();
    EXPECT_EQ(modeTape(2).size(), mio25 ? 1u : 4u);
    EXPECT_EQ(test::countOf(l, "EXCEEDS 12CPSAND FOR THIS REASON ADDITIONAL MODES WILL NOT BE COMPUTED."), mio25);
    EXPECT_EQ(test::countOf(l, "MODE SHAPE MATRIX"), mio25 ? 1 : 4);
    EXPECT_EQ(test::countOf(l, "           1    31.11"), 1) << l;  // the table's row of mode 1
  }
}

}  // namespace
}  // namespace korva::link14
