// The rows of the nine blocks of (load kind L, deflection type D), built
// arch by arch, side 2 then side 1, each row the equation of one node.
#include "coefficients/coefficient_rows.h"

#include <cstdlib>
#include <string>

#include "coefficients/link6_common.h"
#include "coefficients/row_contributions.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape_positioner.h"
#include "common/units.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link6 {

namespace {

const char* const kShortWord[3] = {"RAD", "TAN", "TWT"};

void occurred() {
  printLine("");
  printLine("");
  printLine("");
  printLine(fmt::X(10) + " THIS PROBLEM OCCURRED IN SR6-60");
  rcb.status = 1;
}

template <class Read>
bool positionAndRead(int32_t n, Read&& read) {
  return readNumbered(n, read);
}

}  // namespace

bool readNumbered(int32_t n, const std::function<TapeStatus(Tape&, int32_t, int32_t&)>& read) {
  const int32_t onTape = eqtape::recordInLayout(n, eqtape::layoutOf(rcb.ianal));
  if (onTape == 0) {
    printLine(" THE RADIAL LAYOUT OF THE EQUATION TAPE HOLDS NO RECORD FOR RECORD" + fmt::I(n, 4) +
              " OF THE COMPLETE LAYOUT.");
    occurred();
    return false;
  }
  DC0608(onTape, IOC(9));
  if (rcb.status != 0) {
    occurred();
    return false;
  }
  int32_t number = 0;
  const TapeStatus s = read(units::tape(rcb.l1), onTape, number);
  runwords::recordCounter = number;
  if (s != TapeStatus::Ok) {
    printLine(" RECORD" + fmt::I(onTape, 4) + " OF THE EQUATION TAPE IS " + statusText(s) +
              (s == TapeStatus::Foreign ? " (NUMBERED" + fmt::I(number, 6) + ")" : std::string()) + ".");
    occurred();
    return false;
  }
  return true;
}

namespace {

struct Block {
  int32_t L, D;
  bool diagonal() const { return L == D; }
  float coefficientSum = 0.0f;
  float rightSum = 0.0f;
  bool chunkAtLastRow = false;
};

bool floorTerm(Block& b, int32_t c, int32_t s) {
  const int32_t ld = (int32_t)runwords::LD;
  const int32_t noat = (int32_t)runwords::NOAT;
  const int32_t d = std::abs(c - ld);
  const int32_t j0 = nodes.NODEA(1, noat, s) + 1;
  const int32_t j = j0 - d;
  const auto& ZLT = work.geometry.ZLT;
  const float z0 = j0 >= 1 && j0 <= tapes::kHalfStations ? ZLT(j0, noat, s) : 0.0f;
  if (j < 1 || z0 == 0.0f) {
    printLine(" THE FLOOR TERM OF CANTILEVER" + fmt::I(c - ld + 20, 4) + " CANNOT BE FORMED: THE LOWEST ARCH HAS" +
              fmt::I(j0, 3) + " STATIONS ON SIDE" + fmt::I(s, 2) + " AND ITS LENGTH THERE IS" + fmt::E(z0, 12, 5) +
              ".");
    rcb.status = 1;
    return false;
  }
  const float z = ZLT(j, noat, s);
  const float f1 = (z0 - z) / z0;
  const float f2 = z / z0;
  if (b.diagonal()) DC0603(ld, noat + 1, f2, 2, 2);
  DC0606(noat, 1, s, 7, -f1);
  DC0605(noat, 1, s, 8, f1);
  return true;
}

bool row(Block& b, int32_t a, int32_t p, int32_t s, int32_t c) {
  const auto& NODEC = nodes.NODEC;
  work.node = NODEC(a + 2, c);
  work.accumulator = 0.0f;
  if (IOC(4) != 0) DC0607(0, 0);
  if (b.diagonal()) DC0603(c, a, 1.0f, 1, s);
  if (NODEC(2, c) == 0 && c != (int32_t)runwords::LD) {
    if (!floorTerm(b, c, s)) return false;
  }
  if (NODEC(2, c) != 0) {
    const int32_t base = NODEC(1, c) + 1;
    DC0606(base, 1, s, 3, -1.0f);
    DC0605(base, 1, s, 4, b.diagonal() ? 1.0f : -1.0f);
  }
  DC0605(a, p, s, 9, -1.0f);
  DC0606(a, p, s, 10, 1.0f);
  work.RHCZ(work.node) = work.accumulator;
  if (IOC(3) != 0) DC0607(0, 50);
  if (IOC(10) != 0) {
    for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) b.coefficientSum = b.coefficientSum + (float)work.ZCOFZ(i);
    b.rightSum = b.rightSum + (float)work.accumulator;
  }
  b.chunkAtLastRow = storeRow(work.node);
  return true;
}

