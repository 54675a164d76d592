// The additional loading conditions: the example dam with two conditions
// on card 3-0, the first skipped by the arch link (9999). The second
// repeats the main loading with its water surfaces at arch elevations, so
// its initial-load and abutment records must equal the main loading's;
// one at another grout and reservoir elevation must leave the run control
// block to the main loading for the links that follow.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever_fixtures.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "tapes/terminal_record.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

std::string padded(std::string s) {
  s.resize(80, ' ');
  return s;
}

// A further arch job: job card 2-4 (temperature words 1 1 0), the
// temperature cards of the example's eight arches and the end card.
std::vector<std::string> archJob(int problem, const char* wsel, const char* grout) {
  std::string job = padded("2   4110 3CONDITION                     A-  ");
  job.replace(44, 8, wsel);
  job.replace(52, 8, grout);
  char p[8];
  std::snprintf(p, sizeof p, "%4d", problem);
  job.replace(76, 4, p);
  std::vector<std::string> cards = {job};
  // The example's uniform and linear loads of arches 1041 to 1328.
  const char* arches[8][3] = {{"1041.00", "  2.50", " -1.50"}, {"1082.00", "  3.00", " -2.00"},
                              {"1123.00", "  3.50", " -2.50"}, {"1164.00", "  4.00", " -3.00"},
                              {"1205.00", "  5.00", " -3.50"}, {"1246.00", "  6.00", " -4.00"},
                              {"1287.00", "  7.50", " -4.50"}, {"1328.00", "  9.00", " -5.00"}};
  for (auto& a : arches) {
    std::string c = padded("7   10");
    c.replace(10, 8, a[0]);
    c.replace(49, 6, a[1]);
    c.replace(55, 6, a[2]);
    cards.push_back(c);
  }
  cards.push_back(std::string(76, ' ') + "9999");
  return cards;
}

// The condition card: tail water on, no other special load, digit 11
// (the condition's listing), the tail water and the base's linear
// temperature load of the example.
std::string conditionCard(const char* twelev = " 1041.00000") {
  std::string c = padded("10  3     10000           0000000000000001");
  c.replace(46, 11, twelev);
  c.replace(57, 8, "  -1.000");
  return c;
}

// The example with its reservoir, tail water and grout at arch elevations
// (1287, 1041 and 1328 unless given), with the further arch jobs given
// two additional loading conditions (link 4 reusing its control card for
// them), then link 3's cards.
std::string conditionsDeck(const std::vector<std::vector<std::string>>& jobs, const std::vector<std::string>& link3,
                           bool link5 = false, const char* waterAndGrout = " 1287.000 1041.000 1328.000") {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  std::string out;
  size_t from = 0;
  while (from < deck.size()) {
    size_t end = deck.find('\n', from);
    if (end == std::string::npos) end = deck.size();
    std::string line = deck.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("3   0", 0) == 0 && !jobs.empty()) line = padded(line).replace(22, 1, "2");
    if (line.rfind("4   0", 0) == 0) line = padded(line).replace(28, 27, waterAndGrout);
    if ((line.rfind("1   5", 0) == 0 && !link5) || line.rfind("1  10", 0) == 0) continue;
    if (line.rfind("1   3", 0) == 0) {
      for (const std::string& c : link3) out += c + "\n";
      continue;
    }
    if (line.rfind("1   4", 0) == 0 && !jobs.empty())
      line = padded(line).replace(16, 1, "1");  // digit 7: further jobs reuse it
    out += line + "\n";
    if (line.rfind("1   4", 0) == 0)
      for (const auto& j : jobs)
        for (const std::string& c : j) out += c + "\n";
  }
  return out;
}

// The example's link 3 control card with digit 11 (the condition listing).
const std::string kLink3Control = "1   3     000000000010000 0010000  00001 001100101010000 00    0";

// Links 1, 4 and 3 on the deck; link 5 after them when asked.
void runDeck(const std::string& deck, bool link5 = false) {
  ASSERT_TRUE(test::loadProblem(deck));
  link1::DCGEO3();
  link4::DC0400();
  link3::DC0300();
  if (link5) link5::DC0500();
}

struct ConditionPart {
  ultape::CantileverControl control;
  std::vector<CantileverRecords> cantilevers;
  std::string fault;
};

