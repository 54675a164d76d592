// Foundation pads of the three-centred geometry on P, the single-circle
// dam A2 with pads (tests/decks/three_centred_pads.dat): every arc of an
// elevation is concentric, so a plain section is a closed form at any
// elevation (upstream projection 10, thickness 50 - 0.1 (z - 1000)) and
// the stations are 1000 +- 400 phi. The pad cards and their messages, the
// section with a pad, the congruity of the pad lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/link1_driver.h"
#include "geometry/pad_sections.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"
#include "tapes/geometry_tape.h"
#include "tapes/pad_tape.h"
#include "test_support.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

constexpr double kTol = 1e-4;

std::vector<std::string> deckP() { return problemCards("three_centred_pads"); }

// ---------------------------------------------------------------- cards

class PadCards : public fixtures::ThreeCentredTest {};

TEST_F(PadCards, DescriptionAndMessages) {
  struct Case {
    const char* name;
    std::string lead;  // the card changed (lead, n-th); empty: none
    int n;
    int first;  // columns replaced
    std::string text;
    std::string expected;  // a listing line (whole), or empty when read
  };
  const Case cases[] = {
      {"as punched", "", 0, 0, "", ""},
      {"A, a format 11 card for card 10", "10", 1, 1, "11",
       "                              "
       " THE WRONG FORMAT CARD WAS READ (*) WHENFORMAT 10 WAS "
       "EXPECTED IN SR1-58"},
      {"B", "11", 2, 1, "13",
       "                          THE WRONG FORMAT CARD WAS READ (*) WHEN FORMAT 11 WAS "
       "EXPECTED IN SR1-58 FOR FACE 1"},
      {"C", "11", 2, 10, "3",
       "          THE CARDS IN THE FORMAT 11 DECK SEEM TO BE OUT OF ORDER ON CARD NUMBER-   "
       "3WAS OBTAINED   2 WAS EXPECTED FOR FACE 1"},
      {"D, the downstream card of face 1", "11", 3, 15, "1",
       "                                 THE WRONG FACE CARD (1) WAS OBTAINED WHEN FACE (2) WAS EXPECTED"},
      {"E", "12", 2, 1, " 7",
       "                              "
       " THE WRONG FORMAT CARD WAS READ (7) WHENFORMAT 12 WAS EXPECTED IN SR1-58"},
      {"F", "12", 2, 5, " 1100.010",
       "  THE FORMAT 12 CARD APPEAR TO BE OUT OF SEQUENCE OR A CARD IS MISSING - "
       "ELEVATION  1100.01 WAS OBTAINED WHEN ELEVATION  1100.00"},
      {"an elevation punched with its point", "12", 2, 5, "  1100.  ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cards = deckP();
    if (!c.lead.empty()) setColumns(cards.at((size_t)cardIndex(cards, c.lead, c.n)), c.first, c.text);
    const int status = runStages(cards, 1);
    if (c.expected.empty()) {
      ASSERT_EQ(status, 0);
      continue;
    }
    EXPECT_EQ(status, 1);
    const int at = find(c.expected);
    ASSERT_NE(at, -1);
    EXPECT_EQ(lineAt(at - 3), "1");  // a new page, two empty lines
    EXPECT_EQ(lineAt(at - 1), "");
    if (std::string(c.name) == "F") {
      EXPECT_EQ(lineAt(at + 1), "WAS EXPECTED");
    }
    EXPECT_TRUE(listed("          SR1-58 FAILED WHEN CALLED BY SR1-51 TO READ THEPAD DESCRIPTION"));
  }

  // P as punched: the offsets of the segments' lower ends, the switch.
  ASSERT_EQ(runStages(deckP(), 1), 0);
  EXPECT_FLOAT_EQ(w.pads.PADDES(1, 1, 1), 4.0f);
  EXPECT_FLOAT_EQ(w.pads.PADDES(2, 1, 1), 7.0f);
  EXPECT_FLOAT_EQ(w.pads.PADDES(1, 1, 2), 2.0f + 200.0f * 0.1f);
  EXPECT_FLOAT_EQ(w.pads.TOPEL(2, 2, 1), 1108.0f);  // IPADSW 1: as punched
  EXPECT_FLOAT_EQ(w.pads.TOPEL(1, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(w.pads.TOPEL(1, 2, 1), 1130.0f);
  EXPECT_TRUE(
      listed("                                    1200.00        60.00        60.00        80.00       110.00"));

  // IPADSW 0: the downstream tops become the upstream ones of the side.
  auto cards = deckP();
  setColumns(cards.at((size_t)cardIndex(cards, "10")), 10, "0");
  setColumns(cards.at((size_t)cardIndex(cards, "12", 3)), 44, "1230.001225.001240.001235.00");
  ASSERT_EQ(runStages(cards, 1), 0);
  EXPECT_TRUE(
      listed("                                    1200.00      1230.00      1230.00      1240.00      1240.00"));

  // No upstream segment and two downstream ones: the first 11 card must
  // carry face 2.
  cards = deckP();
  setColumns(cards.at((size_t)cardIndex(cards, "10")), 14, " 0    2");
  cards.erase(cards.begin() + cardIndex(cards, "11", 2));  // P's first upstream card stays, as face 1
  EXPECT_EQ(runStages(cards, 1), 1);
  EXPECT_TRUE(
      listed("                                 THE WRONG FACE CARD (1) WAS OBTAINED WHEN FACE (2) WAS EXPECTED"));

  // A tenth segment cannot be numbered in one column.
  cards = deckP();
  setColumns(cards.at((size_t)cardIndex(cards, "10")), 14, "10");
  const int up = cardIndex(cards, "11");
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) {
    std::string c = cards[(size_t)up];
    setColumns(c, 10, std::to_string(i % 10));
    setColumns(c, 26, fmt::F(2.0 * i, 7, 2));
    ten.push_back(c);
  }
  cards.erase(cards.begin() + up, cards.begin() + up + 2);
  cards.insert(cards.begin() + up, ten.begin(), ten.end());
  EXPECT_EQ(runStages(cards, 1), 1);
  EXPECT_TRUE(listedPart("OUT OF ORDER ON CARD NUMBER-   0WAS OBTAINED  10 WAS EXPECTED FOR FACE 1"));
}

// ---------------------------------------------------------------- sections

class PadDam : public fixtures::ThreeCentredTest {
 protected:
  void SetUp() override { ASSERT_EQ(runStages(deckP()), 0); }
  static double plainThickness(double z) { return 50.0 - 0.1 * (z - 1000.0); }
};

TEST_F(PadDam, SectionWithThePadOfCantilever22) {
  // Cantilever 22 is based at 1200 on the left, its upstream pad top at
  // 1210: offsets 3, then 0.5 per foot to 2 ft deep, then 1.0 to 5 ft,
  // then vertical down to the base (HVUS 5). No downstream pad.
  ASSERT_FLOAT_EQ(w.threeCentred.CBELEV(22), 1200.0f);
  struct Case {
    float elev, HVUS, deepest;
    int nseg;
    double XUS;  // -1: the plain section; -2: message B
  };
  const Case cases[] = {
      {1208.0f, 5.0f, 5.0f, 2, 4.0},  {1207.0f, 5.0f, 5.0f, 2, 5.0},  {1202.0f, 5.0f, 5.0f, 2, 7.0},
      {1210.0f, 5.0f, 5.0f, 2, 3.0},  {1211.0f, 5.0f, 5.0f, 2, -1.0}, {1201.0f, 12.0f, 5.0f, 2, 3.0},
      {1209.5f, 12.0f, 5.0f, 2, 3.0}, {1202.0f, 5.0f, 4.0f, 2, -2.0}, {1208.0f, 5.0f, 5.0f, 0, -2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elev);
    w.pads.HVUS = c.HVUS;
    w.pads.PADDES(2, 2, 1) = c.deepest;
    w.pads.NSEGUS = c.nseg;
    rcb.mio(30) = 1;
    KI = 7;
    float phi = 0, T = 0, U = 0, beta = 0;
    DI0163(w, 22, c.elev, phi, T, U, beta);
    EXPECT_EQ(KI, 7);
    if (c.XUS == -2.0) {
      EXPECT_EQ(rcb.status, 1);
      EXPECT_TRUE(listedPart("THE GIVEN DEPTH     5.00FOR CANTILEVER 22") || listedPart("THE GIVEN DEPTH     2.00FOR"));
      EXPECT_TRUE(listed("      AT ELEVATION" + fmt::F(c.elev, 8, 2) + " ON THE UPSTREAM FACE"));
      continue;
    }
    ASSERT_EQ(rcb.status, 0);
    EXPECT_EQ(w.lines.ELEV, c.elev);
    const double x = c.XUS < 0 ? 0.0 : c.XUS;
    EXPECT_NEAR(U, 10.0 + x, kTol);
    // The downstream face is the plain one at the elevation.
    EXPECT_NEAR(T - U, plainThickness(c.elev) - 10.0, 2.5e-4);
    EXPECT_NEAR(phi, 30.0, kTol);
  }
  // Without the option no base is looked for: a cantilever whose base is
  // no arch elevation gets its plain section.
  rcb.mio(30) = 0;
  w.threeCentred.CBELEV(22) = 1234.0f;
  float phi = 0, T = 0, U = 0, beta = 0;
  DI0163(w, 22, 1205.0f, phi, T, U, beta);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_NEAR(U, 10.0, kTol);
  rcb.mio(30) = 1;
  DI0163(w, 22, 1205.0f, phi, T, U, beta);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(
      listed("     THE BASE ELEVATION OF CANTILEVER 22 COULD NOT BE FOUND IN THE ELEVATION TABLE. THIS PROBLEM "
             "OCCURRED IN SR. 1-63."));
}

TEST_F(PadDam, DownstreamPadsAndTheCrownsSide) {
  // The crown takes the left side's tops: a downstream pad to 1130 whose
  // face leans 0.1 per foot from 2 ft out; cantilever 19 (right, based at
  // 1100) the right side's: a downstream pad to 1150.
  struct Case {
    int L;
    float elev;
    double XDS;
  };
  const Case cases[] = {{20, 1100.0f, 2.0 + 30 * 0.1},
                        {20, 1130.0f, 2.0},
                        {20, 1131.0f, 0.0},
                        {19, 1120.0f, 2.0 + 3.0},
                        {21, 1104.0f, 2.0 + 0.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L);
    float phi = 0, T = 0, U = 0, beta = 0;
    DI0163(w, c.L, c.elev, phi, T, U, beta);
    ASSERT_EQ(rcb.status, 0);
    const double top = c.L == 20 ? 1130.0 : c.L == 19 ? 1150.0 : 1108.0;
    const double plainDsp = (c.XDS == 0.0 ? plainThickness(c.elev) : plainThickness(top)) - 10.0;
    EXPECT_NEAR(T - U, plainDsp + c.XDS, 2.5e-4);
  }
}

// ---------------------------------------------------------------- congruity

class PadCongruity : public fixtures::ThreeCentredTest {
 protected:
  // Left cantilever 23 based at 1100 (station 240) below the arch at 1150,
  // whose abutment cantilever 25 stands at station 300: DIST 60.
  void setUpCrossing(float top, float length, float abutmentStation = 300.0f) {
    start();
    w.arches.NELEV = 3;
    w.arches.ELEVS(1) = 1100.0f;
    w.arches.ELEVS(2) = 1150.0f;
    w.arches.ELEVS(3) = 1200.0f;
    ThreeCentredTables& t = w.threeCentred;
    t.ICOMDT(3) = 20;
    t.ICOMDT(4) = 25;
    t.CBELEV(23) = 1100.0f;
    t.CBELEV(25) = 1150.0f;
    t.S(23) = 240.0f;
    t.S(25) = abutmentStation;
    w.threeCentredProperties.columns = 1;
    w.threeCentredProperties.cantilevers(1).h.number = 23;
    w.pads.TOPEL(1, 1, 1) = top;
    w.pads.TOPEL(1, 2, 1) = top;
    w.pads.PLEN(2, 1, 1) = length;
    w.pads.PLEN(2, 2, 1) = 0.0f;
  }
};

TEST_F(PadCongruity, LengthsAtACrossing) {
  struct Case {
    float top, length, station;
    float expected;
  };
  const Case cases[] = {
      {1160.0f, 45.0f, 300.0f, 70.0f},                                   // the pad rises above the arch: 60 + 10
      {1160.0f, 75.0f, 300.0f, 75.0f}, {1140.0f, 75.0f, 300.0f, 50.0f},  // it stays below: 60 - 10
      {1140.0f, 45.0f, 300.0f, 45.0f}, {1150.0f, 60.0f, 300.0f, 60.0f},  // top at the arch, length DIST
      {0.0f, 75.0f, 300.0f, 10.0f},                                      // no pad: its top stands at its base
      {0.0f, 45.0f, 270.0f, 0.0f},                                       // DIST 30, 50 below: never below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.length));
    setUpCrossing(c.top, c.length, c.station);
    DI0159(w);
    ASSERT_EQ(rcb.status, 0);
    EXPECT_FLOAT_EQ(w.pads.PLEN(2, 1, 1), c.expected);
    // The downstream length of 0 is never corrected: a pad above the arch
    // with a length below DIST would be; here only the upstream face is.
    const int corrected = c.expected != c.length ? 1 : 0;
    const int downstream = c.top > 1150.0f ? 1 : 0;
    EXPECT_EQ(w.pads.NPADAJ, corrected + downstream);
    Tape& tape = units::tape(kPadTapeUnit);
    EXPECT_EQ(tape.records(), (size_t)(corrected + downstream));
    if (corrected) {
      tape.rewind();
      padtape::Correction r;
      ASSERT_EQ(padtape::readCorrection(tape, r), TapeStatus::Ok);
      EXPECT_EQ(r.elevation, 1150.0f);
      EXPECT_EQ(r.cantilever, 23);
      EXPECT_EQ(r.face, 1);
      EXPECT_TRUE(
          listed("          THE PAD LENGTH ON ARCH ELEVATION  1150.00 FOR CONTINUITY AT CANTILEVER 23 ON THE "
                 "UPSTREAM FACE WAS ADJUSTED TO " +
                 fmt::F(c.expected, 7, 2)));
    }
  }
}

TEST_F(PadDam, CongruityOnBothSidesOfTheCrown) {
  ThreeCentredProperties& p = w.threeCentredProperties;
  ASSERT_TRUE(setUpArchControl(w));
  ASSERT_TRUE(cantileverProperties(w));
  const double d15 = 400.0 * 15.0 / kRad;  // from one cantilever to the next
  ASSERT_NEAR(std::fabs(w.threeCentred.S(20) - w.threeCentred.S(19)), d15, kTol);
  DI0159(w);
  ASSERT_EQ(rcb.status, 0);
  // The crown's downstream pad (to 1130) rises above the arch at 1100: the
  // right side's downstream pad of 30 reaches past it, DIST + 30. Cantilever
  // 19's downstream pad (to 1150) stays below the arch at 1200: its pad of
  // 110 stops short of it, DIST - 50. Nothing else changes.
  EXPECT_NEAR(w.pads.PLEN(2, 2, 2), d15 + 30.0, 1e-4);
  EXPECT_NEAR(w.pads.PLEN(3, 2, 2), d15 - 50.0, 1e-4);
  EXPECT_EQ(w.pads.PLEN(2, 1, 1), 50.0f);
  EXPECT_EQ(w.pads.PLEN(2, 2, 1), 120.0f);
  EXPECT_EQ(w.pads.PLEN(3, 1, 2), 80.0f);
  EXPECT_EQ(w.pads.NPADAJ, 2);
  // The congruity listing reads them back; a second pass lists its own.
  ASSERT_TRUE(printPadCorrections(w));
  EXPECT_TRUE(listed("                                        ARCH ELEVATION  1100.00 AT CANTILEVER 20 ON FACE 2"));
  EXPECT_TRUE(listed("                                        ARCH ELEVATION  1200.00 AT CANTILEVER 19 ON FACE 2"));
  DI0159(w);
  EXPECT_EQ(w.pads.NPADAJ, 0);
  EXPECT_EQ(units::tape(kPadTapeUnit).records(), 0u);

  // The sections under the pads took the pad: cantilever 22's base row.
  const int base = w.threeCentred.NOENTR(22);
  EXPECT_NEAR(w.threeCentred.STORE(22, base, 2), 10.0 + 7.0, kTol);
  EXPECT_NEAR(w.threeCentred.STORE(22, base, 1), 17.0 + plainThickness(1200.0) - 10.0, 2.5e-4);
  (void)p;
}

// ---------------------------------------------------------------- pad pass

// A half arch before and after the pad pass.
struct HalfArchRun {
  ArchSide before, after;
  bool ok = false;
};

class PadPass : public fixtures::ThreeCentredTest {
 protected:
  // P's stages up to the arch sides, every pad length 0 after the
  // congruity pass but those given for arch K (1 the lowest ordinary arch,
  // 3 the top) and side; the tables before the pass in `before`.
  HalfArchRun padPass(int K, int side, float PLENU, float PLEND, float topUS = -1.0f) {
    HalfArchRun run;
    if (runStages(deckP()) != 0 || !setUpArchControl(w) || !cantileverProperties(w)) return run;
    const int e = K + 1;  // the elevation rows: 1000 is the crown's base
    if (topUS >= 0.0f) w.pads.TOPEL(e, 1, side) = topUS;
    DI0159(w);  // the sections under the cantilevers' pads
    for (int k = 1; k <= 4; ++k)
      for (int f = 1; f <= 2; ++f)
        for (int s = 1; s <= 2; ++s) w.pads.PLEN(k, f, s) = 0.0f;
    w.pads.PLEN(e, 1, side) = PLENU;
    w.pads.PLEN(e, 2, side) = PLEND;
    if (rcb.status != 0 || !archSideProperties(w)) return run;
    run.before = w.threeCentredProperties.sides(K, side);
    DI0160(w);
    run.after = w.threeCentredProperties.sides(K, side);
    run.ok = rcb.status == 0;
    return run;
  }
};

double plainThickness(double z) { return 50.0 - 0.1 * (z - 1000.0); }

TEST_F(PadPass, HalfArches) {
  // Arch K of P (1 at 1100, 2 at 1200, 3 the top at 1300); left stations
  // fall from the abutment toward the crown, right ones grow. D is the
  // half arch's length: 400 x its abutment angle.
  const double d15 = 400.0 * 15.0 / kRad;
  struct Case {
    const char* name;
    int K, side;
    float PLENU, PLEND;
    std::vector<double> ends;  // distances of the new sections from the abutment
    int IBRM;
    float topUS = -1.0f;  // the top of the pad of the arch's abutment cantilevers
  };
  const Case cases[] = {
      {"no pad", 3, 1, 0.0f, 0.0f, {}, 0},
      {"upstream within 1% of the crown", 2, 1, (float)(2 * d15 - 2.0), 0.0f, {}, 1},
      {"downstream to the crown alone", 1, 2, 0.0f, 200.0f, {}, 0},
      {"downstream to the crown, upstream shorter", 1, 1, 50.0f, 120.0f, {50.0}, 2},
      {"equal lengths", 2, 1, 60.0f, 60.0f, {60.0}, 2},
      {"two ends in one interval, stations growing", 2, 2, 80.0f, 54.72f, {54.72, 80.0}, 3},
      // (Cantilever 19 between them has no upstream pad: delta RE 0 there.)
      {"two ends in two intervals", 2, 2, 150.0f, 50.0f, {50.0, 150.0}, 4},
      {"top arch: a pad short of the PCC, its top at the arch", 3, 1, 20.0f, 0.0f, {20.0}, 2, 1300.0f},
      {"top arch: a pad beyond the PCC", 3, 1, 50.0f, 0.0f, {50.0}, 3, 1300.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HalfArchRun run = padPass(c.K, c.side, c.PLENU, c.PLEND, c.topUS);
    ASSERT_TRUE(run.ok);
    const ArchSide &b = run.before, &a = run.after;
    const int added = (int)c.ends.size();
    ASSERT_EQ(a.h.sections, b.h.sections + added);
    EXPECT_EQ(a.h.thicknesses, 12 * a.h.sections + 1);
    EXPECT_EQ(a.h.adjustedPoints, b.h.adjustedPoints);
    EXPECT_EQ(a.h.delreCount, c.IBRM);
    const double s = c.side == 1 ? -1.0 : 1.0;  // stations from the abutment toward the crown
    const double z = a.h.elevation;
    // The old sections keep their stations (the PCC's computed again), the
    // new ones stand at the pad ends; the angles keep their sum.
    double sumBefore = 0, sumAfter = 0;
    for (int j = 1; j <= b.h.sections; ++j) sumBefore += (double)b.d.DELPHI(j);
    for (int j = 1; j <= a.h.sections; ++j) sumAfter += (double)a.d.DELPHI(j);
    EXPECT_NEAR(sumAfter, sumBefore, 1e-6);
    std::vector<int> fresh;
    for (int j = 1, old = 1; j <= a.h.sections + 1; ++j) {
      const double d = s * (double)(a.d.STATON(j) - a.d.STATON(1));
      bool isNew = false;
      for (double e : c.ends) isNew = isNew || std::fabs(d - e) < 1e-3;
      if (isNew) {
        fresh.push_back(j);
        EXPECT_EQ(a.d.ICONT(j - 1), 0) << j;  // the interval ending at a pad end
        continue;
      }
      EXPECT_NEAR(a.d.STATON(j), b.d.STATON(old), 2e-3) << j;
      // A PCC inside a pad takes the thickness along the arch (below).
      if (old > 1 && b.d.ICONT(old - 1) == 0 && (double)c.PLENU > s * (double)(b.d.STATON(old) - b.d.STATON(1))) {
        EXPECT_NEAR(a.d.THCK(12 * (j - 1) + 1), 23.0, 2.5e-4);
        EXPECT_NEAR(a.d.DELRE(j), 3.0, 1e-4);
        ++old;
        continue;
      }
      EXPECT_EQ(a.d.THCK(12 * (j - 1) + 1), b.d.THCK(12 * (old - 1) + 1) + (c.topUS == 1300.0f && j == 1 ? 3.0f : 0.0f))
          << j;
      ++old;
    }
    ASSERT_EQ((int)fresh.size(), added);
    // A section's angle from the crown is the stations' distance on the
    // circle of radius 400.
    double phi = 0;
    for (int j = a.h.sections; j >= 1; --j) {
      phi += (double)a.d.DELPHI(j);
      EXPECT_NEAR(400.0 * phi, std::fabs(a.d.STATON(j) - a.d.STATON(a.h.sections + 1)), 2e-3) << j;
    }
    // The end of the longer (or only) pad short of the crown: the plain
    // section and the offsets of the pads that end there; delta RE the
    // upstream offset when the upstream pad ends there.
    const double T = plainThickness(z);
    const double D = std::fabs((double)(b.d.STATON(b.h.sections + 1) - b.d.STATON(1)));
    if (added >= 1 && (double)c.PLENU < 0.99 * D && (double)c.PLEND < 0.99 * D) {
      const int j = fresh.back();
      const bool us = c.PLENU >= c.PLEND, ds = c.PLEND >= c.PLENU;
      EXPECT_NEAR(a.d.THCK(12 * (j - 1) + 1), T + (us ? 3.0 : 0.0) + (ds ? 2.0 : 0.0), 2.5e-4);
      EXPECT_NEAR(a.d.DELRE(j), us ? 3.0 : 0.0, 1e-4);
      EXPECT_NEAR(a.d.ARE(j), 410.0, 1e-3);
      // The interval beyond it is the plain arch.
      for (int v = 12 * (j - 1) + 2; v <= 12 * j; ++v) EXPECT_NEAR(a.d.THCK(v), T, 2.5e-4) << v;
    }
    // Inside the pads the thicknesses are straight lines between the
    // sections (a pad end's own offset taken off on its far side).
    const int last = added == 0 ? a.h.sections : fresh.front() - 1;
    for (int j = 1; j <= last; ++j) {
      if (c.PLENU == 0.0f && c.PLEND == 0.0f) break;
      const float tB = a.d.THCK(12 * j + 1);
      const float step = (a.d.THCK(12 * (j - 1) + 1) - tB) / 12.0f;
      if (a.d.ICONT(j) != 1 && j > 1 && a.d.ICONT(j - 1) == 0) continue;  // starts at a pad end
      for (int i = 1; i <= 11; ++i) EXPECT_NEAR(a.d.THCK(12 * j + 1 - i), tB + i * step, 1e-4) << j << " " << i;
    }
  }
}

TEST_F(PadPass, PadEndingOnASectionEndsAFootFarther) {
  // The top arch's left half: abutment, PCC, cantilevers 22 and 21, crown.
  const HalfArchRun plain = padPass(3, 1, 0.0f, 0.0f);
  ASSERT_TRUE(plain.ok);
  ASSERT_EQ(plain.after.h.sections, 4);
  const float d3 = std::fabs(plain.after.d.STATON(3) - plain.after.d.STATON(1));
  const HalfArchRun run = padPass(3, 1, d3, 0.0f);
  ASSERT_TRUE(run.ok);
  ASSERT_EQ(run.after.h.sections, 5);
  EXPECT_FLOAT_EQ(std::fabs(run.after.d.STATON(4) - run.after.d.STATON(1)), d3 + 1.0f);
  EXPECT_EQ(run.after.d.STATON(3), plain.after.d.STATON(3));
}

TEST_F(PadPass, ShorterPadInsideTheOtherByHand) {
  // The left half of 1100: the downstream pad reaches the crown, the
  // upstream one ends 50 ft from the abutment cantilever 21, inside it.
  // Cantilever 21 at its base with its pads (tops 1108): USP 10 + 5, DSP
  // 29.2 + 2.8; the crown at 1100 (downstream pad to 1130): USP 10, DSP
  // 27 + 5. Interpolated at w = 50 / D: the downstream projection 32, so
  // T' = 10 + 32 + 3 and delta RE 3; the crown's own delta RE is 0.
  const double D = 400.0 * 15.0 / kRad;
  const HalfArchRun run = padPass(1, 1, 50.0f, 120.0f);
  ASSERT_TRUE(run.ok);
  const ArchSide& a = run.after;
  ASSERT_EQ(a.h.sections, 2);
  EXPECT_NEAR(a.d.THCK(1), 47.0, 2.5e-4);
  EXPECT_NEAR(a.d.THCK(13), 45.0, 2.5e-4);
  EXPECT_NEAR(a.d.THCK(25), 42.0, 2.5e-4);
  EXPECT_NEAR(a.d.DELRE(1), 5.0, 1e-4);
  EXPECT_NEAR(a.d.DELRE(2), 3.0, 1e-4);
  EXPECT_NEAR((double)a.d.DELPHI(2) * kRad, 15.0 * (D - 50.0) / D, 1e-4);
  // Beyond the upstream pad's end, inside the downstream pad: 42 less the
  // upstream offset, straight to the crown's 42.
  for (int v = 14; v <= 24; ++v) EXPECT_NEAR(a.d.THCK(v), 42.0, 2.5e-4);

  // The right half of 1200, two ends in its first interval: the upstream
  // pad (80) ends beyond the downstream one (54.72). Its end: T + 3, delta
  // RE 3. The shorter end inside the upstream pad, between cantilever 18
  // (USP 13, DSP 19.5 + 2.5) and the longer end (USP 13, DSP 20): the
  // plain DSP 20 + the downstream offset 2 + the upstream projection 13.
  const HalfArchRun right = padPass(2, 2, 80.0f, 54.72f);
  ASSERT_TRUE(right.ok);
  const ArchSide& r = right.after;
  EXPECT_NEAR(r.d.THCK(1), 35.0, 2.5e-4);
  EXPECT_NEAR(r.d.THCK(13), 35.0, 2.5e-4);
  EXPECT_NEAR(r.d.THCK(25), 33.0, 2.5e-4);
  EXPECT_NEAR(r.d.DELRE(2), 3.0, 1e-4);
  EXPECT_NEAR(r.d.DELRE(3), 3.0, 1e-4);
  for (int v = 14; v <= 24; ++v) EXPECT_NEAR(r.d.THCK(v), 33.0, 2.5e-4);  // 35 less the offset 2, to 33
}

TEST_F(PadPass, LimitsAndTheDelreCountOnTheTape) {
  // A side with 11 delta RE values is refused by the work tape.
  const HalfArchRun run = padPass(1, 1, 50.0f, 120.0f);
  ASSERT_TRUE(run.ok);
  w.threeCentredProperties.sides(1, 1).h.delreCount = 11;
  EXPECT_FALSE(writeArchRecords(w));
  EXPECT_EQ(rcb.status, 99);
  // Sections beyond the tables' room are refused before they are made.
  ASSERT_EQ(runStages(deckP()), 0);
  ASSERT_TRUE(setUpArchControl(w) && cantileverProperties(w));
  DI0159(w);
  ASSERT_TRUE(archSideProperties(w));
  w.threeCentredProperties.sides(2, 2).h.sections = 13;
  DI0160(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listedPart("SIDE NEED 15 SECTIONS AND 181 THICKNESSES: THE ARCH TABLES HOLD 14 AND 157."));
}

// ---------------------------------------------------------------- cantilevers

// The cantilevers with a pad on P: its properties up to the arch records.
class PadCantileverTest : public fixtures::ThreeCentredTest {
 protected:
  // P's properties up to the arch records, ready for the cantilevers with a
  // pad.
  bool upToTheCantilevers() {
    if (runStages(deckP()) != 0 || !setUpArchControl(w) || !cantileverProperties(w)) return false;
    DI0159(w);
    if (rcb.status != 0 || !archSideProperties(w)) return false;
    DI0160(w);
    return rcb.status == 0 && writeArchRecords(w);
  }

  const CantileverColumn& column(int L) {
    return w.threeCentredProperties.cantilevers(cantileverColumn(w.threeCentred, L));
  }

  std::vector<float> sectionElevations(int L) {
    std::vector<float> z;
    for (int j = 1; j <= column(L).h.NSEC; ++j) z.push_back(column(L).d.ELEVT(j));
    return z;
  }
};
class PadCantilevers : public PadCantileverTest {};
class PadAbutments : public PadCantileverTest {};

TEST_F(PadCantilevers, MergedElevations) {
  struct Case {
    const char* name;
    int L;
    std::function<void()> change;
    std::vector<float> elevations;  // empty: refused with message 4
    std::vector<int> padPoints;     // IPARCH 1 at these
  };
  auto deep = [this] { w.pads.PADDES(2, 2, 1) = 200.0f; };
  const Case cases[] = {
      // Pad top 1210, 0.02 above, the break at depth 2; depth 5 equals
      // H = 1210 - 1200 - 5 and ends the scan; the vertical segment's top.
      // The cantilever's own sections: 1200 and 1300.
      {"cantilever 22 as punched", 22, [] {}, {1200, 1205, 1208, 1210, 1210.02f, 1300}, {2, 3, 4, 5}},
      // The downstream face alone (switch 1, upstream top 0): its top and
      // 0.02 above; a top equal to an arch elevation stays that, with 0.
      {"downstream pad alone", 19, [this] { w.pads.TOPEL(2, 2, 2) = 1200.0f; }, {1100, 1200, 1200.02f, 1300}, {3}},
      // HVDS = HVUS: the vertical segment's top enters once.
      {"equal vertical segments",
       22,
       [this] {
         w.pads.HVDS = 5.0f;
         w.pads.TOPEL(3, 2, 1) = 1209.0f;
       },
       {1200, 1205, 1208, 1209, 1209.02f, 1210, 1210.02f, 1300},
       {2, 3, 4, 5, 6, 7}},
      // A pad top at the cantilever's top: 0.02 above is trimmed.
      {"pad top at the top",
       22,
       [this, deep] {
         deep();
         w.pads.TOPEL(3, 1, 1) = 1300.0f;
       },
       {1200, 1205, 1298, 1300},
       {2, 3}},
      // The crown (sections 1000 to 1300) with ten upstream breaks: 17
      // sections are taken, 18 not.
      {"17 sections",
       20,
       [this] {
         w.pads.NSEGUS = 11;
         for (int i = 1; i <= 10; ++i) w.pads.PADDES(i, 2, 1) = 10.0f * (float)i - 5.0f;
         w.pads.PADDES(11, 2, 1) = 300.0f;
         w.pads.TOPEL(1, 1, 1) = 1290.0f;
         w.pads.TOPEL(1, 2, 1) = 0.0f;
       },
       {1000, 1005, 1100, 1195, 1200, 1205, 1215, 1225, 1235, 1245, 1255, 1265, 1275, 1285, 1290, 1290.02f, 1300},
       {2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"18 sections",
       20,
       [this] {
         w.pads.NSEGUS = 11;
         for (int i = 1; i <= 10; ++i) w.pads.PADDES(i, 2, 1) = 10.0f * (float)i - 5.0f;
         w.pads.PADDES(11, 2, 1) = 300.0f;
         w.pads.TOPEL(1, 1, 1) = 1290.0f;
         w.pads.TOPEL(1, 2, 1) = 1290.0f;
         w.pads.IPADSW = 0;
         w.pads.HVDS = 7.0f;
         w.pads.PADDES(1, 2, 2) = 300.0f;
       },
       {},
       {}},
      // Twenty breaks on each face: the working list itself is refused.
      {"the working list",
       20,
       [this] {
         w.pads.NSEGUS = w.pads.NSEGDS = 20;
         for (int f = 1; f <= 2; ++f)
           for (int i = 1; i <= 20; ++i) w.pads.PADDES(i, 2, f) = 1.0f + (float)i;
         w.pads.TOPEL(1, 1, 1) = 1290.0f;
         w.pads.TOPEL(1, 2, 1) = 1280.0f;
         w.pads.HVDS = 7.0f;
       },
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(upToTheCantilevers());
    c.change();
    DI0161(w);
    if (c.elevations.empty()) {
      EXPECT_EQ(rcb.status, 1);
      EXPECT_TRUE(listed(" TABLE SIZES HAVE BEEN EXCEEDED.  THUS THIS JOB WILL BE TERMINATED."));
      EXPECT_TRUE(listedPart(" A CANTILEVER HAS JUST BEEN PROCESSED WITH MORE THAN 17ARCH ELEVATIONS ("));
      continue;
    }
    ASSERT_EQ(rcb.status, 0);
    const std::vector<float> z = sectionElevations(c.L);
    std::string listed;
    for (float v : z) listed += " " + std::to_string(v);
    ASSERT_EQ(z.size(), c.elevations.size()) << listed;
    for (size_t j = 0; j < z.size(); ++j) {
      EXPECT_FLOAT_EQ(z[j], c.elevations[j]) << j;
      bool pad = false;
      for (int k : c.padPoints) pad = pad || k == (int)j + 1;
      EXPECT_EQ(column(c.L).d.IPARCH((int)j + 1), pad ? 1 : 0) << j;
      const float below = j == 0 ? z[0] : z[j - 1];
      EXPECT_FLOAT_EQ(column(c.L).d.DZO2((int)j + 1), (z[j] - below) * 0.5f) << j;
    }
  }
}

TEST_F(PadCantilevers, PropertiesOfCantilever22WithItsPad) {
  ASSERT_TRUE(upToTheCantilevers());
  DI0161(w);
  ASSERT_EQ(rcb.status, 0);
  const CantileverColumn& c = column(22);
  // The pad's offset below its top 1210 (14.102's example), the plain
  // downstream face; the section of unit width on the axis (radius 400) is
  // the thin sector between RE = 400 + USP and RI = RE - T.
  auto offset = [](double z) {
    if (z > 1210.0) return 0.0;
    const double D = std::min(1210.0 - z, 5.0);
    return D <= 2.0 ? 3.0 + 0.5 * D : 4.0 + (D - 2.0);
  };
  for (int m = 1; m <= c.h.NPT(); ++m) {
    const int j = (m + 1) / 2;
    const double z = m % 2 == 1 ? (double)c.d.ELEVT(j) : (double)c.d.ELEVT(j) + (double)c.d.DZO2(j + 1);
    SCOPED_TRACE(z);
    const double USP = 10.0 + offset(z), T = USP + plainThickness(z) - 10.0;
    EXPECT_NEAR(c.d.USP(m), USP, kTol);
    EXPECT_NEAR(c.d.CT(m), T, 2.5e-4);
    EXPECT_NEAR(c.d.PHI(m), 30.0, kTol);
    const double RAXIS = 400.0, RE = RAXIS + USP, RI = RE - T;
    const ThinSector q = thinSector(RE, T, RAXIS);
    EXPECT_NEAR((double)c.d.AREA(m) / q.area, 1.0, 1e-5);
    EXPECT_NEAR((double)c.d.ZLG(m) / q.LG, 1.0, 1e-5);
    if (m % 2 == 0) continue;
    EXPECT_NEAR((double)c.d.ZI(j) / q.inertia, 1.0, 1e-5);
    EXPECT_NEAR(c.d.TRE(j), RE, kTol);
    EXPECT_NEAR(c.d.RDRAX(j), RI / RAXIS, 1e-6);
    // The crown has no upstream pad at these elevations: RE/RAXIS the plain
    // face's, RO/RAXIS about the crown's plain half thickness.
    EXPECT_NEAR(c.d.RERAX(j), 410.0 / RAXIS, 1e-6);
    EXPECT_NEAR(c.d.RORAX(j), (410.0 - plainThickness(z) / 2) / RAXIS, 1e-6);
  }
}

TEST_F(PadCantilevers, WorkTapeRecordsOfP) {
  // Link 1 on P: the work tape's arch sides carry their delta RE groups,
  // the cantilevers their pad points, phi a magnitude on both sides.
  ASSERT_TRUE(test::loadProblem("MASTERIO  11\n" + [] {
    std::string t;
    for (const auto& c : deckP()) t += c + "\n";
    return t;
  }() + "*ENDFILE\n"));
  DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  Tape& t = units::tape(4);
  t.rewind();
  int withDelre = 0;
  for (;;) {
    gtape::ArchSideHeader h;
    ASSERT_EQ(gtape::readArchSideHeader(t, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::ArchSideData d;
    ASSERT_EQ(gtape::readWorkArchSideData(t, h, d), TapeStatus::Ok);
    if (h.elevation == 1200.0f && h.side == 1) {  // the right side
      EXPECT_EQ(h.delreCount, 3);
      EXPECT_NEAR(d.DELRE(1), 3.0, 1e-4);
      EXPECT_EQ(h.sections, 4);
    }
    withDelre += h.delreCount > 0 ? 1 : 0;
  }
  EXPECT_EQ(withDelre, 3);  // 1100 left, 1200 on both sides
  std::vector<int> padded;
  for (;;) {
    gtape::CantileverHeader h;
    ASSERT_EQ(gtape::readCantileverHeader(t, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::CantileverData d;
    ASSERT_EQ(gtape::readCantileverData(t, h, d), TapeStatus::Ok);
    int pads1 = 0;
    for (int j = 1; j <= h.NSEC; ++j) pads1 += d.IPARCH(j);
    if (pads1 > 0) padded.push_back(h.number);
    for (int m = 1; m <= h.NPT(); ++m) EXPECT_GE(d.PHI(m), 0.0f) << h.number;
    if (h.number == 18) {
      EXPECT_NEAR(d.PHI(1), 30.0, kTol);
    }
  }
  EXPECT_EQ(padded, (std::vector<int>{20, 21, 22, 19, 18}));
}

TEST_F(PadAbutments, TopArchAbutmentTakesThePadOffsets) {
  // The top arch's abutments carry no cantilever: with a pad along the arch
  // the abutment thickness gains the offset of each pad, the upstream
  // projection the upstream one. Left: both pads (3 + 2), right: the
  // downstream pad alone (2).
  for (int withPads = 0; withPads <= 1; ++withPads) {
    SCOPED_TRACE(withPads);
    ASSERT_TRUE(upToTheCantilevers());
    if (withPads != 0) {
      w.pads.PLEN(4, 1, 1) = 20.0f;
      w.pads.PLEN(4, 2, 1) = 10.0f;
      w.pads.PLEN(4, 2, 2) = 10.0f;
    }
    ASSERT_TRUE(abutmentData(w));
    // The top arch is the fourth abutment point on the left, the third on
    // the right (the crown's base has none there).
    EXPECT_NEAR(w.abut.archThickness(0)(4), plainThickness(1300.0) + (withPads ? 5.0 : 0.0), 2.5e-4);
    EXPECT_NEAR(w.abut.archThickness(1)(3), plainThickness(1300.0) + (withPads ? 2.0 : 0.0), 2.5e-4);
    const double RA = 410.0, T = plainThickness(1300.0) + (withPads ? 5.0 : 0.0);
    const double USP = withPads ? 13.0 : 10.0;
    EXPECT_NEAR(w.abut.raxisOverRa(0)(4), (RA - USP) / (RA - T / 2.0), 1e-6);
  }
}

}  // namespace
}  // namespace korva::link1