void printSums(const Block& b) {
  DPAGE(3);
  printLine("");
  printLine("");
  printLine(std::string(" THE SUM OF THE COEF. IN THE ") + kShortWord[b.L - 1] + "-LOAD, " + kShortWord[b.D - 1] +
            "-DEF. MATRIX=" + fmt::E(b.coefficientSum, 19, 11) +
            " AND THE SUM OF THE RIGHT HAND MEMBERS=" + fmt::E(b.rightSum, 19, 11));
}

}  // namespace

bool storeRow(int32_t node) {
  const int32_t n = (int32_t)runwords::NEQUS;
  work.chunkCount = (node - 1) * n - work.blockOffset;
  for (int32_t i = 1; i <= n; ++i) {
    work.COFZ(++work.chunkCount) = work.ZCOFZ(i);
    work.ZCOFZ(i) = 0.0f;
  }
  if (work.capacity - work.chunkCount > n) return false;
  work.blockOffset += work.chunkCount;
  Tape& t = units::tape(rcb.l3);
  coeftape::writeChunkHeader(t, {n, work.chunkCount, work.blockOffset});
  coeftape::writeChunkData(t, work.COFZ.data(), work.chunkCount);
  return true;
}

void closeBlock(bool lastRowClosedChunk) {
  const int32_t n = (int32_t)runwords::NEQUS;
  Tape& t = units::tape(rcb.l3);
  if (!lastRowClosedChunk) {
    coeftape::writeChunkHeader(t, {n, work.chunkCount, work.blockOffset});
    coeftape::writeChunkData(t, work.COFZ.data(), work.chunkCount);
  }
  coeftape::writeRightHand(t, work.RHCZ, n);
}

void DC0602() {
  using namespace eqtape;
  const Counts c = tapes::countsOfRunControl();
  // A complete adjustment builds the nine blocks of (L, D); any other
  // analysis the radial block (1, 1) alone, the only one its layout holds
  // the tables for.
  const int32_t types = adjustmentTypes(layoutOf(rcb.ianal));
  DC0608(0, IOC(9));
  for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) work.ZCOFZ(i) = 0.0f;
  if (!positionAndRead(kBaseLoadRecord,
                       [&](Tape& t, int32_t, int32_t& n) { return readBaseLoads(t, work.baseLoads, n); }))
    return;
  if (!positionAndRead(kArchDeflectionRecord, [&](Tape& t, int32_t r, int32_t& n) {
        return readArchTemperature(t, r, work.archDeflections, c, n);
      }))
    return;
  if (!positionAndRead(30, [&](Tape& t, int32_t r, int32_t& n) { return readArchGeometry(t, r, work.geometry, c, n); }))
    return;
  if (!positionAndRead(
          31, [&](Tape& t, int32_t r, int32_t& n) { return readBaseAndInitial(t, r, work.baseAndInitial, c, n); }))
    return;

  for (int32_t L = 1; L <= types; ++L) {
    for (int32_t D = 1; D <= types; ++D) {
      Block b{L, D};
      work.L = L;
      work.blockOffset = 0;
      work.chunkCount = 0;
      if (!positionAndRead(6 * (L + 1) + D,
                           [&](Tape& t, int32_t r, int32_t& n) { return readArchUnitData(t, r, work.ZDEFT, c, n); }))
        return;
      if (b.diagonal()) {
        if (!positionAndRead(31 + L,
                             [&](Tape& t, int32_t r, int32_t& n) { return readSquareTable(t, r, work.RDFTCN, c, n); }))
          return;
      }
      for (int32_t a = 1; a <= (int32_t)runwords::NOAT; ++a)
        if (!walkArchRows(a, [&](int32_t p, int32_t s, int32_t k) { return row(b, a, p, s, k); })) return;
      closeBlock(b.chunkAtLastRow);
      if (IOC(10) != 0) printSums(b);
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link6
