// Arch constants and load terms of a half arch, checked against the closed
// forms of a circular arch of constant thickness: the defining integrals of
// the flexibilities and load terms, taken in double precision by Simpson's
// rule over the half angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "tapes/geometry_tape.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

#include <sstream>

using namespace korva;
using namespace korva::link4;

namespace {

constexpr double kP = 1000.0;

struct Section {
  float phi;
  int32_t control;
};

// A half arch of constant upstream radius R and thickness t.
void circularHalf(Work& w, const std::vector<Section>& sections, float R, float t, int32_t nvous, int32_t side = 0) {
  test::resetEngine();
  w = Work{};
  w.archctl.ISIDE = side;
  link4::fixtures::setConcreteArch1(w);
  link4::ArchInput& in = w.input;
  in.ELEV = 1000.0f;
  in.NSECT = static_cast<int32_t>(sections.size());
  in.NVOUS = nvous;
  in.NTHCK = in.NSECT * nvous + 1;
  in.TUNIF = 10.0f;
  in.TLIN = 5.0f;
  float s = 0.0f;
  in.STATON(1) = 0.0f;
  for (int32_t i = 1; i <= in.NSECT; ++i) {
    in.ARE(i) = R;
    in.DELPHI(i) = sections[i - 1].phi;
    in.ICONT(i) = sections[i - 1].control;
    in.TABEC(i) = rcb.ec;
    s += 100.0f;
    in.STATON(i + 1) = s;
  }
  for (int32_t k = 1; k <= in.NTHCK; ++k) in.THCK(k) = t;
}

std::vector<double> leftRow(const Work& w, int32_t j) {
  std::vector<double> v(48, 0.0);
  for (int k = 1; k <= 47; ++k) v[k] = w.stations.leftTable(k)(j);
  return v;
}

// The 47 values of one section of angle X, axis radius r = R - t/2 (also
// the radius of the tangential and twist loads), from their definitions.
std::vector<double> closedForm(double X, double R, double t, double E, double mu, double C, double tunif, double tlin) {
  const double r = R - t / 2.0, rc = r;
  const double I = t * t * t / 12.0, kappa = 5.0 * (1.0 + mu) / 6.0;
  const double MT = -(C * E * t * t * tlin) / 12.0;
  struct State {
    double M, N, Q;
  };
  auto unitM = [](double) { return State{1, 0, 0}; };
  auto unitH = [&](double p) { return State{r * (1 - std::cos(p)), -std::cos(p), std::sin(p)}; };
  auto unitV = [&](double p) { return State{r * std::sin(p), std::sin(p), std::cos(p)}; };
  auto inner = [&](auto a, auto b) {
    const int n = 2000;
    const double h = X / n;
    double sum = 0;
    for (int k = 0; k <= n; ++k) {
      const double p = k * h;
      const State sa = a(p), sb = b(p);
      const double f = (sa.M * sb.M / (E * I) + kappa * (sa.N * sb.N + 3 * sa.Q * sb.Q) / (E * t)) * r;
      sum += f * (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2));
    }
    return sum * h / 3;
  };
  std::vector<double> v(48, 0.0);
  v[1] = inner(unitM, unitM);
  v[2] = inner(unitM, unitH);
  v[3] = inner(unitM, unitV);
  v[4] = inner(unitH, unitH);
  v[5] = inner(unitH, unitV);
  v[6] = inner(unitV, unitV);
  auto dTerms = [&](int k, auto load) {
    v[k] = inner(unitM, load);
    v[k + 1] = inner(unitV, load);
    v[k + 2] = inner(unitH, load);
  };
  const double PR = kP * R, Prc = kP * rc;
  dTerms(7, [&](double) { return State{MT, 0, 0}; });
  dTerms(10, [&](double p) { return State{PR * r * (1 - std::cos(p)), PR * (1 - std::cos(p)), PR * std::sin(p)}; });
  dTerms(13, [&](double p) {
    return State{PR * r / X * (p - std::sin(p)), PR / X * (p - std::sin(p)), PR / X * (1 - std::cos(p))};
  });
  dTerms(16, [&](double p) { return State{Prc * r * (p - std::sin(p)), -Prc * std::sin(p), Prc * (1 - std::cos(p))}; });
  dTerms(19, [&](double p) {
    return State{Prc * r / X * (p * p / 2 - 1 + std::cos(p)), -Prc / X * (1 - std::cos(p)),
                 Prc / X * (p - std::sin(p))};
  });
  dTerms(22, [&](double p) { return State{Prc * p, 0, 0}; });
  dTerms(25, [&](double p) { return State{Prc * p * p / (2 * X), 0, 0}; });
  const double s = std::sin(X), a = 1 - std::cos(X);
  v[42] = r * s;
  v[43] = r * a;
  v[44] = s;
  v[45] = std::cos(X);
  v[46] = X * R;
  v[47] = X * rc;
  // The uniform temperature change moves the free end with the chord.
  v[8] -= C * tunif * v[43];
  v[9] += C * tunif * v[42];
  // Resultants of the unit loads at the abutment-side end.
  v[29] = PR * a;
  v[28] = v[29] * r;
  v[30] = PR * s;
  v[31] = PR / X * r * (X - s);
  v[32] = PR / X * (X - s);
  v[33] = PR / X * a;
  v[35] = -Prc * s;
  v[34] = Prc * rc * (X - s);
  v[36] = Prc * a;
  v[38] = -Prc / X * a;
  v[37] = Prc / X * rc * (X * X / 2 - a);
  v[39] = Prc / X * (X - s);
  v[40] = Prc * X;
  v[41] = Prc * X / 2;
  return v;
}

