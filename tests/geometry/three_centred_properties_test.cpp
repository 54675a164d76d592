// The arch and cantilever properties of the parallel-faced dam B against
// closed forms: the cantilever sections per foot of the reference line by
// quadrature over the annular sector, the radius ratios, the arch sides,
// the abutment data, the areas and the volume; the order of the work-tape
// records; the arches above the grout elevation; and the mends of the
// stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_stage.h"
#include "geometry/link1_driver.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "tapes/geometry_tape.h"
#include "test_support.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

constexpr double kTol = 1e-4;
// Looser bound for the thicknesses CT, CTO, THCK and archThickness, which come from cutting the
// faces; lengths, stations and radii are held to kTol.
constexpr double kCut = 2.5e-4;

// Rebuilds the text of a deck from its card list by putting back the master card and the *ENDFILE
// card that deckCards drops, so a test can edit the list in between. Each card becomes one line.
std::string deckText(const std::vector<std::string>& cards) {
  std::string t = "MASTERIO  11\n";
  for (const auto& c : cards) t += c + "\n";
  return t + "*ENDFILE\n";
}

// Integral of r / RAXIS between the face radii, the exact area that thinSector approaches by
// summation. At the crown base RE = 410, RI = 360 and RAXIS = 400 give 38500 / 800 = 48.125, less
// than the thickness of 50 because the section narrows towards the downstream face.
double sectorArea(double RE, double RI, double RAXIS) { return (RE * RE - RI * RI) / (2.0 * RAXIS); }

// Adds a run of the whole link from deck text to the stage-by-stage runs of the base class. Tests
// that only read results use runLinkOne; those that must alter a table between two stages use
// runStages and call the later stages themselves.
class ThreeCentredProperties : public fixtures::ThreeCentredTest {
 protected:
  // Link 1 on the cards (after the master card) on a fresh work value w,
  // which keeps its tables for the test; false when abandoned.
  bool runLinkOne(const std::vector<std::string>& cards) {
    start();
    // An EXPECT because the ASSERT macros return void and cannot stand in a function that returns
    // bool; a deck that fails to load is recorded as a failure and the run still goes on.
    EXPECT_TRUE(test::loadProblem(deckText(cards)));
    runGeometry(w, test::problem());
    return rcb.problem != 9898;
  }
};

TEST_F(ThreeCentredProperties, CantileversOfTheParallelDamPerFootOfAxis) {
  ASSERT_TRUE(runLinkOne(deckCards("three_centred_parallel")));
  const link1::ThreeCentredProperties& p = w.threeCentredProperties;
  ASSERT_EQ(p.columns, 5);
  // Crown first, then the left side outwards (21, 22), then the right side outwards (19, 18).
  // Column g of the table holds the cantilever order[g - 1].
  const int order[] = {20, 21, 22, 19, 18};
  for (int g = 1; g <= 5; ++g) {
    const CantileverColumn& c = p.cantilevers(g);
    const int N = order[g - 1];
    SCOPED_TRACE(N);
    EXPECT_EQ(c.h.number, N);
    EXPECT_EQ(c.h.IBASED, N == 20 ? 0 : 1);
    EXPECT_EQ(c.h.IADJ, 1);
    EXPECT_NEAR(c.h.WSUSP, usp(1300), kTol);
    EXPECT_EQ(c.h.TWDSP, 0.0f);
    // The cantilevers stand at the abutment angles of the arches they are based on: 15 degrees for
    // 19 and 21, 30 for 18 and 22. Only the last two lie beyond the PCC at 20 and so take the
    // flank radius 600.
    const double A = N == 20 ? 0 : (N == 21 || N == 19 ? 15 : 30);
    const double RAXIS = A <= kU ? kInner : kOuter;
    // Odd m are the tabulated elevations and even m the midpoints between them: m = 1 reads
    // ELEVT(1), m = 2 the mean of ELEVT(1) and ELEVT(2), m = 3 ELEVT(2).
    for (int m = 1; m <= c.h.NPT(); ++m) {
      // Points from the base up; elevations of the midpoints halfway.
      const double z =
          m % 2 == 1 ? (double)c.d.ELEVT((m + 1) / 2) : 0.5 * ((double)c.d.ELEVT(m / 2) + (double)c.d.ELEVT(m / 2 + 1));
      const double T = thickness(z), RE = RAXIS + usp(z), RI = RE - T;
      const ThinSector q = thinSector(RE, T, RAXIS);
      const double area = q.area, LG = q.LG, inertia = q.inertia;
      EXPECT_NEAR(c.d.CT(m), T, kCut) << m;
      EXPECT_NEAR((double)c.d.AREA(m) / area, 1.0, 1e-5) << m;
      // Checks the quadrature itself, not the engine. The width is linear in r, so the midpoint
      // sum gives the area exactly apart from rounding, hence the tight bound.
      EXPECT_NEAR(area, sectorArea(RE, RI, RAXIS), 1e-9 * area);
      EXPECT_NEAR((double)c.d.ZLG(m) / LG, 1.0, 1e-5) << m;
      // Inertia, radius ratios and the half interval have one entry per elevation, not per point,
      // so they are indexed by j and checked at odd m alone.
      if (m % 2 == 1) {
        const int j = (m + 1) / 2;
        EXPECT_NEAR((double)c.d.ZI(j) / inertia, 1.0, 1e-5) << m;
        // The upstream face, mid-thickness and downstream face radii over the axis radius. At the
        // crown base these are 410 / 400 = 1.025, 385 / 400 = 0.9625 and 360 / 400 = 0.9.
        EXPECT_NEAR(c.d.RERAX(j), RE / RAXIS, 1e-6);
        EXPECT_NEAR(c.d.RORAX(j), (RE - T / 2) / RAXIS, 1e-6);
        EXPECT_NEAR(c.d.RDRAX(j), RI / RAXIS, 1e-6);
        EXPECT_NEAR(c.d.TRE(j), RE, kTol);
        // Zero at the base point, which has no interval below it; above it 50, half the 100 feet
        // between arches.
        EXPECT_EQ(c.d.DZO2(j), j == 1 ? 0.0f : 50.0f);
        EXPECT_EQ(c.d.IPARCH(j), 0);
      }
    }
  }
  // The crown tables from the crown cantilever.
  EXPECT_EQ(w.layout.NCTO, 4);
  // CTO is half the crown thickness: 25 at elevation 1000, where the thickness is 50, down to 10
  // at 1300.
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR(w.layout.CTO(j), thickness(w.layout.CELEV(j)) / 2, kCut);
}

