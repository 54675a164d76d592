// The read-back of the arch part of the unit-load tape, run by DC0301 when
// digit 42 is set: it passes over the problem's main arch job and the
// further job of every additional loading condition, so that the
// cantilever part follows the last of them, and keeps of every condition
// what the cantilevers need to be worked again under it (its problem
// number, names, grout, water and top-of-concrete elevations, temperature
// options and the temperature loads of its arches).
//
// A solved job is passed over by first words to its end-of-job trailer
// (99999), never by counting arch records: omitted arches write none. A
// condition whose job header carries 9999 or 9898 was skipped by the arch
// link and is that header alone.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"

namespace korva::link3 {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// Passes over the records of a solved job up to its end-of-job trailer and
// reads the totals trailer after it. False when the tape ends first.
bool passJob(Tape& tape, ultape::Totals& totals) {
  return ultape::skipToCantileverPart(tape, totals) == TapeStatus::Ok;
}

void missingTrailer(int j) {
  printLine("1");
  blankLines(1);
  if (j == 0) {
    printLine(" THE 99999 RECORD WAS NOT FOUND WHEN READING THE MAIN JOB OF THE ARCH PART OF THE UNIT-LOAD TAPE.");
  } else {
    printLine(" THE 99999 RECORD WAS NOT FOUND WHEN READING DATAFOR MULTI LOAD NUMBER," + I(j, 4));
  }
  printLine("1");
  rcb.reason = 31;
}

void listCondition(const Conditions& cond, int j, int arches) {
  DPAGE(18);
  blankLines(2);
  printLine(X(38) + "DATA FOR ADDITIONAL LOADING CONDITION NUMBER" + I(j, 4));
  blankLines(2);
  const ultape::JobHeader& h = cond.header(j);
  printLine(X(10) + A(text(h.damnam), 30) + X(4) + A(text(h.study), 4));
  blankLines(2);
  std::string words = X(10);
  for (int32_t v : {h.problem, h.caseNumber, cond.IQSKIP(j), cond.IQTRBL(j), cond.IQTEMP(1, j), cond.IQTEMP(2, j),
                    cond.IQTEMP(3, j)}) {
    words += I(v, 6) + X(4);
  }
  printLine(words);
  blankLines(2);
  printLine(X(6) + X(4) + E(h.grtel, 14, 7) + X(4) + E(h.wsel, 14, 7) + X(4) + E(h.tofcon, 14, 7));
  blankLines(2);
  // The uniform loads of the arches followed directly by the linear ones,
  // sixteen to a line; the lines after the first without the margin.
  std::string line = X(8);
  int onLine = 0;
  auto put = [&](float v) {
    if (onLine == 16) {
      printLine(line);
      line.clear();
      onLine = 0;
    }
    line += X(2) + F(v, 5, 1);
    ++onLine;
  };
  for (int k = 1; k <= arches; ++k) put(cond.QTL02(k, j));
  for (int k = 1; k <= arches; ++k) put(cond.QTL03(k, j));
  printLine(line);
}

}  // namespace

bool readBackArchPart(Work& w) {
  Tape& tape = units::tape(w.prob.outputTape);
  w.cond = Conditions{};

  ultape::Totals totals;
  if (!passJob(tape, totals)) {
    missingTrailer(0);
    return false;
  }

  const int conditions = MLTLDS;
  int arches = w.prob.archCount;
  for (int j = 1; j <= conditions; ++j) {
    ultape::JobHeader h;
    // The identification words of a further job's header are not looked at.
    const TapeStatus s = ultape::readJobHeader(tape, h);
    if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
      missingTrailer(j);
      return false;
    }
    w.cond.header(j) = h;
    arches = h.noat;
    if (h.problem == kSkipMark || h.problem == kAbandoned) {
      w.cond.IQSKIP(j) = 0;
      continue;
    }
    w.cond.IQSKIP(j) = 1;
    if (!passJob(tape, totals)) {
      missingTrailer(j);
      return false;
    }
    w.cond.IQTEMP(1, j) = totals.itemp2;
    w.cond.IQTEMP(2, j) = totals.itemp3;
    w.cond.IQTEMP(3, j) = totals.itemp5;
    w.cond.IQTRBL(j) = totals.trouble;
    for (int k = 1; k <= kArchSlots; ++k) {
      w.cond.QTL02(k, j) = totals.STL02(k);
      w.cond.QTL03(k, j) = totals.STL03(k);
    }
  }

  if (IPRTC3(39) != 0) {
    // The listing shows the arches of the last job header read, at most
    // the sixteen slots of the totals.
    if (arches < 0) arches = 0;
    if (arches > kArchSlots) arches = kArchSlots;
    for (int j = 1; j <= conditions; ++j) listCondition(w.cond, j, arches);
  }
  return true;
}

}  // namespace korva::link3
