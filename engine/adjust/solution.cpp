// DC0724 and DC0736: the trial loads of one type solved directly with the
// factors of its equations that the coefficient link stored, and the option
// digit IOC(12) that drops whole types from the cycle.
#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "common/equation_factors.h"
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

}  // namespace

bool typeRuns(int32_t digit, int32_t t) {
  if (digit == 0) return true;
  const int bit = t == kRadial ? 4 : t == kTangential ? 2 : 1;
  return (digit & bit) != 0;
}

void DC0736(Link7Common& c7, int32_t& run) {
  const int t = c7.type;
  const int32_t digit = c7.IOC(12);
  if (typeRuns(digit, t)) {
    run = 1;
    return;
  }
  for (int i = 1; i <= (int32_t)runwords::NEQUS; ++i) c7.SCLD(i, t) = 0.0;
  blankLines(2);
  printLine(X(10) + "ACCORDING TO THE SETTING OF IOC(12) (" + I(digit, 1) + ") THE " + kWord[t - 1] +
            " ADJUSTMENT IS BEING ELIMINATED FROM THE NORMAL CYCLE");
  run = 0;
}

void DC0724(Work& w) {
  Link7Common& c7 = w.c7;
  double* const factors = w.solution.factors.data();
  const int t = c7.type;
  const int neq = (int32_t)runwords::NEQUS;
  const int h = eqtape::firstHalfRows(neq);
  const int32_t record = eqtape::factorRecord(t);
  eqtape::FactorHead head;
  if (!fetchRecord(c7, record, "",
                   [&](Tape& tape, int32_t r, int32_t& no) { return eqtape::readFactorHead(tape, r, head, no); }))
    return;
  if (!fetchRecord(c7, record + 1, "", [&](Tape& tape, int32_t r, int32_t& no) {
        return eqtape::readFactorRows(tape, r, factors, neq * h, no);
      }))
    return;
  int32_t run = 0;
  DC0736(c7, run);
  if (run == 0) {
    rcb.status = 0;
    return;
  }
  if (!fetchRecord(c7, record + 2, "", [&](Tape& tape, int32_t r, int32_t& no) {
        return eqtape::readFactorRows(tape, r, factors + (size_t)neq * h, neq * (neq - h), no);
      }))
    return;
  if (head.nequs != neq) {
    printLine(" JOB TERMINATED BECAUSE RECORD" + I(record, 4) + " GIVES" + I(head.nequs, 4) +
              " NODE EQUATIONS INSTEAD OF" + I(neq, 4));
    rcb.status = 1;
    return;
  }
  FArray<double, kMaxEquations> loads;
  solveWithFactors(factors, head.pivot.data(), neq, &c7.SRHM(1, t), loads.data());
  for (int i = 1; i <= neq; ++i) c7.SCLD(i, t) = loads(i);
  // Loads that are not finite numbers (bad factors, or divergence) would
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
