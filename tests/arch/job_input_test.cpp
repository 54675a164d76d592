// Job input of the arch link: the geometry tape's identification, header
// and abutment constants, the job cards, the job header record, and the
// further temperature-only jobs with their trouble listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/job_input.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

using namespace korva;
using namespace korva::link4;

namespace {

using fixtures::CardText;

void setCards(const std::vector<std::string>& lines) {
  CardUnit& work = units::cards(units::kWorkingCopy);
  work.clear();
  int n = 0;
  for (const std::string& l : lines) work.write(Card::fromLine(l, ++n));
  work.rewind();
}

gtape::ArchGeneral sampleGeneral() {
  gtape::ArchGeneral g;
  g.damnam.set("TEST ARCH DAM");
  g.study.set("S1");
  g.caseNumber = 2;
  g.ianal = 3;
  g.isym = 0;
  g.ec = 4.0f * 1.44e8f;
  g.c = 5.6e-6f;
  g.zmuc = 0.2f;
  g.itemp2 = 1;
  g.itemp3 = 1;
  g.itemp5 = 0;
  g.groutedArches = 3;
  g.grtel = 1300.0f;
  g.digit13 = 0;
  g.rockModulus = 2.0f * 1.44e8f;
  g.rockPoisson = 0.25f;
  g.versionDate.set("02/20/76");
  g.wsel = 1290.0f;
  g.tofcon = 1310.0f;
  g.stageConstruction = 0;
  g.ucost = 0.25f;
  for (int k = 1; k <= 15; ++k) {
    g.icomm(k) = 10 + k;
    g.comm(k) = 1.0f * k;
  }
  g.comm(15) = 4.3f;
  return g;
}

// A geometry tape with its three leading records.
void writeGeometryTape(int32_t idWord, int32_t problem, const gtape::ArchGeneral& g) {
  Tape& geo = units::tape(3);
  geo.clear();
  gtape::writeIdentification(geo, idWord, problem);
  gtape::writeArchGeneral(geo, g);
  gtape::ArchAbutments a;
  for (int k = 1; k <= 64; ++k) {
    a.AABUTL(k) = 1.0e-10f * k;
    a.AABUTR(k) = 2.0e-10f * k;
  }
  gtape::writeArchAbutments(geo, a);
  geo.rewind();
}

void startJob(Work& w, int32_t controlProblem = 7) {
  test::resetEngine();
  w.archctl = ArchControlWords{};
  rcb.problem = controlProblem;
  rcb.version = 4.3f;
  writeGeometryTape(gtape::kArchIdWord, 7, sampleGeneral());
  units::tape(4).clear();
  setCards({});
}

ultape::JobHeader headerOnTape(size_t index = 0) {
  Tape& t = units::tape(4);
  t.rewind();
  for (size_t k = 0; k < index; ++k) t.skipRecord();
  ultape::JobHeader h;
  EXPECT_EQ(ultape::readJobHeader(t, h), TapeStatus::Ok);
  return h;
}

bool listed(const std::string& text) {
  for (const std::string& l : units::listing().lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::string jobCard(int link = 4, const std::string& elevations = "") {
  CardText c;
  c.at(1, 1, 2).at(5, 1, link).at(6, 1, 1).at(7, 1, 0).at(8, 1, 0).at(9, 2, 4);
  c.s.replace(10, 30, "NEXT JOB DAM                  ");
  c.s.replace(40, 4, "S2  ");
  c.at(45, 8, "1295.00");
  if (!elevations.empty()) c.s.replace(52, elevations.size(), elevations);
  return c.s;
}

std::string temperatureCard(int itn, float elevation, float uniform, float linear, int format = 7) {
  CardText c;
  char buf[16];
  c.at(1, 1, format).at(5, 2, itn);
  std::snprintf(buf, sizeof buf, "%.2f", double(elevation));
  c.at(11, 8, buf);
  std::snprintf(buf, sizeof buf, "%.2f", double(uniform));
  c.at(50, 6, buf);
  std::snprintf(buf, sizeof buf, "%.2f", double(linear));
  c.at(56, 6, buf);
  return c.s;
}

}  // namespace

class FirstJobInput : public fixtures::Link4Test {};

TEST_F(FirstJobInput, TheFrontEndsRunTakesEverythingFromTheGeometryTape) {
  startJob(w);
  IOC(58) = 1;
  IOC(59) = 1;
  DS0407(w.archctl, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(text(rcb.prognm), "* * ARCH UNIT DATA PROGRAM * *");
  EXPECT_EQ(std::string(w.archctl.WORD(2).c, 5), "RIGHT");
  EXPECT_EQ(rcb.ianal, 3);
  EXPECT_EQ((int32_t)NOAT, 3);
  EXPECT_EQ((float)GRTEL, 1300.0f);
  EXPECT_EQ(rcb.icomm(4), 2);
  EXPECT_EQ(w.archctl.AABUTR(64), 2.0e-10f * 64);
  EXPECT_EQ(units::listing().lines().size(), 0u);

  ultape::JobHeader h = headerOnTape();
  EXPECT_EQ(h.idSum(), 5450);
  EXPECT_EQ(h.problem, 7);
  EXPECT_EQ(std::string(h.damnam.c, 13), "TEST ARCH DAM");
  EXPECT_EQ(h.noat, 3);
  EXPECT_EQ(h.grtel, 1300.0f);
  EXPECT_EQ(h.wsel, 1290.0f);
  EXPECT_EQ(h.tofcon, 1310.0f);
  EXPECT_EQ(h.ucost, 0.25f);
  EXPECT_EQ(h.icomm(1), 11);
  EXPECT_EQ(h.comm(15), 4.3f);
  // The geometry tape stands at the first half-arch header.
  EXPECT_EQ(units::tape(3).position(), 3u);
  EXPECT_EQ(IOC(59), 1);
}

TEST_F(FirstJobInput, IdentificationAndProblemChecks) {
  // Ten 313s: halted unless digits 54 and 56 accept the tape.
  struct Case {
    int d54, d56;
    int32_t status;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 0, 1}, Case{2, 1, 1}}) {
    startJob(w);
    writeGeometryTape(313, 7, sampleGeneral());
    IOC(54) = c.d54;
    IOC(56) = c.d56;
    DS0407(w.archctl, tables().shared);
    EXPECT_EQ(rcb.status, c.status) << c.d54 << c.d56;
    EXPECT_EQ(listed("DOES NOT SUM UP TO 4140"), c.status == 0);
    EXPECT_EQ(listed("THE TAPE IDENTIFICATION IS AS FOLLOWS"), c.status == 1);
    EXPECT_EQ(units::tape(4).records(), c.status == 1 ? 1u : 0u);
  }

  // A tape of another problem: rejected unless digit 58 accepts it; the job
  // header record is still written.
  startJob(w, 5);
  DS0407(w.archctl, tables().shared);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed("TAPE PROBT=    7      IOC PROBN=    5"));
  EXPECT_EQ(headerOnTape().idSum(), 5450);

