// Whole runs of link 8 on hand-made tapes: the sections of the plot file
// as the front end reads them, and every refusal with its message, the
// abandoned problem and the time pages.
#include "stress/stress_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "front_end_reader.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using namespace fixtures;

// Substring search over the whole listing, so a text counts wherever it stands in a line. It sees
// what was printed since the last clearLines(), which is why the runs below clear the listing
// before they start the link.
bool listingHas(const std::string& text) {
  for (const std::string& l : units::listing().lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// Sets up the layout and its data, lets change() alter the tables, writes
// the tapes and runs the link.
template <class Change>
void runLink(const Layout& l, Change change, const TapeEdit& edit = {}) {
  // The order matters: resetAll() clears the engine first, applyLayout() then sets the counts, and
  // plausibleDam() loops over those counts to fill the tables.
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  StressTables& st = test::problem().st;
  applyLayout(nodes, l);
  frontEndOptions();
  Coefficients k = plausibleDam(nodes, st);
  // change() comes after the tables are filled and before writeTapes(), so what it alters in them
  // or in k reaches the tapes. A new rcb.ianal also decides which record layout the equation tape
  // gets.
  change(k);
  // Any number other than 9898 would do: the tests read 9898 after the run as the mark of an
  // abandoned problem, so it must not stand there beforehand.
  rcb.problem = 7;
  writeTapes(nodes, st, k, edit);
  units::listing().clearLines();
  units::plot().clearLines();
  runStressLink(test::problem());
}
void runLink(const Layout& l) {
  runLink(l, [](Coefficients&) {});
}

// The time pages are expected after refused runs as well as whole ones. The checks are EXPECTs, so
// a failing case of a table is reported under its name and the remaining cases still run.
void expectTimePages(const char* what) {
  EXPECT_TRUE(listingHas("TIME IN SECONDS FOR LINK 8")) << what;
  EXPECT_TRUE(listingHas("SUMMARY OF EXECUTION TIMES FOR THE ADJUSTMENTPROGRAM (IN SECONDS)")) << what;
  EXPECT_TRUE(listingHas("TOTAL TIME REQUIRED FOR COMPLETE ADJUSTMENT AND STRESSES=")) << what;
}

TEST(StressLink, PlotSectionsInOrderAndThePrincipalSectionAsTheFrontEndReadsIt) {
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  for (bool symmetric : {false, true}) {
    runLink(twoArches(symmetric));
    ASSERT_NE(rcb.problem, 9898) << units::listing().lines().back();
    expectTimePages("whole run");
    const auto& plot = units::plot().lines();
    std::vector<std::string> markers;
    // A marker line is one whose first asterisk stands in the first three columns: index 1 for the
    // force and stress sections, index 2 for the two abutment sections.
    for (const std::string& l : plot)
      if (l.find('*') != std::string::npos && l.find('*') < 3) markers.push_back(l);
    std::vector<std::string> want = {" * ARCH MOMENT THRUST AND SHEARS",
                                     " * CANTILEVER MOMENTS",
                                     " * ARCH STRESSES",
                                     " * CANTILEVER STRESSES",
                                     " * CANTILEVER PRINCIPAL STRESSES",
                                     "  * PRINCIPAL ARCH STRESSES LEFT ABUTMENT",
                                     "  * PRINCIPAL ARCH STRESSES RIGHT ABUTMENT"};
    // The symmetric layout has no right half, so the last wanted marker, the right abutment's,
    // drops out.
    if (symmetric) want.pop_back();
    EXPECT_EQ(markers, want);

    const frontend::PrincipalSection s = frontend::readPrincipalSection(plot);
    ASSERT_TRUE(s.found);
    ASSERT_FALSE(s.failed) << s.failure;
    const int32_t imin = IMIN, imax = IMAX;
    std::vector<int> order;
    // Cantilever index c is printed as c + 7, which makes the crown, index 13, cantilever 20. The
    // section also lists the ends of the top arch, one place outside the outermost cantilevers:
    // 22, 21, 20, 19, 18 for the full dam and 22, 21, 20 for the symmetric one, which stops at the
    // crown.
    for (int32_t c = imax + 1; c >= imin - (symmetric ? 0 : 1); --c) order.push_back(c + 7);
    EXPECT_EQ(s.order, order);
    const float f = st.stressFactor;
    // Compares one printed point with the tables at station t of arch a. The tolerances leave room
    // for rounding in print, half a unit for stresses and half a tenth for elevations, while the
    // angle and NMIND must agree exactly.
    auto expectPoint = [&](const frontend::PrincipalPoint& p, int32_t t, int32_t a, float elevation) {
      EXPECT_TRUE(frontend::fieldsAloneInTheirColumns(p.line)) << p.line;
      EXPECT_NEAR(p.elevation, D(elevation), 0.051) << p.line;
      EXPECT_NEAR(p.p1u, D(st.PSUSP1(t, a)), 0.5) << p.line;
      EXPECT_NEAR(p.p2u, D(st.PSUSP2(t, a)), 0.5) << p.line;
      EXPECT_NEAR(p.p1d, D(st.PSDSP1(t, a)), 0.5) << p.line;
      EXPECT_NEAR(p.p2d, D(st.PSDSP2(t, a)), 0.5) << p.line;
      EXPECT_EQ(p.degU, st.NDEGU(t, a));
      EXPECT_EQ(p.minD, st.NMIND(t, a));
    };
    ASSERT_EQ(s.byCantilever.at(imax + 8).size(), 1u);
    // The end of the top arch has no cantilever of its own to take an elevation from, so the crown
    // cantilever's first point, which lies on the same arch, supplies it.
    expectPoint(s.byCantilever.at(imax + 8)[0], 1, 1, st.ELEV(nodes.MCTL1(13) + 1));
    for (int32_t c = imin; c <= imax; ++c) {
      const auto& points = s.byCantilever.at(c + 7);
      // This has to be an ASSERT, because the loop below indexes points by the same count.
      ASSERT_EQ(points.size(), static_cast<size_t>(pointCount(nodes, c))) << c;
      for (int32_t k = 1; k <= pointCount(nodes, c); ++k) {
        // Points are numbered from the highest cantilever index downwards. Cantilever 14 takes
        // points 1 and 2, so MCTL1(13) is 2 and the crown's third point is j = 5.
        const int32_t j = nodes.MCTL1(c) + k;
        // A base on the valley floor lies on no arch, so its stresses are not looked up by station
        // and arch but in PRINST, which has a row per cantilever around the crown: the crown is
        // row 3, and two cantilevers to either side give rows 1 to 5.
        if (k == pointCount(nodes, c) && nodes.NODEC(2, c) == 0) {
          const int32_t row = c - 13 + 3;
          EXPECT_NEAR(points[k - 1].p1u, D(st.PRINST(row, 1)), 0.5);
          EXPECT_NEAR(points[k - 1].p2d, D(st.PRINST(row, 4)), 0.5);
          EXPECT_FLOAT_EQ(st.PRINST(row, 5), st.ELEV(j));
        } else {
          expectPoint(points[k - 1], stationOnCantilever(nodes, k, c), k, st.ELEV(j));
        }
      }
    }
    if (!symmetric)
      expectPoint(s.byCantilever.at(imin + 6)[0], stationCount(nodes, 1), 1, st.ELEV(nodes.MCTL1(13) + 1));
    // The tables hold the print unit: the upstream point of the top arch's
    // left end is its arch stress alone.
    EXPECT_FLOAT_EQ(st.PSUSP2(1, 1), st.ASUS(1, 1) * f);
    // The left abutment marker follows the last data line directly.
    size_t left = 0;
    while (plot[left] != "  * PRINCIPAL ARCH STRESSES LEFT ABUTMENT") ++left;
    // The last data line belongs to the crown, 20, in the symmetric run and to the right end of
    // the top arch, 18, in the full one.
    EXPECT_EQ(plot[left - 1], s.byCantilever.at(symmetric ? imin + 7 : imin + 6).back().line);
  }
}

TEST(StressLink, RecordsOutOfPlaceAbandonTheProblem) {
  struct Case {
    const char* what;
    // The fields are the tape (true for adjusted loads), the record's position, the number written
    // instead, then drop, cut and endBefore. A dropped record 2 lets record 3 be read in its
    // place. A record cut to its number gives "30 instead of 30", since the number is right and
    // the data are missing. A tape that ends early reports record 0.
    TapeEdit edit;
    const char* message;
  } cases[] = {
      {"run control record", {false, 1, 5}, "RECORD   5 WAS READ INSTEAD OF   1"},
      {"record 2 missing", {false, 2, -1, true}, "RECORD   3 WAS READ INSTEAD OF   2"},
      {"record 3", {false, 3, 33}, "RECORD  33 WAS READ INSTEAD OF   3"},
      {"record 6", {false, 6, 16}, "RECORD  16 WAS READ INSTEAD OF   6"},
      {"record 7", {false, 7, 17}, "RECORD  17 WAS READ INSTEAD OF   7"},
      {"record 8", {false, 8, 18}, "RECORD  18 WAS READ INSTEAD OF   8"},
      {"record 30", {false, 30, 3}, "RECORD   3 WAS READ INSTEAD OF  30"},
      {"record 31", {false, 31, 3}, "RECORD   3 WAS READ INSTEAD OF  31"},
      {"arch moments", {false, 10, 1}, "RECORD   1 WAS READ INSTEAD OF  10"},
      {"arch thrusts", {false, 11, 1}, "RECORD   1 WAS READ INSTEAD OF  11"},
      {"arch shears", {false, 12, 1}, "RECORD   1 WAS READ INSTEAD OF  12"},
      {"tangential arch forces", {false, 17, 1}, "RECORD   1 WAS READ INSTEAD OF  17"},
      {"twist arch forces", {false, 24, 1}, "RECORD   1 WAS READ INSTEAD OF  24"},
      {"cantilever moments", {false, 4, 40}, "RECORD  40 WAS READ INSTEAD OF   4"},
      {"tangential shears", {false, 28, 40}, "RECORD  40 WAS READ INSTEAD OF  28"},
      {"twist moments", {true, 1, 2}, "RECORD   2 WAS READ INSTEAD OF   1"},
      {"adjusted loads", {true, 2, 1}, "RECORD   1 WAS READ INSTEAD OF   2"},
      {"short record 30", {false, 30, -1, false, true}, "RECORD  30 WAS READ INSTEAD OF  30"},
      {"equation tape ends", {false, 20, -1, false, false, true}, "RECORD   0 WAS READ INSTEAD OF  20"},
      {"adjusted-load tape ends", {true, 2, -1, false, false, true}, "RECORD   0 WAS READ INSTEAD OF   2"},
  };
  for (const Case& c : cases) {
    runLink(
        twoArches(), [](Coefficients&) {}, c.edit);
    EXPECT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listingHas(std::string(" JOB TERMINATED BECAUSE ") + c.message)) << c.what;
    expectTimePages(c.what);
  }
  // Looks at the listing of the last case alone, as each run clears it, so the ended adjusted-load
  // tape must stay last in the table.
  EXPECT_TRUE(listingHas(" THE ADJUSTED-LOAD TAPE (UNIT  3) ENDED BEFORE RECORD   2"));
}

// A run whose run control record is out of place takes no option digits:
// after a run that listed the communication words (IOC(9)), the next run of
// the link, the engine not reset, lists none, as the first run of the
// engine lists none.
TEST(StressLink, ARunWithoutItsRunControlRecordTakesNoOptionDigitsOfAnEarlierRun) {
  NodeTables& nodes = test::problem().nodes;
  StressTables& st = test::problem().st;
  // The heading printed above the communication words, blanks included; its presence shows whether
  // they were listed.
  const std::string words = std::string(40, ' ') + "ICOMM" + std::string(20, ' ') + "COMM";
  runLink(twoArches());
  ASSERT_NE(rcb.problem, 9898) << units::listing().lines().back();
  // Without this the final EXPECT_FALSE would prove nothing, as the words might never have been
  // listed at all.
  ASSERT_TRUE(listingHas(words));
  // The tapes are written directly, because runLink() would reset the engine and with it the state
  // this test wants carried over. plausibleDam() refills st before writeTapes() begins to read it.
  writeTapes(nodes, st, plausibleDam(nodes, st), TapeEdit{false, 1, 5});
  // Drops the first run's lines, which do contain the heading and would defeat the last check.
  units::listing().clearLines();
  runStressLink(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listingHas(" JOB TERMINATED BECAUSE RECORD   5 WAS READ INSTEAD OF   1"));
  expectTimePages("run control record out of place");
  EXPECT_FALSE(listingHas(words));
}

// The radial layout (analysis types 2 and 0) read in sequence with its own
// numbers: 16 and 17 stand where the complete layout has 30 and 31.
TEST(StressLink, RadialLayoutRecordsOutOfPlaceAbandonTheProblem) {
  struct Case {
    const char* what;
    // Positions count along the shorter tape of 17 records. With record 14 dropped, the gap is not
    // reported at 14: the later records each move up one place, and the link finds 17 where it
    // wants 16.
    TapeEdit edit;
    const char* message;
  } cases[] = {
      {"record 16", {false, 16, 30}, "RECORD  30 WAS READ INSTEAD OF  16"},
      {"record 17", {false, 17, 31}, "RECORD  31 WAS READ INSTEAD OF  17"},
      {"a deflection group missing", {false, 14, -1, true}, "RECORD  17 WAS READ INSTEAD OF  16"},
      {"equation tape ends", {false, 16, -1, false, false, true}, "RECORD   0 WAS READ INSTEAD OF  16"},
  };
  for (const Case& c : cases) {
    // The analysis type is set inside change(), since applyLayout() puts it to 3 and writeTapes()
    // picks the layout from it.
    runLink(
        twoArches(), [](Coefficients&) { rcb.ianal = 2; }, c.edit);
    EXPECT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listingHas(std::string(" JOB TERMINATED BECAUSE ") + c.message)) << c.what;
    expectTimePages(c.what);
  }
}