// The part of one condition: control record, then per cantilever its lead,
// initial-load (and earthquake) and abutment records, then the closing
// lead record.
ConditionPart readConditionPart(Tape& t) {
  ConditionPart part;
  if (ultape::readCantileverControl(t, part.control) != TapeStatus::Ok) {
    part.fault = "control record";
    return part;
  }
  for (;;) {
    CantileverRecords r;
    if (ultape::readCantileverLead(t, r.lead) != TapeStatus::Ok) {
      part.fault = "lead record";
      return part;
    }
    if (r.lead.number == ultape::kClosingLead) return part;
    const int32_t c = r.lead.c;
    bool ok = true;
    if (r.lead.adjusted == 1) {
      ok = ultape::readInitialLoads(t, r.initial, c, r.lead.MREAL()) == TapeStatus::Ok;
      if (ok && part.control.earthquake == 1) ok = ultape::readEarthquakeLoads(t, r.earthquake, c) == TapeStatus::Ok;
    }
    if (ok) ok = ultape::readAbutmentRecord(t, r.abutment, c) == TapeStatus::Ok;
    if (!ok) {
      part.fault = "records of cantilever " + std::to_string(r.lead.number);
      return part;
    }
    part.cantilevers.push_back(r);
  }
}

}  // namespace

TEST(LoadingConditions, ASkippedConditionAndOneThatRepeatsTheMainLoading) {
  const std::vector<std::vector<std::string>> jobs = {
      archJob(9999, " 1287.00", "        "), archJob(2, " 1287.00", "        "), archJob(3, " 1287.00", "        ")};
  runDeck(conditionsDeck(jobs, {kLink3Control, conditionCard(), conditionCard()}));
  ASSERT_NE(rcb.problem, 9898);
  EXPECT_TRUE(listed(" APPARENTLY THE ARCH PROGRAM SKIPPED ADDITIONAL LOAD CONDITION NUMBER   1"));
  EXPECT_TRUE(listed("     ADDITIONAL LOADING CONDITION NUMBER  2 IS DEFINED AS "));

  Tape& t = units::tape(4);
  const CantileverPart main = readCantileverPart(t);
  ASSERT_EQ(main.fault, "");
  const ConditionPart second = readConditionPart(t);
  ASSERT_EQ(second.fault, "");
  EXPECT_TRUE(t.atEnd());
  ASSERT_EQ(second.cantilevers.size(), main.cantilevers.size());
  EXPECT_EQ(second.control.grtel, main.control.grtel);
  for (size_t i = 0; i < main.cantilevers.size(); ++i) {
    const CantileverRecords& a = main.cantilevers[i];
    const CantileverRecords& b = second.cantilevers[i];
    const std::string of = "cantilever " + std::to_string(a.lead.number);
    EXPECT_EQ(b.lead.number, a.lead.number) << of;
    EXPECT_EQ(b.lead.c, a.lead.c) << of;
    EXPECT_EQ(b.lead.adjusted, a.lead.adjusted) << of;
    const int32_t c = a.lead.c, m = a.lead.MREAL();
    for (int k = 1; k <= c; ++k) {
      EXPECT_EQ(b.initial.DR(k), a.initial.DR(k)) << of << " DR " << k;
      EXPECT_EQ(b.abutment.BASEM(k), a.abutment.BASEM(k)) << of << " BASEM " << k;
      EXPECT_EQ(b.abutment.BASEV(k), a.abutment.BASEV(k)) << of << " BASEV " << k;
    }
    for (int k = 1; k <= m; ++k) {
      EXPECT_EQ(b.initial.TW(k), a.initial.TW(k)) << of << " TW " << k;
      EXPECT_EQ(b.initial.ZMC(k), a.initial.ZMC(k)) << of << " ZMC " << k;
      EXPECT_EQ(b.initial.P(k), a.initial.P(k)) << of << " P " << k;
      EXPECT_EQ(b.initial.PD(k), a.initial.PD(k)) << of << " PD " << k;
    }
    EXPECT_EQ(b.abutment.F, a.abutment.F) << of;
    EXPECT_EQ(b.abutment.UTAN, a.abutment.UTAN) << of;
    EXPECT_EQ(b.abutment.DTANG, a.abutment.DTANG) << of;
    EXPECT_EQ(b.abutment.TW, a.abutment.TW) << of;
    EXPECT_EQ(b.abutment.ZMC, a.abutment.ZMC) << of;
    EXPECT_EQ(b.abutment.S0, a.abutment.S0) << of;
  }
}