  startJob(w, 5);
  IOC(58) = 1;
  DS0407(w.archctl, tables().shared);
  EXPECT_EQ(rcb.status, 1);

  // The tape of an abandoned problem: rejected without a word.
  startJob(w, 5);
  writeGeometryTape(gtape::kArchIdWord, 9898, sampleGeneral());
  IOC(58) = 1;
  DS0407(w.archctl, tables().shared);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_FALSE(listed("TAPE IDENTIFICATION"));

  // No geometry tape at all.
  startJob(w);
  units::tape(3).clear();
  DS0407(w.archctl, tables().shared);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(units::tape(4).records(), 0u);
}

TEST_F(FirstJobInput, WrongJobCardsFailWithTheirReasonCodes) {
  CardText secondGood;
  secondGood.at(1, 1, 4).at(5, 1, 4).at(6, 1, 2).at(7, 1, 1).at(11, 12, "4.0").at(23, 6, "0.2").at(29, 12, "2.0");
  CardText secondFormat3 = secondGood;
  secondFormat3.at(1, 1, 3);
  // Moduli that are too large to convert to pounds per square foot.
  CardText hugeConcrete = secondGood, hugeRock = secondGood;
  hugeConcrete.at(11, 12, "4.E35");
  hugeRock.at(29, 12, "5.E31");
  // A Poisson's ratio no concrete can have.
  CardText hugePoisson = secondGood;
  hugePoisson.at(23, 6, "1.E30");
  struct Case {
    std::vector<std::string> cards;
    int32_t reason;
    const char* message = "";  // the line naming the value, when there is one
  };
  for (const Case& c :
       {Case{{jobCard(3)}, 10}, Case{{"3" + jobCard().substr(1)}, 9}, Case{{jobCard(), secondFormat3.s}, 13},
        Case{{"*END"}, 9}, Case{{jobCard(), hugeConcrete.s}, 13},
        Case{{jobCard(), hugeRock.s},
             13,
             " THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 4-4, 5.E31 MILLION PSI, IS TOO LARGE TO BE CONVERTED TO "
             "POUNDS PER SQUARE FOOT."},
        Case{{jobCard(), hugePoisson.s},
             13,
             " THE POISSONS RATIO OF THE CONCRETE ON CARD 4-4, 1.E30, IS BEYOND THE RANGE OF ANY DAM."}}) {
    startJob(w);
    IOC(1) = 1;
    IOC(2) = 1;
    IOC(58) = 1;
    setCards(c.cards);
    DS0407(w.archctl, tables().shared);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(rcb.reason, c.reason);
    EXPECT_TRUE(listed("AN ERROR IN CARD INPUT HAS BEEN DETECTED BY SR407."));
    if (*c.message) {
      EXPECT_TRUE(listed(c.message));
    }
    EXPECT_EQ(units::tape(4).records(), 0u);
  }
}