// A radial or temperature-only analysis is a complete one without
// tangential and twist loads: the same dam and radial loads through the
// radial layout give the complete layout's forces and stresses, and the
// listing says the tangential and twist loads are left out.
TEST(StressLink, TheRadialLayoutGivesTheCompleteResultsWithoutTangentialAndTwistLoads) {
  StressTables& st = test::problem().st;
  // Load types 2 and 3 are cleared in the trial-load tables, along with the point values that
  // writeTapes() puts into the equation tape's last record and the first adjusted-load record.
  // Type 1, the radial loads, stays.
  auto radialLoadsOnly = [&](Coefficients&) {
    for (int32_t t = 2; t <= 3; ++t) {
      for (int32_t e = 1; e <= NEQUS; ++e) st.SCLD(e, t) = 0.0f;
      for (int32_t a = 1; a <= NOAT; ++a)
        for (int32_t k = 1; k <= 2; ++k) st.ACLD(a, k, t) = st.CCLD(a, k, t) = 0.0f;
    }
    for (int32_t j = 1; j <= IDXM1; ++j) st.TVEI(j) = st.TTM(j) = st.CBM(j) = 0.0f;
  };
  // Starts at the colon because the analysis type printed before it differs from run to run.
  const char* note =
      ": NO TANGENTIAL OR TWIST LOADS; THE FORCES AND STRESSES INCLUDE THE RADIAL AND INITIAL LOADS ALONE";
  for (bool symmetric : {false, true}) {
    runLink(twoArches(symmetric), radialLoadsOnly);
    ASSERT_NE(rcb.problem, 9898);
    EXPECT_FALSE(listingHas(note));
    // A copy, not a reference: st names the engine's own tables, which the next runLink() clears
    // and fills again. The plot lines are copied for the same reason.
    const StressTables complete = st;
    const std::vector<std::string> plot = units::plot().lines();
    for (int32_t type : {2, 0}) {
      SCOPED_TRACE("analysis type " + std::to_string(type) + (symmetric ? ", symmetric" : ""));
      // The same loads are cleared here too, so the two runs differ in the analysis type and the
      // tape layout alone.
      runLink(twoArches(symmetric), [&](Coefficients& k) {
        radialLoadsOnly(k);
        rcb.ianal = type;
      });
      ASSERT_NE(rcb.problem, 9898);
      EXPECT_TRUE(listingHas(" ANALYSIS TYPE " + std::to_string(type) + note));
      EXPECT_EQ(units::plot().lines(), plot);
      struct Table {
        const char* name;
        // Raw pointers and a length let tables of different shapes go through one loop.
        const float *got, *want;
        size_t n;
      } tables[] = {
          {"AM", st.AM.data(), complete.AM.data(), StationTable::size()},
          {"AH", st.AH.data(), complete.AH.data(), StationTable::size()},
          {"AV", st.AV.data(), complete.AV.data(), StationTable::size()},
          {"ASUS", st.ASUS.data(), complete.ASUS.data(), StationTable::size()},
          {"ASDS", st.ASDS.data(), complete.ASDS.data(), StationTable::size()},
          {"PSDSP2", st.PSDSP2.data(), complete.PSDSP2.data(), StationTable::size()},
          {"CS", st.CS.data(), complete.CS.data(), 25},
          {"TRBM", st.TRBM.data(), complete.TRBM.data(), kPoints},
          {"TSIC", st.TSIC.data(), complete.TSIC.data(), kPoints},
          {"CSUS", st.CSUS.data(), complete.CSUS.data(), kPoints},
          {"CSDS", st.CSDS.data(), complete.CSDS.data(), kPoints},
          {"TXZU", st.TXZU.data(), complete.TXZU.data(), kPoints},
          {"TZYD", st.TZYD.data(), complete.TZYD.data(), kPoints},
      };
      // The floats are compared exactly, without a tolerance, since both layouts carry the same
      // numbers into the same calculation. Whole arrays are compared, entries beyond the dam's own
      // points included.
      for (const Table& t : tables)
        for (size_t x = 0; x < t.n; ++x) ASSERT_EQ(t.got[x], t.want[x]) << t.name << " entry " << x + 1;
    }
  }
  // The tangential shears stay zero.
  for (int32_t j = 1; j <= IDXM1; ++j) EXPECT_EQ(st.TSIC(j), 0.0f) << j;
}

