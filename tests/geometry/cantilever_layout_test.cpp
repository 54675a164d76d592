// Cantilever layout and properties: the cantilevers of both sides and their
// numbers, the radial sections against the trapezoid worked out by
// integration, the tables read back with the front end's columns, the card
// images, the records of the work tape, and the ways the layout ends early.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/cantilever_layout.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {
namespace {

using fixtures::columns;
using fixtures::find;
using fixtures::kRad;
using fixtures::num;
using fixtures::PunchFolder;
using fixtures::verticalDam;

struct ArchCard {
  float elev;
  int32_t c = 0;
  float phiL = 0, phiR = 0;
  int32_t adjust = 0;
  int32_t verticalL = 0, verticalR = 0;
};

// Elevation cards and the abutment angles of the arch layout. With the
// upstream centres on the axis centre (concentric faces) the angle about
// the axis centre is the card angle.
void cards(Work& w, const std::vector<ArchCard>& cs) {
  w.arches = ArchTables{};
  w.layout = ArchLayout{};
  w.arches.NELEV = (int32_t)cs.size();
  for (int j = 1; j <= w.arches.NELEV; ++j) {
    const ArchCard& c = cs[j - 1];
    w.arches.ELEVS(j) = c.elev;
    w.arches.ICNTRL(j) = c.c;
    w.arches.PHIL(j) = c.phiL;
    w.arches.PHIR(j) = c.phiR;
    w.arches.IADJUS(j) = c.adjust;
    w.layout.ANGLAL(j) = (float)(double(c.phiL) / kRad);
    w.layout.ANGLAR(j) = (float)(double(c.phiR) / kRad);
    w.layout.IVABTL(j) = c.verticalL;
    w.layout.IVABTR(j) = c.verticalR;
  }
}

struct Cantilever {
  gtape::CantileverHeader h;
  gtape::CantileverData d;
};

// Every cantilever on the work tape; `ended`: the end record (99, then an
// end-of-file mark) closed them.
std::vector<Cantilever> readCantilevers(bool& ended) {
  Tape& t = units::tape(4);
  t.rewind();
  std::vector<Cantilever> out;
  ended = false;
  for (;;) {
    Cantilever k;
    if (gtape::readCantileverHeader(t, k.h) != TapeStatus::Ok) return out;
    if (k.h.isEnd()) {
      RecordIn rec;
      ended = k.h.number == 99 && t.read(rec) == TapeRead::EndOfFile;
      return out;
    }
    EXPECT_EQ(gtape::readCantileverData(t, k.h, k.d), TapeStatus::Ok);
    out.push_back(k);
  }
}

struct Row {
  double elev, usp, thickness, phi;
};

// The cantilever tables as the front end reads them: up to the left
// abutment heading, each table found by its heading, its number from
// columns 82-83, rows from the twelfth line after the heading until
// columns 3-8 are blank.
std::map<int, std::vector<Row>> frontEndRead(const std::vector<std::string>& ls = units::listing().lines()) {
  std::map<int, std::vector<Row>> out;
  for (size_t k = 0; k < ls.size(); ++k) {
    if (columns(ls[k], 1, 90) == "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE") break;
    if (columns(ls[k], 1, 81) != "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER") continue;
    const int c = (int)num(ls[k], 82, 83);
    std::vector<Row>& rows = out[c];
    for (k += 12; k < ls.size() && !columns(ls[k], 3, 8).empty(); ++k)
      rows.push_back({num(ls[k], 2, 8), num(ls[k], 12, 21), num(ls[k], 23, 32), num(ls[k], 46, 52)});
  }
  return out;
}

class CantileverLayout : public fixtures::Link1Test {
 protected:
  // Concentric circular faces about the axis centre, vertical: RE 510,
  // RI 480, 30 ft thick everywhere.
  void SetUp() override {
    fixtures::setUpConcentricDam(w);
    rcb.l2 = 4;
    rcb.problem = 7;
    WSEL = 1080.0f;
    TWELEV = 980.0f;
    ITAIL = 1;
    w.heading.BASSTA = 1000.0f;
  }

