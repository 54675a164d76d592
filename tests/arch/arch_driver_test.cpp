// The link-4 driver on the example dam: the control card, the jobs it
// opens, banners and summary page, the arch part of the unit-load tape
// with its trailers, the 9898 convention and the skip to the 9999 card.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/link4_driver.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

using namespace korva;
using namespace korva::link4;

namespace {

// The example deck's cards up to link 4's control card, with card 3-0's
// column 23 (additional loading conditions) and column 22 (the
// stage-construction digit) replaced when asked.
std::vector<std::string> exampleLinkOneCards(char mltlds = ' ', char istage = ' ') {
  std::istringstream in(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  std::vector<std::string> cards;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("1   4", 0) == 0) break;
    if (line.rfind("3   0", 0) == 0 && (mltlds != ' ' || istage != ' ')) {
      line.resize(80, ' ');
      if (mltlds != ' ') line[22] = mltlds;
      if (istage != ' ') line[21] = istage;
    }
    cards.push_back(line);
  }
  return cards;
}

// Link 1 on the example deck, then link 4 on the cards given, as the next
// problem of a run: the engine as the last problem left it.
void runNextProblem(const std::vector<std::string>& linkFourCards, char mltlds = ' ', char istage = ' ') {
  rcb.version = 4.3f;
  rcb.versionDate.set("02/20/76");
  CardUnit& work = units::cards(units::kWorkingCopy);
  work.clear();
  int n = 0;
  for (const std::string& l : exampleLinkOneCards(mltlds, istage)) work.write(Card::fromLine(l, ++n));
  for (const std::string& l : linkFourCards) work.write(Card::fromLine(l, ++n));
  work.write(Card::fromLine("*ENDFILE", ++n));
  work.rewind();
  ASSERT_TRUE(work.read().startsWith("MASTERIO"));
  for (int k = 1; k <= 9; ++k) rdb.io(k) = k == 4 ? 0 : 1;
  link1::DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  units::listing().clearLines();
  link4::DC0400(test::problem());
}

// The same as the first problem of a run.
void runLinks(const std::vector<std::string>& linkFourCards, char mltlds = ' ', char istage = ' ') {
  test::resetEngine();
  runNextProblem(linkFourCards, mltlds, istage);
}

// Link 4's control card: the digits given, the first arch and the problem.
std::string controlCard(const std::map<int, int>& digits, int firstArch = 0, int problem = 0, int format = 1,
                        int link = 4) {
  std::string c(80, ' ');
  c[0] = (char)('0' + format);
  c[4] = (char)('0' + link);
  for (int k = 1; k <= 60; ++k) c[9 + k] = '0';
  for (auto [k, v] : digits) c[9 + k] = (char)('0' + v);
  std::string a = std::to_string(firstArch);
  c.replace(72 - a.size(), a.size(), a);
  if (problem != 0) {
    std::string p = std::to_string(problem);
    c.replace(80 - p.size(), p.size(), p);
  }
  return c;
}

const std::map<int, int> kFrontEnd = {{11, 1}, {33, 1}, {53, 1}, {55, 1}, {58, 1}, {59, 1}};

// True when the unit-load tape begins with a job header record (unit 4
// holds link 1's work tape until link 4 writes over it).
bool startsWithAJob() {
  Tape& t = units::tape(4);
  t.rewind();
  int32_t first = 0;
  bool job = ultape::readFirstWord(t, first) == TapeStatus::Ok && first == ultape::kJobIdWord;
  t.rewind();
  return job;
}

std::string endCard() { return std::string(76, ' ') + "9999"; }

int lineOf(const std::string& text) {
  const auto& lines = units::listing().lines();
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].find(text) != std::string::npos) return (int)k;
  return -1;
}

