// Link 14's driver: the head of the mass tape, the operational control card
// and the heading data card, the three timed places (flexibility matrix;
// masses, modes and response spectrum; a third place where nothing runs)
// and the time usage page, which is printed on every exit.
#include <memory>
#include <string>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "dynamic/link14_steps.h"
#include "tapes/mass_tape.h"
#include "tapes/mode_tape.h"
#include "tapes/record_items.h"

namespace korva::link14 {

namespace {

void rewindTapes(const UnitWords& u) {
  units::tape(u.coefficient).rewind();
  units::tape(u.mass).rewind();
  units::tape(u.mode).rewind();
  units::tape(u.matrix).rewind();
}

}  // namespace

std::string readMassHead(Work& w) {
  Tape& mass = units::tape(w.units.mass);
  masstape::Header h;
  TapeStatus st = masstape::readHeader(mass, h);
  if (st != TapeStatus::Ok) return std::string("ITS RECORD 1 IS ") + statusText(st);
  masstape::takeHeader(h);
  w.tapeArches = h.groutArches;
  if (mass.skipRecord() != TapeRead::Ok) return "ITS RECORD 2 IS MISSING";
  masstape::TopArch top;
  st = masstape::readTopArch(mass, top);
  if (st != TapeStatus::Ok) return std::string("ITS RECORD 3 IS ") + statusText(st);
  w.NEQUS = top.nequs;
  if (top.nequs < 1 || top.nequs > kNodes) {
    return "ITS RECORD 3 GIVES" + fmt::I(top.nequs, 5) + " NODES; LINK 14 TAKES 1 TO" + fmt::I(kNodes, 3);
  }
  return "";
}

bool readCards(Work& w) {
  CardUnit& cards = units::cards(w.units.cards);
  Card control = cards.read();
  const int32_t id = readIntOr(control, 1, 5, 0);
  if (id != 10014) {
    blankLines(2);
    printLine(
        " THE OPERATIONAL CONTROL CARD WAS EITHER NOT PROPERLY IDENTIFIED OR NOT READ WHEN EXPECTED.  COLS 1-5 "
        "SHOULD READ 10014.");
    printLine(" INSTEAD, THIS WAS OBTAINED" + fmt::I(id, 7));
    return false;
  }
  for (int k = 1; k <= 70; ++k) rcb.mio(k) = readInt(control, 10 + k, 1);

  Card headingCard = cards.read();
  const int32_t hid = readIntOr(headingCard, 1, 5, 0);
  if (hid != 20014) {
    blankLines(2);
    printLine(
        " THE HEADING DATA CARD WAS EITHER NOT PROPERLYIDENTIFIED OR NOT READ WHEN EXPECTED.  COLS 1-5 SHOULD READ  "
        "20014. ");
    printLine(" INSTEAD, THIS WAS OBTAINED" + fmt::I(hid, 7));
    return false;
  }
  Settings& s = w.settings;
  s.NMODES = readInt(headingCard, 11, 5);
  int32_t digit = readInt(headingCard, 20, 1);
  s.MAXIT = readInt(headingCard, 25, 6);
  s.NPTS = readInt(headingCard, 31, 5);
  s.PEMLIM = readReal(headingCard, 36, 5, 3);
  if (s.NMODES == 0) s.NMODES = 999;
  if (digit == 0) digit = 5;
  if (s.MAXIT == 0) s.MAXIT = 1000;
  if (s.PEMLIM == 0.0f) s.PEMLIM = 1.0f;
  float power = 1.0f;
  for (int k = 0; k < digit; ++k) power *= 10.0f;
  s.ACCLIM = 1.0f / power;
  return true;
}

namespace {

void timeUsagePage(float t1, float t2, float t3, float total) {
  DPAGE(60);
  const float cost = total * rcb.ucost;
  blankLines(15);
  printLine(fmt::X(44) + "TIME USAGE BREAK DOWN FOR LINK 14");
  printLine("");
  printLine(fmt::X(40) + "1. COMPUTE THE FLEXIBILITY MATRIX=" + fmt::X(12) + fmt::F(t1, 8, 3));
  printLine("");
  printLine(fmt::X(40) + "2. COMPUTE FREQUENCIES, MODE SHAPES AND ETC." + fmt::F(t2, 10, 3));
  printLine("");
  printLine(fmt::X(40) + "3. COMPUTE MODAL ACCELERATIONS=" + fmt::X(15) + fmt::F(t3, 8, 3));
  blankLines(3);
  printLine(fmt::X(43) + "TOTAL TIME=" + fmt::F(total, 8, 3));
  printLine(fmt::X(43) + "TOTAL COST= $" + fmt::F(cost, 6, 2));
}

}  // namespace

void DC1400() {
  rcb.prognm.set("    DYNAMIC ANALYSIS PROGRAM  ");
  rcb.link = 14;
  float unused = 0.0f;
  DC0908(0, unused);
  float t0 = 0.0f;
  SECNDS(t0);

  // The work value of this run: the unit words set, everything else zero.
  const auto work = std::make_unique<Work>();
  Work& w = *work;
  rewindTapes(w.units);
  // The matrix tape is written from its start before it is read: a file
  // left by an earlier run is not read.
  units::freshTape(w.units.matrix);

  const std::string headFault = readMassHead(w);
  DPAGE(-1);

  float t1 = 0.0f;
  float t2 = 0.0f;
  float t3 = 0.0f;
  if (!headFault.empty()) {
    blankLines(2);
    printLine(fmt::X(10) + "THE MASS TAPE DOES NOT HOLD WHAT LINK 14 READS: " + headFault + ".");
    rcb.problem = 9898;
  } else if (!readCards(w)) {
    rcb.problem = 9898;
  } else {
    rcb.status = 0;
    if (MIO(1) != 0) {
      DC1410(w);
      float now = 0.0f;
      SECNDS(now);
      t1 = now - t0;
      DC0908(0, unused);
      if (rcb.status != 0) rcb.problem = 9898;
    }
    if (rcb.problem != 9898 && MIO(2) != 0) {
      DC1430(w);
      DC0908(1, t2);
      if (rcb.status != 0) rcb.problem = 9898;
    }
    // The third place: the modal accelerations are already combined by the
    // second part, so nothing runs here.
    if (rcb.problem != 9898 && MIO(3) != 0) {
      rcb.status = 0;
      DC0908(1, t3);
      if (rcb.status != 0) rcb.problem = 9898;
    }
  }

  rewindTapes(w.units);
  float te = 0.0f;
  SECNDS(te);
  timeUsagePage(t1, t2, t3, te - t0);
}

}  // namespace korva::link14
