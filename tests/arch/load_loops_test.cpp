// The arch load loops DS0410 (symmetric) and DS0411 (nonsymmetric): the
// loads of every analysis type in their order on the unit-load tape, their
// number against the arch record's load count, and the illegal branches.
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
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

using fixtures::expectedLoads;
using fixtures::fillCircleHalf;
using fixtures::Header;
using fixtures::readBack;

class LoadLoops : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    w.archctl.IARCH = 4;
    fixtures::setStiffAbutments(w);
    units::tape(4).clear();
  }

  void expectLoads(bool symmetric, int ianal, int ioc14, int nL, int nR) {
    std::vector<Header> loads;
    int broken = 0;
    const int32_t nload = readBack(symmetric, loads, broken);
    const std::vector<Header> want = expectedLoads(symmetric, ianal, ioc14 != 0, nL, nR);
    const std::string what = std::string(symmetric ? "symmetric" : "nonsymmetric") + " IANAL " + std::to_string(ianal) +
                             " IOC14 " + std::to_string(ioc14) + " n " + std::to_string(nL) + "/" + std::to_string(nR);
    EXPECT_EQ(nload, static_cast<int32_t>(want.size())) << what;
    EXPECT_EQ(broken, 0) << what;
    ASSERT_EQ(loads.size(), want.size()) << what;
    EXPECT_EQ(loads[0].LC, 3) << what;
    EXPECT_EQ(loads[0].LT, 1) << what;
    for (size_t k = 1; k < want.size(); ++k) {  // the temperature load keeps the last number
      EXPECT_EQ(loads[k].LC, want[k].LC) << what << " load " << k + 1;
      EXPECT_EQ(loads[k].LN, want[k].LN) << what << " load " << k + 1;
      EXPECT_EQ(loads[k].LT, want[k].LT) << what << " load " << k + 1;
    }
  }

  bool hasLine(const std::string& s) {
    for (const auto& l : units::listing().lines())
      if (l == s) return true;
    return false;
  }
};

struct Case {
  int ianal, ioc14, nL, nR;
};
// Every analysis type, the unit rotation (also a digit other than 1, and
// with an analysis that is not complete), one-segment halves, and an
// analysis type above 3 worked as complete.
const Case kCases[] = {{0, 0, 3, 2}, {0, 1, 3, 2}, {1, 0, 3, 2}, {1, 1, 4, 1},   {2, 0, 3, 2}, {2, 1, 1, 1},
                       {3, 0, 3, 2}, {3, 1, 2, 4}, {3, 2, 1, 1}, {3, 0, 18, 18}, {5, 0, 2, 2}};

TEST_F(LoadLoops, SymmetricArchWritesTheCountedLoadsInOrder) {
  for (const Case& c : kCases) {
    SetUp();
    rcb.isym = 1;
    rcb.ianal = c.ianal;
    IOC(14) = c.ioc14;
    fillCircleHalf(w, 0, c.nL);
    DS0410(w);
    EXPECT_EQ(rcb.status, 1);
    expectLoads(true, c.ianal, c.ioc14, c.nL, 0);
  }
}

TEST_F(LoadLoops, NonsymmetricArchWritesTheCountedLoadsInOrder) {
  for (const Case& c : kCases) {
    SetUp();
    rcb.isym = 0;
    rcb.ianal = c.ianal;
    IOC(14) = c.ioc14;
    fillCircleHalf(w, 0, c.nL);
    fillCircleHalf(w, 1, c.nR);
    DS0411(w);
    EXPECT_EQ(rcb.status, 1);
    expectLoads(false, c.ianal, c.ioc14, c.nL, c.nR);
  }
}

const std::string k0410 = " THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE DS0410. ";
const std::string k0411 =
    std::string(20, ' ') + " JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 411 ";

// Basic arch data that fail: the loop's message, status 0, no load.
TEST_F(LoadLoops, FailedArchDataWritesNoLoad) {
  rcb.ianal = 3;
  rcb.isym = 1;
  w.stations.NL = 0;
  DS0410(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(hasLine(k0410));
  EXPECT_EQ(units::tape(4).position(), 0u);

  SetUp();
  rcb.ianal = 3;
  rcb.isym = 0;
  fillCircleHalf(w, 0, 3);
  w.stations.NR = 19;
  DS0411(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(hasLine(k0411));
  EXPECT_EQ(units::tape(4).position(), 0u);
}

// A negative analysis type: the temperature change (the one load the arch
// record counts) is written, then the illegal branch ends the arch.
TEST_F(LoadLoops, NegativeAnalysisTypeStopsAfterTheTemperatureLoad) {
  for (int sym : {1, 0}) {
    SetUp();
    rcb.isym = sym;
    rcb.ianal = -1;
    fillCircleHalf(w, 0, 3);
    fillCircleHalf(w, 1, 2);
    if (sym != 0) {
      DS0410(w);
    } else {
      DS0411(w);
    }
    EXPECT_EQ(rcb.status, 0);
    EXPECT_TRUE(hasLine(sym != 0 ? k0410 : k0411));
    std::vector<Header> loads;
    int broken = 0;
    EXPECT_EQ(readBack(sym != 0, loads, broken), 1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].LC, 3);
  }
}

// A load whose solution step fails writes no records: the arch then holds
// fewer loads than its record announces, so the loop fails the arch (the
// driver abandons the problem) instead of reporting it done.
// The failure may be the crown-force step's (an illegal print digit: every
// load refused) or the half-arch solution's alone (a negative vertical
// abutment flag: only the left radial abutment load), whose status the
// crown-force step that follows would otherwise overwrite with 1.
TEST_F(LoadLoops, AFailedLoadFailsTheArch) {
  for (int halfFails : {0, 1}) {
    for (int sym : {1, 0}) {
      SetUp();
      rcb.isym = sym;
      rcb.ianal = 3;
      fillCircleHalf(w, 0, 3);
      fillCircleHalf(w, 1, 2);
      if (halfFails != 0) {
        w.arcon.IVERTL = -1;
      } else {
        IOC(16) = -1;
      }
      if (sym != 0) {
        DS0410(w);
      } else {
        DS0411(w);
      }
      EXPECT_EQ(rcb.status, 0) << sym << " " << halfFails;
      EXPECT_TRUE(hasLine(sym != 0 ? k0410 : k0411)) << sym << " " << halfFails;
    }
  }
}

}  // namespace
}  // namespace korva::link4
