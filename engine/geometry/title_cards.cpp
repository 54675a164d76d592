// Title cards 1-0 and 2-0 (DC0001) and link 1's option and dam-name cards
// 1-1 and 2-1 (DC0101): the problem's identity, the link-1 switches and the
// option digits, the title banner and the head of the plot file.
#include <string>

#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"

namespace korva::link1 {

using fmt::A;
using fmt::I;
using fmt::X;

namespace {

// A text field of N columns from column `first` of the card.
template <int N>
void setText(FText<N>& t, const Card& c, int first) {
  // N is deduced from the field, so the field's declared length decides how many columns are
  // taken. The dam name read from column 11 must therefore end before the study field at column
  // 41.
  auto v = c.cols(first, N);
  t.setView(v.data(), v.size());
}

// The problem's cards end before its title cards: no more problems, as
// with a 9898 card. The end card stays for the run driver's skip.
void noMoreProblems(CardUnit& deck) {
  deck.backspace();
  rcb.problem = 9898;
  // DC0001 leaves status 2 when no problem follows, 3 when a title card is refused and 1 when a
  // problem has been read.
  rcb.status = 2;
}

// The title card failed its check: one message line and the origin line.
void titleCardFault(const std::string& text, int32_t number) {
  // The leading 1 is the Fortran carriage control for a new page; the blank that opens the next
  // message gives single spacing.
  printLine("1" + text + I(number, 2));
  printLine(
      " THIS MESSAGE ORIGINATED IN SUBROUTINE 0-1 WHICH READS THE 1-0 AND 2-0 CARDS LOCATED IN SEGMENT 1 OF "
      "OVERLAY 1");
  rcb.status = 3;
}

constexpr const char kStars[] = "* * * * * * * * * * * * * * * * * * * * * * * * *";

// A line of the banner's sides.
std::string side() { return "*" + X(47) + "*"; }

// Needs the problem number and the run date already set, so DC0001 calls it last, after card 2-0
// and UDATE.
void printBanner() {
  std::string name = A(text(rcb.damnam), 30);
  std::string study = A(text(rcb.study), 4);
  std::string date = A(text(rcb.runDate), 12);
  // A text line must add up to the 49 characters of side() or the right edge breaks. The name
  // line, for example, is 1 + 2 + 30 + 1 + 8 + 4 + 2 + 1 = 49, which is why name, study and date
  // are brought to fixed widths first.
  const std::string lines[11] = {
      kStars,
      side(),
      side(),
      "*" + X(12) + "KORVA STRESS ANALYSIS" + X(14) + "*",
      "*" + X(23) + "OF" + X(22) + "*",
      "*" + X(2) + name + X(1) + "STUDY A-" + study + X(2) + "*",
      "*" + X(14) + "PROBLEM NUMBER " + I(rcb.problem, 4) + X(14) + "*",
      "*" + X(6) + "COMPUTATIONS PERFORMED ON " + date + X(3) + "*",
      side(),
      "*   IBM/386 VERSION                             *",
      kStars,
  };
  printLine("1");
  for (int k = 0; k < 12; ++k) printLine("");
  for (int k = 0; k < 11; ++k) {
    // A blank line goes between the lines but not before the first, so the listing's banner takes
    // 21 lines.
    if (k > 0) printLine("");
    printLine(X(35) + lines[k]);
  }

  for (int k = 0; k < 12; ++k) consoleLine("");
  // The console banner is single spaced and reuses the listing's lines, except for its own version
  // line in third place.
  const std::string console[10] = {lines[0], side(),   "*" + X(10) + "IBM/386 KORVA IMPLEMENTATION" + X(9) + "*",
                                   side(),   lines[3], lines[4],
                                   lines[5], lines[6], lines[7],
                                   lines[10]};
  for (const std::string& l : console) consoleLine(X(15) + l);
}

}  // namespace

void DC0001() {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  rcb.link = 0;

  // Card 1-0; cards marked 9999 are passed over.
  Card card;
  // The end of the problem's cards is tested before the 9999 mark, so a deck that holds nothing
  // but passed-over cards still ends the loop.
  do {
    card = deck.read();
    if (endOfProblemCards(card)) {
      noMoreProblems(deck);
      return;
    }
  } while (idField(card, 77, 4) == 9999);
  // The number is needed at once for the 9898 test below. Name and study are also stored before
  // the checks, so a refused card has already replaced them.
  keepProblemNumber(card);
  setText(rcb.damnam, card, 11);
  setText(rcb.study, card, 41);
  int32_t format = idField(card, 1, 1);
  int32_t link = idField(card, 5, 1);

  // The exits below take the case number with the present one as fallback; an accepted card has it
  // read by readInt further down.
  if (rcb.problem == 9898 || format != 1 || link != 0) rcb.caseNumber = readIntOr(card, 51, 2, rcb.caseNumber);
  // Tested before format and link, so a 9898 card needs neither to be right.
  if (rcb.problem == 9898) {
    rcb.status = 2;
    return;
  }
  if (format != 1) {
    titleCardFault(" THE FIRST CARD IN THE DATA DECK WAS NOT FORMAT 1.  FORMAT WAS ", format);
    return;
  }
  if (link != 0) {
    titleCardFault(" THE FIRST CARD IN THE DATA DECK WAS NOT PREPARED FOR LINK 0. THE LINK NO. WAS ", link);
    return;
  }
  rcb.problem = readInt(card, 77, 4);
  rcb.caseNumber = readInt(card, 51, 2);

  // Card 2-0: the link-1 switches MAINIO(1..30).
  card = deck.read();
  // A deck that stops after card 1-0 holds no complete problem: the number just read gives way to
  // 9898.
  if (endOfProblemCards(card)) {
    noMoreProblems(deck);
    return;
  }
  format = idField(card, 1, 1);
  link = idField(card, 5, 1);
  if (format != 2 || link != 0) {
    keepProblemNumber(card);
    if (format != 2) titleCardFault(" THE SECOND CARD IN THE DATA DECK WAS NOT FORMAT 2.  FORMAT WAS ", format);
    else titleCardFault(" THE SECOND CARD IN THE DATA DECK WAS NOT PREPARED FOR LINK 0. THE LINK NO. WAS ", link);
    return;
  }
  // Switch k stands in column 10 + k: MAINIO(1) in column 11, MAINIO(30) in column 40.
  for (int k = 1; k <= 30; ++k) MAINIO(k) = readInt(card, 10 + k, 1);
  // The number on card 2-0 replaces that of card 1-0 and is the one the banner shows.
  rcb.problem = readInt(card, 77, 4);

  rcb.prognm.set("KORVA STRES ANALYSIS SYSTEM   ");
  UDATE(rcb.runDate.c);
  printBanner();

  // Head of link 1's part of the plot file.
  units::plot().line(text(rcb.damnam));
  units::plot().line(text(rcb.study));
  rcb.status = 1;
}

// The status has another sense here than in DC0001: 0 means the cards were accepted and 1 that one
// was refused.
void DC0101() {
  rcb.link = 1;
  rcb.prognm.set("GEOMETRY PROGRAM (DOUBLE CNTR)");

  if (rcb.mio(21) == 0) {
    // Without an option card only switches 1 to 31 are replaced; 32 and up keep their values. The
    // card branch sets 1 to 40 from columns 11 to 50.
    for (int k = 1; k <= 31; ++k) rcb.mio(k) = KIOC(k);
  } else {
    Card card = nextCard();
    int32_t format = idField(card, 1, 1);
    int32_t link = idField(card, 5, 1);
    if (format != 1 || link != 1) {
      keepProblemNumber(card);
      if (format != 1)
        printLine("1 FORMAT NUMBERS DIDNT CHECK OUT ON THE IOC CARD 1 WAS EXPECTED" + I(format, 2) + " WAS OBTAINED.");
      else printLine("1 LINK NUMBERS DIDNT CHECK OUT ON THE IOC CARD 1 WAS EXPECTED" + I(link, 2) + " WAS OBTAINED.");
      rcb.status = 1;
      return;
    }
    for (int k = 1; k <= 40; ++k) rcb.mio(k) = readInt(card, 10 + k, 1);
    rcb.problem = readInt(card, 77, 4);
  }

  // Tested after the switches have been replaced, so the option card or KIOC decides whether a
  // dam-name card follows.
  if (rcb.mio(22) != 0) {
    Card card = nextCard();
    int32_t format = idField(card, 1, 1);
    int32_t link = idField(card, 5, 1);
    setText(rcb.damnam, card, 11);
    setText(rcb.study, card, 41);
    if (format != 2 || link != 1) {
      rcb.caseNumber = readIntOr(card, 51, 2, rcb.caseNumber);
      // The dam-name card carries its problem number from column 73, not 77 as on the other cards.
      keepProblemNumber(card, 73);
      if (format != 2)
        printLine("1 FORMAT NUMBERS DIDNT CHECK OUT ON THE DAM NAME CARD 2 WAS EXPECTED" + I(format, 2) +
                  " WAS OBTAINED.");
      else
        printLine("1 LINK NUMBERS DIDNT CHECK OUT ON THE DAM NAME CARD 1 WAS EXPECTED" + I(link, 2) + " WAS OBTAINED.");
      rcb.status = 1;
      return;
    }
    rcb.caseNumber = readInt(card, 51, 2);
    rcb.problem = readInt(card, 73, 4);
    UDATE(rcb.runDate.c);
  }

  if (rcb.mio(4) != 0) {
    printLine(" " + A(text(rcb.damnam), 30) + A(text(rcb.study), 4) + X(5) + I(rcb.caseNumber, 2) +
              A(text(rcb.runDate).substr(0, 6), 6));
    // The echo covers 60 switches, more than either branch above sets, so the last ones show what
    // was there before.
    std::string digits = " ";
    for (int k = 1; k <= 60; ++k) digits += I(rcb.mio(k), 1);
    printLine(digits);
  }
  rcb.status = 0;
}

}  // namespace korva::link1
