// DC0724 and DC0736: the trial loads of one type solved directly with the
// inverse that the coefficient link stored, half the rows at a time, and the
// option digit IOC(12) that drops whole types from the cycle.
#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/units.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

using fmt::I;
using fmt::X;

namespace {

const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};
const char* const kTypeName[3] = {"RADIAL", "TANGENTIAL", "TWIST"};

// One half of an inverse: at most 72 rows of 144.
float g_coef[10370];

}  // namespace

bool typeRuns(int32_t digit, int32_t t) {
  if (digit == 0) return true;
  const int bit = t == kRadial ? 4 : t == kTangential ? 2 : 1;
  return (digit & bit) != 0;
}

void DC0736(int32_t& run) {
  const int t = c7.type;
  const int32_t digit = c7.IOC(12);
  if (typeRuns(digit, t)) {
    run = 1;
    return;
  }
  for (int i = 1; i <= (int32_t)runwords::NEQUS; ++i) c7.SCLD(i, t) = 0.0f;
  blankLines(2);
  printLine(X(10) + "ACCORDING TO THE SETTING OF IOC(12) (" + I(digit, 1) + ") THE " + kWord[t - 1] +
            " ADJUSTMENT IS BEING ELIMINATED FROM THE NORMAL CYCLE");
  run = 0;
}

void DC0724() {
  const int t = c7.type;
  const int neq = (int32_t)runwords::NEQUS;
  const int h = (neq + 1) / 2;
  int first = 1;
  int last = h;
  int values = neq * h;
  int32_t record = 4 * t + 32;
  for (int part = 0; part < 2; ++part) {
    if (!fetchRecord(record, "", [&](Tape& tape, int32_t r, int32_t& no) {
          return eqtape::readInverseRows(tape, r, g_coef, values, no);
        }))
      return;
    int32_t run = 0;
    DC0736(run);
    if (run == 0) {
      rcb.status = 0;
      return;
    }
    int o = 0;
    for (int i = first; i <= last; ++i) {
      float sum = 0.0f;
      for (int j = 1; j <= neq; ++j) sum += g_coef[o + j - 1] * c7.SRHM(j, t);
      c7.SCLD(i, t) = sum;
      o += neq;
    }
    first = h + 1;
    last = neq;
    values = (neq - h) * neq;
    record += 1;
  }
  // Loads that are not finite numbers (a bad inverse, or divergence) would
  // spread into every table and into the stress link.
  for (int i = 1; i <= neq; ++i) {
    if (!std::isfinite(c7.SCLD(i, t))) {
      blankLines(2);
      printLine(std::string(" THE ") + kTypeName[t - 1] + " TRIAL LOADS OF ADJUSTMENT CYCLE" + I(c7.cycle, 3) +
                " ARE NOT FINITE NUMBERS, SO THIS RUN IS BEING ABORTED");
      rcb.status = 1;
      return;
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link7
