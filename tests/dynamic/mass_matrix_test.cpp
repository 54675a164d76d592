// The mass matrix from the mass tape: link 5's node order, the masses of
// concrete and water, the nodes' plan angles and the totals, the arch
// count, and the walks that do not make whole arches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"
#include "tapes/mass_tape.h"

namespace korva::link14 {
namespace {

// A mass tape of a top arch from cantilever lo to hi, every lower arch one
// cantilever fewer on each side, each cantilever reaching one level below
// its last node; block masses and angles encode cantilever and arch (the
// angle from the crown plane on either side, 0 at the crown).
masstape::MassData grid(int32_t lo, int32_t hi) {
  masstape::MassData d;
  d.lowest = lo;
  d.highest = hi;
  for (int32_t j = lo; j <= hi; ++j) {
    const int32_t nodes = std::min(j - lo, hi - j) + 1;
    d.NELEV(j) = nodes + 1;
    for (int32_t a = 1; a <= nodes + 1; ++a) {
      d.ZMASSC(j, a) = 1000.0f * (float)j + 10.0f * (float)a;
      d.ZMASSW(j, a) = 100.0f * (float)a;
      d.FACEU(j, a) = (float)j + 0.01f * (float)a;
      d.ELEV(j, a) = 1000.0f - 40.0f * (float)a;
      d.PHI(j, a) = j == 20 ? 0.0f : 5.0f * (float)std::abs(j - 20) + 0.5f * (float)a;
    }
  }
  return d;
}

class MassMatrix : public test::Link14Test {
 protected:
  // The engine at program start, the mass tape standing after its first
  // record and a work value of the driver's reading of it.
  Work& writeMassTape(const masstape::MassData& d, int32_t nequs, int32_t tapeArches) {
    Work& w = start();
    w.NEQUS = nequs;
    w.tapeArches = tapeArches;
    Tape& t = units::tape(15);
    masstape::writeHeader(t, {});
    masstape::writeMassData(t, d);
    masstape::TopArch top;
    top.nequs = nequs;
    masstape::writeTopArch(t, top);
    t.rewind();
    t.skipRecord();
    return w;
  }
};

TEST_F(MassMatrix, NodesComeArchByArchFromTheHighestCantileverAndTheTotalsCountConcreteTwice) {
  masstape::MassData d = grid(18, 22);
  d.ZMASSC(22, 1) = 2000.0f;
  d.ZMASSW(22, 1) = 500.0f;
  Work& w = writeMassTape(d, 8, 2);
  DC1432(w);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(w.arches, 2);
  // Arch 1: cantilevers 22, 21, 20, 19, 18; arch 2: 21, 20, 19. Radial
  // masses concrete and water, tangential concrete alone, in kips; the
  // angle negative on the left (above 20), positive on the right.
  struct Node {
    float radial, tangential, area, angle;
  };
  const Node want[8] = {{2.5f, 2.0f, 22.01f, -10.5f},    {21.11f, 21.01f, 21.01f, -5.5f},
                        {20.11f, 20.01f, 20.01f, 0.0f},  {19.11f, 19.01f, 19.01f, 5.5f},
                        {18.11f, 18.01f, 18.01f, 10.5f}, {21.22f, 21.02f, 21.02f, -6.0f},
                        {20.22f, 20.02f, 20.02f, 0.0f},  {19.22f, 19.02f, 19.02f, 6.0f}};
  for (int k = 1; k <= 8; ++k) {
    const Node& node = want[k - 1];
    EXPECT_FLOAT_EQ(w.ZM(k), node.radial) << k;
    EXPECT_FLOAT_EQ(w.ZM(8 + k), node.tangential) << k;
    EXPECT_FLOAT_EQ(w.ANOD(k), node.area) << k;
    EXPECT_FLOAT_EQ(w.ANOD(8 + k), node.area) << k;
    EXPECT_EQ(w.PHA(k), node.angle) << k;
  }
  // Concrete 140,100 and water 1,500 lb s^2/ft at the nodes; the total
  // counts the concrete of both directions.
  const std::string l = test::listingText();
  EXPECT_EQ(test::countOf(l, "          MASS DUE TO CONCRETE=     0.1401000E+06 LBS.*SEC'2/FT."), 1) << l;
  EXPECT_EQ(test::countOf(l, "          MASS DUE TO WATER=        0.1500000E+04 LBS.*SEC'2/FT."), 1);
  EXPECT_EQ(test::countOf(l, "          TOTAL MASS IN DAM=        0.2817000E+06 LBS.*SEC'2/FT. "), 1);
  EXPECT_EQ(test::countOf(l, "DOES NOT AGREE"), 0);
}

TEST_F(MassMatrix, OneNodeCountsTwiceItsConcreteAndOnceItsWater) {
  masstape::MassData d = grid(20, 20);
  d.ZMASSC(20, 1) = 2000.0f;
  d.ZMASSW(20, 1) = 500.0f;
  DC1432(writeMassTape(d, 1, 1));
  EXPECT_EQ(test::countOf(test::listingText(), "TOTAL MASS IN DAM=        0.4500000E+04 LBS.*SEC'2/FT. "), 1)
      << test::listingText();
}

TEST_F(MassMatrix, AnotherArchCountIsReportedAndTheRunGoesOn) {
  DC1432(writeMassTape(grid(18, 22), 8, 3));
  EXPECT_EQ(rcb.status, 0);
  const std::string l = test::listingText();
  EXPECT_EQ(test::countOf(l,
                          "          THE NUMBER OF ARCHES CALCULATED IN S.R. 0692,  2,\n"
                          "          DOES NOT AGREE WITH THE NUMBER OF ARCHES READ FROM THECOMMON TABLE,,  3."),
            1)
      << l;
  EXPECT_EQ(test::countOf(l, "TOTAL MASS"), 0);
}

TEST_F(MassMatrix, WalksThatDoNotMakeWholeArchesAreRefused) {
  struct Case {
    int32_t nequs;
    int32_t shortCantilever;  // a cantilever that ends on the arch of its node; 0 none
    const char* words;
  };
  const Case cases[] = {
      {7, 0, "NEQUS ENDS INSIDE ARCH  2, BEFORE CANTILEVER 19."},
      {10, 0, "THE ARCHES END AT ARCH  3 WITH   9 NODES."},
      {8, 21, "CANTILEVER 21 HAS  2 LEVELS AND DOES NOT REACH BELOW ARCH  2, WHERE IT HAS A NODE."},
  };
  for (const Case& c : cases) {
    masstape::MassData d = grid(18, 22);
    if (c.shortCantilever) d.NELEV(c.shortCantilever) = 2;
    DC1432(writeMassTape(d, c.nequs, 3));
    EXPECT_EQ(rcb.status, 1) << c.words;
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, "THE NODES OF THE MASS TAPE DO NOT MAKE WHOLE ARCHES OF"), 1) << l;
    EXPECT_EQ(test::countOf(l, c.words), 1) << l;
  }
}

TEST_F(MassMatrix, MissingRecordsAreNamed) {
  Work& w = start();
  w.NEQUS = 1;
  masstape::writeHeader(units::tape(15), {});
  units::tape(15).rewind();
  testing::internal::CaptureStdout();
  DC1430(w);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rcb.status, 1);
  const std::string l = test::listingText();
  EXPECT_EQ(test::countOf(l, "THE MASS TAPE DOES NOT HOLD ITS RECORD 2, THE BLOCK MASSES: IT IS MISSING."), 1) << l;
  EXPECT_EQ(test::countOf(l, "THIS ERROR OCCURRED WHILE COMPUTING MODE SHAPES"), 1);
}

}  // namespace
}  // namespace korva::link14