  // The base card and four arches; left and right angles differ.
  void fiveCards() { cards(w, {{900, 1}, {950, 0, 20, 25}, {1000, 0, 30, 35}, {1050, 0, 40, 45}, {1100, 0, 50, 55}}); }
};

TEST_F(CantileverLayout, ConcentricDamHasTheSameSectionInEveryCantilever) {
  fiveCards();
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);
  bool ended = false;
  const std::vector<Cantilever> ks = readCantilevers(ended);
  EXPECT_TRUE(ended);
  ASSERT_EQ(ks.size(), 7u);

  // Number, base elevation, base angle (degrees) and section points; the
  // crown cantilever first, then outwards on the left, then on the right.
  struct Expect {
    int number;
    float base;
    double phi;
    int nsec;
  };
  const Expect expect[7] = {{20, 900, 0, 5},  {21, 950, 20, 4},  {22, 1000, 30, 3}, {23, 1050, 40, 2},
                            {19, 950, 25, 4}, {18, 1000, 35, 3}, {17, 1050, 45, 2}};
  // Trapezoid 30 ft deep with parallel sides 510/500 and 480/500.
  const double area = 30.0 * (1.02 + 0.96) / 2.0;
  const double lg = 30.0 * (1.02 + 2.0 * 0.96) / (3.0 * (1.02 + 0.96));
  const double inertia = 27000.0 * (1.02 * 1.02 + 4.0 * 1.02 * 0.96 + 0.96 * 0.96) / (36.0 * (1.02 + 0.96));
  for (size_t c = 0; c < ks.size(); ++c) {
    const Cantilever& k = ks[c];
    const Expect& e = expect[c];
    SCOPED_TRACE("cantilever " + std::to_string(k.h.number));
    EXPECT_EQ(k.h.number, e.number);
    ASSERT_EQ(k.h.NSEC, e.nsec);
    EXPECT_EQ(k.h.IBASED, e.number == 20 ? 0 : 1);  // the base card has procedure control 1
    EXPECT_EQ(k.h.IADJ, 1);
    EXPECT_NEAR(k.h.WSUSP, 10.0, 1e-4);
    // The tail water (980) reaches the bases at 900 and 950 only.
    EXPECT_NEAR(k.h.TWDSP, e.base <= 980.0f ? 20.0 : 0.0, 1e-4);
    for (int n = 1; n <= k.h.NPT(); ++n) {
      EXPECT_NEAR(k.d.CT(n), 30.0, 1e-4) << n;
      EXPECT_NEAR(k.d.USP(n), 10.0, 1e-4) << n;
      EXPECT_NEAR(k.d.PHI(n), e.phi, 1e-4) << n;
      EXPECT_NEAR(k.d.AREA(n), area, 1e-4) << n;
      EXPECT_NEAR(k.d.ZLG(n), lg, 1e-4) << n;
    }
    for (int j = 1; j <= k.h.NSEC; ++j) {
      EXPECT_FLOAT_EQ(k.d.ELEVT(j), e.base + 50.0f * (j - 1)) << j;
      EXPECT_FLOAT_EQ(k.d.DZO2(j), j == 1 ? 0.0f : 25.0f) << j;
      EXPECT_NEAR(k.d.BETA(j), 0.0, 1e-5) << j;
      EXPECT_NEAR(k.d.ZI(j), inertia, 2e-2) << j;
      EXPECT_NEAR(k.d.RERAX(j), 1.02, 1e-6) << j;
      EXPECT_NEAR(k.d.RDRAX(j), 0.96, 1e-6) << j;
      EXPECT_NEAR(k.d.RORAX(j), 0.99, 1e-6) << j;  // (510 - 15) / 500
      EXPECT_FLOAT_EQ(k.d.TRE(j), 510.0f) << j;
      EXPECT_EQ(k.d.IPARCH(j), 0) << j;
    }
  }
}

