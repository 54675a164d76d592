// Checking totals of a job read back from a small unit-load tape written by
// hand: sums per load, per arch and over all arches, the accumulations,
// the open job after an earlier one, and the tape left where the trailers
// follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arch/arch_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

using namespace ultape;

void header(Tape& t) {
  JobHeader h;
  h.ICK414.fill(kJobIdWord);
  h.problem = 12;
  writeJobHeader(t, h);
}

void arch(Tape& t, int32_t number, int32_t nload, int32_t npl, int32_t npr, bool symmetric) {
  ArchRecord a;
  a.arch = number;
  a.NLOAD = nload;
  a.NPL = npl;
  a.NPR = npr;
  ASSERT_TRUE(writeArchRecord(t, a, symmetric));
}

// One load: its header and the six left and right arrays as given.
void load(Tape& t, int32_t lc, int32_t ln, int32_t lt, const std::vector<std::vector<float>>& left,
          const std::vector<std::vector<float>>& right, bool symmetric) {
  LoadHeader h;
  h.LC = lc;
  h.LN = ln;
  h.LT = lt;
  writeLoadHeader(t, h);
  LoadData d;
  PointValues* l[6] = {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L};
  PointValues* r[6] = {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R};
  const int npl = (int)left[0].size(), npr = (int)right[0].size();
  for (int m = 0; m < 6; ++m) {
    for (int k = 0; k < npl; ++k) (*l[m])(k + 1) = left[m][k];
    for (int k = 0; k < npr; ++k) (*r[m])(k + 1) = right[m][k];
  }
  ASSERT_TRUE(writeLoadData(t, d, npl, npr, symmetric));
}

// A job ended with its two trailers, of huge values that must not be
// counted in a later job's totals.
void closedJob(Tape& t) {
  header(t);
  arch(t, 1, 1, 1, 1, false);
  load(t, 1, 21, 1, {{1e6f}, {1e6f}, {1e6f}, {1e6f}, {1e6f}, {1e6f}}, {{1e6f}, {1e6f}, {1e6f}, {1e6f}, {1e6f}, {1e6f}},
       false);
  writeEndOfJob(t, EndOfJob{});
  writeTotals(t, Totals{});
}

// E19.8 of a value written by hand.
std::string e19(const std::string& digits) { return std::string(19 - digits.size(), ' ') + digits; }

const std::string kHeading =
    std::string(16, ' ') + "UNIT DATA TOTALS FOR EACH LOAD, ARCH AND ALL ARCHES, TO AID IN CHECKING THE ARCH PROGRAM";

// The listing from the heading on.
std::vector<std::string> fromHeading() {
  const std::vector<std::string>& all = units::listing().lines();
  size_t k = 0;
  while (k < all.size() && all[k] != kHeading) ++k;
  EXPECT_LT(k, all.size()) << "no heading";
  EXPECT_GE(k, 2u);
  return std::vector<std::string>(all.begin() + (long)(k < 2 ? k : k - 2), all.end());
}

const std::string kColumns =
    "  ARCH  LT  LC  LN         MOMENT             THRUST             SHEAR             DELTA-R             DELTA-S"
    "            DELTA-T";

TEST(CheckingTotals, NonsymmetricJobAfterAnEarlierJob) {
  test::resetEngine();
  rcb.isym = 0;
  Tape& t = units::tape(4);
  closedJob(t);
  header(t);
  // Arch 5, two points per half, two loads.
  arch(t, 5, 2, 2, 2, false);
  load(t, 3, 20, 1, {{1, 2}, {0.5f, 0.5f}, {-1, -1}, {0.25f, 0.25f}, {2, 0}, {0.125f, 0}},
       {{4, 8}, {1, 1}, {1, 1}, {0.25f, 0.25f}, {0, 0}, {0, 0}}, false);
  load(t, 2, 0, 4, {{10, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0.5f}}, false);
  // Arch 7, one point per half, the uniform load.
  arch(t, 7, 1, 1, 1, false);
  load(t, 4, 20, 0, {{100}, {3}, {0}, {1}, {0}, {0}}, {{-100}, {3}, {0}, {1}, {0}, {0}}, false);
  const size_t end = t.position();
  const size_t records = t.records();

  int32_t unit = 4;
  DC0422(unit);

  const std::string zero = e19("0.00000000E+00");
  const std::vector<std::string> expected = {
      "",
      "",
      kHeading,
      "",
      "",
      kColumns,
      "",
      "     1   1   3  20" + e19("0.15000000E+02") + e19("0.30000000E+01") + zero + e19("0.10000000E+01") +
          e19("0.20000000E+01") + e19("0.12500000E+00"),
      "     1   4   2   0" + e19("0.10000000E+02") + zero + zero + zero + zero + e19("0.50000000E+00"),
      "",
      "     1            " + e19("0.25000000E+02") + e19("0.30000000E+01") + zero + e19("0.10000000E+01") +
          e19("0.20000000E+01") + e19("0.62500000E+00"),
      "",
      "",
      "     2   0   4  20" + zero + e19("0.60000000E+01") + zero + e19("0.20000000E+01") + zero + zero,
      "",
      "     2            " + zero + e19("0.60000000E+01") + zero + e19("0.20000000E+01") + zero + zero,
      "",
      "",
      "",
      std::string(18, ' ') + e19("0.25000000E+02") + e19("0.90000000E+01") + zero + e19("0.30000000E+01") +
          e19("0.20000000E+01") + e19("0.62500000E+00"),
      "",
      "",
      "  FORCE ACCUMULATION =     0.34000000E+02    DEFLECTION ACCUMULATION =     0.56250000E+01",
  };
  EXPECT_EQ(fromHeading(), expected);

  // The tape stands after the job's last load data record, nothing lost.
  EXPECT_EQ(t.position(), end);
  EXPECT_EQ(t.records(), records);
}

