// The factors of the coefficient matrices of the adjustment equations.
#include "coefficients/matrix_inversion.h"

#include <cmath>
#include <vector>

#include "coefficients/link6_common.h"
#include "common/equation_factors.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link6 {

// Factors the diagonal blocks of the adjustment equations and appends the factors, with the
// right-hand members, to the equation tape. DC0680 reads the coefficient tape strictly forward: it
// loads a diagonal block into COEF, has DC0681 factor it in place, writes the result and skips to
// the next diagonal block. The factors overwrite the matrix, so the input print must come before
// the factoring and the inverse print after it. A refused block sets the status word to 1 and ends
// the loop, since later types are not tried. With N below 1 nothing is factored and 0 is returned.
int32_t DC0681(const double* Z, int32_t N, double* lu, int32_t* pivot) {
  if (N < 1) return 0;
  const Factoring f = factorEquations(Z, N, lu, pivot);
  if (f.failedAt == 0) return 0;
  printLine(f.zeroPivot ? "  THE DIVISOR= 0 AT THE" + fmt::I(f.failedAt, 3) + " CONVERSION"
                        : "  THE DIVISOR IS NOT A FINITE NUMBER AT THE" + fmt::I(f.failedAt, 3) + " CONVERSION");
  return f.failedAt;
}

namespace {

const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};

// The type, 1 to 3, picks the word of the message. The status word is set here, so callers have
// only to stop.
void refuseBlock(int32_t type, const std::string& why) {
  printLine(" THE " + std::string(kWord[type - 1]) + " COEFFICIENT MATRIX " + why);
  printLine(" NO INVERSE CAN BE WRITTEN FOR IT, AND THE PROBLEM IS ABANDONED.");
  rcb.status = 1;
}

// Reads one block's matrix into COEF and its right-hand record into RHM.
bool readBlock(Work& w, Tape& t, int32_t type, int32_t n) {
  const int32_t words = n * n;
  int32_t s = 0;
  while (s < words) {
    coeftape::ChunkHeader h;
    TapeStatus st = coeftape::readChunkHeader(t, h);
    // The header's fields are looked at only after a good read. The count is held against the
    // words still due before any data are read, so a chunk cannot run past the block: with n = 10
    // and 80 words in, a count of 20 completes the block and 30 is refused.
    if (st != TapeStatus::Ok || h.nequs != n || h.count > words - s) {
      refuseBlock(type, "IS DAMAGED ON THE COEFFICIENT TAPE: A CHUNK HEADER IS " +
                            std::string(st != TapeStatus::Ok ? statusText(st) : "OUT OF STEP") + " AFTER" +
                            fmt::I(s, 6) + " OF ITS" + fmt::I(words, 6) + " WORDS.");
      return false;
    }
    st = coeftape::readChunkData(t, w.COEF.data() + s, h.count);
    if (st != TapeStatus::Ok) {
      refuseBlock(type, "IS DAMAGED ON THE COEFFICIENT TAPE: A CHUNK IS " + std::string(statusText(st)) + ".");
      return false;
    }
    s += h.count;
  }
  // The right-hand record follows the last chunk directly; reading it also leaves the tape at the
  // first header of the next block.
  const TapeStatus st = coeftape::readRightHand(t, w.RHM, n);
  if (st != TapeStatus::Ok) {
    refuseBlock(type,
                "IS DAMAGED ON THE COEFFICIENT TAPE: ITS RIGHT-HAND RECORD IS " + std::string(statusText(st)) + ".");
    return false;
  }
  return true;
}

// Passes over one block: chunk pairs until their counts reach N x N, then
// the right-hand record.
bool skipBlock(Tape& t, int32_t type, int32_t n) {
  int32_t s = 0;
  while (s < n * n) {
    coeftape::ChunkHeader h;
    const TapeStatus st = coeftape::readChunkHeader(t, h);
    // Each chunk is a header and a data record. The data are passed over unread, and the header's
    // count alone tells how far the block has come.
    if (st != TapeStatus::Ok || t.skipRecord() != TapeRead::Ok) {
      refuseBlock(type, "CANNOT BE REACHED: THE COEFFICIENT TAPE ENDS OR IS DAMAGED BEFORE IT.");
      return false;
    }
    s += h.count;
  }
  if (t.skipRecord() != TapeRead::Ok) {
    refuseBlock(type, "CANNOT BE REACHED: THE COEFFICIENT TAPE ENDS BEFORE IT.");
    return false;
  }
  return true;
}