TEST_F(CantileverLayout, TablesReadBackWithTheFrontEndsColumns) {
  fiveCards();
  rcb.mio(7) = 1;
  rcb.mio(8) = 1;  // the summary listing follows each table
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);

  const auto tables = frontEndRead();
  const std::map<int, double> phi = {{20, 0}, {21, 20}, {22, 30}, {23, 40}, {19, 25}, {18, 35}, {17, 45}};
  const std::map<int, double> base = {{20, 900}, {21, 950}, {22, 1000}, {23, 1050}, {19, 950}, {18, 1000}, {17, 1050}};
  ASSERT_EQ(tables.size(), 7u);
  for (const auto& [c, rows] : tables) {
    SCOPED_TRACE("cantilever " + std::to_string(c));
    ASSERT_TRUE(phi.count(c));
    // Points and midpoints from the base to the top, 25 ft apart.
    const int expectRows = (int)((1100 - base.at(c)) / 25) + 1;
    ASSERT_EQ((int)rows.size(), expectRows);
    for (int r = 0; r < expectRows; ++r) {
      EXPECT_DOUBLE_EQ(rows[r].elev, base.at(c) + 25.0 * r) << r;
      EXPECT_NEAR(rows[r].usp, 10.0, 1e-4) << r;
      EXPECT_NEAR(rows[r].thickness, 30.0, 1e-4) << r;
      EXPECT_NEAR(rows[r].phi, phi.at(c), 1e-4) << r;
    }
  }

  // The lines of cantilever 21 the front end skips, and its columns it
  // does not read.
  const auto& ls = units::listing().lines();
  const int h = find("GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER 21");
  ASSERT_GT(h, 0);
  EXPECT_EQ(ls[h + 2], std::string(50, ' ') + "STATIONED AT  1174.53");  // 1000 + 500 x 20 degrees
  EXPECT_EQ(ls[h + 4], " THIS CANTILEVER IS BASED ON AN ARCH");
  EXPECT_EQ(ls[h + 5], " THIS CANTILEVER WILL BE ADJUSTED");
  EXPECT_EQ(ls[h + 6], " THE UPSTREAM PROJECTION AT THE WATER SURFACE=  10.00000 WHICH IS AT ELEVATION 1080.0");
  EXPECT_EQ(ls[h + 7], " THE DOWNSTREAM PROJECTION AT THE TAILWATER SURFACE=   20.00000 WHICH IS AT ELEVATION   980.0");
  EXPECT_EQ(ls[h + 10],
            " ELEVATION    US PROJ   THICKNESS  ANGLE BETA    PHI      AREA      LG         I      "
            "RE/RAXIS   RO/RAXIS   RD/RAXIS");
  EXPECT_EQ(ls[h + 12],
            "   950.0     10.00000   30.00000    0.0000   20.0000   29.70000  14.8485    2226.818  "
            "1.0200000  0.9900000  0.9600000");
  EXPECT_EQ(ls[h + 13], "   975.0     10.00000   30.00000             20.0000   29.70000  14.8485");
  const int s = find("SUMMARY LISTING OF GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER 21");
  ASSERT_GT(s, h);
  EXPECT_EQ(ls[s + 4], " THICKNESSES");
  EXPECT_EQ(ls[s + 5], "     30.0000     30.0000     30.0000     30.0000     30.0000     30.0000     30.0000");
}