TEST_F(FirstJobInput, JobCardsFromTheDeckWithoutTheGeometryTape) {
  startJob(w);
  units::tape(3).clear();
  IOC(20) = 2;
  IOC(2) = 1;
  IOC(15) = 1;
  CardText second;
  second.at(1, 1, 4)
      .at(5, 1, 4)
      .at(6, 1, 2)
      .at(7, 1, 1)
      .at(11, 12, "4.0")
      .at(23, 6, "0.2")
      .at(29, 12, "2.5")
      .at(41, 6, "0.25")
      .at(47, 7, "5.0");
  CardText shape1, shape2;
  shape1.at(1, 1, 5).at(4, 1, 1);
  shape2.at(1, 1, 5).at(4, 1, 3);
  // Uniform temperature only on the job card: ITEMP2 1, the others 0.
  setCards({jobCard(4, " 1300.00 1310.00 3"), second.s, shape1.s, shape2.s});
  DS0407(w.archctl, tables().shared);
  // The second shape card is numbered 3 where 2 was expected.
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(listed("BUT ARE OUT OF ORDER"));
  EXPECT_TRUE(listed("CARD NO.      2         3"));
  EXPECT_EQ(rcb.ec, 4.0f * 1.44e8f);
  EXPECT_EQ(rcb.rockModulus, 2.5f * 1.44e8f);
  EXPECT_EQ(rcb.c, 5.0f / 1000000.0f);
  EXPECT_EQ(rcb.ianal, 2);
  EXPECT_EQ(rcb.isym, 1);

  startJob(w);
  units::tape(3).clear();
  IOC(20) = 2;
  IOC(15) = 1;
  // No temperature digit at all: uniform loads are taken.
  std::string card = jobCard(4, " 1300.00 1310.00 3");
  card[5] = '0';
  setCards({card});
  DS0407(w.archctl, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.itemp2, 1);
  EXPECT_EQ(rcb.icomm(4), 0);
  EXPECT_EQ((int32_t)NOAT, 3);
  EXPECT_EQ((float)WSEL, 1295.0f);
  EXPECT_TRUE(listed("PROBLEM NUMBER=    7"));
  ultape::JobHeader h = headerOnTape();
  EXPECT_EQ(h.mltlds, 0);
  EXPECT_EQ(h.istage, 0);
  EXPECT_EQ(std::string(h.study.c, 4), "S2  ");
}

TEST_F(FirstJobInput, JobCountsFromTheGeometryTape) {
  struct Case {
    int32_t mltlds, istage, jobs;
  };
  for (const Case& c : {Case{2, 0, 3}, Case{0, 3, 3}, Case{1, 2, 2}, Case{0, 0, 1}}) {
    startJob(w);
    gtape::ArchGeneral g = sampleGeneral();
    g.digit13 = c.mltlds;
    g.stageConstruction = c.istage;
    writeGeometryTape(gtape::kArchIdWord, 7, g);
    IOC(59) = 1;
    DS0407(w.archctl, tables().shared);
    ASSERT_EQ(rcb.status, 1);
    EXPECT_EQ(IOC(59), c.jobs);
    EXPECT_EQ(IOC(6), c.istage);
    EXPECT_EQ(IOC(7), c.mltlds);
    EXPECT_EQ(headerOnTape().mltlds, c.mltlds);
  }
}

