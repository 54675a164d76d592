// The example deck through the whole of link 1: the geometry tape it leaves
// is read back completely, record by record, as links 4, 3 and 5 read it.
#include <gtest/gtest.h>

#include <sstream>

#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "tapes/geometry_tape.h"
#include "test_support.h"

using namespace korva;

TEST(ExampleDeck, LinkOneLeavesACompleteGeometryTape) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);

  Tape& geo = units::tape(3);
  geo.rewind();
  gtape::Identification id;
  ASSERT_EQ(gtape::readIdentification(geo, gtape::kArchIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(id.sum(), 4140);
  EXPECT_EQ(id.problem, rcb.problem);
  gtape::ArchGeneral general;
  ASSERT_EQ(gtape::readArchGeneral(geo, general), TapeStatus::Ok);
  gtape::ArchAbutments abutments;
  ASSERT_EQ(gtape::readArchAbutments(geo, abutments), TapeStatus::Ok);

  int sides[2] = {0, 0};
  for (;;) {
    gtape::ArchSideHeader h;
    ASSERT_EQ(gtape::readArchSideHeader(geo, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    ASSERT_TRUE(h.side == 0 || h.side == 1);
    ASSERT_GE(h.sections, 1);
    gtape::ArchSideData d;
    ASSERT_EQ(gtape::readArchSideData(geo, h, d), TapeStatus::Ok) << "arch " << h.arch;
    // Stations run from the abutment to the crown, which stands at the
    // crown station (heading card 3-1) on both sides.
    EXPECT_NEAR(d.STATON(h.sections + 1), -0.01f, 0.005f) << "arch " << h.arch;
    for (int k = 1; k <= h.sections; ++k) {
      float step = d.STATON(k + 1) - d.STATON(k);
      EXPECT_TRUE(h.side == 0 ? step < 0.0f : step > 0.0f) << "arch " << h.arch << " station " << k;
    }
    for (int k = 1; k <= h.thicknesses; ++k) EXPECT_GT(d.THCK(k), 0.0f) << "arch " << h.arch << " thickness " << k;
    ++sides[h.side];
  }
  // The example is unsymmetric: every arch above the base has both sides.
  EXPECT_EQ(sides[0], 8);
  EXPECT_EQ(sides[1], 8);

  ASSERT_EQ(gtape::readIdentification(geo, gtape::kCantileverIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(id.sum(), 3130);
  gtape::CantileverGeneral cg;
  ASSERT_EQ(gtape::readCantileverGeneral(geo, cg), TapeStatus::Ok);
  gtape::CantileverConstants constants;
  ASSERT_EQ(gtape::readCantileverConstants(geo, cg.NCTO, constants), TapeStatus::Ok);

  std::vector<int> numbers;
  for (;;) {
    gtape::CantileverHeader h;
    ASSERT_EQ(gtape::readCantileverHeader(geo, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::CantileverData d;
    ASSERT_EQ(gtape::readCantileverData(geo, h, d), TapeStatus::Ok) << "cantilever " << h.number;
    for (int k = 1; k < h.NSEC; ++k) EXPECT_LT(d.ELEVT(k), d.ELEVT(k + 1));
    numbers.push_back(h.number);
  }
  // The crown first, then one side outward, then the other.
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), 20);
  EXPECT_EQ(numbers.size(), 15u);

  // The end-of-file mark after the cantilever section has given way to the
  // statistics summary, the last record of the tape.
  gtape::StatisticsSummary summary;
  EXPECT_EQ(gtape::readStatisticsSummary(geo, summary), TapeStatus::Ok);
  RecordIn rest;
  EXPECT_NE(geo.read(rest), TapeRead::Ok);
}

TEST(ExampleDeck, ProgressLinesAndTheEndOfProblemLines) {
  test::EngineRun r = test::runEngine(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> progress;
  for (auto& l : test::splitLines(r.console))
    if (l.rfind(" COMPUTING", 0) == 0 || l.rfind(" REORGANIZING", 0) == 0 || l.rfind(" GENERATING", 0) == 0 ||
        l.rfind(" SOLVING", 0) == 0 || l.rfind(" SCANING", 0) == 0)
      progress.push_back(l);
  std::vector<std::string> want = {
      " COMPUTING GEOMETRIC PROPERTIES ",
      " COMPUTING UNIT AND INITIAL DATA FOR THE ARCHES",
      " COMPUTING UNIT AND INITIAL DATA FOR THE CANTILEVERS",
      " REORGANIZING THE UNIT AND INITIAL DATA",
      " GENERATING THE EQUATIONS FOR A COMPLETE SOLUTION",
      " SOLVING EQUATIONS FOR COMPLETE SOLUTION",
      " COMPUTING ARCH AND CANTILEVER STRESSES",
      " SCANING FOR MAX AND MIN STRESSES",
  };
  EXPECT_EQ(progress, want);
  EXPECT_EQ(r.listing.find("PROBLEM NUMBER 9898"), std::string::npos);
  EXPECT_NE(r.listing.find(" EXECUTION TIME FOR THIS PROBLEM WAS ABOUT"), std::string::npos);
  EXPECT_EQ(r.console.find("DUMMY DC0900"), std::string::npos);
}