// A two-centred dam at an axis angle: the section along the radial line
// from the upstream centre, worked out independently in the plane of the
// arch and integrated as a strip whose width grows with the distance from
// that centre.
TEST_F(CantileverLayout, SectionMatchesTheTrapezoidOfTheRadialLine) {
  // Left: centres 40 (downstream) and 20 (upstream) from the axis centre;
  // right: 25 and 5 with an axis radius of 400.
  verticalDam(w.lines, 10.0f, 20.0f, 40.0f, 20.0f, 25.0f, 5.0f);
  w.heading.AXALRR = 400.0f;
  struct Case {
    int side;
    double axis, zl, zm, A;
  };
  for (const Case& c : {Case{0, 500, 40, 20, 0.5}, Case{0, 500, 40, 20, 0.05}, Case{1, 400, 25, 5, 0.7}}) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " A " + std::to_string(c.A));
    const double RE = c.axis - c.zm + 10.0, RI = c.axis - c.zl - 20.0;
    // Axis point, radial line from the upstream centre, downstream face.
    const double px = c.axis * std::sin(c.A), py = c.axis * std::cos(c.A) - c.zm;
    const double raxis = std::hypot(px, py);
    const double ux = px / raxis, uy = py / raxis;
    const double offset = -(c.zl - c.zm);  // upstream centre less downstream centre, along the crown
    const double RD = -(uy * offset) + std::sqrt(uy * offset * uy * offset - offset * offset + RI * RI);
    const double T = RE - RD;
    const double beta = std::acos((RD * ux * ux + (RD * uy + offset) * uy) / RI) * kRad;
    double area = 0, moment = 0, second = 0;
    const int steps = 20000;
    for (int s = 0; s < steps; ++s) {
      const double x = (s + 0.5) * T / steps;  // from the upstream face
      const double width = (RE - x) / raxis * (T / steps);
      area += width;
      moment += x * width;
      second += x * x * width;
    }
    const double lg = moment / area;
    const double inertia = second - area * lg * lg;

    KI = c.side;
    float ct, usp, phi, ar, zlg, rdrax, rerax, bet, zi, rorax;
    DC0120(w, (float)c.A, 1000.0f, ct, usp, phi, ar, zlg, rdrax, rerax, bet);
    DC0121(w.lines, rerax, rdrax, zi, rorax, ct);
    EXPECT_NEAR(ct, T, 1e-3);
    EXPECT_NEAR(usp, RE - raxis, 1e-3);
    EXPECT_NEAR(phi, std::atan2(ux, uy) * kRad, 1e-4);
    EXPECT_NEAR(bet, beta, 1e-3);
    EXPECT_NEAR(rerax, RE / raxis, 1e-6);
    EXPECT_NEAR(rdrax, RD / raxis, 1e-6);
    EXPECT_NEAR(ar, area, 1e-4 * area);
    EXPECT_NEAR(zlg, lg, 1e-4 * lg);
    EXPECT_NEAR(zi, inertia, 1e-4 * inertia);
    EXPECT_NEAR(rorax, (RE - 15.0) / raxis, 1e-6);
  }
}

TEST_F(CantileverLayout, ProcedureControlsAndVerticalAbutmentsLeaveNoGapInTheNumbers) {
  // 950 left only, 1000 right only, 1025 and 1075 neither, 1050 a vertical
  // abutment on the left.
  cards(w, {{900, 1},
            {950, 2, 20, 0},
            {1000, 4, 0, 35},
            {1025, 6, 30, 30},
            {1050, 0, 40, 45, 0, 1, 0},
            {1075, 8, 45, 50},
            {1100, 0, 50, 55}});
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);
  bool ended = false;
  const std::vector<Cantilever> ks = readCantilevers(ended);
  EXPECT_TRUE(ended);
  struct Expect {
    int number;
    float base;
    int nsec, ibased;
  };
  // Above its base a cantilever has section points only where the
  // procedure control is 0 (1050 and 1100).
  const std::vector<Expect> expect = {{20, 900, 3, 0}, {21, 950, 3, 0}, {19, 1000, 3, 0}, {18, 1050, 2, 1}};
  ASSERT_EQ(ks.size(), expect.size());
  for (size_t c = 0; c < ks.size(); ++c) {
    SCOPED_TRACE("cantilever " + std::to_string(expect[c].number));
    EXPECT_EQ(ks[c].h.number, expect[c].number);
    EXPECT_EQ(ks[c].h.NSEC, expect[c].nsec);
    EXPECT_EQ(ks[c].h.IBASED, expect[c].ibased);
    EXPECT_FLOAT_EQ(ks[c].d.ELEVT(1), expect[c].base);
    EXPECT_FLOAT_EQ(ks[c].d.DZO2(2), ((expect[c].base < 1050.0f ? 1050.0f : 1100.0f) - expect[c].base) / 2.0f);
  }
  EXPECT_GE(find(" THERE WILL NOT BE A CANTILEVER BASED AT ELEVATION  1050.00 ON THE   LEFTSIDE BECAUSE OF A "
                 "VERTICAL ABUTMENT"),
            0);
}

