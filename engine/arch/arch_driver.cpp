// Driver of link 4, the arch link: the link-4 control card, the jobs it
// opens (job input, the arch loop over both halves and the load loop of
// each arch, the summary page, the trailers of the unit-load tape), the
// banners, and the skip over an abandoned job's cards to the 9999 card.
#include <string>
#include <string_view>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/job_input.h"
#include "arch/link4_driver.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"

namespace korva::link4 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

constexpr int32_t kAbandoned = 9898;
constexpr int32_t kEndOfJobCards = 9999;
constexpr std::string_view kStars = " *  *  *  *  *  *  *";

CardUnit& deck() { return units::cards(units::kWorkingCopy); }

std::string digits(int first, int last) {
  std::string s;
  for (int k = first; k <= last; ++k) s += I(IOC(k), 1);
  return s;
}

// Leaving link 4: a stand-alone arch run ends the program here.
void leave() {
  if (IOC(3) != 0) endRun(0);
}

void firstPageBanner() {
  printLine("1");
  blankLines(5);
  printLine(kStars);
  blankLines(1);
  printLine(" *  THIS IS THEFIRST PAGE OF ARCH DATA OUTPUT FROM PROGRAM VELTOR  ");
  blankLines(1);
  printLine(" *  A SIMILAR FORMAT SHOULDOCCUR AT THE END OF MY RESULTS ");
  blankLines(1);
  printLine(kStars);
  blankLines(9);
  printLine(kStars);
  blankLines(1);
  printLine(" *  THIS BEGINS A NEW JOBSEE NOTE ABOVE. ");
  blankLines(1);
  printLine(" *");
  blankLines(1);
  printLine(" *  WATCH FOR SIMILAR FORMAT ATEND OF JOB. ");
  blankLines(1);
  printLine(kStars);
  blankLines(3);
}

void finalPageBanner() {
  printLine("1");
  blankLines(5);
  printLine(kStars);
  blankLines(1);
  printLine(" *  THIS IS THE FINAL PAGE OF ARCH DATA OUTPUT FROM PROGRAM VELTOR ");
  blankLines(1);
  printLine(" *  A SIMILAR FORMAT OCCURS AT THE BEGINNING OF THIS LISTING");
  blankLines(1);
  printLine(kStars);
  blankLines(12);
  printLine(kStars);
  blankLines(1);
  printLine(" *  THIS ENDS A JOB.");
  blankLines(1);
  printLine(" *");
  blankLines(1);
  printLine(" *  SEE NOTE ABOVE.");
  blankLines(1);
  printLine(kStars);
  blankLines(5);
}

void additionalJobsBox() {
  blankLines(12);
  const std::string stars = "*  *  *  *  *  *  *  *  *  *  *  *  *";
  for (const std::string& s : {stars, std::string("*   UNIT ARCH LOADS FOR ONE OF THE  *"),
                               std::string("*   JOBS HAVE BEEN COMPLETED.  THE  *"),
                               "*   CONTROL CARD INDICATES THAT " + I(IOC(59), 2) + "  *",
                               std::string("*   ADDITIONAL JOBS ARE REQUIRED.   *"), stars}) {
    printLine(X(40) + s);
    blankLines(1);
  }
  blankLines(1);
}

// Outcome of reading the control card.
enum class ControlCard { Read, Refused, DeckEnded };

