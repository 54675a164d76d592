// The flexibility blocks of the dynamic mode, row by row, onto the
// coefficient tape: the cantilever part (deflections of the cantilevers
// under unit loads at their nodes) and the arch part (of the arches),
// each without right-hand members.
#include "coefficients/dynamic_rows.h"

#include <string>
#include <vector>

#include "coefficients/coefficient_rows.h"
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

// Builds the eight square flexibility blocks of the dynamic mode and writes them on the
// coefficient tape. DC0640 reads the geometry and base tables once, then for each pair of load
// kind and deflection type the arch unit data, and walks the arches twice, once for each part. A
// row is summed in ZCOFZ, moved to its node's place in COFZ and cleared again, so ZCOFZ must be
// zero before the first row. A failed read or a row beyond the buffer leaves at once with status
// word 1; blocks already written stay on the tape.
const char* const kLabel[5] = {"RADIAL  ", "TANGEN  ", "TWIST   ", "(C TYPE)", "(A TYPE)"};

template <class Read>
bool positionAndRead(const Work& w, int32_t n, Read&& read) {
  return readNumbered(w, n, read);
}

// One block: L load kind, D deflection type, part 1 (C) or 2 (A).
struct Block {
  int32_t L, D, part;
  float coefficientSum = 0.0f;
  int32_t count = 0;  // values stored
};

bool row(Work& w, const NodeTables& nodes, Block& b, int32_t a, int32_t p, int32_t s, int32_t c) {
  const int32_t n = (int32_t)runwords::NEQUS;
  w.node = nodes.NODEC(a + 2, c);
  if (w.IOC(4) != 0) DC0645(w, 0, 0);
  if (b.part == 1) {
    // With L different from D the cantilever part adds nothing, yet the zero row is still stored
    // so that the block keeps its full size. RDFTCN is loaded for equal kinds only, so the test
    // here must match the one in DC0640.
    if (b.L == b.D) DC0641(w, nodes, c, a, 1.0f, 1, s);
  } else {
    DC0644(w, nodes, a, p, s, 10, 1.0f);
  }
  if (w.IOC(3) != 0) DC0645(w, 0, 50);
  if (w.IOC(10) != 0)
    for (int32_t i = 1; i <= n; ++i) b.coefficientSum = b.coefficientSum + (float)w.ZCOFZ(i);
  // The place of a row follows its node number, not the order of the walk: with n = 10, node 3
  // starts after 20 values. After the copy the count stands at node * n, and DC0640 takes the
  // count left by the last row as the block's length, so the walk has to end on the highest node.
  b.count = (w.node - 1) * n;
  // Tested before anything is copied; a row that ends exactly at the capacity still fits. With
  // 6920 words and n = 84, node 82 ends at 6888 and is stored, node 83 would end at 6972 and is
  // refused.
  if (w.capacity < n + b.count) {
    printLine(" COEFFICIENT MATRIX HAS EXCEEDED ALLOWABLE SIZE. AT NODE" + fmt::I(w.node, 4) + fmt::X(5) +
              " IDX3=" + fmt::I(b.count, 5));
    rcb.status = 1;
    return false;
  }
  for (int32_t i = 1; i <= n; ++i) {
    w.COFZ(++b.count) = w.ZCOFZ(i);
    w.ZCOFZ(i) = 0.0f;
  }
  return true;
}

void printSum(const Block& b) {
  DPAGE(3);
  printLine("");
  printLine("");
  // The kind labels are cut to six letters; part 1 picks entry 3, (C TYPE), and part 2 entry 4, (A
  // TYPE).
  printLine(std::string(" THE SUM OF THE COEFFICIENTS IN THE ") + std::string(kLabel[b.L - 1], 6) + "-" +
            std::string(kLabel[b.D - 1], 6) + "-" + kLabel[2 + b.part] + " MATRIX=" + fmt::E(b.coefficientSum, 20, 11));
}

}  // namespace

void DC0640(Work& w, const NodeTables& nodes) {
  using namespace eqtape;
  const Counts counts = tapes::countsOfRunControl();
  const int32_t n = (int32_t)runwords::NEQUS;
  DC0646(0, w.IOC(9));
  for (int32_t i = 1; i <= n; ++i) w.ZCOFZ(i) = 0.0f;
  w.accumulator = 0.0f;
  int32_t number = 0;
  if (!positionAndRead(w, geometryRecord(true),
                       [&](Tape& t, int32_t r, int32_t& k) { return readArchGeometry(t, r, w.geometry, counts, k); }))
    return;
  if (!positionAndRead(w, baseRecord(true), [&](Tape& t, int32_t r, int32_t& k) {
        return readBaseAndInitial(t, r, w.baseAndInitial, counts, k);
      }))
    return;

  for (int32_t L = 1; L <= 2; ++L) {
    for (int32_t D = 1; D <= 2; ++D) {
      w.L = L;
      // Record number in the complete layout, which readNumbered turns into this problem's: 13 and
      // 14 for L = 1, 19 and 20 for L = 2.
      const int32_t units = 6 * (L + 1) + D;
      if (!positionAndRead(w, units,
                           [&](Tape& t, int32_t r, int32_t& k) { return readArchUnitData(t, r, w.ZDEFT, counts, k); }))
        return;
      if (L == D) {
        const int32_t deflections = cantileverDeflectionRecord(L, true);
        if (!positionAndRead(w, deflections, [&](Tape& t, int32_t r, int32_t& k) {
              return readSquareTable(t, r, w.RDFTCN, counts, k);
            }))
          return;
      }
      for (int32_t part = 1; part <= 2; ++part) {
        Block b{L, D, part};
        for (int32_t a = 1; a <= (int32_t)runwords::NOAT; ++a)
          if (!walkArchRows(w, nodes, a, [&](int32_t p, int32_t s, int32_t c) { return row(w, nodes, b, a, p, s, c); }))
            return;
        // COFZ is kept in double precision; this copy rounds the block to the single precision in
        // which it is written.
        const std::vector<float> block(w.COFZ.data(), w.COFZ.data() + b.count);
        coeftape::writeDynamicBlock(units::tape(rcb.l3), {++number, b.count}, block.data());
        if (w.IOC(10) != 0) printSum(b);
      }
    }
  }
  rcb.status = 0;
}

void DC0641(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s) {
  cantileverNodeTerms(w, nodes, c, i, f, step, s);
}

void DC0644(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f) {
  // Side 2 comes first; a symmetric dam has no side 1 and stops there.
  for (int32_t side = 2; side >= (rcb.isym != 0 ? 2 : 1); --side) archNodeTerms(w, nodes, a, p, s, step, f, side);
}

void DC0645(Work& w, int32_t mode, int32_t step) { DC0607(w, mode, step); }

}  // namespace korva::link6
