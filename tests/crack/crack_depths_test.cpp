// The crack step and the cracked-section step at one point of the
// three-arch dam: which cracks start, are held, refined or closed, and the
// depths, counts, totals and records they give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/crack_sections.h"
#include "crack/crack_fixtures.h"
#include "crack/crack_steps.h"
#include "tapes/crack_point_file.h"

namespace korva::link10 {
namespace {

using namespace fixtures;

// The crown's second node (elevation 900, link 3's elevation index 3).
constexpr int32_t kCrownCantilever = 20;
int32_t point(const NodeTables& nodes) { return node(nodes, 13, 2); }

// One face of the point at the crack step: this cycle's depths and
// stresses (slot ICUR), the previous cycle's (slot INXT), the section.
struct StepCase {
  const char* name;
  int32_t cycle = 1;
  float relax = 1.0f;
  int32_t face = 1;
  float d = 0.0f, dOther = 0.0f, dp = 0.0f;  // depths: this face, the other face, this face last cycle
  float s = 0.0f, so = 0.0f, sp = 0.0f;      // stresses: this face, the other face, this face last cycle
  int32_t held = 0;                          // IPNTADJ of this face
  float threshold = 50.0f, tolerance = 5.0f, thickness = 10.0f;
  // Expected: the next-cycle depth, the counts, the totals, a record.
  float depth = 0.0f;
  int32_t newPoints = 0, revised = 0, notRevised = 0;
  float increase = 0.0f, decrease = 0.0f;
  bool record = false;
};

// On the three-arch dam, whose tables it returns.
ProblemTables& setUpPoint(CrackCycle& crack, const StepCase& c) {
  ProblemTables& dam = threeArchDam();
  rdb.cracking.cycle = c.cycle;
  rdb.cracking.relaxation = c.relax;
  rdb.cracking.crackThreshold = c.threshold;
  rdb.cracking.stressTolerance = c.tolerance;
  crack.ICUR = std::abs(c.cycle % 2) + 1;
  crack.INXT = 3 - crack.ICUR;
  crack.ICOFF = 7;
  crack.IPT = 2;
  const int32_t ip = point(dam.nodes), f = c.face, o = 3 - c.face;
  dam.st.ZT(ip) = c.thickness;
  crack.CRKDEP(ip, f, crack.ICUR) = c.d;
  crack.CRKDEP(ip, o, crack.ICUR) = c.dOther;
  crack.CRKDEP(ip, f, crack.INXT) = c.dp;
  crack.CRKDEP(ip, o, crack.INXT) = 7.0f;  // the other face's last depth: never this face's
  crack.CNTSTR(ip, f, crack.ICUR) = c.s;
  crack.CNTSTR(ip, o, crack.ICUR) = c.so;
  crack.CNTSTR(ip, f, crack.INXT) = c.sp;
  dam.cycle.carried.IPNTADJ(ip, f) = c.held;
  return dam;
}

int records() {
  Tape& t = units::tape(21);
  t.rewind();
  int n = 0;
  crackpoints::CrackPoint p;
  while (crackpoints::readCrackPoint(t, p) == TapeStatus::Ok) ++n;
  return n;
}

TEST(CrackDepths, TheCrackStepAtOnePoint) {
  // clang-format off
  const StepCase cases[] = {
      {.name = "a base point in tension: t / (|sd/su| + 1) = 10 / 4",
       .s = -100.0f, .so = 300.0f, .depth = 2.5f, .newPoints = 1, .increase = 2.5f, .record = true},
      {.name = "relaxation 0.8", .relax = 0.8f,
       .s = -100.0f, .so = 300.0f, .depth = 2.0f, .newPoints = 1, .increase = 2.0f, .record = true},
      {.name = "a zero relaxation factor counts as 1", .relax = 0.0f,
       .s = -100.0f, .so = 300.0f, .depth = 2.5f, .newPoints = 1, .increase = 2.5f, .record = true},
      {.name = "exactly the threshold starts a crack",
       .s = -50.0f, .so = 300.0f, .depth = 10.0f / 7.0f, .newPoints = 1, .increase = 10.0f / 7.0f, .record = true},
      {.name = "just short of the threshold does not", .s = -49.99f, .so = 300.0f},
      {.name = "a cracked other face blocks a new crack", .dOther = 1.0f, .s = -500.0f, .so = 300.0f},
      {.name = "an other face at exactly 0 gives the whole thickness",
       .s = -100.0f, .so = 0.0f, .depth = 10.0f, .newPoints = 1, .increase = 10.0f, .record = true},
      {.name = "both faces in tension take |sd/su|, downstream face", .face = 2,
       .s = -100.0f, .so = -50.0f, .threshold = 20.0f,
       .depth = 10.0f / 3.0f, .newPoints = 1, .increase = 10.0f / 3.0f, .record = true},
      {.name = "exactly +TOL holds the crack", .cycle = 2, .d = 2.0f, .dp = 1.0f,
       .s = 5.0f, .so = 100.0f, .depth = 2.0f, .notRevised = 1, .record = true},
      {.name = "exactly -TOL holds the crack", .cycle = 2, .d = 2.0f, .dp = 1.0f,
       .s = -5.0f, .so = 100.0f, .depth = 2.0f, .notRevised = 1, .record = true},
      {.name = "secant: k = 0.05, the step -k s that brings the face stress to 0", .cycle = 2, .d = 2.0f, .dp = 1.5f,
       .s = 4.0f, .so = 100.0f, .sp = -6.0f, .tolerance = 1.0f,
       .depth = 1.8f, .revised = 1, .decrease = 0.2f, .record = true},
      {.name = "secant: k above 0.2 takes -10 per cent", .cycle = 2, .d = 3.0f, .dp = 1.0f,
       .s = 4.0f, .so = 100.0f, .tolerance = 1.0f, .depth = 2.7f, .revised = 1, .decrease = 0.3f, .record = true},
      {.name = "secant: k of exactly 0.2 takes -10 per cent too", .cycle = 2, .d = 2.0f, .dp = 1.0f,
       .s = 5.0f, .so = 100.0f, .tolerance = 1.0f, .depth = 1.8f, .revised = 1, .decrease = 0.2f, .record = true},
      {.name = "secant: k below 0 backs off by (s - sp) / 250 t", .cycle = 2, .d = 2.0f, .dp = 1.0f,
       .s = 4.0f, .so = 100.0f, .sp = 8.0f, .tolerance = 1.0f,
       .depth = 2.16f, .revised = 1, .increase = 0.16f, .record = true},
      {.name = "tolerance rule, s below 0 on a held face: z = (so + tol) / (so - s) t", .cycle = 2, .d = 2.0f,
       .dp = 2.0f, .s = -8.0f, .so = 100.0f, .held = 1,
       .depth = 2.0f + 30.0f / 108.0f, .revised = 1, .increase = 30.0f / 108.0f, .record = true},
      {.name = "a crack that closes counts as revised", .cycle = 2, .d = 0.5f, .dp = 0.5f,
       .s = -8.0f, .so = -50.0f, .held = 1, .revised = 1, .decrease = 0.5f},
      {.name = "a change that is not a number holds the point", .cycle = 2, .d = 2.0f, .dp = 2.0f,
       .s = -8.0f, .so = -8.0f, .held = 1, .depth = 2.0f, .notRevised = 1, .record = true},
  };
  // clang-format on
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    CrackCycle crack;
    ProblemTables& dam = setUpPoint(crack, c);
    const int32_t ip = point(dam.nodes);
    DC1004(crack, dam.nodes, dam.st, dam.crackSections, dam.cycle.carried, ip, c.face, kCrownCantilever);
    EXPECT_NEAR(crack.CRKDEP(ip, c.face, crack.INXT), c.depth, 1e-5f);
    EXPECT_EQ(crack.CRKDEP(ip, 3 - c.face, crack.INXT), 7.0f);
    EXPECT_EQ(crack.NEWPTS, c.newPoints);
    EXPECT_EQ(crack.NREV, c.revised);
    EXPECT_EQ(crack.NNOTRV, c.notRevised);
    EXPECT_NEAR(crack.CRKINC, c.increase, 1e-5f);
    EXPECT_NEAR(crack.CRKDEC, c.decrease, 1e-5f);
    EXPECT_EQ(records(), c.record ? 1 : 0);
    const bool heldNow = c.notRevised == 1 && std::fabs(c.s) <= c.tolerance;
    EXPECT_EQ(dam.cycle.carried.IPNTADJ(ip, c.face), heldNow ? 1 : c.held);
    EXPECT_EQ(dam.cycle.carried.ICNTADJ(kCrownCantilever), heldNow ? 1 : 0);
  }
}

TEST(CrackDepths, TheRecordOfANewPointAndTheLineOfAHeldOne) {
  CrackCycle crack;
  ProblemTables& dam = setUpPoint(crack, {.name = "", .s = -100.0f, .so = 300.0f});
  DC1004(crack, dam.nodes, dam.st, dam.crackSections, dam.cycle.carried, point(dam.nodes), 1, kCrownCantilever);
  Tape& t = units::tape(21);
  t.rewind();
  crackpoints::CrackPoint p;
  ASSERT_EQ(crackpoints::readCrackPoint(t, p), TapeStatus::Ok);
  EXPECT_EQ(p.cantilever, 20);
  EXPECT_EQ(p.elevation, 900.0f);
  EXPECT_EQ(p.upstreamDepth, 2.5f);
  EXPECT_EQ(p.downstreamDepth, 7.0f);
  EXPECT_EQ(p.upstreamStress, -100.0f);
  EXPECT_EQ(p.downstreamStress, 300.0f);
  EXPECT_EQ(p.change, 2.5f);
  EXPECT_EQ(std::string(p.label.c, 8), "NEWPOINT");

  crack = CrackCycle{};
  setUpPoint(crack, {.name = "", .cycle = 2, .d = 2.0f, .dp = 2.0f, .s = -8.0f, .so = -8.0f, .held = 1});
  DC1004(crack, dam.nodes, dam.st, dam.crackSections, dam.cycle.carried, point(dam.nodes), 1, kCrownCantilever);
  EXPECT_GE(find(" THE CRACK DEPTH CHANGE OF CANTILEVER 20 AT ELEVATION  900.00 ON THE UPSTREAM FACE IS NOT A NUMBER: "
                 "THE POINT KEEPS ITS DEPTH."),
            0);
  Tape& held = units::tape(21);  // the engine's units were made anew
  held.rewind();
  ASSERT_EQ(crackpoints::readCrackPoint(held, p), TapeStatus::Ok);
  EXPECT_EQ(p.change, 0.0f);
  EXPECT_EQ(std::string(p.label.c, 8), "        ");
}

// The first-pass estimate on the upstream face (cycle 0): the section a
// no-tension sector, the stress linear in the radius.
struct SectorCase {
  const char* name;
  float DE, DD, DAXIS;
  bool kept;
  float depth;
};

TEST(CrackDepths, FirstPassEstimateOfASectorWithoutTension) {
  // F = (DE - LG) / DD with LG = 10: 1.2 for DE 34, DD 20; 0.9 for DE 28.
  // For F = 1.2 the compressed zone reaches x = DD (y - 1) beyond the
  // downstream face, y = 1 / RDORO; the crack is the rest of the 14 ft.
  const SectorCase cases[] = {
      {"F = 1.2 on the kept uncracked section", 34.0f, 20.0f, 27.0f, true, 0.0f},
      {"F = 1.2 on link 8's section when nothing was kept", 34.0f, 20.0f, 27.0f, false, 0.0f},
      {"F = 0.9 takes the stress-ratio estimate", 28.0f, 20.0f, 21.0f, true, 14.0f / 4.0f},
      {"no radii for this cantilever: the stress-ratio estimate", 0.0f, 0.0f, 0.0f, true, 14.0f / 4.0f},
  };
  for (const SectorCase& c : cases) {
    SCOPED_TRACE(c.name);
    CrackCycle crack;
    ProblemTables& dam = setUpPoint(crack, {.name = "", .cycle = 0, .s = -100.0f, .so = 300.0f, .thickness = 14.0f});
    const int32_t ip = point(dam.nodes);
    dam.crackSections.DE(20, 3) = c.DE;
    dam.crackSections.DD(20, 3) = c.DD;
    dam.crackSections.DAXIS(20, 3) = c.DAXIS;
    if (c.kept) {
      dam.cycle.carried.uncrackedKept = 1;
      dam.cycle.carried.ORIGLG(ip) = 10.0f;
      dam.cycle.carried.ORIGT(ip) = 14.0f;
      dam.st.ZLG(ip) = 3.0f;  // not used
    } else {
      dam.st.ZLG(ip) = 10.0f;
    }
    DC1004(crack, dam.nodes, dam.st, dam.crackSections, dam.cycle.carried, ip, 1, kCrownCantilever);
    const float depth = crack.CRKDEP(ip, 1, crack.INXT);
    for (const std::string& l : listing()) EXPECT_EQ(l.find("NAN"), std::string::npos) << l;
    if (c.depth > 0.0f) {
      EXPECT_FLOAT_EQ(depth, c.depth);
    } else {
      // y from the depth: F = (y^2 + 2y + 3) / (2 (y + 2)) for the sector.
      const float y = (14.0f - depth) / 20.0f + 1.0f;
      EXPECT_NEAR((y * y + 2.0f * y + 3.0f) / (2.0f * (y + 2.0f)), 1.2f, 1e-5f);
      EXPECT_NEAR(1.0f / y, 0.642481f, 1e-6f);
      EXPECT_EQ(line(find("CANT=")), "          CANT=  20  MPT=    3  IP=    7  F=   0.12000000E+01");
      EXPECT_EQ(line(find("DE=")), "          DE=    34.0000  LG=    10.0000  ECC=   0.00000000E+00  DD=    20.0000");
      EXPECT_EQ(line(find("RDORO=")), "          RDORO=     0.6425  DAXIS=    27.0000");
      EXPECT_EQ(line(find("RDORE=")), "          RDORE=     0.5882");
    }
    if (c.DE == 0.0f) {
      EXPECT_EQ(find("CANT="), -1);
    }
    if (c.DE == 28.0f) {
      EXPECT_EQ(line(find("RDORO=")), "          RDORO=     0.0000  DAXIS=    21.0000");
      EXPECT_EQ(find("RDORE="), -1);
    }
  }
}

}  // namespace
}  // namespace korva::link10