// Reads cards until one is a control card (format 1) or is wrong. A card
// of format 0 is reported and passed over; with problem 9898 on it the
// program stops. Only link 4's own control card sets the option digits, the
// first arch and option word 62: a card of another format or link (card
// 1-3 where card 1-4 was left out) is refused without its columns being
// taken as options, so that a digit of another link's card cannot make this
// a stand-alone arch run or a series of jobs.
ControlCard readControlCard(ArchControlWords& archctl) {
  for (;;) {
    float unused = 0.0f;
    DC0908(0, unused);
    archctl.inputTape = 3;
    archctl.outputTape = 4;

    Card card = deck().read();
    if (endOfProblemCards(card)) {
      // The problem's cards ended before link 4's control card.
      deck().backspace();
      blankLines(4);
      printLine(" CONTROL CARD LINK 4 NOT FOUND.");
      blankLines(2);
      return ControlCard::DeckEnded;
    }
    int32_t format = readIntOr(card, 1, 1, -1);
    rcb.link = readIntOr(card, 5, 1, -1);
    if (format == 1 && rcb.link == 4) {
      // The control card's fields are read strictly.
      for (int k = 1; k <= kControlDigits; ++k) IOC(k) = readInt(card, 10 + k, 1);
      archctl.IARCH = readInt(card, 71, 2);
      // A negative first arch would run the arch counter past the job's tables.
      if (archctl.IARCH < 0) archctl.IARCH = 0;
      archctl.IOC62 = readInt(card, 73, 4);
      rcb.problem = readInt(card, 77, 4);
    } else if (int32_t p = readIntOr(card, 77, 4, -1); p >= 0) {
      rcb.problem = p;
    }

    if (format <= 0) {
      blankLines(4);
      printLine(" THE FORMAT NO. WAS ZERO, AN ADDITIONAL CARD WILL BE READ.");
      blankLines(2);
      if (rcb.problem == kAbandoned) endRun(0);
      continue;
    }
    if (format >= 2) {
      blankLines(4);
      printLine(" THE IOC CARD WAS EXPECTED, BUT FORMAT" + I(format, 3) +
                " WAS READ. THIS JOB WILL THEREFORE BE TERMINATED.");
      blankLines(2);
      return ControlCard::Refused;
    }
    if (rcb.link != 4) {
      blankLines(4);
      printLine(" CONTROL CARD LINK 4 NOT FOUND.");
      blankLines(2);
      return ControlCard::Refused;
    }
    return ControlCard::Read;
  }
}

// Passes over the cards up to and including the next card with 9999 in
// columns 77-80 (or up to the end of the problem's cards).
void skipToEndOfJobCards() {
  for (;;) {
    Card card = deck().read();
    if (endOfProblemCards(card)) {
      deck().backspace();
      break;
    }
    if (readIntOr(card, 77, 4, -1) == kEndOfJobCards) break;
  }
  IOC(57) = 0;
}