TEST_F(ThreeCentredProperties, ArchSidesOfTheParallelDam) {
  ASSERT_TRUE(runLinkOne(deckCards("three_centred_parallel")));
  const link1::ThreeCentredProperties& p = w.threeCentredProperties;
  // Four arches are described, but the one at 1000 has abutment angles of zero and therefore no
  // sides; rows 1 to 3 are 1100, 1200 and 1300.
  ASSERT_EQ(p.NA, 3);
  const double abutment[] = {15, 30, 45};
  // Expected sections from the abutment: the angle at each section's end
  // and its adjustment control.
  struct Expected {
    std::vector<double> ends;
    std::vector<int> controls;
  };
  // A half arch is divided at the PCC and at each cantilever it meets, and ends at the crown. The
  // control is 0 where a section ends at the PCC and 1 where it ends at a cantilever. The arch at
  // 1200 runs 30 to 20 to 15 to 0, giving controls 0, 1, 1; the arch at 1100 starts at 15, inside
  // the PCC, and is a single section.
  const Expected expected[] = {{{0}, {1}}, {{kU, 15, 0}, {0, 1, 1}}, {{30, kU, 15, 0}, {1, 0, 1, 1}}};
  for (int E = 1; E <= 3; ++E) {
    const double z = 1000.0 + 100.0 * E;
    for (int s = 1; s <= 2; ++s) {
      SCOPED_TRACE(std::to_string(E) + " side " + std::to_string(s));
      const ArchSide& a = p.sides(E, s);
      const Expected& x = expected[E - 1];
      EXPECT_EQ(a.h.elevation, (float)z);
      EXPECT_EQ(a.h.side, s - 1);
      EXPECT_EQ(a.h.voussoirs, 12);
      ASSERT_EQ(a.h.sections, (int)x.ends.size());
      // Counts the sections whose control is 1: one, two and three for the three arches, so the
      // PCC is left out.
      EXPECT_EQ(a.h.adjustedPoints, E);
      // Twelve voussoirs per section, with the joint between neighbouring sections shared: 13, 37
      // and 49 thicknesses for one, three and four sections.
      EXPECT_EQ(a.h.thicknesses, 12 * a.h.sections + 1);
      double from = abutment[E - 1], sum = 0;
      EXPECT_NEAR(a.d.STATON(1), stationB(from, s - 1), kTol);
      for (int J = 1; J <= a.h.sections; ++J) {
        const double to = x.ends[(size_t)J - 1];
        EXPECT_EQ(a.d.ICONT(J), x.controls[(size_t)J - 1]) << J;
        // The radius follows from the section's starting angle, and the comparison must be strict:
        // the section that starts at the PCC itself, from 20 to 15, already lies on the central
        // arc.
        EXPECT_NEAR(a.d.ARE(J), (from > kU ? kOuter : kInner) + usp(z), kTol) << J;
        EXPECT_NEAR(a.d.DELPHI(J), (from - to) / kRad, 1e-6) << J;
        EXPECT_NEAR(a.d.STATON(J + 1), stationB(to, s - 1), kTol) << J;
        sum += (double)a.d.DELPHI(J);
        from = to;
      }
      // The sections must cover the half arch from abutment to crown without gap or overlap.
      EXPECT_NEAR(sum, abutment[E - 1] / kRad, 1e-6);
      for (int k = 1; k <= a.h.thicknesses; ++k) EXPECT_NEAR(a.d.THCK(k), thickness(z), kCut) << k;
    }
  }
}