TEST(StressLink, EntryChecksRefuseWhatTheTablesCannotTake) {
  NodeTables& nodes = test::problem().nodes;
  StressTables& st = test::problem().st;
  // Counts of the run control record: refused before any other record is
  // read, so the tape holds the run control record alone.
  struct Count {
    const char* what;
    // Most of the numeric cases go one past the upper limit named in their message, such as 13
    // arches against 12 or 191 points against 190.
    std::function<void()> change;
    const char* message;
  } counts[] = {
      {"crown adjustment", [] { rcb.ianal = 1; }, "THE ANALYSIS TYPE IS  1"},
      {"unknown analysis type", [] { rcb.ianal = 4; }, "THE ANALYSIS TYPE IS  4"},
      {"arches", [] { NOAT = 13; }, "NOAT =    13 IS OUTSIDE 1 TO   12"},
      {"points", [] { IDXM1 = 191; }, "IDXM1 =   191 IS OUTSIDE 1 TO  190"},
      {"equations", [] { NEQUS = 145; }, "NEQUS =   145 IS OUTSIDE 1 TO  144"},
      {"stations", [] { NU = 28; }, "NU =    28 IS OUTSIDE 1 TO   27"},
      {"side stations", [] { NS = 15; }, "NS =    15 IS OUTSIDE 1 TO   14"},
      {"arch-force count", [] { archForceCount = 1715; }, "THE ARCH-FORCE COUNT =  1715 IS OUTSIDE 0 TO 1714"},
      {"coefficients", [] { IDXM2 = 1468; }, "IDXM2 =  1468 IS OUTSIDE 1 TO 1467"},
      {"cantilever indexes", [] { IMAX = 26; }, "IMAX =    26 IS OUTSIDE12 TO   25"},
      {"node tables", [&] { nodes.NODEA(4, 1, 2) = 0; },
       "THE NODE AND CONTROL TABLES DO NOT FIT THE COUNTS (NODES OF ARCH  1)"},
  };
  // runLink() is not used here: its fixtures loop over the counts, and counts beyond the limits
  // would carry them past the ends of the tables.
  for (const Count& c : counts) {
    resetAll();
    applyLayout(nodes, twoArches());
    fillSections(nodes, st);
    // Must follow applyLayout() and fillSections(), which rely on valid counts, and precede the
    // tape, which takes its image of the run control block from the changed values.
    c.change();
    rcb.problem = 7;
    // With nothing behind this record, a link that read on before checking would report a record
    // out of place instead of the expected message.
    writeRunControlRecordAlone(nodes);
    runStressLink(test::problem());
    EXPECT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listingHas(std::string(" JOB TERMINATED BECAUSE ") + c.message)) << c.what;
    expectTimePages(c.what);
  }
  struct Case {
    const char* what;
    // The lambdas look up MCTL1 when they are called, after applyLayout() has numbered the points.
    // In the last case the crown's base, normally at 840 (60 below the arch at 900), is raised to
    // 900, so two neighbouring points share one elevation.
    std::function<void()> change;
    const char* message;
  } cases[] = {
      {"zero area", [&] { st.ZA(nodes.MCTL1(14) + 1) = 0.0f; }, "ZA IS ZERO AT CANTILEVER 21 ELEVATION  1000.00"},
      {"zero inertia", [&] { st.ZI(nodes.MCTL1(13) + 2) = 0.0f; }, "ZI IS ZERO AT CANTILEVER 20 ELEVATION   900.00"},
      {"zero shear inertia", [&] { st.PCI(nodes.MCTL1(12) + 2) = 0.0f; }, "PCI IS ZERO AT CANTILEVER 19"},
      {"zero arch thickness", [&] { st.UCT(nodes.MCTL1(12) + 1) = 0.0f; }, "UCT IS ZERO AT CANTILEVER 19"},
      {"zero base thickness", [&] { st.PCT(nodes.MCTL1(13) + 3) = 0.0f; }, "PCT IS ZERO AT CANTILEVER 20"},
      {"vertical abutment tangent", [&] { st.SI(14) = 0.0f; }, "SIN(SI) IS ZERO AT CANTILEVER 21"},
      {"left crest thickness", [&] { TABUTL = 0.0f; }, "TABUTL, THE TOP ARCH'S THICKNESS"},
      {"right crest thickness", [&] { TABUTR = 0.0f; }, "TABUTR, THE TOP ARCH'S THICKNESS"},
      {"base at the lowest arch's elevation", [&] { st.ELEV(nodes.MCTL1(13) + 3) = st.ELEV(nodes.MCTL1(13) + 2); },
       "CANTILEVER 20 HAS THE ELEVATION   900.00 TWICE"},
  };
  for (const Case& c : cases) {
    // The change falls between filling the tables and writing the tapes, so the bad value is also
    // on the tape the link reads.
    runLink(twoArches(), [&](Coefficients&) { c.change(); });
    EXPECT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listingHas(std::string(" JOB TERMINATED BECAUSE ") + c.message)) << c.what;
    expectTimePages(c.what);
  }
}