int countOf(const std::string& text) {
  int n = 0;
  for (const std::string& l : units::listing().lines())
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

// Loads of one arch, from the analysis type and the points of its halves:
// the temperature load; from the crown analysis on, the radial load at each
// abutment and the uniform radial load; from the radial analysis on, a
// radial load at each point (the crown once); a complete analysis adds the
// abutment and point loads of the tangential and of the twist kind, and
// with control digit 14 the unit rotation at each abutment.
int32_t loadsOfAnArch(int32_t ianal, bool symmetric, int32_t NPL, int32_t NPR) {
  const int32_t rotations = IOC(14) != 0 ? (symmetric ? 1 : 2) : 0;
  if (symmetric) {
    if (ianal <= 0) return 1;
    if (ianal == 1) return 3;
    if (ianal == 2) return NPL + 3;
    return 3 * NPL + 5 + rotations;
  }
  if (ianal <= 0) return 1;
  if (ianal == 1) return 4;
  if (ianal == 2) return NPL + NPR + 3;
  return 3 * NPL + 3 * NPR + 5 + rotations;
}

// One arch on the unit-load tape: its arch record and the header of each
// load that follows it.
struct ArchOnTape {
  ultape::ArchRecord record;
  std::vector<ultape::LoadHeader> loads;
};

// The records of one job on the unit-load tape, from its current place:
// the job header, per arch its arch record followed by NLOAD pairs of load
// header (4 words) and load data record (six values per point of each
// half), then the two trailers.
struct JobOnTape {
  ultape::JobHeader header;
  std::vector<ArchOnTape> arches;
  ultape::EndOfJob end;
  ultape::Totals totals;
  int32_t loads = 0;    // NLOAD summed over the arch records
  int32_t squares = 0;  // NLOAD squared, summed
  size_t records = 0;   // records of the job, trailers included
};

JobOnTape readJob(Tape& t, bool symmetric) {
  JobOnTape j;
  const size_t start = t.position();
  EXPECT_EQ(ultape::readJobHeader(t, j.header), TapeStatus::Ok);
  for (;;) {
    int32_t first = 0;
    if (ultape::readFirstWord(t, first) != TapeStatus::Ok) break;
    t.backspace();
    if (first == ultape::kEndOfJob) break;
    ArchOnTape a;
    TapeStatus s = ultape::readArchRecord(t, a.record, symmetric);
    EXPECT_EQ(s, TapeStatus::Ok) << "arch record after " << j.arches.size() << " arches";
    if (s != TapeStatus::Ok) break;
    const ultape::ArchRecord& r = a.record;
    EXPECT_EQ(r.NLOAD, loadsOfAnArch(j.header.ianal, symmetric, r.NPL, r.NPR)) << "arch " << r.arch;
    const size_t dataBytes = 4u * 6u * (size_t)(r.NPL + (symmetric ? 0 : r.NPR));
    for (int32_t m = 1; m <= r.NLOAD; ++m) {
      RecordIn head;
      RecordIn data;
      const bool pair = t.read(head) == TapeRead::Ok && t.read(data) == TapeRead::Ok;
      EXPECT_TRUE(pair) << "arch " << r.arch << " load " << m;
      if (!pair) return j;
      EXPECT_EQ(head.size(), 16u) << "arch " << r.arch << " load " << m;
      EXPECT_EQ(data.size(), dataBytes) << "arch " << r.arch << " load " << m;
      ultape::LoadHeader h;
      h.LC = head.i();
      h.LN = head.i();
      h.LT = head.i();
      h.LSTAT = head.r();
      a.loads.push_back(h);
    }
    j.loads += r.NLOAD;
    j.squares += r.NLOAD * r.NLOAD;
    j.arches.push_back(a);
  }
  EXPECT_EQ(ultape::readEndOfJob(t, j.end), TapeStatus::Ok);
  EXPECT_EQ(j.end.marker, ultape::kEndOfJob);
  EXPECT_EQ(ultape::readTotals(t, j.totals), TapeStatus::Ok);
  EXPECT_EQ(j.totals.loads, j.loads);
  j.records = t.position() - start;
  return j;
}

// Every arch's loads begin with the temperature load; those of a complete
// analysis end with the twist loads.
void expectLoadOrder(const JobOnTape& j) {
  for (const ArchOnTape& a : j.arches) {
    ASSERT_FALSE(a.loads.empty()) << "arch " << a.record.arch;
    EXPECT_EQ(a.loads.front().LC, 3) << "arch " << a.record.arch;
    EXPECT_EQ(a.loads.front().LT, 1) << "arch " << a.record.arch;
    if (j.header.ianal >= 3) {
      EXPECT_EQ(a.loads.back().LT, 3) << "arch " << a.record.arch;
    }
  }
}

// Item 8 of the summary page: the total and the sum of the squares of the
// job's arch loads.
std::string totalLoadsLine(int32_t loads) {
  return "  8.   A.  THE TOTAL NUMBER OF ARCH LOADS WORKED=" + fmt::I(loads, 4);
}
std::string squaresLine(int32_t squares) {
  return "       B.  THE SUM OF THE SQUARES OF THE ARCH LOADS=" + fmt::I(squares, 6);
}

// Item 10 of the summary page: the listing lines of arch position k with its
// number of loads, whatever its time (columns 39-44).
std::vector<std::string> archRows(int k, int32_t loads) {
  const std::string head =
      std::string(11, ' ') + fmt::I(k, 2) + std::string(9, ' ') + fmt::I(loads, 2) + std::string(14, ' ');
  std::vector<std::string> rows;
  for (const std::string& l : units::listing().lines())
    if (l.size() >= 44 && l.compare(0, head.size(), head) == 0) rows.push_back(l);
  return rows;
}

}  // namespace