TEST_F(ThreeCentredProperties, AbutmentDataAreasAndVolumeOfTheParallelDam) {
  ASSERT_TRUE(runLinkOne(deckCards("three_centred_parallel")));
  ASSERT_EQ(w.abut.NPTL, 4);
  // The base point at the crown is entered on the left side only, so the right side has one point
  // fewer.
  ASSERT_EQ(w.abut.NPTR, 3);
  // Length of the mid-thickness arc from the crown to angle A, with the central radius up to the
  // PCC and the flank radius beyond. At 1200 the thickness is 30, the mid radii are 395 and 595,
  // and A = 30 gives (395 x 20 + 595 x 10) / kRad, about 241.7.
  auto developed = [](double A, double z) {
    const double Ti = thickness(z);
    const double midI = kInner + usp(z) - Ti / 2, midO = kOuter + usp(z) - Ti / 2;
    return A <= kU ? midI * A / kRad : (midI * kU + midO * (A - kU)) / kRad;
  };
  const double angle[] = {0, 15, 30, 45};
  for (int side = 0; side <= 1; ++side) {
    for (int n = 1; n <= w.abut.count(side); ++n) {
      // Point 1 on the right is the arch at 1100, so the right side's index is shifted by one to
      // meet the same row of angles.
      const int j = side == 0 ? n : n + 1;
      const double z = 1000.0 + 100.0 * (j - 1), A = angle[j - 1], T = thickness(z);
      SCOPED_TRACE(std::to_string(z) + " side " + std::to_string(side));
      const double RAXIS = A >= kU ? kOuter : kInner, RE = RAXIS + usp(z);
      EXPECT_EQ(w.abut.elev(side)(n), (float)z);
      EXPECT_EQ(w.abut.code(side)(n), j == 1 ? 1 : 0);
      EXPECT_NEAR(w.abut.length(side)(n), developed(A, z), kTol);
      EXPECT_NEAR(w.abut.archThickness(side)(n), T, kCut);
      EXPECT_EQ(w.abut.cantileverThickness(side)(n), w.abut.archThickness(side)(n));
      EXPECT_NEAR(w.abut.raxisOverRa(side)(n), RAXIS / (RE - T / 2), 1e-6);
    }
  }
  // Both area tables: T x ZL on each side.
  const link1::ThreeCentredProperties& p = w.threeCentredProperties;
  ASSERT_EQ(p.areaCount, 3);
  double volume = 0, previousZ = 1000, previousArea = 0;
  for (int i = 1; i <= 3; ++i) {
    const double z = 1000.0 + 100.0 * i, half = thickness(z) * developed(angle[i], z);
    EXPECT_EQ(p.VELEV(i), (float)z);
    EXPECT_NEAR(p.VAREA(i), 2 * half, 2e-5 * half);
    EXPECT_NEAR(p.exactLeft(i), half, 2e-5 * half);
    EXPECT_NEAR(p.exactRight(i), half, 2e-5 * half);
    // Two thirds of the prism on the lowest arch down to the base arch,
    // then the mean area between arches.
    volume += i == 1 ? 2.0 / 3.0 * (z - previousZ) * 2 * half : (z - previousZ) * (previousArea + 2 * half) / 2;
    previousZ = z;
    previousArea = 2 * half;
  }
  int lines = 0;
  // The volume in cubic feet is divided by 27 for cubic yards. Both area tables hold the same
  // areas for this dam, so the two printed volumes are compared with one expected value.
  for (const auto& l : listing()) {
    if (l.find("VOLUME=") == std::string::npos || l.find("IN CUBIC YARDS.") == std::string::npos) continue;
    EXPECT_NEAR(num(l, 58, 73), volume / 27.0, 2e-5 * volume / 27.0) << l;
    lines += 1;
  }
  EXPECT_EQ(lines, 2);
}