void expectRowNear(const std::vector<double>& got, const std::vector<double>& want, double rel,
                   const std::string& what) {
  for (int k = 1; k <= 47; ++k) {
    const double tol = rel * std::fabs(want[k]) + 1e-30;
    EXPECT_NEAR(got[k], want[k], tol) << what << " entry " << k;
  }
}

void expectRowsEqual(const std::vector<double>& a, const std::vector<double>& b, double rel, const std::string& what,
                     int from = 1, int to = 47) {
  for (int k = from; k <= to; ++k) EXPECT_NEAR(a[k], b[k], rel * std::fabs(b[k]) + 1e-30) << what << " entry " << k;
}

int countLines(const std::string& text) {
  int n = 0;
  for (const std::string& l : units::listing().lines())
    if (l == text) ++n;
  return n;
}

}  // namespace

class ArchConstants : public fixtures::Link4Test {};

// Every one of the 47 values of one section against its definition, over
// angles and voussoir counts; the series telescope, so the voussoir count
// must not matter. The integration holds them to some 2E-13 (Simpson's
// rule's own error), single-precision work to 5E-7.
TEST_F(ArchConstants, CircularSectionMatchesClosedForms) {
  struct Case {
    float phi;
    int32_t nvous;
  };
  const Case cases[] = {{0.3f, 1}, {0.3f, 7}, {0.6f, 4}, {1.0f, 12}, {1.4f, 5}};
  for (const Case& c : cases) {
    circularHalf(w, {{c.phi, 1}}, 400.0f, 20.0f, c.nvous);
    integrateHalfArch(w);
    ASSERT_EQ(rcb.status, 1);
    ASSERT_EQ(w.stations.NL, 1);
    const std::vector<double> want = closedForm(c.phi, 400.0, 20.0, 4.32e8, 0.2f, 5e-6f, 10.0, 5.0);
    expectRowNear(leftRow(w, 1), want, 1e-11, "phi " + std::to_string(c.phi) + " nvous " + std::to_string(c.nvous));
  }
}

