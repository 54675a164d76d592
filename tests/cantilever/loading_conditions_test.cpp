// The additional loading conditions: the example dam with two conditions
// on card 3-0, the first skipped by the arch link (9999). The second
// repeats the main loading with its water surfaces at arch elevations, so
// its initial-load and abutment records must equal the main loading's;
// one at another grout and reservoir elevation must leave the run control
// block to the main loading for the links that follow, also when link 3
// refuses a later condition. A condition that
// repeats the main loading gives the main loading's records and summary
// constants also with card loads under an earthquake and in every pass of
// the cracking mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever_fixtures.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "run/cracking_mode.h"
#include "run/link_chain.h"
#include "tapes/terminal_record.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

std::string padded(std::string s) {
  s.resize(80, ' ');
  return s;
}

// The example's uniform and linear temperature loads of arches 1041 to
// 1328.
const std::vector<std::vector<const char*>> kExampleArches = {
    {"1041.00", "  2.50", " -1.50"}, {"1082.00", "  3.00", " -2.00"}, {"1123.00", "  3.50", " -2.50"},
    {"1164.00", "  4.00", " -3.00"}, {"1205.00", "  5.00", " -3.50"}, {"1246.00", "  6.00", " -4.00"},
    {"1287.00", "  7.50", " -4.50"}, {"1328.00", "  9.00", " -5.00"}};