TEST_F(ThreeCentredProperties, WorkTapeRecordsInTheirOrder) {
  ASSERT_TRUE(runLinkOne(deckCards("three_centred_parallel")));
  Tape& work = units::tape(4);
  work.rewind();
  std::vector<std::string> order;
  for (;;) {
    // The data record is read with its header, so the two must be taken in pairs; an end header
    // has no data and closes its group. The arch group comes first, then the cantilevers.
    gtape::ArchSideHeader h;
    ASSERT_EQ(gtape::readArchSideHeader(work, h), TapeStatus::Ok);
    if (h.isEnd()) {
      order.push_back("arch end");
      break;
    }
    gtape::ArchSideData d;
    ASSERT_EQ(gtape::readWorkArchSideData(work, h, d), TapeStatus::Ok);
    order.push_back("arch " + std::to_string(h.arch) + (h.side == 0 ? " left" : " right"));
  }
  for (;;) {
    gtape::CantileverHeader h;
    ASSERT_EQ(gtape::readCantileverHeader(work, h), TapeStatus::Ok);
    if (h.isEnd()) {
      order.push_back("cantilever end");
      break;
    }
    gtape::CantileverData d;
    ASSERT_EQ(gtape::readCantileverData(work, h, d), TapeStatus::Ok);
    order.push_back("cantilever " + std::to_string(h.number));
  }
  gtape::ArchSideHeader mark;
  EXPECT_EQ(gtape::readArchSideHeader(work, mark), TapeStatus::Missing);  // the end-of-file mark
  // Arches from the lowest up, left before right, then the cantilevers in the same order as the
  // property columns.
  const std::vector<std::string> expected = {
      "arch 1 left",   "arch 1 right",  "arch 2 left",   "arch 2 right",  "arch 3 left",   "arch 3 right",  "arch end",
      "cantilever 20", "cantilever 21", "cantilever 22", "cantilever 19", "cantilever 18", "cantilever end"};
  EXPECT_EQ(order, expected);
}