TEST(CheckingTotals, SymmetricJobSumsTheLeftPointsOnly) {
  test::resetEngine();
  rcb.isym = 1;
  Tape& t = units::tape(4);
  header(t);
  arch(t, 2, 1, 3, 0, true);
  load(t, 3, 20, 1, {{1, 2, 4}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 1}, {0, 0, 0}, {0, 0, -1}},
       {{1000}, {1000}, {1000}, {1000}, {1000}, {1000}}, true);
  const size_t end = t.position();

  int32_t unit = 4;
  DC0422(unit);

  const std::string zero = e19("0.00000000E+00");
  const std::string sums =
      e19("0.70000000E+01") + e19("0.30000000E+01") + zero + e19("0.20000000E+01") + zero + e19("-0.10000000E+01");
  const std::vector<std::string> lines = fromHeading();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[7], "     1   1   3  20" + sums);
  EXPECT_EQ(lines[9], "     1            " + sums);
  EXPECT_EQ(lines[13], std::string(18, ' ') + sums);
  EXPECT_EQ(lines[16], "  FORCE ACCUMULATION =     0.10000000E+02    DEFLECTION ACCUMULATION =     0.10000000E+01");
  EXPECT_EQ(t.position(), end);
}

// Moments of opposite sign along the arch: the total is what is left of
// them, exactly (summed in single precision the 1 would be lost beside
// 1E8), and the accumulations over all loads keep it as well.
TEST(CheckingTotals, TotalsKeepWhatLargeTermsOfOppositeSignLeave) {
  test::resetEngine();
  rcb.isym = 1;
  Tape& t = units::tape(4);
  header(t);
  arch(t, 1, 2, 3, 0, true);
  load(t, 3, 20, 1, {{1e8f, 1, -1e8f}, {0, 0, 0}, {0, 0, 0}, {1e4f, 1e-4f, -1e4f}, {0, 0, 0}, {0, 0, 0}},
       {{5}, {5}, {5}, {5}, {5}, {5}}, true);
  load(t, 4, 20, 0, {{-1e8f, 2, 1e8f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       {{5}, {5}, {5}, {5}, {5}, {5}}, true);
  int32_t unit = 4;
  DC0422(unit);
  const std::string zero = e19("0.00000000E+00");
  const std::vector<std::string> lines = fromHeading();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[7], "     1   1   3  20" + e19("0.10000000E+01") + zero + zero + e19("0.99999997E-04") + zero + zero);
  EXPECT_EQ(lines[8], "     1   0   4  20" + e19("0.20000000E+01") + zero + zero + zero + zero + zero);
  EXPECT_EQ(lines[10], "     1            " + e19("0.30000000E+01") + zero + zero + e19("0.99999997E-04") + zero + zero);
  EXPECT_EQ(lines[17], "  FORCE ACCUMULATION =     0.30000000E+01    DEFLECTION ACCUMULATION =     0.99999997E-04");
}

TEST(CheckingTotals, JobWithoutArchRecordsPrintsZeros) {
  test::resetEngine();
  Tape& t = units::tape(4);
  closedJob(t);
  header(t);
  const size_t end = t.position();

  int32_t unit = 4;
  DC0422(unit);

  const std::string zero = e19("0.00000000E+00");
  const std::vector<std::string> expected = {
      "", "", kHeading,
      "", "", kColumns,
      "", "", std::string(18, ' ') + zero + zero + zero + zero + zero + zero,
      "", "", "  FORCE ACCUMULATION =     0.00000000E+00    DEFLECTION ACCUMULATION =     0.00000000E+00",
  };
  EXPECT_EQ(fromHeading(), expected);
  EXPECT_EQ(t.position(), end);
}

TEST(CheckingTotals, LoadsMissingFromTheTapeStopTheTotalsWithoutReadingOn) {
  test::resetEngine();
  rcb.isym = 0;
  Tape& t = units::tape(4);
  header(t);
  // The arch record promises three loads; one pair is on the tape.
  arch(t, 1, 3, 1, 1, false);
  load(t, 3, 20, 1, {{1}, {0}, {0}, {0}, {0}, {0}}, {{1}, {0}, {0}, {0}, {0}, {0}}, false);
  const size_t end = t.position();

  int32_t unit = 4;
  DC0422(unit);

  const std::vector<std::string> lines = fromHeading();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(0, 37), "     1   1   3  20" + e19("0.20000000E+01"));
  EXPECT_EQ(lines.back().substr(0, 41), "  FORCE ACCUMULATION =     0.20000000E+01");
  EXPECT_EQ(t.position(), end);
}

}  // namespace
}  // namespace korva::link4