TEST(ArchDriver, TheFrontEndsControlCardRunsOneJob) {
  runLinks({controlCard(kFrontEnd), "1   3"});
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_EQ(rcb.link, 4);
  int first = lineOf("THIS IS THEFIRST PAGE OF ARCH DATA OUTPUT");
  int summary = lineOf("DATA PREPARED FOR A COMPLETE ANALYSIS");
  int final = lineOf("THIS IS THE FINAL PAGE OF ARCH DATA OUTPUT");
  ASSERT_GE(first, 0);
  EXPECT_LT(first, summary);
  EXPECT_LT(summary, final);
  EXPECT_GE(lineOf("THE SHAPE OF THE DAM WAS CONSIDERED NONSYMMETRIC                  1.  0000000100     11.  "
                   "1000000000"),
            0);
  EXPECT_GE(lineOf("  3.       CONCRETE PROPERTIES,  E= 4.0,    MU=0.20                         21.  0000000000     "
                   "31.  0010000000"),
            0);
  EXPECT_GE(lineOf("  7.       THE NUMBER OF ARCHES WORKED=  8"), 0);
  EXPECT_GE(lineOf(" 11.                                                    ARCH ABUTMENT CONSTANTS"), 0);
  EXPECT_EQ(lineOf("***NOTE***"), -1);
  EXPECT_EQ(lineOf("ADDITIONAL JOBS ARE REQUIRED"), -1);

  // Both tapes rewound; the arch part: header, eight arches each followed
  // by its loads (a complete analysis of a nonsymmetric dam), trailers.
  Tape& t = units::tape(4);
  EXPECT_EQ(t.position(), 0u);
  EXPECT_EQ(units::tape(3).position(), 0u);
  JobOnTape job = readJob(t, false);
  EXPECT_EQ(job.header.idSum(), 5450);
  EXPECT_EQ(job.header.noat, 8);
  EXPECT_EQ(job.header.ianal, 3);
  ASSERT_EQ(job.arches.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(job.arches[k].record.arch, k + 1);
    EXPECT_EQ(job.arches[k].loads.size(), (size_t)job.arches[k].record.NLOAD);
  }
  expectLoadOrder(job);
  EXPECT_EQ(job.end.ianal, 3);
  EXPECT_EQ(job.end.iside, 0);
  EXPECT_EQ(job.end.wsel, job.header.wsel);
  EXPECT_EQ(job.totals.loads, job.loads);
  EXPECT_EQ(job.totals.STL02(1), 2.5f);
  EXPECT_EQ(job.totals.STL03(8), -5.0f);
  EXPECT_EQ(job.totals.commCount, rcb.icomm(3) + 1);
  EXPECT_TRUE(t.atEnd());

  // The summary page counts the loads the arch records announce.
  EXPECT_GE(lineOf(totalLoadsLine(job.loads)), 0);
  EXPECT_GE(lineOf(squaresLine(job.squares)), 0);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(archRows(k, job.arches[k - 1].record.NLOAD).size(), 1u) << "arch " << k;
  // The next link's card is left for it.
  EXPECT_TRUE(units::cards(95).read().startsWith("1   3"));
}