// Sections that end at stations store one row each; one that does not is
// merged into the next row, whose values are those of one section over both
// angles, and its end point leaves the station lists.
TEST_F(ArchConstants, SectionWithoutStationMergesIntoTheNextRow) {
  circularHalf(w, {{0.2f, 1}, {0.3f, 0}, {0.25f, 1}}, 500.0f, 15.0f, 3);
  integrateHalfArch(w);
  ASSERT_EQ(rcb.status, 1);
  ASSERT_EQ(w.stations.NL, 2);
  const std::vector<double> first = leftRow(w, 1), merged = leftRow(w, 2);
  EXPECT_FLOAT_EQ(w.stations.STATNL(1), 0.0f);
  EXPECT_FLOAT_EQ(w.stations.STATNL(2), 100.0f);
  EXPECT_FLOAT_EQ(w.stations.STATNL(3), 300.0f);
  EXPECT_FLOAT_EQ(w.input.STATON(3), 300.0f);
  for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(w.stations.SECTL(k), 15.0f);

  circularHalf(w, {{0.2f, 1}, {0.55f, 1}}, 500.0f, 15.0f, 3);
  integrateHalfArch(w);
  expectRowsEqual(first, leftRow(w, 1), 1e-6, "row 1");
  // The merge carries the pending piece's flexibilities to the station:
  // some 5E-15 from one section over both angles (single precision 1E-6).
  expectRowsEqual(merged, leftRow(w, 2), 1e-12, "merged row");
  expectRowNear(merged, closedForm(double(0.3f) + double(0.25f), 500.0, 15.0, 4.32e8, 0.2f, 5e-6f, 10.0, 5.0), 1e-11,
                "merged closed form");

  // A control other than 0 or 1 does not store either, and nothing stale
  // left in the pending vector by an earlier arch is merged.
  circularHalf(w, {{0.2f, 1}, {0.3f, 2}, {0.25f, 1}}, 500.0f, 15.0f, 3);
  for (int k = 1; k <= 47; ++k) w.stations.ZDATT(k) = 3.0f;
  integrateHalfArch(w);
  ASSERT_EQ(w.stations.NL, 2);
  expectRowsEqual(merged, leftRow(w, 2), 1e-6, "control 2");
  circularHalf(w, {{0.3f, 2}, {0.25f, 1}}, 500.0f, 15.0f, 3);
  for (int k = 1; k <= 47; ++k) w.stations.ZDATT(k) = 3.0f;
  integrateHalfArch(w);
  expectRowNear(leftRow(w, 1), closedForm(double(0.3f) + double(0.25f), 500.0, 15.0, 4.32e8, 0.2f, 5e-6f, 10.0, 5.0),
                1e-11, "first control 2");
}

// A wedge pending before a first section that does not end at a station is
// carried on to the first station, not lost.
TEST_F(ArchConstants, PendingWedgeSurvivesASectionWithoutStation) {
  auto wedge = [&] {
    w.input.KWEDGE = 1;
    w.input.ALFA = 0.2f;
    w.input.TW = 20.5f;
  };
  circularHalf(w, {{0.3f, 0}, {0.2f, 1}}, 450.0f, 20.0f, 2);
  wedge();
  integrateHalfArch(w);
  ASSERT_EQ(w.stations.NL, 1);
  const std::vector<double> chained = leftRow(w, 1);

  circularHalf(w, {{0.5f, 1}}, 450.0f, 20.0f, 2);
  wedge();
  integrateHalfArch(w);
  expectRowsEqual(chained, leftRow(w, 1), 2e-4, "wedge + two sections");
  EXPECT_FLOAT_EQ(w.stations.SECTL(1), 20.5f);
  EXPECT_EQ(w.arcon.KWEDL, 1);
  EXPECT_FLOAT_EQ(w.summaryL.ANGW, 0.2f);
  EXPECT_FLOAT_EQ(w.summaryL.COSW, std::cos(0.2f));

  circularHalf(w, {{0.5f, 1}}, 450.0f, 20.0f, 2);
  integrateHalfArch(w);
  EXPECT_GT(std::fabs(chained[1] - leftRow(w, 1)[1]), 1e-4 * std::fabs(double(chained[1])))
      << "the wedge adds flexibility";
}