class NextJobInput : public fixtures::Link4Test {};

TEST_F(NextJobInput, TemperatureCardsAndTheTroubleIndicator) {
  // Two cards for three arches, then a card with a blank column 1: arch 3
  // takes the loads of arch 2.
  startJob(w);
  IOC(18) = 1;
  setCards({jobCard(), temperatureCard(10, 1200.0f, 2.0f, -1.0f), temperatureCard(10, 1250.0f, 3.0f, -2.0f),
            std::string(76, ' ') + "   7"});
  DS0408(w.archctl);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.ianal, 0);
  EXPECT_EQ(IOC(17), 1);
  EXPECT_EQ(w.archctl.trouble, 2);
  EXPECT_EQ(w.archctl.STL02(3), 3.0f);
  EXPECT_EQ(w.archctl.STL03(3), -2.0f);
  EXPECT_TRUE(listed("***THE TROUBLE INDICATOR IS SET TO  2***"));
  // The elevation listed is that of the card that ended the reading.
  EXPECT_TRUE(listed(" THE LAST CARD READ WAS FORMAT 0, FOR ELEVATION    0.00."));
  EXPECT_TRUE(listed("          ARCH NO.  3  TL02=  3.00  TL03= -2.00"));
  EXPECT_EQ(headerOnTape().trouble, 2);
  EXPECT_EQ(std::string(headerOnTape().damnam.c, 12), "NEXT JOB DAM");
  // A zero field keeps the geometry tape's grout elevation.
  EXPECT_EQ((float)GRTEL, 1300.0f);

  // A card of another ITN is passed over; the cards end at the grout
  // elevation and a 9999 card follows: no listing.
  startJob(w);
  setCards({jobCard(), temperatureCard(10, 1200.0f, 2.0f, -1.0f), temperatureCard(11, 1220.0f, 9.0f, 9.0f),
            temperatureCard(10, 1250.0f, 3.0f, -2.0f), temperatureCard(10, 1300.0f, 4.0f, -3.0f),
            std::string(76, ' ') + "9999", "NEXT"});
  DS0408(w.archctl);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.archctl.trouble, 0);
  EXPECT_EQ(w.archctl.STL02(2), 3.0f);
  EXPECT_EQ(w.archctl.STL02(3), 4.0f);
  EXPECT_FALSE(listed("TROUBLE INDICATOR"));
  EXPECT_EQ(units::cards(95).position(), 6u);
  EXPECT_EQ(units::tape(3).position(), 3u);

  // An unexpected card before the end card is counted.
  startJob(w);
  setCards({jobCard(), temperatureCard(10, 1200.0f, 2.0f, -1.0f), temperatureCard(10, 1250.0f, 3.0f, -2.0f),
            temperatureCard(10, 1300.0f, 4.0f, -3.0f), "8" + std::string(75, ' ') + "   7",
            std::string(76, ' ') + "9999"});
  DS0408(w.archctl);
  EXPECT_EQ(w.archctl.trouble, 1);
  EXPECT_TRUE(listed(" AN UNEXPECTED CARD WAS READ, ITS PROBLEM NO.WAS=,    7"));
}

TEST_F(NextJobInput, EndOfJobsAndWrongJobCards) {
  // The next job card carries 9898: no further job.
  startJob(w);
  CardText c;
  c.s = jobCard();
  c.at(77, 4, 9898);
  IOC(8) = 1;
  std::string card = c.s;
  card[7] = '1';  // temperatures by section: no temperature cards
  setCards({card});
  DS0408(w.archctl);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(units::tape(4).records(), 1u);

  // A wrong job card costs one job; the cards up to a blank column 1 are
  // passed over and its problem number is taken.
  startJob(w);
  IOC(59) = 2;
  rcb.status = 1;
  setCards({jobCard(3), "7   10", std::string(76, ' ') + "   7"});
  DS0408(w.archctl);
  EXPECT_EQ(IOC(59), 1);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.problem, 7);
  EXPECT_EQ(units::tape(4).records(), 1u);

  // The deck ends where a job card was expected.
  startJob(w);
  setCards({"*END"});
  DS0408(w.archctl);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(units::tape(4).records(), 0u);

  // More arches than the job's tables hold are refused.
  startJob(w);
  setCards({jobCard(4, "                17")});
  DS0408(w.archctl);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed("AN ERROR IN CARD INPUT HAS BEEN DETECTED BY SR408."));
}