TEST_F(CantileverLayout, AdjustmentDigitSelectsTheSides) {
  // Digit 0 adjusts both sides; 1 the left; 2 the right; 3 neither (the
  // left takes 1 only for digits up to 1, the right only 2).
  cards(w, {{900, 1},
            {950, 0, 20, 25, 0},
            {1000, 0, 30, 35, 1},
            {1050, 0, 40, 45, 2},
            {1060, 0, 42, 47, 3},
            {1100, 0, 50, 55}});
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);
  bool ended = false;
  std::map<int, int> adj;
  for (const Cantilever& k : readCantilevers(ended)) adj[k.h.number] = k.h.IADJ;
  const std::map<int, int> expect = {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}, {19, 1}, {18, 0}, {17, 1}, {16, 0}};
  EXPECT_EQ(adj, expect);
}

TEST_F(CantileverLayout, CardImagesOfOneCantilever) {
  PunchFolder folder("cantilever-cards");
  rcb.isym = 1;  // the left run only
  // The top carries procedure control 5: cantilever 21 based just below it
  // is a single section point.
  cards(w, {{900, 1}, {1000, 0, 20, 25}, {1100, 5, 50, 55}});
  rcb.mio(19) = 1;
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);
  const std::vector<std::string> cs = folder.cards();
  // Cantilever 20: header, two point cards, two midpoint cards, two point
  // cards; cantilever 21: header and two point cards.
  ASSERT_EQ(cs.size(), 10u);
  for (const std::string& c : cs) {
    EXPECT_EQ(c.size(), 80u) << c;
    EXPECT_EQ(columns(c, 77, 80), "7") << c;
  }
  EXPECT_EQ(cs[0].substr(0, 32), "9   3 01 2   10.00000   20.00000");
  EXPECT_EQ(cs[0].substr(66, 10), "20  900.00");
  // Base point: level 1, thickness, US projection, PHI, beta, RE.
  EXPECT_EQ(cs[1].substr(0, 64), "6  13       30.00000  10.00000   0.00000   0.00000     510.00000");
  EXPECT_EQ(cs[1].substr(64, 12), "  20  900.00");
  EXPECT_EQ(cs[2].substr(0, 66), "7  13     0.22268179E+04  29.70000  14.84849 1.01999998 0.99000001");
  // Midpoint at 950: no beta; the station in columns 51-64.
  EXPECT_EQ(cs[3].substr(0, 64), "6  23       30.00000  10.00000   0.00000              1000.00000");
  EXPECT_EQ(cs[3].substr(66, 10), "20  950.00");
  EXPECT_EQ(cs[4], "7  23" + std::string(19, ' ') + "  29.70000  14.84849" + std::string(22, ' ') + "20  950.00   7");
  EXPECT_EQ(cs[5].substr(0, 5), "6  33");
  EXPECT_EQ(cs[6].substr(0, 5), "7  33");
  EXPECT_EQ(cs[7].substr(0, 10), "9   3 11 1");
  EXPECT_EQ(cs[7].substr(66, 10), "21 1000.00");
  EXPECT_EQ(cs[8].substr(0, 5), "6  13");
  EXPECT_EQ(cs[9].substr(0, 5), "7  13");
}