TEST_F(ThreeCentredProperties, ArchesAboveTheGroutElevationAreNotCarried) {
  // Ordinary arches 1100, 1200, 1250 and 1300, grouted to 1250.
  auto cards = deckCards("three_centred_parallel");
  const int top = cardIndex(cards, "7   1", 4);
  // Copies the card just before the top arch and inserts the changed copy between the two, which
  // keeps the elevations ascending. The new angles of 37.5 are halfway between 30 and 45.
  std::string extra = cards[(size_t)top - 1];
  setColumns(extra, 11, "   1250.000 37.500 37.500");
  cards.insert(cards.begin() + top, extra);
  setColumns(cards.at((size_t)cardIndex(cards, "4   0")), 47, " 1250.000");
  ASSERT_TRUE(runLinkOne(cards));
  Tape& geo = units::tape(3);
  geo.rewind();
  gtape::Identification id;
  gtape::ArchGeneral g;
  ASSERT_EQ(gtape::readIdentification(geo, gtape::kArchIdWord, id), TapeStatus::Ok);
  ASSERT_EQ(gtape::readArchGeneral(geo, g), TapeStatus::Ok);
  // The arches at 1100, 1200 and 1250 count: the one at the grout elevation itself is included,
  // the one at 1300 is not. Two sides each make the six read below.
  EXPECT_EQ(g.groutedArches, 3);
  gtape::ArchAbutments ab;
  ASSERT_EQ(gtape::readArchAbutments(geo, ab), TapeStatus::Ok);
  int sides = 0;
  for (;;) {
    gtape::ArchSideHeader h;
    ASSERT_EQ(gtape::readArchSideHeader(geo, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::ArchSideData d;
    ASSERT_EQ(gtape::readArchSideData(geo, h, d), TapeStatus::Ok);
    EXPECT_LE(h.elevation, 1250.0f);
    sides += 1;
  }
  EXPECT_EQ(sides, 6);
}

// ---------------------------------------------------------------- mends

TEST_F(ThreeCentredProperties, CantileverAtThePccMakesNoSectionOfZeroSpan) {
  auto cards = deckCards("three_centred_parallel");
  // Moves the abutments of the arch at 1200 from 30 to 20 degrees, exactly the PCC angle, so
  // cantilevers 18 and 22 stand at the PCC. Dividing there twice would leave a section of no span.
  setColumns(archCard(cards, 3), 22, " 20.000 20.000");
  ASSERT_TRUE(runLinkOne(cards));
  for (int E = 1; E <= 3; ++E) {
    for (int s = 1; s <= 2; ++s) {
      const ArchSide& a = w.threeCentredProperties.sides(E, s);
      for (int J = 1; J <= a.h.sections; ++J) EXPECT_GT(a.d.DELPHI(J), 0.0f) << E << " " << s << " " << J;
      EXPECT_EQ(a.h.sections, a.h.adjustedPoints);  // the PCC falls on a cantilever
    }
  }
  // Link 4 is run on the result to show that it works all three arches with these sides.
  link4::DC0400(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_TRUE(listedPart("THE NUMBER OF ARCHES WORKED=  3"));
}

TEST_F(ThreeCentredProperties, AbutmentAHairInsideThePccCountsOnlyTheSectionsMade) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0);
  // The order matters: the control tables are set up first and the cantilever properties follow,
  // then the PCC angles are altered by hand, and only then are the arch sides built from them.
  ASSERT_TRUE(setUpArchControl(w));
  ASSERT_TRUE(cantileverProperties(w));
  // The arch at 1200 (row 2): its PCC a hair beyond the abutment cantilever's
  // angle of 30 degrees.
  w.threeCentredProperties.control.ACCL(2) = 30.0001f;
  w.threeCentredProperties.control.ACCR(2) = 30.0001f;
  ASSERT_TRUE(archSideProperties(w));
  for (int s = 1; s <= 2; ++s) {
    const ArchSide& a = w.threeCentredProperties.sides(2, s);
    // With the PCC beyond the abutment no section ends there; 30 to 15 and 15 to 0 remain, both
    // ending at cantilevers.
    EXPECT_EQ(a.h.sections, 2);
    for (int J = 1; J <= 2; ++J) EXPECT_EQ(a.d.ICONT(J), 1);
  }
}

TEST_F(ThreeCentredProperties, TopAbutmentInsideTheReferencePccTakesTheCentralArc) {
  // A PCC angle of 50 exceeds the largest abutment angle, 45, so the whole reference line has
  // radius 400. The top abutments then lie 400 x 45 / kRad, about 314.2, from the crown station;
  // with the PCC at 20 it would be about 401.4.
  auto cards = withCrownCards(deckCards("three_centred_parallel"), "8   1     1 0 0    50.00");
  ASSERT_TRUE(runLinkOne(cards));
  const link1::ThreeCentredProperties& p = w.threeCentredProperties;
  EXPECT_NEAR(w.threeCentred.S(p.AL), 1000.0 + kInner * 45.0 / kRad, kTol);
  EXPECT_NEAR(w.threeCentred.S(p.AR), 1000.0 - kInner * 45.0 / kRad, kTol);
  EXPECT_EQ(p.sides(3, 1).d.STATON(1), w.threeCentred.S(p.AL));
}

TEST_F(ThreeCentredProperties, FailedSectionCutAbandonsBeforeAnyWorkTapeRecord) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0);
  // The PCC of the arch at 1200 moved to 95 degrees (its abutment to 100):
  // the radial line through it cannot be cut.
  w.threeCentred.PHICC(5, 1) = 95.0f;
  w.arches.PHIL(3) = 100.0f;
  // Empties the work tape so that the zero record count at the end can only mean that this run
  // wrote nothing before it gave up.
  units::tape(4).clear();
  DC0153(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listedPart(
      " THE ARCH CONTROL TABLES OF THE THREE-CENTERED GEOMETRY CANNOT BE COMPLETED: NO SECTION WAS FOUND FOR THE LEFT "
      "PCC AT ELEVATION 1200.00."));
  EXPECT_EQ(units::tape(4).records(), 0u);
}

TEST_F(ThreeCentredProperties, ReservoirAboveTheTopTakesTheTopArchsProjection) {
  auto cards = deckCards("three_centred_parallel");
  // Sets the reservoir elevation 10 feet above the top arch at 1300, where no projection is
  // tabulated.
  setColumns(cards.at((size_t)cardIndex(cards, "4   0")), 29, " 1310.000");
  ASSERT_TRUE(runLinkOne(cards));
  for (int g = 1; g <= w.threeCentredProperties.columns; ++g)
    EXPECT_NEAR(w.threeCentredProperties.cantilevers(g).h.WSUSP, usp(1300), kTol) << g;
}

}  // namespace
}  // namespace korva::link1