// A wedge that is a complete section is row 1 on its own, exactly the wedge
// element, with the warning naming the station where it ends: the abutment
// point.
TEST_F(ArchConstants, CompleteSectionWedgeIsTheFirstRow) {
  circularHalf(w, {{0.3f, 1}, {0.2f, 1}}, 450.0f, 20.0f, 2, 1);
  w.input.KWEDGE = 2;
  w.input.ALFA = 0.2f;
  w.input.DELTA = 0.05f;
  w.input.TW = 20.5f;
  DS0403(w, 20.0f);
  const RowValues wedge = w.stations.ZDATT;
  integrateHalfArch(w);
  ASSERT_EQ(w.stations.NR, 3);
  for (int k = 1; k <= 47; ++k) EXPECT_EQ(w.stations.rightTable(k)(1), wedge(k)) << k;
  EXPECT_EQ(w.stations.rightTable(zdat::ZLRE)(1), 0.0f);
  EXPECT_EQ(w.arcon.KWEDR, 2);
  EXPECT_FLOAT_EQ(w.summaryR.ANGW, 0.25f);
  EXPECT_EQ(countLines("           THE WEDGE IS A COMPLETE SECTION AND ENDS AT STATION      0.00 . ***CHECK RESULTS "
                       "CAREFULLY ***"),
            1);
  EXPECT_EQ(w.stations.NL, 0) << "the left tables are not touched";
}

// The points of a half that begins with a complete-section wedge: the face
// of the wedge, the abutment point, then the end of every section, so that
// the last point is the crown with its station and thickness. Whatever an
// earlier half left in the tables beyond this half's points plays no part.
TEST_F(ArchConstants, ACompleteSectionWedgeHalfEndsAtTheCrown) {
  for (int32_t code : {2, 3}) {
    for (int32_t n : {1, 2, 5}) {
      for (int32_t side : {0, 1}) {
        std::vector<Section> sections((size_t)n, Section{0.1f, 1});
        circularHalf(w, sections, 450.0f, 20.0f, 2, side);
        w.input.KWEDGE = code;
        w.input.ALFA = 0.2f;
        w.input.TW = 20.5f;
        ArchInput& in = w.input;
        for (int32_t k = 1; k <= in.NTHCK; ++k) in.THCK(k) = 30.0f - 0.5f * (float)k;
        for (int32_t k = n + 2; k <= 33; ++k) in.STATON(k) = 9999.0f;  // an earlier half's stations
        for (int32_t k = 1; k <= 19; ++k) {
          w.stations.SECT(k) = w.stations.SECTL(k) = 8888.0f;
          w.stations.STATNL(k) = w.stations.STATNR(k) = 7777.0f;
        }
        const float crownStation = in.STATON(n + 1);
        const float crownThickness = in.THCK(in.NTHCK);
        integrateHalfArch(w);
        const std::string what = "code " + std::to_string(code) + ", " + std::to_string(n) + " sections";
        const int32_t rows = side == 0 ? w.stations.NL : w.stations.NR;
        ASSERT_EQ(rows, n + 1) << what;
        const FArray<float, 19>& statn = side == 0 ? w.stations.STATNL : w.stations.STATNR;
        const FArray<float, 19>& sect = side == 0 ? w.stations.SECTL : w.stations.SECT;
        EXPECT_EQ(statn(rows + 1), crownStation) << what;
        EXPECT_EQ(statn(1), 0.0f) << what;
        EXPECT_EQ(statn(2), 0.0f) << what;  // the wedge has no length along the face
        for (int32_t p = 3; p <= rows + 1; ++p) EXPECT_EQ(statn(p), 100.0f * (float)(p - 2)) << what << " point " << p;
        if (side == 0) {
          EXPECT_EQ(sect(rows + 1), crownThickness) << what;
          EXPECT_EQ(sect(1), 20.5f) << what;
          EXPECT_EQ(sect(2), in.THCK(1)) << what;
          for (int32_t p = 3; p <= rows + 1; ++p)
            EXPECT_EQ(sect(p), in.THCK(2 * (p - 2) + 1)) << what << " point " << p;
        } else {
          EXPECT_EQ(w.stations.SECT(rows + 1), crownThickness) << what;
        }
      }
    }
  }

  // A section that does not end at a station takes its own end point out
  // of the list, not the next section's.
  circularHalf(w, {{0.1f, 1}, {0.1f, 0}, {0.1f, 1}, {0.1f, 1}, {0.1f, 1}}, 450.0f, 20.0f, 2);
  w.input.KWEDGE = 2;
  w.input.ALFA = 0.2f;
  w.input.TW = 20.5f;
  integrateHalfArch(w);
  ASSERT_EQ(w.stations.NL, 5);
  const float want[6] = {0.0f, 0.0f, 100.0f, 300.0f, 400.0f, 500.0f};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(w.stations.STATNL(p), want[p - 1]) << p;
}