TEST_F(CantileverLayout, FirstCardThatIsNoBaseEndsTheLayout) {
  cards(w, {{950, 0, 20, 25}, {1000, 0, 30, 35}, {1100, 0, 50, 55}});
  DC0131(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 9);
  EXPECT_GE(find("DID NOT DEFINE THE BASE ELEVATION OF THE CROWN CANTILEVER"), 0);
  EXPECT_EQ(units::tape(4).records(), 0u);
}

// The faces cannot be evaluated at the base of cantilever 23 (1050): the
// layout ends with a message instead of laying the cantilevers out again
// and again.
TEST_F(CantileverLayout, BaseThatCannotBeEvaluatedEndsTheLayout) {
  fiveCards();
  w.lines.maxElevations(1)(1) = 1000.0f;  // the upstream face ends at 1000
  DC0131(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 9);
  EXPECT_GE(find(" THE FACES AND LINES OF CENTERS COULD NOT BE EVALUATED AT ELEVATION 1050.00, THE BASE OF A "
                 "CANTILEVER ON THE   LEFT SIDE."),
            0);
  bool ended = false;
  const std::vector<Cantilever> ks = readCantilevers(ended);
  EXPECT_FALSE(ended);  // no end record
  ASSERT_EQ(ks.size(), 3u);
  EXPECT_EQ(ks.back().h.number, 22);
}

TEST_F(CantileverLayout, ImpossibleSectionAbandonsTheProblem) {
  fiveCards();
  // The downstream centre 600 ft from the axis centre: no radial line off
  // the crown meets the downstream face.
  verticalDam(w.lines, 10.0f, 20.0f, 600.0f, 0.0f, 600.0f, 0.0f);
  DC0131(w);
  EXPECT_EQ(rcb.status, 99);
  EXPECT_GT(w.lines.domainFaults, 0);
  EXPECT_GE(find("THE CANTILEVER GEOMETRY IS NOT VALID AND THE PROBLEM IS ABANDONED."), 0);
  bool ended = false;
  readCantilevers(ended);
  EXPECT_FALSE(ended);
}