// The job's summary page; n arches were handled. Returns the job's total
// time.
float summaryPage(const ArchControlWords& archctl, const SharedWords& shared, int n, float setupTime) {
  DPAGE(-54);
  IOC(8) += 1;
  const std::string table = "IOC CONTROL TABLE (60 DIGITS)";
  switch (rcb.ianal) {
    case 1: printLine("  1." + X(7) + "DATA PREPARED FOR A CROWN ANALYSIS" + X(35) + table); break;
    case 2:
      blankLines(2);
      printLine("  1." + X(7) + "DATA PREPARED FOR A RADIAL ANALYSIS" + X(34) + table);
      break;
    case 3: printLine("  1." + X(7) + "DATA PREPARED FOR A COMPLETE ANALYSIS" + X(32) + table); break;
    default: printLine("  1." + X(7) + "ONLY TEMPERATURE LOADS WERE WORKED" + X(35) + table); break;
  }
  blankLines(1);
  const std::string groups12 = "1." + X(2) + digits(1, 10) + X(5) + "11." + X(2) + digits(11, 20);
  if (rcb.isym != 0) printLine("  2." + X(7) + "THE SHAPE OF THE DAM WAS CONSIDERED SYMMETRIC" + X(21) + groups12);
  else printLine("  2." + X(7) + "THE SHAPE OF THE DAM WAS CONSIDERED NONSYMMETRIC" + X(18) + groups12);
  blankLines(1);
  printLine("  3." + X(7) + "CONCRETE PROPERTIES,  E=" + F(rcb.ec / kMillionPsi, 4, 1) + "," + X(4) +
            "MU=" + F(rcb.zmuc, 4, 2) + X(25) + "21." + X(2) + digits(21, 30) + X(5) + "31." + X(2) + digits(31, 40));
  blankLines(1);
  const std::string groups45 = "41." + X(2) + digits(41, 50) + X(5) + "51." + X(2) + digits(51, 60);
  if (shared.variableRockModulus == 1) {
    printLine("  4." + X(7) + "ROCK PROPERTIES,  E= VARIABLE,    MU=" + F(rcb.rockPoisson, 4, 2) + X(24) + groups45);
  } else {
    printLine("  4." + X(7) + "ROCK PROPERTIES,  E=" + rockModulusField(rcb.rockModulus, rcb.rockModulus / kMillionPsi, 4, 1) + "," + X(4) +
              "MU=" + F(rcb.rockPoisson, 4, 2) + X(29) + groups45);
  }
  blankLines(1);
  if (rcb.itemp5 != 0) {
    printLine("  5." + X(7) +
              "TEMPERATURE LOADING IS VARIABLE BY SECTION, AND THE LOAD ON EACH SECTION IS RADIALLY VARIABLE");
    blankLines(1);
  } else {
    printLine("  5." + X(7) + "TEMPERATURE LOADING IS UNIFORM ACROSS THE ARCH");
    blankLines(1);
    if (rcb.itemp3 != 0) {
      printLine(X(10) + "PLUS A RADIAL VARIATION");
      blankLines(1);
    }
  }
  printLine("  6." + X(7) + "THE DAM IS GROUTED TO ELEVATION" + F(GRTEL, 7, 1));
  blankLines(1);
  printLine("  7." + X(7) + "THE NUMBER OF ARCHES WORKED=" + I(NOAT, 3));
  blankLines(1);

  int32_t loads = 0;
  int32_t squares = 0;
  for (int k = 1; k <= n; ++k) {
    loads += archctl.NOLD(k);
    squares += archctl.NOLD(k) * archctl.NOLD(k);
  }
  printLine("  8." + X(3) + "A." + X(2) + "THE TOTAL NUMBER OF ARCH LOADS WORKED=" + I(loads, 4));
  printLine(X(7) + "B." + X(2) + "THE SUM OF THE SQUARES OF THE ARCH LOADS=" + I(squares, 6));
  blankLines(1);
  printLine("  9." + X(7) + "THE TIME REQUIRED TO SET UP THIS PROBLEM=" + F(setupTime, 7, 2) + " SECONDS.");

  blankLines(1);
  printLine(" 10." + X(7) + "EXECUTION TIMES DETAILED BY ARCH");
  printLine(X(11) + "ARCH" + X(6) + "NUMBER" + X(35) + "TEMPERATURE LOADING");
  printLine(X(10) + "NUMBER" + X(5) + "LOADS" + X(13) + "TIME" + X(20) + "02-LOAD" + X(3) + "03-LOAD");
  for (int k = 1; k <= n; ++k) {
    printLine(X(11) + I(k, 2) + X(9) + I(archctl.NOLD(k), 2) + X(14) + F(archctl.TIM1(k), 6, 3) + X(15) + X(4) +
              F(archctl.STL02(k), 6, 2) + X(4) + F(archctl.STL03(k), 6, 2));
  }

  if (IOC(8) == 1 || IOC(7) == 0) {
    blankLines(1);
    printLine(" 11." + X(52) + "ARCH ABUTMENT CONSTANTS");
    printLine(X(33) + "LEFT SIDE" + X(47) + "RIGHT SIDE");
    printLine(X(2) + " ARCH" + X(7) + "ALFA" + X(9) + "ALFA 2" + X(8) + "GAMA" + X(11) + "BETA" + X(10) + "ALFA" +
              X(9) + "ALFA 2" + X(9) + "GAMA" + X(10) + "BETA");
    for (int j = 1; j <= n; ++j) {
      std::string row = X(4) + I(j, 2) + X(2);
      for (int m = 3; m >= 0; --m) row += X(1) + E(archctl.AABUTL(4 * j - m), 13, 7);
      for (int m = 3; m >= 0; --m) row += X(1) + E(archctl.AABUTR(4 * j - m), 13, 7);
      printLine(row);
    }
  }

  float total = 0.0f;
  DC0908(2, total);
  blankLines(1);
  printLine(" 12." + X(3) + "A." + X(2) + "THE TOTAL EXECUTE TIME=" + F(total, 7, 2) + " SECONDS.");
  printLine(X(7) + "B." + X(2) + "EXECUTION OF THIS PROBLEM COST $" + F(rcb.ucost * total, 7, 2) + X(4) +
            "(BASED ON $" + F(rcb.ucost, 7, 5) + "/ SEC.)");
  blankLines(1);
  if (archctl.trouble != 0) {
    blankLines(2);
    printLine(X(6) + "***NOTE***  THIS JOB WAS COMPLETED ALTHO THEREWAS A DATA ERROR INDICATION.  ***NOTE*** ");
    blankLines(2);
  }
  return total;
}