// A further arch job: job card 2-4 (temperature words 1 1 0), the
// temperature cards of the arches (the example's unless given) and the
// end card.
std::vector<std::string> archJob(int problem, const char* wsel, const char* grout,
                                 const std::vector<std::vector<const char*>>& arches = kExampleArches) {
  std::string job = padded("2   4110 3CONDITION                     A-  ");
  job.replace(44, 8, wsel);
  job.replace(52, 8, grout);
  char p[16];
  std::snprintf(p, sizeof p, "%4d", problem);
  job.replace(76, 4, p);
  std::vector<std::string> cards = {job};
  for (const auto& a : arches) {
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

// The deck's cards, each handed to edit, which gives the cards that stand
// in its place (none to leave it out).
std::string edited(const std::string& deck, const std::function<std::vector<std::string>(const std::string&)>& edit) {
  std::string out;
  for (std::string line : test::splitLines(deck)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (const std::string& c : edit(line)) out += c + "\n";
  }
  return out;
}

bool starts(const std::string& line, const char* card) { return line.rfind(card, 0) == 0; }

// The example with its reservoir, tail water and grout at arch elevations
// (1287, 1041 and 1328 unless given), with the further arch jobs given
// two additional loading conditions (link 4 reusing its control card for
// them), then link 3's cards.
std::string conditionsDeck(const std::vector<std::vector<std::string>>& jobs, const std::vector<std::string>& link3,
                           bool link5 = false, const char* waterAndGrout = " 1287.000 1041.000 1328.000") {
  const std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  return edited(deck, [&](const std::string& card) {
    std::string line = card;
    if (starts(line, "3   0") && !jobs.empty()) line = padded(line).replace(22, 1, "2");
    if (starts(line, "4   0")) line = padded(line).replace(28, 27, waterAndGrout);
    if ((starts(line, "1   5") && !link5) || starts(line, "1  10")) return std::vector<std::string>{};
    if (starts(line, "1   3")) return link3;
    if (starts(line, "1   4") && !jobs.empty()) line = padded(line).replace(16, 1, "1");  // digit 7: further jobs reuse it
    std::vector<std::string> out = {line};
    if (starts(line, "1   4"))
      for (const auto& j : jobs) out.insert(out.end(), j.begin(), j.end());
    return out;
  });
}

// The example's link 3 control card with digit 11 (the condition listing).
const std::string kLink3Control = "1   3     000000000010000 0010000  00001 001100101010000 00    0";

// Links 1, 4 and 3 on the deck; link 5 after them when asked.
void runDeck(const std::string& deck, bool link5 = false) {
  ASSERT_TRUE(test::loadProblem(deck));
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  if (link5) link5::DC0500(test::problem());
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
    return terminal::imageOfRunControl(test::problem().nodes, 0.0f);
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

TEST(LoadingConditions, ARefusedConditionLeavesTheMainLoadingInTheRunControlBlock) {
  // Three conditions, the second at another reservoir and grout. With the
  // third one's card missing, link 3 refuses the third condition after the
  // second has put its words in the block: the abandonment names the main
  // loading's problem, and the block holds the main loading's words as
  // after the three conditions worked.
  auto runConditions = [](int cards) {
    std::vector<std::string> link3 = {kLink3Control};
    for (int k = 0; k < cards; ++k) link3.push_back(conditionCard());
    std::string deck = conditionsDeck({archJob(9999, " 1287.00", "        "), archJob(2, " 1246.00", " 1246.00"),
                                       archJob(3, " 1287.00", "        "), archJob(4, " 1287.00", "        ")},
                                      link3);
    deck[deck.find("\n3   0") + 23] = '3';
    runDeck(deck);
  };
  // The main loading's words that a condition replaces.
  struct Words {
    std::string damnam, study;
    std::vector<int32_t> values;  // case, ITEMP2, ITEMP3, ITEMP5, the bits of GRTEL, WSEL and TOFCON
    std::vector<int32_t> digits;
  };
  auto words = [] {
    Words w{text(rcb.damnam), text(rcb.study), {rcb.caseNumber, rcb.itemp2, rcb.itemp3, rcb.itemp5}, {}};
    for (int member : {30, 32, 31}) w.values.push_back(rcb.word(member).i());
    for (int k = 1; k <= 60; ++k) w.digits.push_back(IPRTC3(k));
    return w;
  };
  runConditions(3);
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_TRUE(listed("     ADDITIONAL LOADING CONDITION NUMBER  3 IS DEFINED AS "));
  const Words main = words();

  runConditions(2);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed("     ADDITIONAL LOADING CONDITION NUMBER  2 IS DEFINED AS "));
  EXPECT_TRUE(listed(" EXECUTION OF PROBLEM NUMBER    0 HAS BEEN TERMINATED DUE TO REASON"));
  const Words refused = words();
  EXPECT_EQ(refused.damnam, main.damnam);
  EXPECT_EQ(refused.study, main.study);
  EXPECT_EQ(refused.values, main.values);
  EXPECT_EQ(refused.digits, main.digits);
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

namespace {

// What one pass of link 3 left on the unit-load tape: the main part and
// the part of every condition.
struct LinkThreePass {
  CantileverPart main;
  std::vector<ConditionPart> conditions;
};
std::vector<LinkThreePass> passes;

void readPass(int conditions) {
  Tape& t = units::tape(4);
  LinkThreePass p;
  p.main = readCantileverPart(t);
  for (int j = 0; j < conditions && p.main.fault.empty(); ++j) p.conditions.push_back(readConditionPart(t));
  passes.push_back(p);
}

int conditionCount = 0;
void linkThreeAndItsParts(ProblemTables& tables) {
  link3::DC0300(tables);
  if (rcb.problem != 9898) readPass(conditionCount);
}

// The rows of the abutment constants on every summary sheet of the
// listing, sheet by sheet.
std::vector<std::vector<std::string>> summaryConstants() {
  std::vector<std::vector<std::string>> sheets;
  bool in = false;
  for (const std::string& l : units::listing().lines()) {
    if (l.find("CANTILEVER PROGRAM SUMMARY SHEET") != std::string::npos) {
      sheets.emplace_back();
    } else if (!sheets.empty() && l.rfind("    CANTILEVER     DELTA", 0) == 0) {
      in = true;
    } else if (in && l.size() == 100 && l.compare(0, 7, "       ") == 0) {
      sheets.back().push_back(l);
    } else {
      in = false;
    }
  }
  return sheets;
}

// Where a condition's records differ from the main loading's, cantilever
// by cantilever.
std::vector<std::string> differences(const CantileverPart& a, const ConditionPart& b) {
  std::vector<std::string> d;
  if (!b.fault.empty()) return {"condition part: " + b.fault};
  if (b.cantilevers.size() != a.cantilevers.size()) return {"cantilever count"};
  for (size_t i = 0; i < a.cantilevers.size(); ++i) {
    const CantileverRecords& x = a.cantilevers[i];
    const CantileverRecords& y = b.cantilevers[i];
    const std::string of = "cantilever " + std::to_string(x.lead.number) + " ";
    if (y.lead.number != x.lead.number || y.lead.c != x.lead.c || y.lead.adjusted != x.lead.adjusted) {
      d.push_back(of + "lead record");
      continue;
    }
    auto same = [&](const char* what, float u, float v, int k) {
      if (u != v) d.push_back(of + what + " " + std::to_string(k) + ": " + std::to_string(u) + " against " +
                              std::to_string(v));
    };
    for (int k = 1; k <= x.lead.c; ++k) {
      same("DR", y.initial.DR(k), x.initial.DR(k), k);
      same("TDR", y.earthquake.TDR(k), x.earthquake.TDR(k), k);
      same("DTAN", y.earthquake.DTAN(k), x.earthquake.DTAN(k), k);
      same("BASEM", y.abutment.BASEM(k), x.abutment.BASEM(k), k);
      same("BASEV", y.abutment.BASEV(k), x.abutment.BASEV(k), k);
    }
    for (int k = 1; k <= x.lead.MREAL(); ++k) {
      same("TW", y.initial.TW(k), x.initial.TW(k), k);
      same("ZMC", y.initial.ZMC(k), x.initial.ZMC(k), k);
      same("P", y.initial.P(k), x.initial.P(k), k);
      same("PD", y.initial.PD(k), x.initial.PD(k), k);
    }
    same("S0", y.abutment.S0, x.abutment.S0, 0);
  }
  return d;
}

// Format-8 load cards of every adjusted cantilever of a main part, one per
// load point from the top: the first value `first`, the second `second`.
std::vector<std::string> loadCards(const CantileverPart& part, float first, float second) {
  std::vector<std::string> cards;
  for (const CantileverRecords& r : part.cantilevers) {
    if (r.lead.adjusted != 1) continue;
    for (int k = 1; k <= r.lead.c; ++k) {
      char card[81];
      std::snprintf(card, sizeof card, "8%3d    %2d%8.2f%9.3f%9.3f", k, r.lead.number,
                    static_cast<double>(r.geometry.ELEV(k)), static_cast<double>(first), static_cast<double>(second));
      cards.push_back(card);
    }
  }
  return cards;
}

// A deck with `conditions` additional loading conditions that repeat its
// main loading: card 3-0 asks for them and for the earthquake words given
// (IDYNEQ in column 24, the time-dependent word in 25, the coefficient in
// 65-69), link 4 solves them as further jobs, and link 3's control card is
// followed by the main loading's cards and each condition's card with its
// own cards.
struct Repeating {
  std::string deck;
  std::vector<std::vector<const char*>> arches;
  const char* wsel;
  char idyneq = '0', timeDependent = '0';
  const char* zlmda = "     ";
  std::string conditionCard;
  std::vector<std::string> cards;  // after each control or condition card
  int conditions = 1;

  std::string text() const {
    return edited(deck, [&](const std::string& card) {
      std::string line = card;
      if (starts(line, "3   0")) {
        line = padded(line);
        line[22] = static_cast<char>('0' + conditions);
        line[23] = idyneq;
        line[24] = timeDependent;
        line.replace(64, 5, zlmda);
      }
      std::vector<std::string> out = {starts(line, "1   4") ? padded(line).replace(16, 1, "1") : line};
      if (starts(line, "1   4"))
        for (int j = 1; j <= conditions; ++j) {
          const std::vector<std::string> job = archJob(j + 1, wsel, "        ", arches);
          out.insert(out.end(), job.begin(), job.end());
        }
      if (starts(line, "1   3")) {
        out.insert(out.end(), cards.begin(), cards.end());
        for (int j = 1; j <= conditions; ++j) {
          std::string c = conditionCard;
          c[13] = idyneq;
          out.push_back(c);
          out.insert(out.end(), cards.begin(), cards.end());
        }
      }
      return out;
    });
  }
};

// The example dam with its water surfaces and grout at arch elevations,
// links 1, 4 and 3 in process.
Repeating exampleDam() {
  const std::string dam = edited(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"), [](const std::string& l) {
    if (starts(l, "4   0")) return std::vector<std::string>{padded(l).replace(28, 27, " 1287.000 1041.000 1328.000")};
    if (starts(l, "1   5") || starts(l, "1  10")) return std::vector<std::string>{};
    return std::vector<std::string>{l};
  });
  Repeating r;
  r.deck = dam;
  r.arches = kExampleArches;
  r.wsel = " 1287.00";
  r.conditionCard = conditionCard();
  return r;
}

// The cylinder in a V canyon of examples/cracking.dat in the cracking mode.
Repeating crackingCylinder(int conditions) {
  Repeating r;
  r.deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat");
  r.arches = {{"1050.00", "  2.50", " -1.50"},
              {"1100.00", "  3.00", " -2.00"},
              {"1150.00", "  3.50", " -2.50"},
              {"1200.00", "  4.00", " -3.00"}};
  r.wsel = " 1190.00";
  r.conditionCard = conditionCard(" 1000.00000");
  r.conditions = conditions;
  return r;
}

void runInProcess(const Repeating& r) {
  ASSERT_TRUE(test::loadProblem(r.text()));
  conditionCount = r.conditions;
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  linkThreeAndItsParts(test::problem());
}

void runCracking(const Repeating& r) {
  std::string text = r.text();
  ASSERT_TRUE(test::loadProblem(text));
  units::freshTape(8);
  units::freshTape(9);
  conditionCount = r.conditions;
  crackingLinks().cycle[0] = linkThreeAndItsParts;
  DCMN01(test::problem());
  restoreCrackingLinks();
}

}  // namespace

TEST(LoadingConditions, AConditionThatRepeatsTheMainLoadingGivesItsRecordsAndConstants) {
  // The layout of the example's load points, for the load cards.
  passes.clear();
  runInProcess(exampleDam());
  ASSERT_EQ(passes.size(), 1u);
  const std::vector<std::string> cards = loadCards(passes[0].main, 1.0f, 0.5f);
  ASSERT_FALSE(cards.empty());

  const CantileverPart plain = passes[0].main;

  struct Row {
    const char* name;
    Repeating r;
    bool cracking;
  };
  std::vector<Row> rows;
  rows.push_back({"plain", exampleDam(), false});
  Row sr40{"card loads with the time-dependent earthquake word", exampleDam(), false};
  sr40.r.timeDependent = '1';
  sr40.r.cards = cards;
  rows.push_back(sr40);
  for (char mode : {'1', '2'}) {
    Row resonance{mode == '1' ? "card loads of resonance mode 1 with an earthquake coefficient"
                              : "card loads of resonance mode 2 with an earthquake coefficient",
                  exampleDam(), false};
    resonance.r.idyneq = mode;
    resonance.r.zlmda = " 0.10";
    resonance.r.cards = cards;
    rows.push_back(resonance);
  }
  rows.push_back({"the cracking mode, one condition", crackingCylinder(1), true});
  rows.push_back({"the cracking mode, two conditions", crackingCylinder(2), true});

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    passes.clear();
    if (row.cracking) runCracking(row.r);
    else runInProcess(row.r);
    ASSERT_NE(rcb.problem, 9898) << units::listing().lines().back();
    ASSERT_FALSE(passes.empty());
    if (!row.cracking) {
      // One pass, whose card loads move the crown's top.
      ASSERT_EQ(passes.size(), 1u);
      EXPECT_EQ(passes[0].main.cantilevers[0].initial.DR(1) != plain.cantilevers[0].initial.DR(1),
                !row.r.cards.empty());
    }
    bool cracked = false;
    for (size_t n = 0; n < passes.size(); ++n) {
      const LinkThreePass& p = passes[n];
      ASSERT_EQ(p.main.fault, "") << "pass " << n + 1;
      ASSERT_EQ(p.conditions.size(), static_cast<size_t>(row.r.conditions));
      for (const ConditionPart& c : p.conditions) {
        const std::vector<std::string> d = differences(p.main, c);
        EXPECT_TRUE(d.empty()) << "pass " << n + 1 << ", " << d.size()
                               << " differences, the first: " << (d.empty() ? "" : d.front());
      }
    }
    // Every summary sheet of a condition lists the foundation constants of
    // the main loading's sheet before it.
    const std::vector<std::vector<std::string>> sheets = summaryConstants();
    const size_t group = 1 + static_cast<size_t>(row.r.conditions);
    ASSERT_EQ(sheets.size(), passes.size() * group);
    for (size_t s = 0; s < sheets.size(); ++s) {
      ASSERT_FALSE(sheets[s].empty()) << "sheet " << s;
      EXPECT_EQ(sheets[s], sheets[s - s % group]) << "sheet " << s;
      cracked = cracked || (s % group == 0 && s > 0 && sheets[s] != sheets[0]);
    }
    // The cracking rows reach a pass whose cracked bases scale the constants.
    EXPECT_EQ(cracked, row.cracking);
  }
}