// One heading and the row's values, eleven to a line, for every row of
// the n x n matrix z.
void printMatrix(bool inverse, int32_t type, int32_t n, const double* z) {
  for (int32_t p = 1; p <= n; ++p) {
    // Four heading lines and the lines of values: for n = 25, 2 + 5 = 7 covers three lines of
    // values. When n is a multiple of 11 the figure is one line more than needed.
    DPAGE(n / 11 + 5);
    printLine("");
    printLine("");
    printLine(inverse ? fmt::X(37) + kWord[type - 1] + " ROW NUMBER" + fmt::I(p, 4) + " FROM THE INVERSE MATRIX"
                      : fmt::X(36) + kWord[type - 1] + " EQUATION NUMBER" + fmt::I(p, 4) + " FROM THE INPUT MATRIX");
    printLine("");
    const double* row = z + (size_t)(p - 1) * n;
    for (int32_t k = 0; k < n; k += 11) {
      std::string line = " ";
      for (int32_t j = k; j < n && j < k + 11; ++j) line += fmt::E((float)row[j], 11, 4);
      printLine(line);
    }
  }
}

bool finite(const double* z, int32_t words) {
  for (int32_t k = 0; k < words; ++k)
    if (!std::isfinite(z[k])) return false;
  return true;
}

// The inverse of the block, column by column from its factors (in COEF),
// for the inverse print.
std::vector<double> inverseFromFactors(const Work& w, int32_t n, const int32_t* pivot) {
  std::vector<double> inverse((size_t)n * n);
  std::vector<double> unit((size_t)n, 0.0);
  std::vector<double> column((size_t)n);
  for (int32_t j = 0; j < n; ++j) {
    // Solving for a right-hand side that is 1 in place j and 0 elsewhere gives column j of the
    // inverse. The 1 is taken out again afterwards, so the next solution starts from a clean unit
    // vector.
    unit[(size_t)j] = 1.0;
    solveWithFactors(w.COEF.data(), pivot, n, unit.data(), column.data());
    unit[(size_t)j] = 0.0;
    for (int32_t i = 0; i < n; ++i) inverse[(size_t)i * n + j] = column[(size_t)i];
  }
  return inverse;
}

}  // namespace

void DC0680(Work& w) {
  Tape& coefficients = units::tape(rcb.l3);
  Tape& equations = units::tape(rcb.l1);
  const int32_t n = (int32_t)runwords::NEQUS;
  const int32_t types = eqtape::adjustmentTypes(eqtape::layoutOf(rcb.ianal));
  rcb.status = 0;
  coefficients.rewind();
  for (int32_t t = 1; t <= types; ++t) {
    if (!readBlock(w, coefficients, t, n)) break;
    // Option value 1 prints the first type alone, 2 or more prints each type; the inverse print
    // under IOC(9) follows the same rule.
    if (w.IOC(8) != 0 && (t == 1 || w.IOC(8) >= 2)) printMatrix(false, t, n, w.COEF.data());
    // The factors take the matrix's place.
    FArray<int32_t, tapes::kEquations> pivot;
    const int32_t failed = DC0681(w.COEF.data(), n, w.COEF.data(), pivot.data());
    if (failed != 0) {
      refuseBlock(t, "CANNOT BE INVERTED: ITS DIVISOR AT CONVERSION" + fmt::I(failed, 4) + " IS ZERO OR NOT FINITE.");
      break;
    }
    // DC0681 reports on the divisors; this looks at every word of the factors, so that no infinite
    // or undefined value reaches the equation tape.
    if (!finite(w.COEF.data(), n * n)) {
      refuseBlock(t, "CANNOT BE INVERTED: ITS FACTORS HOLD VALUES THAT ARE NOT FINITE NUMBERS.");
      break;
    }
    eqtape::writeFactors(equations, t, w.COEF.data(), pivot.data(), n, w.RHM);
    if (w.IOC(9) != 0 && (t == 1 || w.IOC(9) >= 2)) {
      const std::vector<double> inverse = inverseFromFactors(w, n, pivot.data());
      DPAGE(-1);
      printMatrix(true, t, n, inverse.data());
    }
    if (t < types) {
      bool skipped = true;
      // The blocks form a three by three array, with the diagonal ones in places 1, 5 and 9, so
      // three blocks lie between one and the next. After the last type nothing is skipped.
      for (int32_t k = 0; k < 3 && skipped; ++k) skipped = skipBlock(coefficients, t + 1, n);
      if (!skipped) break;
    }
  }
  // Reached after a refused block as well, so the tape is left at its start either way.
  coefficients.rewind();
}

}  // namespace korva::link6