// A wedge that cannot be built (its abutment face at right angles to the
// section, within rounding, or no concrete modulus) is refused with the
// wedge element's message and fails the half, which the driver turns into
// the abandon of the problem; any other wedge is built.
TEST_F(ArchConstants, AWedgeThatCannotBeBuiltFailsTheHalf) {
  const std::string refusal =
      std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0403 ";
  struct Case {
    float alfa, width, modulus;
    bool built;
  } cases[] = {
      {1.5707964f, 10.0f, 4.32e8f, false},
      {1.5707f, 10.0f, 4.32e8f, false},
      {0.2f, 10.0f, 0.0f, false},
      {0.2f, 10.0f, 4.32e8f, true},
  };
  for (const Case& c : cases) {
    for (int32_t code : {1, 2}) {
      const std::string what = "ALFA " + std::to_string(c.alfa) + ", E " + std::to_string(c.modulus);
      circularHalf(w, {{0.3f, 1}, {0.2f, 1}}, 450.0f, c.width, 2);
      w.input.KWEDGE = code;
      w.input.ALFA = c.alfa;
      w.input.TW = 10.25f;
      rcb.ec = c.modulus;  // the wedge's modulus; the sections keep theirs
      w.stations.NL = 77;
      integrateHalfArch(w);
      EXPECT_EQ(rcb.status, c.built ? 1 : 2) << what;
      EXPECT_EQ(countLines(refusal), c.built ? 0 : 1) << what;
      if (!c.built) {
        EXPECT_EQ(w.stations.NL, 77) << what << ": nothing of the half is kept";
      }
    }
  }
}

// A half whose values leave the range of a real (an absurd thickness at
// the abutment) is refused, naming the row, before its tables are listed.
TEST_F(ArchConstants, ValuesThatAreNotNumbersAreRefusedBeforeTheTables) {
  circularHalf(w, {{0.3f, 1}, {0.2f, 1}}, 450.0f, 20.0f, 2);
  w.input.THCK(1) = 3.4e38f;
  IOC(13) = 1;
  integrateHalfArch(w);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(countLines(std::string(20, ' ') +
                       " THE ARCH CONSTANTS OF ROW  1 OF THE LEFT HALF OF ARCH NO.  1 ARE NOT FINITE NUMBERS."),
            1);
  for (const std::string& l : units::listing().lines()) EXPECT_EQ(l.find("ARCH CONSTANTS") == 53, false) << l;
}

// The arch record of a nonsymmetric arch whose halves come with their own
// elevations carries the arch's own elevation, its left half's.
TEST_F(ArchConstants, TheArchRecordCarriesTheLeftHalfsElevation) {
  circularHalf(w, {{0.3f, 1}, {0.2f, 1}}, 450.0f, 20.0f, 2, 0);
  w.input.ELEV = 1100.0f;
  integrateHalfArch(w);
  ASSERT_EQ(rcb.status, 1);
  w.archctl.ISIDE = 1;
  w.input.ELEV = 1100.05f;
  integrateHalfArch(w);
  ASSERT_EQ(rcb.status, 1);
  link4::fixtures::setStiffAbutments(w);
  rcb.isym = 0;
  w.archctl.IARCH = 4;
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  Tape& t = units::tape(4);
  t.rewind();
  ultape::ArchRecord a;
  ASSERT_EQ(ultape::readArchRecord(t, a, false), TapeStatus::Ok);
  EXPECT_EQ(a.arch, 4);
  EXPECT_EQ(a.elevation, 1100.0f);
}

