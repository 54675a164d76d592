// The history tapes of the automatic cracking mode (units 8 and 9): DCMN05
// completes the tape of the current cycle with the crack cards and the
// completion record when a run stops at its cycle limit or its time budget;
// DCMN04 lets a later run continue from the newest complete tape.
#include <cstring>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/problem_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "run/cracking_mode.h"
#include "tapes/crack_history_tape.h"

namespace korva {

namespace {

using fmt::I;
using fmt::X;

// Passes over the rest of the tape's current file. A tape that ends without
// the file's end-of-file mark gets one, so that the files behind it keep
// their place.
void passOverFile(Tape& t) {
  for (;;) {
    RecordIn rec;
    const TapeRead r = t.read(rec);
    if (r == TapeRead::EndOfFile) return;
    if (r == TapeRead::EndOfTape) {
      t.endfile();
      return;
    }
  }
}

// Link 1's shape and load description text as the completion record
// holds it: the 36 words of its table in their order, the line fastest.
FText<144> shapeTextOfRecord(const SharedWords& shared) {
  FText<144> t;
  for (int k = 0; k < shared.LOASHA.size(); ++k) std::memcpy(t.c + 4 * k, shared.LOASHA.v[k].c, 4);
  return t;
}

void restoreShapeText(const FText<144>& t, SharedWords& shared) {
  for (int k = 0; k < shared.LOASHA.size(); ++k) std::memcpy(shared.LOASHA.v[k].c, t.c + 4 * k, 4);
}

history::CompletionRecord currentState(const ProblemTables& tables) {
  history::CompletionRecord r;
  const CrackingControls& c = rdb.cracking;
  const CrackingCycle& cycle = tables.cycle;
  r.cycleTimeTotal = cycle.run.cycleTimeTotal;
  r.cycleTimeSecond = cycle.run.cycleTimeSecond;
  r.failedCycles = c.failedCycles;
  r.oscillations = c.oscillations;
  r.LOASHA = shapeTextOfRecord(tables.shared);
  r.cumulativeChange = cycle.carried.cumulativeChange;
  r.POINT = cycle.carried.POINT;
  r.ICNTADJ = cycle.carried.ICNTADJ;
  r.IPNTADJ = cycle.carried.IPNTADJ;
  return r;
}

void restoreState(const history::CompletionRecord& r, ProblemTables& tables) {
  CrackingControls& c = rdb.cracking;
  CrackingCycle& cycle = tables.cycle;
  cycle.run.cycleTimeTotal = r.cycleTimeTotal;
  cycle.run.cycleTimeSecond = r.cycleTimeSecond;
  c.failedCycles = r.failedCycles;
  c.oscillations = r.oscillations;
  restoreShapeText(r.LOASHA, tables.shared);
  cycle.carried.cumulativeChange = r.cumulativeChange;
  cycle.carried.POINT = r.POINT;
  cycle.carried.ICNTADJ = r.ICNTADJ;
  cycle.carried.IPNTADJ = r.IPNTADJ;
}

void cannotContinue(int32_t cycle) {
  blankLines(2);
  printLine(" THE MOST RECENT HISTORY TAPE FOR CYCLE" + I(cycle, 3) +
            " IS NOT COMPLETE THEREFORE THIS JOB CANNOT BE CONTINUED");
  rcb.status = 1;
}

}  // namespace

void DCMN05(const ProblemTables& tables) {
  const int32_t unit = 9 - rdb.cracking.cycle % 2;
  blankLines(5);
  printLine(X(10) + "CRACK DATA IS BEING RETAINED ON DRIVE" + I(unit, 2));
  Tape& t = units::tape(unit);
  t.rewind();
  passOverFile(t);
  CardUnit& cards = units::cards(rdb.crackCardUnit);
  cards.rewind();
  while (!cards.atEnd()) {
    const Card card = cards.read();
    history::CardImage image;
    image.columns.setView(card.text.data(), history::kCardColumns);
    history::writeCardImage(t, image);
  }
  t.endfile();
  history::writeCompletionRecord(t, currentState(tables));
  t.rewind();
  blankLines(2);
  printLine(" THE HISTORY TAPE IS COMPLETE");
}

void DCMN04(ProblemTables& tables) {
  Tape& t8 = units::tape(8);
  Tape& t9 = units::tape(9);
  t8.rewind();
  t9.rewind();
  int32_t cycle8 = 0, cycle9 = 0;
  bool whole = false;
  const bool record8 = t8.readFirstWord(cycle8, whole) == TapeRead::Ok;
  const TapeRead first9 = t9.readFirstWord(cycle9, whole);
  bool unit8 = true;
  if (record8) {
    unit8 = first9 != TapeRead::Ok || cycle9 < cycle8;
  } else if (first9 == TapeRead::EndOfFile && !t9.atEnd()) {
    // A run stopped at cycle 0 saved the state on unit 9 behind an empty
    // first file (no cycle had written one): continue from cycle 0.
    unit8 = false;
    cycle9 = 0;
  } else {
    blankLines(2);
    printLine(" NEITHER HISTORY TAPE HAS BEEN WRITTEN ON- THEREFORE THIS JOB CANNOT BE CONTINUED- AS REQUESTED");
    rcb.status = 1;
    return;
  }
  const int32_t unit = unit8 ? 8 : 9;
  const int32_t cycle = unit8 ? cycle8 : cycle9;
  Tape& t = unit8 ? t8 : t9;

  // The completion record and the crack cards are read whole before any of
  // the state changes: an incomplete tape leaves the state as it was.
  t.rewind();
  t.skipFile();
  std::vector<Card> cards;
  for (;;) {
    history::CardImage image;
    const TapeStatus s = history::readCardImage(t, image);
    if (s == TapeStatus::Missing) break;
    if (s != TapeStatus::Ok) return cannotContinue(cycle);
    cards.push_back(Card::fromLine(std::string_view(image.columns.c, history::kCardColumns)));
  }
  history::CompletionRecord record;
  if (history::readCompletionRecord(t, record) != TapeStatus::Ok) return cannotContinue(cycle);

  rdb.cracking.cycle = cycle;
  restoreState(record, tables);
  printLine("1");
  blankLines(4);
  printLine(X(10) + "THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE" + I(cycle, 3) + " FROM DRIVE" +
            I(unit, 3));
  CardUnit& crackCards = units::cards(rdb.crackCardUnit);
  crackCards.rewind();
  for (const Card& card : cards) crackCards.write(card);
  crackCards.endfile();
  crackCards.rewind();
  t8.rewind();
  t9.rewind();
  rcb.status = 0;
}

}  // namespace korva