TEST(ArchDriver, WrongControlCards) {
  // A card with a blank column 1 is reported and the next is read.
  runLinks({std::string(10, ' ') + "X", controlCard(kFrontEnd)});
  EXPECT_GE(lineOf(" THE FORMAT NO. WAS ZERO, AN ADDITIONAL CARD WILL BE READ."), 0);
  EXPECT_GE(lineOf("THE NUMBER OF ARCHES WORKED=  8"), 0);
  EXPECT_NE(rcb.problem, 9898);

  // Link 3's control card: reported, the problem abandoned, and the cards
  // are skipped up to and including the next 9999 card.
  struct Case {
    std::string card;
    std::string message;
  };
  for (const Case& c :
       {Case{controlCard(kFrontEnd, 0, 0, 1, 3), " CONTROL CARD LINK 4 NOT FOUND."},
        Case{controlCard(kFrontEnd, 0, 0, 2, 4),
             " THE IOC CARD WAS EXPECTED, BUT FORMAT  2 WAS READ. THIS JOB WILL THEREFORE BE TERMINATED."}}) {
    runLinks({c.card, "2   4", endCard(), "NEXT CARD"});
    EXPECT_GE(lineOf(c.message), 0) << c.message;
    EXPECT_EQ(rcb.problem, 9898) << c.message;  // the problem is abandoned
    EXPECT_EQ(lineOf("THE NUMBER OF ARCHES WORKED"), -1);
    EXPECT_FALSE(startsWithAJob());
    EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));
  }

  // The problem's cards end before a control card: the problem is
  // abandoned and the end card stays for the run driver.
  runLinks({});
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(lineOf(" CONTROL CARD LINK 4 NOT FOUND."), 0);
  EXPECT_TRUE(units::cards(95).read().startsWith("*ENDFILE"));
}

TEST(ArchDriverDeathTest, StopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A blank column 1 with problem 9898.
  EXPECT_EXIT(runLinks({std::string(76, ' ') + "9898"}), ::testing::ExitedWithCode(0), "");
  // A stand-alone arch run ends the program when link 4 ends.
  std::map<int, int> standAlone = kFrontEnd;
  standAlone[3] = 1;
  EXPECT_EXIT(runLinks({controlCard(standAlone)}), ::testing::ExitedWithCode(0), "");
}

TEST(ArchDriver, FirstArchOnTheCardAndPagesWithoutLinkOne) {
  // Columns 71-72 hold 5: the job starts with arch 6, but the geometry
  // tape holds arch 1 next: the half is refused (reason 2), the problem
  // terminated and no summary printed.
  runLinks({controlCard(kFrontEnd, 5), endCard(), "NEXT CARD"});
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(lineOf("PROGRAM EXPECTS  LEFT SIDE OF ARCH NO. 6"), 0);
  EXPECT_GE(lineOf(" HAS BEEN TERMINATED DUE TO REASON ,   2"), 0);
  EXPECT_EQ(lineOf("THE NUMBER OF ARCHES WORKED"), -1);
  EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));

  // Without link 1 in the problem every arch starts a page numbered 1.
  runLinks({});
  rdb.io(1) = 0;
  CardUnit& work = units::cards(95);
  work.clear();
  work.write(Card::fromLine(controlCard(kFrontEnd)));
  work.rewind();
  units::listing().clearLines();
  link4::DC0400(test::problem());
  EXPECT_GE(countOf("PAGE    1"), 8);
}

TEST(ArchDriver, FailuresAbandonTheProblem) {
  // A wrong job card 2-4: the problem is terminated with its reason code
  // and the cards are skipped to the 9999 card.
  std::map<int, int> withJobCard = kFrontEnd;
  withJobCard[1] = 1;
  runLinks({controlCard(withJobCard), "2   3", "7", endCard(), "NEXT CARD"});
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(lineOf("1 EXECUTION OF PROBLEM    0 HAS BEEN TERMINATED DUE TO REASON ,  10 THE CARD NO. WAS    0. "), 0);
  EXPECT_EQ(lineOf("THE NUMBER OF ARCHES WORKED"), -1);
  EXPECT_FALSE(startsWithAJob());
  EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));

  // The geometry tape belongs to another problem: the job header record is
  // written, no trailers, and link 4 is left at once.
  std::map<int, int> strict = kFrontEnd;
  strict[58] = 0;
  runLinks({controlCard(strict, 0, 12), "NEXT CARD"});
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(lineOf(" DATA ERROR DETECTED BY GEOMETRY PROGRAM. CALL EXIT WILL BE EXECUTED."), 0);
  EXPECT_EQ(units::tape(4).records(), 1u);
  EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));
}