// RE-primes: sections take them at both ends while two or more are left,
// at the start only for the last one. With equal RE-primes d the axis is a
// circle of radius R + d - t/2, so A1 and C1 have their circular values.
TEST_F(ArchConstants, RePrimesSetTheRadiusModes) {
  struct Case {
    int32_t reprimes, sections, lastMode, left;
  };
  const Case cases[] = {{3, 4, 0, 0}, {3, 3, 1, 0}, {3, 2, 2, 1}};
  for (const Case& c : cases) {
    circularHalf(w, std::vector<Section>(c.sections, Section{0.2f, 1}), 400.0f, 20.0f, 3);
    w.input.NREPRM = c.reprimes;
    for (int k = 1; k <= c.reprimes; ++k) w.input.REPRM(k) = 5.0f;
    integrateHalfArch(w);
    EXPECT_EQ(w.arcon.IRMODE, c.lastMode) << c.sections;
    EXPECT_EQ(w.input.NREPRM, c.left) << c.sections;
  }
  const double r = 400.0 + 5.0 - 10.0, EI = 4.32e8 * 20.0 * 20.0 * 20.0 / 12.0;
  EXPECT_NEAR(w.stations.A1L(1), 0.2 * r / EI, 1e-5 * 0.2 * r / EI);
  EXPECT_NEAR(w.stations.C1L(1), r * r * (1 - std::cos(0.2)) / EI, 1e-4 * r * r * (1 - std::cos(0.2)) / EI);
  EXPECT_NEAR(w.stations.XSECL(1), r * std::sin(0.2), 1e-4);
}

// Below a complete analysis the tangential and twist entries are neither
// cleared nor computed, and the temperature entries follow the options.
TEST_F(ArchConstants, OptionsSelectTheComputedEntries) {
  circularHalf(w, {{0.4f, 1}}, 400.0f, 20.0f, 3);
  rcb.ianal = 2;
  rcb.itemp2 = 0;
  rcb.itemp3 = 0;
  for (int k = 16; k <= 27; ++k) w.stations.ZDATI(k) = 7.0f;
  for (int k = 34; k <= 41; ++k) w.stations.ZDATI(k) = 7.0f;
  integrateHalfArch(w);
  const std::vector<double> row = leftRow(w, 1);
  for (int k = 16; k <= 27; ++k) EXPECT_EQ(row[k], 7.0f) << k;
  for (int k = 34; k <= 41; ++k) EXPECT_EQ(row[k], 7.0f) << k;
  for (int k = 7; k <= 9; ++k) EXPECT_EQ(row[k], 0.0f) << k;

  // Uniform temperature alone: no rotation, only the chord's movement.
  circularHalf(w, {{0.4f, 1}}, 400.0f, 20.0f, 3);
  rcb.itemp3 = 0;
  integrateHalfArch(w);
  const std::vector<double> u = leftRow(w, 1);
  EXPECT_EQ(u[7], 0.0f);
  EXPECT_DOUBLE_EQ(u[8], -double(5e-6f) * 10.0 * u[43]);
  EXPECT_DOUBLE_EQ(u[9], double(5e-6f) * 10.0 * u[42]);
}

// Temperature by section: each section takes its own loads; the half keeps
// the last section's.
TEST_F(ArchConstants, TemperatureBySection) {
  circularHalf(w, {{0.3f, 1}, {0.3f, 1}}, 400.0f, 20.0f, 2);
  rcb.itemp2 = 0;
  rcb.itemp3 = 0;
  rcb.itemp5 = 1;
  w.input.TL52(1) = 10.0f;
  w.input.TL53(1) = 5.0f;
  w.input.TL52(2) = 20.0f;
  w.input.TL53(2) = 0.0f;
  integrateHalfArch(w);
  const std::vector<double> first = closedForm(0.3f, 400.0, 20.0, 4.32e8, 0.2f, 5e-6f, 10.0, 5.0);
  const std::vector<double> second = closedForm(0.3f, 400.0, 20.0, 4.32e8, 0.2f, 5e-6f, 20.0, 0.0);
  for (int k = 7; k <= 9; ++k) {
    EXPECT_NEAR(w.stations.leftTable(k)(1), first[k], 3e-5 * std::fabs(first[k])) << k;
    EXPECT_NEAR(w.stations.leftTable(k)(2), second[k], 3e-5 * std::fabs(second[k]) + 1e-20) << k;
  }
  EXPECT_FLOAT_EQ(w.input.TUNIF, 20.0f);
  EXPECT_FLOAT_EQ(w.input.TLIN, 0.0f);
}