TEST(LoadingConditions, TheLinksAfterLinkThreeFindTheMainLoadingInTheRunControlBlock) {
  // The second condition at another reservoir and grout elevation: link 5
  // writes the same terminal record as with the condition that repeats
  // the main loading.
  auto afterLinkFive = [](const char* wsel, const char* grout) {
    runDeck(conditionsDeck(
                {archJob(9999, " 1287.00", "        "), archJob(2, wsel, grout), archJob(3, " 1287.00", "        ")},
                {kLink3Control, conditionCard(), conditionCard()}, true),
            true);
    return terminal::imageOfRunControl(0.0f);
  };
  const terminal::RunControlImage same = afterLinkFive(" 1287.00", "        ");
  EXPECT_TRUE(listed("GROUT ELEVATION= 1328.00"));
  const terminal::RunControlImage other = afterLinkFive(" 1246.00", " 1246.00");
  EXPECT_TRUE(listed("GROUT ELEVATION= 1246.00"));
  EXPECT_NE(other.problem, 9898);
  EXPECT_EQ(other.problem, same.problem);
  EXPECT_EQ(text(other.damnam), text(same.damnam));
  EXPECT_EQ(other.caseNumber, same.caseNumber);
  EXPECT_EQ(other.grtel.bits, same.grtel.bits);
  EXPECT_EQ(other.tofcon.bits, same.tofcon.bits);
  EXPECT_EQ(other.wsel.bits, same.wsel.bits);
  EXPECT_EQ(other.grtel.r(), 1328.0f);
  for (int k = 1; k <= 70; ++k) EXPECT_EQ(other.mio(k), same.mio(k)) << k;
  EXPECT_EQ(other.ns, same.ns);
  EXPECT_EQ(other.nu, same.nu);
  EXPECT_EQ(other.nequs, same.nequs);
}

TEST(LoadingConditions, AConditionAtAnotherGroutIsTheMainLoadingOfThatGrout) {
  // Grout and reservoir at 1246 under the condition: the cantilevers lose
  // the load points above it and their unit loads are worked again; the
  // condition's records are those of the same dam grouted to 1246 as its
  // main loading.
  runDeck(conditionsDeck(
      {archJob(9999, " 1287.00", "        "), archJob(2, " 1246.00", " 1246.00"), archJob(3, " 1287.00", "        ")},
      {kLink3Control, conditionCard(), conditionCard()}));
  ASSERT_NE(rcb.problem, 9898);
  Tape& t = units::tape(4);
  ASSERT_EQ(readCantileverPart(t).fault, "");
  const ConditionPart condition = readConditionPart(t);
  ASSERT_EQ(condition.fault, "");

  runDeck(conditionsDeck({}, {kLink3Control}, false, " 1246.000 1041.000 1246.000"));
  ASSERT_NE(rcb.problem, 9898);
  const CantileverPart main = readCantileverPart(units::tape(4));
  ASSERT_EQ(main.fault, "");
  ASSERT_EQ(condition.cantilevers.size(), main.cantilevers.size());
  for (size_t i = 0; i < main.cantilevers.size(); ++i) {
    const CantileverRecords& a = main.cantilevers[i];
    const CantileverRecords& b = condition.cantilevers[i];
    const std::string of = "cantilever " + std::to_string(a.lead.number);
    ASSERT_EQ(b.lead.number, a.lead.number) << of;
    ASSERT_EQ(b.lead.c, a.lead.c) << of;
    ASSERT_EQ(b.lead.adjusted, a.lead.adjusted) << of;
    for (int k = 1; k <= a.lead.c; ++k) {
      EXPECT_EQ(b.initial.DR(k), a.initial.DR(k)) << of << " DR " << k;
      EXPECT_EQ(b.abutment.BASEM(k), a.abutment.BASEM(k)) << of << " BASEM " << k;
      EXPECT_EQ(b.abutment.BASEV(k), a.abutment.BASEV(k)) << of << " BASEV " << k;
    }
    for (int k = 1; k <= a.lead.MREAL(); ++k) {
      EXPECT_EQ(b.initial.TW(k), a.initial.TW(k)) << of << " TW " << k;
      EXPECT_EQ(b.initial.ZMC(k), a.initial.ZMC(k)) << of << " ZMC " << k;
    }
    EXPECT_EQ(b.abutment.S0, a.abutment.S0) << of;
  }
  // The crown keeps seven of its nine load points, 1000 to 1246.
  EXPECT_EQ(condition.cantilevers.front().lead.number, 20);
  EXPECT_EQ(condition.cantilevers.front().lead.c, 7);
}