TEST(StressLink, BasesThePrincipalTablesCannotPlaceAreRefused) {
  // Seven cantilevers across two arches, cantilever 17 on the valley
  // floor three from the crown.
  Layout far;
  far.imin = 10;
  far.imax = 16;
  far.left = far.right = {4, 4};
  // The second arch is as wide as the top one, so its ends lie directly under the crest ends and
  // it carries the vertical-abutment flag.
  far.vertical = {0, 1};
  far.crossed = {2, 2, 2, 2, 2, 2, 2};
  // Entries run from imin upwards, so the first is index 10, printed as 17. Its row in PRINST
  // would be 10 - 13 + 3 = 0, outside the five rows around the crown.
  far.free = {1, 0, 0, 0, 0, 0, 0};
  runLink(far);
  EXPECT_EQ(rcb.problem, 9898) << units::listing().lines().back();
  EXPECT_TRUE(listingHas(
      " JOB TERMINATED BECAUSE CANTILEVER 17 HAS ITS BASE BELOW THE LOWEST ARCH MORE THAN TWO CANTILEVERS FROM THE "
      "CROWN"));
  // A base on the valley floor with one node above it.
  Layout one = twoArches();
  // One arch is left, as applyLayout() takes the number of arches from the length of left. The
  // crown then has a single arch node at 1000 and its base at 940, one node short of the two the
  // check wants above a valley-floor base.
  one.crossed = {1, 1, 1};
  one.left = {2};
  one.right = {2};
  one.vertical = {0};
  one.free = {0, 1, 0};
  runLink(one);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(
      listingHas(" JOB TERMINATED BECAUSE CANTILEVER 20 HAS ITS BASE BELOW THE LOWEST ARCH WITH FEWER THAN TWO NODES"));
}

}  // namespace
}  // namespace korva::link8