// The printed tables: titles, the half's line, headings and row layout.
TEST_F(ArchConstants, PrintedTables) {
  circularHalf(w, {{0.3f, 1}, {0.2f, 1}}, 400.0f, 20.0f, 2, 1);
  IOC(13) = 1;
  w.archctl.IARCH = 3;
  integrateHalfArch(w);
  const std::vector<std::string>& lines = units::listing().lines();
  EXPECT_EQ(countLines(" FOR THE  RIGHTHALF OF ARCH  3 AT ELEVATION  1000.00"), 9);
  EXPECT_EQ(countLines(std::string(53, ' ') + "ARCH CONSTANTS"), 1);
  EXPECT_EQ(countLines(std::string(48, ' ') + "TEMPERATURE LOAD D TERMS"), 1);
  EXPECT_EQ(countLines(std::string(45, ' ') + "ML, HL, AND VL FOR TWIST LOADS"), 1);
  EXPECT_EQ(countLines(std::string(55, ' ') + "MISC. DATA"), 1);
  EXPECT_EQ(countLines("   STATION         A1                B1                B2                B3                C1"
                       "                C2"),
            1);
  EXPECT_EQ(countLines(std::string(32, ' ') + "UNIFORM LOAD" + std::string(31, ' ') + "TRIANGULAR LOAD"), 6);
  EXPECT_EQ(countLines(std::string(84, ' ') + "TEMP LD    TEMP LD"), 1);

  // Rows follow their headings: station of the row's crown end, six values.
  auto after = [&](const std::string& title, int offset) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == title) return lines.at(i + offset);
    return std::string("missing");
  };
  const std::string misc = after(std::string(55, ' ') + "MISC. DATA", 5);
  ASSERT_EQ(misc.size(), 2u + 8u + 6u * 18u) << misc;
  EXPECT_EQ(misc.substr(0, 10), "    100.00");
  EXPECT_EQ(misc.substr(10, 18), "    0.11525288E+03") << misc;  // (400 - 10) sin 0.3
  const std::string twist = after(std::string(45, ' ') + "ML, HL, AND VL FOR TWIST LOADS", 7);
  EXPECT_EQ(twist.substr(28, 18), "    0.00000000E+00") << twist;
  const std::string temp = after(std::string(48, ' ') + "TEMPERATURE LOAD D TERMS", 6);
  ASSERT_EQ(temp.size(), 25u + 3u * 17u + 4u + 22u) << temp;
  EXPECT_EQ(temp.substr(temp.size() - 22), "      10.00       5.00");

  // Below a complete analysis the tangential and twist tables are left out;
  // without digit 13 nothing is printed.
  for (int digit : {1, 0}) {
    circularHalf(w, {{0.3f, 1}}, 400.0f, 20.0f, 2);
    rcb.ianal = 2;
    rcb.itemp2 = 0;
    rcb.itemp3 = 0;
    IOC(13) = digit;
    integrateHalfArch(w);
    EXPECT_EQ(countLines(" FOR THE  LEFT HALF OF ARCH  1 AT ELEVATION  1000.00"), digit * 4);
    EXPECT_EQ(countLines(std::string(50, ' ') + "RADIAL LOAD D TERMS"), digit);
    EXPECT_EQ(countLines(std::string(48, ' ') + "TANGENTIAL LOAD D TERMS"), 0);
    EXPECT_EQ(countLines(std::string(48, ' ') + "TEMPERATURE LOAD D TERMS"), 0);
  }
}

// A half arch beyond the station tables, or with a section that cannot be
// integrated, is refused before anything is stored.
TEST_F(ArchConstants, RefusesWhatTheTablesCannotHold) {
  circularHalf(w, std::vector<Section>(19, Section{0.05f, 1}), 400.0f, 20.0f, 1);
  w.stations.NL = 5;
  integrateHalfArch(w);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.reason, link4::kReasonBeyondTables);
  EXPECT_EQ(w.stations.NL, 5);
  EXPECT_EQ(w.stations.A1L(1), 0.0f);
  EXPECT_EQ(countLines(" THE  LEFT HALF OF ARCH  1 AT ELEVATION  1000.00 DOES NOT FIT THE ARCH TABLES. THE PROBLEM IS "
                       "ABANDONED."),
            1);

  // 18 stations fit, with a merged section among them.
  std::vector<Section> fit(18, Section{0.05f, 1});
  fit.insert(fit.begin() + 3, Section{0.05f, 0});
  circularHalf(w, fit, 400.0f, 20.0f, 1);
  integrateHalfArch(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.stations.NL, 18);

  circularHalf(w, {{0.3f, 1}, {0.0f, 1}}, 400.0f, 20.0f, 2);
  integrateHalfArch(w);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(w.stations.A1L(1), 0.0f);

  circularHalf(w, {{0.3f, 1}}, 400.0f, 20.0f, 13);
  integrateHalfArch(w);
  EXPECT_EQ(rcb.status, 2);
}