// The two trailers that close a job on the unit-load tape.
void writeTrailers(const ArchControlWords& archctl, int n, float total) {
  Tape& tape = units::tape(archctl.outputTape);
  ultape::EndOfJob e;
  e.ianal = rcb.ianal;
  e.iside = archctl.ISIDE;
  e.wsel = WSEL;
  ultape::writeEndOfJob(tape, e);

  ultape::Totals s;
  for (int k = 1; k <= n; ++k) s.loads += archctl.NOLD(k);
  s.executeTime = total;
  s.itemp2 = rcb.itemp2;
  s.itemp3 = rcb.itemp3;
  s.itemp5 = rcb.itemp5;
  s.trouble = archctl.trouble;
  s.STL02 = archctl.STL02;
  s.STL03 = archctl.STL03;
  s.commCount = rcb.icomm(3) + 1;
  // The clock word has no reader: a fixed 0.
  s.clockWord = 0.0f;
  ultape::writeTotals(tape, s);
}

// Outcome of the arch loop.
enum class ArchLoop { Summary, Terminate };

// The arch loop of one job; k counts the arches handled (one more than
// those finished when the loop ends).
ArchLoop archLoop(Work& w, const SharedWords& shared, int& k) {
  for (;;) {
    w.archctl.IARCH += 1;
    DPAGE(rdb.io(1) == 0 ? 0 : -1);
    k += 1;
    w.archctl.ISIDE = 0;
    if (w.archctl.IARCH > NOAT || k > kMaxArches) return ArchLoop::Summary;

    DS0402(w, shared);
    w.archctl.STL02(k) = w.input.TUNIF;
    w.archctl.STL03(k) = w.input.TLIN;
    if (rcb.status == 2) return ArchLoop::Terminate;
    if (rcb.status == 3) return ArchLoop::Summary;

    if (rcb.isym != 0) {
      DS0410(w);
    } else {
      w.archctl.ISIDE = 1;
      DS0402(w, shared);
      if (rcb.status != 1) return ArchLoop::Terminate;
      w.input.KWEDGE = w.arcon.KWEDL + w.arcon.KWEDR;
      if (IOC(10) != 0) DC0421(w);
      else DS0411(w);
    }
    // A load loop that failed has left this arch incomplete on the
    // unit-load tape (no arch record, or fewer loads than it announces):
    // the problem is abandoned rather than handed on to links 3 and 5.
    if (rcb.status == 0) return ArchLoop::Terminate;
    w.archctl.NOLD(k) = w.archctl.NLOAD;
    float seconds = 0.0f;
    DC0908(1, seconds);
    w.archctl.TIM1(k) = seconds;
  }
}

}  // namespace

void DC0400(ProblemTables& tables) {
  // Link 4's work data holds nothing of an earlier run of the link: every
  // control card, arch and load of this run starts from a clean value.
  Work w{};
  runArchLink(w, tables);
}