// The upstream centre on the dam axis at the crown: the crown cantilever's
// sections have no width along the axis (RAXIS 0), and their ratios would
// be infinite.
TEST_F(CantileverLayout, SectionWithoutWidthAbandonsTheProblem) {
  rcb.isym = 1;
  cards(w, {{900, 1}, {1100, 0, 40, 40}});
  verticalDam(w.lines, 10.0f, 20.0f, 450.0f, 500.0f, 450.0f, 500.0f);
  KI = 0;
  float ct, usp, phi, ar, zlg, rdrax, rerax, bet, zi, rorax;
  DC0120(w, 0.0f, 1000.0f, ct, usp, phi, ar, zlg, rdrax, rerax, bet);
  DC0121(w.lines, rerax, rdrax, zi, rorax, ct);
  for (float v : {ct, usp, phi, ar, zlg, rdrax, rerax, bet, zi, rorax}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(ct, 30.0f);  // RE 10 less RD -20
  EXPECT_EQ(ar, 0.0f);
  EXPECT_EQ(zi, 0.0f);

  DC0131(w);
  EXPECT_EQ(rcb.status, 99);
  // The base, the midpoint and the top of the crown cantilever.
  EXPECT_GE(find("  3 SECTIONS WITHOUT WIDTH ALONG THE DAM AXIS WERE MET, THE FIRST IN CANTILEVER 20 AT "
                 "ELEVATION  900.00."),
            0);
  EXPECT_GE(find("THE CANTILEVER GEOMETRY IS NOT VALID AND THE PROBLEM IS ABANDONED."), 0);
  bool ended = false;
  readCantilevers(ended);
  EXPECT_FALSE(ended);
}

// An upstream face near the top of the range of a real from the reference
// line (no card gives one any more, so it is set here in the line
// description) leaves the sections no numbers: refused before they are
// listed or put on the work tape.
TEST_F(CantileverLayout, SectionsThatAreNoNumbersAbandonTheProblem) {
  fiveCards();
  verticalDam(w.lines, 1.0e30f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DC0131(w);
  EXPECT_EQ(rcb.status, 99);
  EXPECT_GE(find(" THE GEOMETRIC PROPERTIES OF CANTILEVER NUMBER 20 AT ELEVATION  900.00 ARE NOT FINITE NUMBERS."), 0);
  EXPECT_GE(find("THE CANTILEVER GEOMETRY IS NOT VALID AND THE PROBLEM IS ABANDONED."), 0);
  bool ended = false;
  readCantilevers(ended);
  EXPECT_FALSE(ended);
}

// The front end's example deck run by the engine, link 1 alone, with
// procedure control 8 on the card at 1123: no cantilever and no abutment
// point there, and every table read back whole.
TEST(CantileverLayoutRun, ExampleDeckWithAnElevationLeftOut) {
  std::vector<std::string> deck = test::splitLines(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  std::string text;
  for (std::string card : deck) {
    if (card.rfind("MASTERIO", 0) == 0) card = "MASTERIO  1";
    if (card.rfind("7   10     1123.000", 0) == 0) card[5] = '8';
    text += card + "\n";
  }
  const test::EngineRun run = test::runEngine(text);
  ASSERT_EQ(run.status, 0) << run.console;
  const std::vector<std::string> ls = test::splitLines(run.listing);
  EXPECT_EQ(run.listing.find("HAS BEEN ABORTED"), std::string::npos);

  const auto tables = frontEndRead(ls);
  // Bases 1000 (the crown) to 1287 without 1123 on the left (20 to 26),
  // 1041 to 1287 without 1123 on the right (19 to 14); section points at
  // every elevation above the base but 1123.
  const std::vector<double> bases = {1000, 1041, 1082, 1164, 1205, 1246, 1287};
  ASSERT_EQ(tables.size(), 13u);
  for (int c = 14; c <= 26; ++c) {
    SCOPED_TRACE("cantilever " + std::to_string(c));
    ASSERT_TRUE(tables.count(c));
    const double base = bases[c >= 20 ? c - 20 : 20 - c];
    int points = 0;
    for (double e : {1000, 1041, 1082, 1164, 1205, 1246, 1287, 1328})
      if (e >= base) points += 1;
    const std::vector<Row>& rows = tables.at(c);
    ASSERT_EQ((int)rows.size(), 2 * points - 1);
    EXPECT_DOUBLE_EQ(rows.front().elev, base);
    EXPECT_DOUBLE_EQ(rows.back().elev, 1328.0);
    for (const Row& r : rows) {
      EXPECT_FALSE(std::isnan(r.usp) || std::isnan(r.thickness) || std::isnan(r.phi));
      EXPECT_GT(r.thickness, 15.0);
    }
  }

  // The abutment points of both sides leave 1123 out too.
  for (const char* title : {"GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE",
                            "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE RIGHT SIDE"}) {
    size_t h = 0;
    while (h < ls.size() && columns(ls[h], 1, 90) != title) ++h;
    ASSERT_LT(h, ls.size()) << title;
    std::vector<double> elevations;
    for (size_t k = h + 5; k < ls.size() && !std::isnan(num(ls[k], 29, 36)); ++k)
      elevations.push_back(num(ls[k], 29, 36));
    const bool left = std::string(title).find("LEFT") != std::string::npos;
    std::vector<double> expect = {1041, 1082, 1164, 1205, 1246, 1287, 1328};
    if (left) expect.insert(expect.begin(), 1000);
    EXPECT_EQ(elevations, expect) << title;
  }
}

}  // namespace
}  // namespace korva::link1