// The example dam through link 1, then every half arch of its geometry tape
// through DS0402: every row is finite, the flexibilities are positive, the
// stations run from the abutment to the crown, and the end of the arches
// passes the status word on without touching the tables.
TEST_F(ArchConstants, EveryHalfOfTheExampleDam) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);

  w.archctl = ArchControlWords{};
  w.input = link4::ArchInput{};
  w.stations = StationTables{};
  w.archctl.WORD(1).set("LEFT ");
  w.archctl.WORD(2).set("RIGHT");
  for (int k = 1; k <= 60; ++k) IOC(k) = 0;
  IOC(13) = 1;
  Tape& geo = units::tape(3);
  geo.rewind();
  gtape::Identification id;
  gtape::ArchGeneral general;
  gtape::ArchAbutments abutments;
  ASSERT_EQ(gtape::readIdentification(geo, gtape::kArchIdWord, id), TapeStatus::Ok);
  ASSERT_EQ(gtape::readArchGeneral(geo, general), TapeStatus::Ok);
  ASSERT_EQ(gtape::readArchAbutments(geo, abutments), TapeStatus::Ok);
  GRTEL = 5000.0f;
  rcb.isym = 0;
  rcb.ianal = 3;
  rcb.itemp2 = 1;
  rcb.itemp3 = 1;
  rcb.icomm(4) = 2;
  rcb.ec = 5.0f * 1.44e8f;
  rcb.zmuc = 0.2f;
  rcb.c = 5.0e-6f;

  int halves = 0;
  for (w.archctl.IARCH = 1; w.archctl.IARCH <= 16; ++w.archctl.IARCH) {
    for (w.archctl.ISIDE = 0; w.archctl.ISIDE <= 1; ++w.archctl.ISIDE) {
      DS0402(w, tables().shared);
      if (rcb.status == 3) break;
      ASSERT_EQ(rcb.status, 1) << "arch " << w.archctl.IARCH << " side " << w.archctl.ISIDE;
      ++halves;
      const int32_t rows = w.archctl.ISIDE == 0 ? w.stations.NL : w.stations.NR;
      ASSERT_GE(rows, 1);
      for (int32_t j = 1; j <= rows; ++j) {
        for (int k = 1; k <= 47; ++k)
          ASSERT_TRUE(std::isfinite(w.stations.table(w.archctl.ISIDE, k)(j))) << "row " << j << " entry " << k;
        for (int k : {zdat::A1, zdat::B3, zdat::C2, zdat::D1RU, zdat::RUHL, zdat::ZLRE})
          EXPECT_GT(w.stations.table(w.archctl.ISIDE, k)(j), 0.0f) << "row " << j << " entry " << k;
      }
      const auto& points = w.archctl.ISIDE == 0 ? w.stations.STATNL : w.stations.STATNR;
      EXPECT_FLOAT_EQ(points(rows + 1), w.input.STATON(rows + 1));
      EXPECT_NE(points(1), points(rows + 1));
    }
    if (rcb.status == 3) break;
  }
  EXPECT_EQ(rcb.status, 3);
  EXPECT_EQ(halves, 16);
  const double before = w.stations.A1L(1);
  const int32_t nl = w.stations.NL;
  EXPECT_EQ(countLines(std::string(53, ' ') + "ARCH CONSTANTS"), 16);
  // A call past the end of the tape fails in the input: the tables stay.
  DS0402(w, tables().shared);
  EXPECT_GE(rcb.status, 2);
  EXPECT_EQ(w.stations.A1L(1), before);
  EXPECT_EQ(w.stations.NL, nl);
}