void runArchLink(Work& w, ProblemTables& tables) {
  // States of the driver: reading a control card, a job's arch loop, the
  // end of a job, the skip to the 9999 card, leaving.
  enum class State { ControlCard, Arches, EndOfJob, Terminate, Skip, Leave };
  State state = State::ControlCard;
  int k = 0;
  float setupTime = 0.0f;
  w.archctl.jobCountSet = false;

  while (state != State::Leave) {
    switch (state) {
      case State::ControlCard: {
        // The jobs still to run, which a later control card of the problem
        // does not replace with its own digit 59.
        const int32_t jobsLeft = IOC(59);
        ControlCard c = readControlCard(w.archctl);
        if (w.archctl.jobCountSet) IOC(59) = jobsLeft;
        if (c == ControlCard::DeckEnded) {
          rcb.problem = kAbandoned;
          state = State::Leave;
          break;
        }
        if (c == ControlCard::Refused) {
          // The problem is abandoned: its cards up to the 9999 card are
          // passed over and link 4 is left, the refused card's digits
          // unused.
          rcb.problem = kAbandoned;
          skipToEndOfJobCards();
          state = State::Leave;
          break;
        }
        if (IOC(53) != 0) firstPageBanner();
        if (IOC(59) == 0) IOC(59) = 1;
        units::tape(w.archctl.inputTape).rewind();
        if (rdb.io(13) != 0) IOC(10) = 1;
        k = 0;
        units::tape(w.archctl.outputTape).rewind();
        DS0407(w.archctl, tables.shared);
        if (IOC(3) == 0) w.archctl.IOC62 = rcb.icomm(1);
        DC0908(1, setupTime);
        if (rcb.status >= 2) {
          blankLines(5);
          printLine(" DATA ERROR DETECTED BY GEOMETRY PROGRAM. CALL EXIT WILL BE EXECUTED.");
          blankLines(1);
          state = State::Leave;
        } else {
          state = rcb.status == 1 ? State::Arches : State::Terminate;
        }
        break;
      }

      case State::Arches:
        state = archLoop(w, tables.shared, k) == ArchLoop::Summary ? State::EndOfJob : State::Terminate;
        break;

      case State::EndOfJob: {
        const int n = k - 1;
        float total = summaryPage(w.archctl, tables.shared, n, setupTime);
        if (IOC(12) != 0) DC0422(w.archctl.outputTape);
        writeTrailers(w.archctl, n, total);
        IOC(59) -= 1;
        if (IOC(3) != 0) {
          DPAGE(-56);
          additionalJobsBox();
        }
        if (IOC(59) <= 0) {
          if (IOC(55) != 0) finalPageBanner();
          units::tape(w.archctl.outputTape).rewind();
          units::tape(w.archctl.inputTape).rewind();
          state = State::Leave;
        } else if (IOC(7) < 1) {
          state = State::ControlCard;
        } else {
          float unused = 0.0f;
          DC0908(0, unused);
          DS0408(w.archctl);
          k = 0;
          w.archctl.IARCH = 0;
          DC0908(1, setupTime);
          if (rcb.status == 1) {
            state = State::Arches;
          } else {
            printLine("1" + X(1) + "DATA ERROR DETECTED BY ARCH PROGRAM. CALL EXIT WILL BE EXECUTED.");
            blankLines(1);
            state = State::Leave;
          }
        }
        break;
      }

      case State::Terminate:
        printLine("1" + X(1) + "EXECUTION OF PROBLEM " + I(rcb.problem, 4) + " HAS BEEN TERMINATED DUE TO REASON ," +
                  I(rcb.reason, 4) + " THE CARD NO. WAS " + I(w.archctl.NCARD, 4) + ". ");
        rcb.problem = kAbandoned;
        state = State::Skip;
        break;

      case State::Skip:
        skipToEndOfJobCards();
        if (IOC(59) <= 1) state = State::Leave;
        else state = IOC(7) == 0 ? State::ControlCard : State::Leave;
        break;

      case State::Leave: break;
    }
  }
  leave();
}

}  // namespace korva::link4