namespace korva::link1 {
namespace {

// The example dam as the front end writes it with three centres (cards 4-1,
// lines 5 and 6, card 8-1 "8   1     5 1" and a 9-1 card per arch) runs
// link 1 to its end and the chain on its tape.
TEST_F(ThreeCentredProperties, FrontEndDeckRunsTheChain) {
  // The file goes to the engine whole, with its own master card, unlike the decks rebuilt from
  // card lists. The phrases looked for below come from links 1, 4 and 3, so each link must have
  // got as far as printing.
  const auto run = test::runEngine(test::readFile(std::string(KORVA_DECKS_DIR) + "/three_centred_front_end.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(run.listing.find("HAS BEEN ABORTED"), std::string::npos);
  EXPECT_NE(run.listing.find("LINK  1- GEOMETRY PROGRAM- 3 CENTERED"), std::string::npos);
  EXPECT_NE(run.listing.find("AREAS OF THE ARCHES"), std::string::npos);
  EXPECT_NE(run.listing.find("THE NUMBER OF ARCHES WORKED=  8"), std::string::npos);
  EXPECT_NE(run.listing.find("LINK  3- *     CANTILEVER PROGRAM     *"), std::string::npos);
}

}  // namespace
}  // namespace korva::link1

namespace korva::link1 {
namespace {

// With option digit 19 the abutment data go to the punch unit as link 2's
// abutment cards: its card reader takes them back into the same points.
TEST_F(ThreeCentredProperties, PunchedAbutmentCardsReadBackIntoTheSamePoints) {
  // Must be in place before the run, since the punched cards are read back from it.
  PunchFolder folder("three-centred-punch");
  auto cards = deckCards("three_centred_parallel");
  setColumns(cards.at((size_t)cardIndex(cards, "2   0")), 11, "111111101");
  std::string option(40, '0');
  // The option numbers count from 1 and the string from 0, hence k - 1.
  for (int k : {2, 7, 10, 13, 18, 19, 20, 31}) option[(size_t)k - 1] = '1';
  cards.insert(cards.begin() + cardIndex(cards, "4   0") + 1, "1   1     " + option);
  ASSERT_TRUE(runLinkOne(cards));
  // A copy, because w.abut is blanked and filled again below and the two are then compared.
  const AbutmentPoints punched = w.abut;  // what the geometry left
  std::vector<std::string> point = {"4   2"};
  for (const auto& c : folder.cards())
    if (c.size() > 5 && c[0] == '7' && c[4] == '2') point.push_back(c);
  // The leading 4-2 card, four left points and three right points.
  ASSERT_EQ(point.size(), 1u + 4u + 3u);
  // Blanks every point and restores only the two counts, so that values which agree afterwards
  // must have come from the cards.
  w.abut = AbutmentPoints{};
  w.abut.NPTL = punched.NPTL;
  w.abut.NPTR = punched.NPTR;
  loadCards(point);
  // The card reader of link 2 is called directly, so the link number and options it runs under are
  // set by hand.
  rcb.link = 2;
  link2::IOC(2) = 0;
  link2::IOC(4) = 0;
  link2::IOC(5) = 0;
  link2::IOC(6) = 1;
  link2::IOC(7) = 1;
  DC0203(w);
  AbutmentPoints p = punched;
  for (int side = 0; side <= 1; ++side) {
    for (int n = 1; n <= p.count(side); ++n) {
      SCOPED_TRACE(std::to_string(side) + " point " + std::to_string(n));
      EXPECT_EQ(w.abut.code(side)(n), p.code(side)(n));
      EXPECT_EQ(w.abut.elev(side)(n), p.elev(side)(n));
      // Codes and elevations must return exactly; the other values may differ by the rounding of
      // the punched digits.
      EXPECT_NEAR(w.abut.length(side)(n), p.length(side)(n), 1e-5);
      EXPECT_NEAR(w.abut.archThickness(side)(n), p.archThickness(side)(n), 1e-5);
      EXPECT_NEAR(w.abut.cantileverThickness(side)(n), p.cantileverThickness(side)(n), 1e-5);
      EXPECT_NEAR(w.abut.raxisOverRa(side)(n), p.raxisOverRa(side)(n), 1e-8);
    }
  }
}

}  // namespace
}  // namespace korva::link1
