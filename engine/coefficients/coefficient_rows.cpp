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

// Indexed by L - 1 and D - 1, so block (1, 2) is listed as RAD-LOAD, TAN-DEF.
const char* const kShortWord[3] = {"RAD", "TAN", "TWT"};

// Status 1 is what the driver tests after DC0602 to abandon the problem, so a failing read must
// pass through here before it returns false.
void occurred() {
  printLine("");
  printLine("");
  printLine("");
  printLine(fmt::X(10) + " THIS PROBLEM OCCURRED IN SR6-60");
  rcb.status = 1;
}

template <class Read>
bool positionAndRead(const Work& w, int32_t n, Read&& read) {
  return readNumbered(w, n, read);
}

}  // namespace

// Callers give n as numbered in the complete layout; it is turned into the record's place in the
// layout of the present analysis, the tape is positioned there, and read then checks the record.
// On false the lines are printed and rcb.status is 1.
bool readNumbered(const Work& w, int32_t n, const std::function<TapeStatus(Tape&, int32_t, int32_t&)>& read) {
  const int32_t onTape = eqtape::recordInLayout(n, eqtape::layoutOf(rcb.ianal));
  if (onTape == 0) {
    printLine(" THE RADIAL LAYOUT OF THE EQUATION TAPE HOLDS NO RECORD FOR RECORD" + fmt::I(n, 4) +
              " OF THE COMPLETE LAYOUT.");
    occurred();
    return false;
  }
  // DC0608 reports failure through rcb.status, not through a return value.
  DC0608(onTape, w.IOC(9));
  if (rcb.status != 0) {
    occurred();
    return false;
  }
  int32_t number = 0;
  const TapeStatus s = read(units::tape(rcb.l1), onTape, number);
  // Set before the test, so the counter shows the number found even when the record is rejected.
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

// One block's running state. A fresh one is made for each (L, D), so both sums start from zero.
struct Block {
  int32_t L, D;
  bool diagonal() const { return L == D; }
  float coefficientSum = 0.0f;
  float rightSum = 0.0f;
  // Overwritten by each row; after the walk it tells whether the last row already sent its chunk
  // to the tape.
  bool chunkAtLastRow = false;
};

// For a cantilever without a base node of its own, other than LD: its term is shared between
// cantilever LD and the lowest arch by linear interpolation along that arch. The station is found
// by counting back from the arch's last one: with j0 = 9 and c two away from LD, j = 7.
bool floorTerm(Work& w, const NodeTables& nodes, Block& b, int32_t c, int32_t s) {
  const int32_t ld = (int32_t)runwords::LD;
  const int32_t noat = (int32_t)runwords::NOAT;
  const int32_t d = std::abs(c - ld);
  const int32_t j0 = nodes.NODEA(1, noat, s) + 1;
  const int32_t j = j0 - d;
  const auto& ZLT = w.geometry.ZLT;
  // A j0 outside the table leaves z0 at 0, so the one test below rejects it together with a zero
  // length, before ZLT(j) is read or z0 divides.
  const float z0 = j0 >= 1 && j0 <= tapes::kHalfStations ? ZLT(j0, noat, s) : 0.0f;
  if (j < 1 || z0 == 0.0f) {
    printLine(" THE FLOOR TERM OF CANTILEVER" + fmt::I(c - ld + 20, 4) + " CANNOT BE FORMED: THE LOWEST ARCH HAS" +
              fmt::I(j0, 3) + " STATIONS ON SIDE" + fmt::I(s, 2) + " AND ITS LENGTH THERE IS" + fmt::E(z0, 12, 5) +
              ".");
    rcb.status = 1;
    return false;
  }
  const float z = ZLT(j, noat, s);
  // The two weights add up to 1: z0 = 200 and z = 150 give f1 = 0.25 and f2 = 0.75.
  const float f1 = (z0 - z) / z0;
  const float f2 = z / z0;
  if (b.diagonal()) DC0603(w, nodes, ld, noat + 1, f2, 2, 2);
  DC0606(w, nodes, noat, 1, s, 7, -f1);
  DC0605(w, nodes, noat, 1, s, 8, f1);
  return true;
}

// Builds one node's equation in w.ZCOFZ and its right-hand member in w.accumulator. The
// accumulator is cleared here, but ZCOFZ must arrive zeroed: DC0602 does that for the first row
// and storeRow after each later one.
bool row(Work& w, const NodeTables& nodes, Block& b, int32_t a, int32_t p, int32_t s, int32_t c) {
  const auto& NODEC = nodes.NODEC;
  w.node = NODEC(a + 2, c);
  w.accumulator = 0.0f;
  if (w.IOC(4) != 0) DC0607(w, 0, 0);
  if (b.diagonal()) DC0603(w, nodes, c, a, 1.0f, 1, s);
  // Cantilever LD with no second entry in NODEC takes neither this branch nor the next.
  if (NODEC(2, c) == 0 && c != (int32_t)runwords::LD) {
    if (!floorTerm(w, nodes, b, c, s)) return false;
  }
  if (NODEC(2, c) != 0) {
    const int32_t base = NODEC(1, c) + 1;
    DC0606(w, nodes, base, 1, s, 3, -1.0f);
    DC0605(w, nodes, base, 1, s, 4, b.diagonal() ? 1.0f : -1.0f);
  }
  DC0605(w, nodes, a, p, s, 9, -1.0f);
  DC0606(w, nodes, a, p, s, 10, 1.0f);
  w.RHCZ(w.node) = w.accumulator;
  if (w.IOC(3) != 0) DC0607(w, 0, 50);
  // The sums must be taken before storeRow, which zeroes ZCOFZ.
  if (w.IOC(10) != 0) {
    for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) b.coefficientSum = b.coefficientSum + (float)w.ZCOFZ(i);
    b.rightSum = b.rightSum + (float)w.accumulator;
  }
  b.chunkAtLastRow = storeRow(w, w.node);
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

// Appends the row to the chunk buffer and returns true when that filled the chunk and it was
// written. The place in the buffer is worked out from the node number, so the rows of a block must
// come in ascending node order without gaps.
bool storeRow(Work& w, int32_t node) {
  const int32_t n = (int32_t)runwords::NEQUS;
  w.chunkCount = (node - 1) * n - w.blockOffset;
  for (int32_t i = 1; i <= n; ++i) {
    w.COFZ(++w.chunkCount) = w.ZCOFZ(i);
    w.ZCOFZ(i) = 0.0f;
  }
  // The chunk is closed as soon as the room left is not more than one row. With n = 100 and a
  // capacity of 250, row 1 leaves 150 and stays; row 2 leaves 50, so 200 elements are written, and
  // row 3 starts again at (3 - 1) * 100 - 200 = 0.
  if (w.capacity - w.chunkCount > n) return false;
  w.blockOffset += w.chunkCount;
  Tape& t = units::tape(rcb.l3);
  coeftape::writeChunkHeader(t, {n, w.chunkCount, w.blockOffset});
  coeftape::writeChunkData(t, w.COFZ.data(), w.chunkCount);
  return true;
}

// chunkCount is not reset when a chunk is written, so the flag alone prevents the last chunk from
// going out twice. The right-hand members end the block in either case.
void closeBlock(Work& w, bool lastRowClosedChunk) {
  const int32_t n = (int32_t)runwords::NEQUS;
  Tape& t = units::tape(rcb.l3);
  if (!lastRowClosedChunk) {
    coeftape::writeChunkHeader(t, {n, w.chunkCount, w.blockOffset});
    coeftape::writeChunkData(t, w.COFZ.data(), w.chunkCount);
  }
  coeftape::writeRightHand(t, w.RHCZ, n);
}

void DC0602(Work& w, const NodeTables& nodes) {
  using namespace eqtape;
  const Counts c = tapes::countsOfRunControl();
  // A complete adjustment builds the nine blocks of (L, D); any other
  // analysis the radial block (1, 1) alone, the only one its layout holds
  // the tables for.
  const int32_t types = adjustmentTypes(layoutOf(rcb.ianal));
  DC0608(0, w.IOC(9));
  for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) w.ZCOFZ(i) = 0.0f;
  // These four records serve all the blocks and are read once, ahead of the loops. Any failed read
  // returns with rcb.status at 1.
  if (!positionAndRead(w, kBaseLoadRecord,
                       [&](Tape& t, int32_t, int32_t& n) { return readBaseLoads(t, w.baseLoads, n); }))
    return;
  if (!positionAndRead(w, kArchDeflectionRecord, [&](Tape& t, int32_t r, int32_t& n) {
        return readArchTemperature(t, r, w.archDeflections, c, n);
      }))
    return;
  if (!positionAndRead(w, 30, [&](Tape& t, int32_t r, int32_t& n) { return readArchGeometry(t, r, w.geometry, c, n); }))
    return;
  if (!positionAndRead(
          w, 31, [&](Tape& t, int32_t r, int32_t& n) { return readBaseAndInitial(t, r, w.baseAndInitial, c, n); }))
    return;

  for (int32_t L = 1; L <= types; ++L) {
    for (int32_t D = 1; D <= types; ++D) {
      Block b{L, D};
      w.L = L;
      // storeRow counts elements from the start of the block, so both must be zero before its
      // first row.
      w.blockOffset = 0;
      w.chunkCount = 0;
      // Gives records 13 to 15 for L = 1, 19 to 21 for L = 2 and 25 to 27 for L = 3.
      if (!positionAndRead(w, 6 * (L + 1) + D,
                           [&](Tape& t, int32_t r, int32_t& n) { return readArchUnitData(t, r, w.ZDEFT, c, n); }))
        return;
      // Records 32 to 34, one for each load kind, read for the diagonal block alone.
      if (b.diagonal()) {
        if (!positionAndRead(w, 31 + L,
                             [&](Tape& t, int32_t r, int32_t& n) { return readSquareTable(t, r, w.RDFTCN, c, n); }))
          return;
      }
      for (int32_t a = 1; a <= (int32_t)runwords::NOAT; ++a)
        if (!walkArchRows(w, nodes, a, [&](int32_t p, int32_t s, int32_t k) { return row(w, nodes, b, a, p, s, k); }))
          return;
      closeBlock(w, b.chunkAtLastRow);
      if (w.IOC(10) != 0) printSums(b);
    }
  }
  // Reached when every block is complete; the early returns above leave the failure status
  // standing for the driver.
  rcb.status = 0;
}

}  // namespace korva::link6
