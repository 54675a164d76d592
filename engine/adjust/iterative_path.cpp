// DC0701, DC0702 and DC0703: the iterative way of solving the adjustment
// equations from the coefficient matrices themselves (the coefficient tape,
// unit L3). No routine calls them: the cycles solve with the factors. A
// matrix on the coefficient tape is a series of chunks of whole rows, each a
// header and a data record, closed by the record of its right-hand members;
// the tape holds the nine matrices of the load kinds and deflection types in
// turn, the three of one load kind together.
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/units.h"
#include "tapes/coefficient_tape.h"

namespace korva::link7 {

namespace {

// The header of the next chunk of the equations: false at the end of the
// tape or on a header that does not fit them.
bool chunkHeader(Tape& tape, coeftape::ChunkHeader& h) {
  return coeftape::readChunkHeader(tape, h) == TapeStatus::Ok && h.nequs == (int32_t)runwords::NEQUS;
}

}  // namespace

void DC0702(int32_t n) {
  Tape& tape = units::tape(rcb.l3);
  const int32_t neq = runwords::NEQUS;
  for (int32_t m = 0; m < n; ++m) {
    int32_t total = 0;
    while (total < neq * neq) {
      coeftape::ChunkHeader h;
      if (!chunkHeader(tape, h) || tape.skipRecord() != TapeRead::Ok) {
        rcb.status = 1;
        return;
      }
      total += h.count;
    }
    if (tape.skipRecord() != TapeRead::Ok) {
      rcb.status = 1;
      return;
    }
  }
  rcb.status = 0;
}

void DC0701(Link7Common& c7, int32_t k) {
  Tape& tape = units::tape(rcb.l3);
  const int t = c7.type;
  const int32_t neq = runwords::NEQUS;
  std::vector<double> coef(coeftape::kCapacity);
  int row = 0;
  while (row < neq) {
    coeftape::ChunkHeader h;
    if (!chunkHeader(tape, h) || h.count % neq != 0 ||
        coeftape::readChunkData(tape, coef.data(), h.count) != TapeStatus::Ok) {
      rcb.status = 1;
      return;
    }
    for (int o = 0; o < h.count && row < neq; o += neq) {
      ++row;
      double sum = 0.0;
      for (int j = 1; j <= neq; ++j) sum += coef[(size_t)(o + j - 1)] * c7.SCLD(j, t);
      c7.SRHM(row, k) -= sum;
    }
  }
  coeftape::RightHand rhs;
  rcb.status = coeftape::readRightHand(tape, rhs, neq) == TapeStatus::Ok ? 0 : 1;
}

void DC0703(Link7Common& c7) {
  units::tape(rcb.l3).rewind();
  const int t = c7.type;
  DC0702(4 * (t - 1));
  if (rcb.status != 0) return;
  DC0701(c7, t);
}

}  // namespace korva::link7
