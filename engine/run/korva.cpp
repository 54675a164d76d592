// The engine entry: the deck name, the files of the run, the first lines of
// the listing and the problem loop over the deck.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "common/card.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/problem_tables.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "common/units.h"
#include "run/engine_reset.h"
#include "run/korva.h"
#include "run/link_chain.h"
#include "run/run_routines.h"

namespace korva {

namespace {

constexpr float kCostFactor = 1.0f;
constexpr int32_t kAbandoned = 9898;
constexpr size_t kMaxNameLength = 76;

// The deck name typed at the console. End of console input ends the engine
// (the front end starts it with no console to answer).
std::string promptForName() {
  consoleLine(" INVALID OR NONEXISTENT FILENAME SPECIFIED,");
  consoleLine(" ENTER ANOTHER INPUT FILE NAME (WITHOUT EXTENSION) -> ");
  std::string typed;
  if (!std::getline(std::cin, typed)) std::exit(0);
  if (!typed.empty() && typed.back() == '\r') typed.pop_back();
  typed = typed.substr(0, 8);
  std::string key = typed.substr(0, 4);
  if (key == "EXIT" || key == "exit" || key == "QUIT" || key == "quit") std::exit(0);
  size_t blank = typed.find(' ');
  return blank == std::string::npos ? typed : typed.substr(0, blank);
}

// Start steps 1 and 2: a name whose deck exists.
std::string obtainDeck() {
  std::string name = commandLineArg(1);
  bool prompt = name.empty();
  for (;;) {
    if (prompt) name = promptForName();
    prompt = true;
    if (!name.empty() && name.size() <= kMaxNameLength && units::openDeck(name)) return name;
    consoleLine(" NO \".DAT\" FILE WAS FOUND FOR THIS FILE-NAME");
    consoleLine(" ENTER \"EXIT\" OR \"QUIT\" TO TERMINATE PROGRAM");
    consoleLine("");
    consoleLine("");
    consoleLine("");
  }
}

void endOfProblemLines(float seconds) {
  float rate = rcb.ucost * (1.0f + kCostFactor);
  float cost = seconds * rate;
  printLine("");
  printLine("");
  printLine("");
  // The results of a solution whose adjustments failed their limit test
  // (those of the last cycle and the final radial one, in each run of link
  // 7) are no solution, though the links after it list them.
  if (rdb.failedAdjustments > 0) {
    const bool one = rdb.failedAdjustments == 1;
    printLine(" IN THIS PROBLEM" + fmt::I(rdb.failedAdjustments, 4) +
              (one ? " ADJUSTMENT OF THE SOLUTION FAILED ITS" : " ADJUSTMENTS OF THE SOLUTION FAILED THEIR") +
              " LIMIT TEST: ITS RESULTS WERE NOT PROPERLY COMPUTED.");
    printLine("");
  }
  printLine(" EXECUTION TIME FOR THIS PROBLEM WAS ABOUT" + fmt::F(seconds, 7, 3) + "SECONDS AT A COST OF ABOUT *," +
            fmt::F(cost, 6, 2));
  printLine("");
  printLine(" THIS IS BASED ON A CENTRAL PROCESSOR COST OF *" + fmt::F(rate, 7, 5) +
            " PER SEC. WHICH INCLUDES A FACTOR OF" + fmt::F(kCostFactor, 5, 2) + " TO ACCOUNT FOR OTHER COSTS.");
  printLine("");
  printLine("");
}

// The master control card: "MASTERIO" and twenty one-digit switches. A card
// that is not a master control card is only looked at for IO(10): a switch
// column that holds no digit counts as 0 there.
bool readMasterCard() {
  Card card = units::cards(units::kWorkingCopy).read();
  bool master = card.cols(1, 8) == "MASTERIO";
  for (int k = 1; k <= 20; ++k) {
    if (master) {
      rdb.io(k) = readInt(card, 10 + k, 1);
    } else {
      rdb.io(k) = readIntOr(card, 10 + k, 1, 0);
    }
  }
  if (master) (void)readInt(card, 31, 5);
  if (!master) {
    printLine("1");
    printLine("");
    printLine(
        " THE MASTER CONTROL CARD WAS NOT READ WHEN EXPECTED. THE FIRST 8 COLUMNS ON THE CARD ACTUALLY READ ARE " +
        std::string(card.cols(1, 8)));
  }
  return master;
}

}  // namespace

void HDATA(int32_t deckUnit, int32_t workUnit, int32_t listingUnit) {
  CardUnit& deck = units::cards(deckUnit);
  CardUnit& work = units::cards(workUnit);
  TextOut& out = units::text(listingUnit);
  work.rewind();
  int count = 0;
  while (!deck.atEnd()) {
    Card card = deck.read();
    ++count;
    card.number = count;
    if (card.cols(1, 3) != "*  ") work.write(card);
    out.line(" " + card.line() + "CARD NO." + fmt::I(count, 5));
    if (card.cols(1, 4) == "*END") {
      work.endfile();
      work.rewind();
      return;
    }
  }
  out.line("");
  out.line("");
  out.line(" * * * THIS RUN CANNOT BE PROCESSED.  THE TERMINAL (END FILE) CARD WAS NOT FOUND.");
  out.line(" CALL EXIT WILL BE EXECUTED* * *");
  endRun(0);
}

int MAIN__() {
  resetEngineData();
  std::string name = obtainDeck();
  units::openRun(name);

  rdb.restart = 0;
  rdb.listingUnit = units::kListing;
  rcb.versionDate.set("02/20/76");
  rcb.version = 4.3f;
  rcb.ucost = 0.0f;
  UDATE(rcb.runDate.c);
  std::string timeText = timeOfDayText(12);

  printLine("");
  printLine("");
  printLine(" THIS IS THE FIRST PAGE OF OUTPUT FROM KORVA ON ***IBM/PC VERSION*** COMPUTATION PERFORMED ON DATE " +
            text(rcb.runDate));
  printLine(fmt::X(50) + timeText);
  printLine("");
  printLine("");
  float unused = 0.0f;
  DC0908(0, unused);

  for (;;) {
    float start;
    SECNDS(start);
    // Each problem lists what it lists alone, whatever ran before it: it
    // starts with its tables clean.
    resetProblemData();
    // The tables the links of this problem hand each other: made clean
    // here, they die with the problem (some 65 KB, on the heap).
    const auto value = std::make_unique<ProblemTables>();
    ProblemTables& tables = *value;
    units::beginProblem();
    rdb.cardUnit = units::kWorkingCopy;
    rdb.crackingMode = 0;
    HDATA(units::kDeck, units::kWorkingCopy, units::kListing);

    if (readMasterCard()) {
      if (rdb.io(12) != 0) {
        DCMN01(tables);
      } else if (rdb.io(13) == 0) {
        DCMN07(2, tables);
      } else {
        DCMN06(tables);
        DPAGE(60);
        if (rdb.restart != 0) continue;
      }
    }

    // The studies of an abandoned problem are not added to the data files.
    units::endProblem(rcb.problem != kAbandoned);

    float now;
    SECNDS(now);
    endOfProblemLines(now - start);

    CardUnit& work = units::cards(units::kWorkingCopy);
    while (!work.atEnd()) {
      if (work.read().cols(1, 8) == "*ENDFILE") break;
    }

    if (rdb.io(10) > 1) {
      printLine("1");
      continue;
    }
    endRun(0);
  }
}

}  // namespace korva
