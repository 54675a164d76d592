// Add, load and subtract an array read from a tape, row by row.
#include "coefficients/tape_arrays.h"

#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "common/fortran_format.h"
#include "common/units.h"
#include "tapes/array_tape.h"

namespace korva::link6 {

namespace {

using fmt::I;
using fmt::X;

enum class Operation { Add, Load, Subtract };

// Streams the array through a one-row buffer: the header is judged first, then each row is read,
// checked and combined before the next is read. A refusal at the header or at row 1 leaves COEF as
// it was.
int32_t operate(TapeArray& m, int32_t unit, Operation op, const char* routine) {
  Tape& t = units::tape(unit);
  arraytape::ArrayHeader h;
  const TapeStatus hs = arraytape::readArrayHeader(t, h);
  if (hs != TapeStatus::Ok) {
    printLine(" THE HEADER RECORD OF THE ARRAY ON THE TAPE IS " + std::string(statusText(hs)) + " IN SR" + routine +
              ".");
    return 1;
  }
  // A load overwrites what is in memory, so the sizes there do not restrict it; the fit test below
  // holds for all three operations.
  if (op != Operation::Load && (h.columns != m.NC || h.rows != m.NR)) {
    printLine("");
    printLine("");
    printLine(X(5) + "THE DIMENSIONS OF THE ARRAY ON THE TAPE ( C=" + I(h.columns, 5) + " R= " + I(h.rows, 5) + " )" +
              (op == Operation::Add ? "TO BE ADDED TO" : "TO BE SUBTRACTED TO") +
              " THE ARRAY IN MEMORY ( C= " + I(m.NC, 5) + " R= " + I(m.NR, 5) + " )");
    printLine(X(5) + "ARE NOT EQUAL AND THEREFORE THIS OPERATION CAN NOT BE PERFORMED." +
              (op == Operation::Subtract ? " " : ""));
    return 1;
  }
  // The array must fit the row buffer and the array in memory.
  if (h.columns < 0 || h.columns > arraytape::kMaxColumns || h.rows < 0 || (int64_t)h.columns * h.rows > kArrayWords) {
    printLine(X(5) + "THE ARRAY ON THE TAPE ( C=" + I(h.columns, 5) + " R= " + I(h.rows, 5) +
              " ) DOES NOT FIT THE ARRAY IN MEMORY IN SR" + routine + ".");
    return 1;
  }
  std::vector<float> TEMP((size_t)h.columns);
  for (int32_t i = 1; i <= h.rows; ++i) {
    int32_t row = 0;
    // The row goes to TEMP first, so a record that fails or carries the wrong number does not
    // reach COEF.
    const TapeStatus s = arraytape::readArrayRow(t, row, TEMP.data(), h.columns);
    if (s != TapeStatus::Ok || row != i) {
      printLine("");
      printLine("");
      printLine(X(10) + "ERROR DETECTED WHILE READING THE TAPE IN SR" + routine + ".");
      printLine(X(10) + "THE DATA ON THE TAPE IS NOT IN THE ORDER EXPECTED.");
      printLine(X(10) + "EXPECTED:" + I(i, 3));
      // After a failed read no row number counts, so 0 is printed as the one found.
      printLine(X(10) + "FOUND:" + I(s == TapeStatus::Ok ? row : 0, 6));
      // Rows 1 to i - 1 are already combined and stay so; repeating an add or subtract from the
      // start would apply them twice.
      return 1;
    }
    // Rows lie end to end, h.columns apart: with 5 columns, row 3 starts at element (3 - 1) * 5 =
    // 10 and fills 10 to 14.
    float* z = m.COEF.data() + (size_t)(i - 1) * h.columns;
    for (int32_t k = 0; k < h.columns; ++k) {
      if (op == Operation::Add) {
        z[k] += TEMP[(size_t)k];
      } else if (op == Operation::Subtract) {
        z[k] -= TEMP[(size_t)k];
      } else {
        z[k] = TEMP[(size_t)k];
      }
    }
  }
  return 0;
}

}  // namespace

// The four digits only complete the printed messages, as in "IN SR0621."; the Operation decides
// what is done.
int32_t DC0621(TapeArray& m, int32_t unit) { return operate(m, unit, Operation::Add, "0621"); }
int32_t DC0622(TapeArray& m, int32_t unit) { return operate(m, unit, Operation::Load, "0622"); }
int32_t DC0667(TapeArray& m, int32_t unit) { return operate(m, unit, Operation::Subtract, "0667"); }

}  // namespace korva::link6