// Arch 1 read again from cards (control digit 21), its left half with a
// wedge at the abutment of angle ALFA (radians, columns 38-47 of the
// header): a wedge that cannot be built abandons the problem with the wedge
// element's message and the termination line, and the cards are skipped to
// the 9999 card; any other wedge runs the job to its end.
TEST(ArchDriver, AWedgeThatCannotBeBuiltAbandonsTheProblem) {
  using fixtures::CardText;
  auto half = [](int side, const char* alfa) {
    CardText h;
    h.at(1, 2, 80).at(3, 2, 1).at(5, 2, 1).at(7, 1, side).at(10, 1, side == 0 ? 1 : 0).at(11, 9, "1000.000");
    h.at(20, 2, 1).at(22, 2, 2).at(24, 2, 2).at(38, 10, alfa).at(58, 10, "10.25");
    std::vector<std::string> cards = {h.s};
    const char* stations[3][4] = {
        {"200.0", "300.0", "0.2", "10.0"}, {"100.0", "310.0", "0.3", "9.0"}, {"0.0", "0.0", "0.0", "8.0"}};
    for (int j = 1; j <= 3; ++j) {
      CardText c;
      c.at(1, 2, 90).at(3, 2, 2).at(5, 2, 1).at(7, 1, side).at(8, 2, j).at(10, 1, 1);
      c.at(11, 11, stations[j - 1][0]).at(22, 13, stations[j - 1][1]).at(35, 10, stations[j - 1][2]);
      c.at(45, 10, stations[j - 1][3]);
      cards.push_back(c.s);
    }
    return cards;
  };
  const std::string refusal =
      std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0403 ";
  struct Case {
    const char* alfa;
    bool built;
  } cases[] = {{"1.5707964", false}, {"1.5707", false}, {"0.2", true}};
  for (const Case& c : cases) {
    std::map<int, int> digits = kFrontEnd;
    digits[21] = 1;
    std::vector<std::string> cards = {controlCard(digits)};
    for (int side = 0; side <= 1; ++side)
      for (const std::string& l : half(side, c.alfa)) cards.push_back(l);
    cards.push_back(endCard());
    cards.push_back("NEXT CARD");
    runLinks(cards);
    EXPECT_EQ(rcb.problem == 9898, !c.built) << c.alfa;
    EXPECT_EQ(countOf(refusal), c.built ? 0 : 1) << c.alfa;
    EXPECT_EQ(countOf("HAS BEEN TERMINATED DUE TO REASON"), c.built ? 0 : 1) << c.alfa;
    EXPECT_EQ(countOf("THE NUMBER OF ARCHES WORKED=  8"), c.built ? 1 : 0) << c.alfa;
    if (!c.built) {
      EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD")) << c.alfa;
    }
  }
}

// A run of link 4 takes nothing from an earlier one: after a problem whose
// arch cards carried card numbers, a problem that fails on its job card
// names no card, as it does alone.
TEST(ArchDriver, ARunTakesNothingFromAnEarlierRun) {
  std::map<int, int> fromCards = kFrontEnd;
  fromCards[21] = 1;
  std::vector<std::string> first = {controlCard(fromCards)};
  for (int j = 1; j <= 3; ++j) {
    fixtures::CardText c;
    c.at(1, 2, 90).at(3, 2, 7).at(5, 2, 1).at(8, 2, j);
    first.push_back(c.s);
  }
  first.push_back(endCard());
  std::map<int, int> withJobCard = kFrontEnd;
  withJobCard[1] = 1;
  const std::vector<std::string> second = {controlCard(withJobCard), "2   3", endCard()};
  const std::string alone = " HAS BEEN TERMINATED DUE TO REASON ,  10 THE CARD NO. WAS    0. ";

  runLinks(second);
  ASSERT_EQ(countOf(alone), 1);
  runLinks(first);
  ASSERT_EQ(countOf("THE CARD NO. WAS    7."), 1);
  runNextProblem(second);
  EXPECT_EQ(countOf(alone), 1);
}

TEST(ArchDriver, JobsWithTheirOwnControlCards) {
  // Two jobs, each begun with a control card: the unit-load tape is
  // rewritten from its start for the second, and the abutment table is
  // printed for both.
  std::map<int, int> twoJobs = kFrontEnd;
  twoJobs[59] = 2;
  twoJobs[3] = 0;
  runLinks({controlCard(twoJobs), controlCard(kFrontEnd), "NEXT CARD"});
  EXPECT_EQ(countOf("THE NUMBER OF ARCHES WORKED=  8"), 2);
  EXPECT_EQ(countOf("ARCH ABUTMENT CONSTANTS"), 2);
  EXPECT_EQ(countOf("THIS IS THEFIRST PAGE"), 2);
  EXPECT_EQ(countOf("THIS IS THE FINAL PAGE"), 1);
  // The tape holds the second job alone: header, eight arches with their
  // load pairs, trailers.
  Tape& t = units::tape(4);
  t.rewind();
  JobOnTape job = readJob(t, false);
  EXPECT_EQ(job.arches.size(), 8u);
  EXPECT_GT(job.loads, 0);
  EXPECT_EQ(job.records, 1u + 8u + 2u * (size_t)job.loads + 2u);
  EXPECT_TRUE(t.atEnd());
  EXPECT_EQ(t.records(), job.records);
  // Both summary pages count the same loads.
  EXPECT_EQ(countOf(totalLoadsLine(job.loads)), 2);
  EXPECT_EQ(countOf(squaresLine(job.squares)), 2);
  EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));
}

// The cards of a further temperature-only job: its job card 2-4, one arch
// temperature card per arch of the example (uniform load k for arch k,
// linear -1) and the 9999 card.
std::vector<std::string> furtherJobCards() {
  std::vector<std::string> cards;
  std::string job(80, ' ');
  job.replace(0, 10, "2   4100 3");
  job.replace(10, 8, "NEXT JOB");
  job.replace(44, 8, " 1320.00");
  cards.push_back(job);
  const char* elevations[] = {"1041.00", "1082.00", "1123.00", "1164.00", "1205.00", "1246.00", "1287.00", "1328.00"};
  for (int k = 0; k < 8; ++k) {
    std::string c(80, ' ');
    c[0] = '7';
    c.replace(4, 2, "10");
    c.replace(10, 8, elevations[k]);
    std::string u = "  " + std::to_string(k + 1) + ".00";
    c.replace(49, 6, u.substr(u.size() - 6));
    c.replace(55, 6, " -1.00");
    cards.push_back(c);
  }
  cards.push_back(endCard());
  return cards;
}

TEST(ArchDriver, TheJobCountIsTheGeometryTapesOncePerProblem) {
  // Stage construction (ISTAGE) asks for that many jobs, each with its own
  // control card; additional loading conditions (MLTLDS) for further
  // temperature-only jobs on the same control card. A later control card
  // does not start the count again.
  struct Case {
    char istage, mltlds;
    int controlCards;
    int jobs;
  } cases[] = {{'2', ' ', 2, 2}, {'3', ' ', 3, 3}, {'2', ' ', 3, 2}, {' ', '2', 1, 3}};
  for (const Case& c : cases) {
    const std::string what = std::string("ISTAGE ") + c.istage + ", MLTLDS " + c.mltlds;
    std::vector<std::string> cards;
    for (int k = 0; k < c.controlCards; ++k) {
      cards.push_back(controlCard(kFrontEnd));
      if (k == 0 && c.mltlds != ' ')
        for (int j = 0; j < c.mltlds - '0'; ++j)
          for (const std::string& f : furtherJobCards()) cards.push_back(f);
    }
    cards.push_back("NEXT CARD");
    runLinks(cards, c.mltlds, c.istage);
    EXPECT_EQ(countOf("THE NUMBER OF ARCHES WORKED=  8"), c.jobs) << what;
    // The link ends normally, with its final page, and leaves what follows
    // its jobs (a third control card among them) for the next reader.
    EXPECT_NE(rcb.problem, 9898) << what;
    EXPECT_EQ(countOf("CONTROL CARD LINK 4 NOT FOUND"), 0) << what;
    EXPECT_EQ(countOf("THIS IS THE FINAL PAGE OF ARCH DATA OUTPUT"), 1) << what;
    const std::string next = c.controlCards > c.jobs ? controlCard(kFrontEnd) : "NEXT CARD";
    EXPECT_EQ(units::cards(95).read().line(), Card::fromLine(next).line()) << what;
  }
}

TEST(ArchDriver, AFurtherTemperatureJobReusesTheControlCard) {
  // One additional loading condition on card 3-0: the second job reads a
  // job card and one temperature card per arch, and follows the first
  // job's trailers on the unit-load tape.
  std::vector<std::string> cards = {controlCard(kFrontEnd)};
  for (const std::string& f : furtherJobCards()) cards.push_back(f);
  cards.push_back("NEXT CARD");
  runLinks(cards, '1');
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_EQ(countOf("THE NUMBER OF ARCHES WORKED=  8"), 2);
  // The abutment table belongs to the first job of the control card only.
  EXPECT_EQ(countOf("ARCH ABUTMENT CONSTANTS"), 1);
  EXPECT_EQ(lineOf("TROUBLE INDICATOR"), -1);
  EXPECT_TRUE(units::cards(95).read().startsWith("NEXT CARD"));

  Tape& t = units::tape(4);
  t.rewind();
  JobOnTape first = readJob(t, false);
  JobOnTape second = readJob(t, false);
  EXPECT_EQ(first.arches.size(), 8u);
  EXPECT_EQ(second.arches.size(), 8u);
  EXPECT_EQ(first.header.ianal, 3);
  EXPECT_EQ(second.header.ianal, 0);
  EXPECT_EQ(std::string(second.header.damnam.c, 8), "NEXT JOB");
  EXPECT_EQ(second.totals.STL02(8), 8.0f);
  // The further job works the temperature load of each arch only.
  EXPECT_EQ(second.loads, 8);
  expectLoadOrder(first);
  expectLoadOrder(second);
  EXPECT_TRUE(t.atEnd());

  // The second summary page: one load per arch, arch 8 with its
  // temperature loads from the card.
  EXPECT_EQ(countOf(totalLoadsLine(first.loads)), 1);
  EXPECT_EQ(countOf(totalLoadsLine(8)), 1);
  EXPECT_EQ(countOf(squaresLine(8)), 1);
  std::vector<std::string> rows = archRows(8, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][40], '.');  // the arch's time, F6.3
  EXPECT_EQ(rows[0].substr(44), std::string(19, ' ') + "  8.00     -1.00");
}

TEST(ArchDriver, ATroubledFurtherJobIsCompletedWithANote) {
  // Seven temperature cards for eight arches, then a card with a blank
  // column 1: arch 8 takes the loads of arch 7 and the job completes with
  // the note on its summary page.
  std::vector<std::string> cards = {controlCard(kFrontEnd)};
  std::string job(80, ' ');
  job.replace(0, 10, "2   4100 3");
  job.replace(44, 8, " 1320.00");
  cards.push_back(job);
  for (int k = 0; k < 7; ++k) {
    std::string c(80, ' ');
    c[0] = '7';
    c.replace(4, 2, "10");
    c.replace(10, 8, " 1287.00");
    c.replace(49, 6, "  4.00");
    cards.push_back(c);
  }
  cards.push_back(std::string(76, ' ') + "   0");
  runLinks(cards, '1');
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_GE(lineOf("***THE TROUBLE INDICATOR IS SET TO  2***"), 0);
  EXPECT_EQ(countOf("***NOTE***  THIS JOB WAS COMPLETED ALTHO THEREWAS A DATA ERROR INDICATION.  ***NOTE*** "), 1);
  Tape& t = units::tape(4);
  t.rewind();
  JobOnTape first = readJob(t, false);
  JobOnTape second = readJob(t, false);
  EXPECT_EQ(first.arches.size(), 8u);
  EXPECT_EQ(second.arches.size(), 8u);
  EXPECT_EQ(second.loads, 8);
  EXPECT_TRUE(t.atEnd());
  EXPECT_EQ(second.header.trouble, 2);
  EXPECT_EQ(second.totals.trouble, 2);
  EXPECT_EQ(second.totals.STL02(8), 4.0f);
}
