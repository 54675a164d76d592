// The flexibility step: the flexibility of arches and cantilevers acting
// together, F = A x (C + A)^-1 x C = (A^-1 + C^-1)^-1, from link 6's
// cantilever flexibility C and arch flexibility A. One matrix is held in
// memory at a time; the products are formed row by row from tape to tape.
#include <cmath>
#include <string>
#include <vector>

#include "common/clocks.h"
#include "common/equation_factors.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mass_tape.h"
#include "tapes/record_items.h"

namespace korva::link14 {

namespace {

constexpr int32_t kDigits = 7;  // significant digits of the symmetry test
const char kWord[2] = {'C', 'A'};

void timingLine(const char* text) {
  float seconds = 0.0f;
  DC0908(1, seconds);
  blankLines(2);
  printLine(fmt::X(10) + text + fmt::F(seconds, 5, 2) + " SEC.");
}

// Values eight a line, E16.8 each.
void rowLines(const float* v, int32_t m, bool console) {
  for (int32_t k = 0; k < m; k += 8) {
    std::string line;
    for (int32_t c = k; c < m && c < k + 8; ++c) line += fmt::E(v[c], 16, 8);
    if (console) consoleLine(line);
    else printLine(line);
  }
}

void rowHeading(int32_t r, int32_t tag, bool console) {
  const std::string head = fmt::X(5) + "COEFFICIENTS FOR EQUATION" + fmt::I(r, 4) + " AT POINT" + fmt::I(tag, 2);
  if (console) {
    consoleLine("");
    consoleLine("");
    consoleLine(head);
    consoleLine("");
  } else {
    blankLines(2);
    printLine(head);
    printLine("");
  }
}

// The matrix tape out of step: the console lines of the routine, status 1.
void outOfOrder(const char* routine, int32_t expected, int32_t found, TapeStatus st) {
  consoleLine("");
  consoleLine("");
  consoleLine(fmt::X(10) + "ERROR DETECTED WHILE READING THE TAPE IN SR " + routine + ".");
  if (st == TapeStatus::Ok) {
    consoleLine(fmt::X(10) + "THE DATA ON THE TAPE IS NOT IN THE ORDER EXPECTED.");
    consoleLine(fmt::X(10) + "EXPECTED:" + fmt::I(expected, 3));
    consoleLine(fmt::X(10) + "FOUND:" + fmt::I(found, 6));
  } else {
    consoleLine(fmt::X(10) + "THE ROW RECORD" + fmt::I(expected, 4) + " IS " + statusText(st) + ".");
  }
  rcb.status = 1;
}

// Reads row r of a matrix tape into TEMP; false (the message printed,
// status 1) when the tape is out of step.
bool readRowInto(Work& w, Tape& t, const char* routine, int32_t r, int32_t m) {
  int32_t row = 0;
  TapeStatus st = masstape::readRow(t, row, w.TEMP.data(), m);
  if (st != TapeStatus::Ok || row != r) {
    outOfOrder(routine, r, row, st);
    return false;
  }
  return true;
}

// The coefficient tape without its dynamic block record: one message
// naming the record, status 1.
void missingBlock(int32_t record, const std::string& why) {
  blankLines(2);
  printLine(fmt::X(5) + "THE DYNAMIC BLOCK RECORD" + fmt::I(record, 2) + " OF THE COEFFICIENT TAPE " + why);
  rcb.status = 1;
}

// Passes over the block record before the next one the pass stores.
bool passOver(Tape& t, int32_t record) {
  if (t.skipRecord() == TapeRead::Ok) return true;
  missingBlock(record, "IS MISSING.");
  return false;
}

bool abortStep() {
  blankLines(2);
  printLine(fmt::X(10) + "THIS RUN HAS BEEN ABORTED DUE TO THE ABOVE STATED REASON IN SR14-10");
  return false;
}

// Both passes: the blocks of C, then of A, stored, tested and written.
bool assemble(Work& w, Tape& coef, int32_t n, int32_t m) {
  for (int32_t pass = 1; pass <= 2; ++pass) {
    coef.rewind();
    if (pass == 2 && !passOver(coef, 1)) return false;
    const int32_t r0[4] = {0, n, 0, n};
    const int32_t c0[4] = {0, 0, n, n};
    for (int32_t b = 0; b < 4; ++b) {
      const int32_t record = 2 * b + pass;
      if (b > 0 && !passOver(coef, record - 1)) return false;
      DC1414(w, r0[b] + 1, c0[b] + 1, n, m, record);
      if (rcb.status != 0) return false;
    }
    DC1418(w, m, pass);
    DC1415(w, m, pass);
  }
  return true;
}

}  // namespace

void DC1410(Work& w) {
  float unused = 0.0f;
  DC0908(0, unused);
  rcb.status = 0;
  const int32_t n = w.NEQUS;
  const int32_t m = 2 * n;
  Tape& coef = units::tape(w.units.coefficient);
  Tape& matrix = units::tape(w.units.matrix);
  Tape& mode = units::tape(w.units.mode);
  Tape& mass = units::tape(w.units.mass);

  if (!assemble(w, coef, n, m)) {
    abortStep();
    return;
  }
  timingLine("TIME REQUIRED TO ASSEMBLE THE MATRICES=");

  matrix.rewind();
  DC1411(w, m);
  if (rcb.status != 0) return (void)abortStep();
  timingLine("TIME REQUIRED TO ADD THE  C  AND  A  MATRICES=");

  DC1416(m, 0, w.COEF.data(), w.TEMP.data());
  if (rcb.status != 0) return (void)abortStep();
  timingLine("TIME REQUIRED TO INVERT THE  C+A  MATRIX=");

  // The matrix tape now stands at the rows of A.
  DC1413(w, m, matrix, mode, 5);
  if (rcb.status != 0) return (void)abortStep();
  timingLine("TIME REQUIRED TO MULTIPLY  A  TIMES  C+A INVERSE=");

  matrix.rewind();
  mode.rewind();
  DC1412(w, m);
  if (rcb.status != 0) return (void)abortStep();
  timingLine("TIME REQUIRED TO READ THE  C  MATRIX INTO MEMORY=");

  matrix.rewind();
  DC1413(w, m, mode, mass, 6);
  if (rcb.status != 0) return (void)abortStep();
  timingLine("TIME REQUIRED TO MULTIPLY  X  TIMES  C=");
}

void DC1414(Work& w, int32_t r0, int32_t c0, int32_t n, int32_t m, int32_t record) {
  Tape& coef = units::tape(w.units.coefficient);
  coeftape::BlockHead head;
  TapeStatus st = coeftape::readDynamicBlock(coef, head, w.TEMP.data(), kBlockWords);
  if (st == TapeStatus::OverLimit) {
    return missingBlock(
        record, "HOLDS" + fmt::I(head.count, 7) + " VALUES, MORE THAN ITS BUFFER OF" + fmt::I(kBlockWords, 5) + ".");
  }
  if (st != TapeStatus::Ok) return missingBlock(record, std::string("IS ") + statusText(st) + ".");
  if (head.count != n * n) {
    return missingBlock(record, "HOLDS" + fmt::I(head.count, 7) + " VALUES WHERE A BLOCK OF" + fmt::I(n, 3) +
                                    " NODES HAS" + fmt::I(n * n, 6) + ".");
  }
  float* coefv = w.COEF.data();
  const float* temp = w.TEMP.data();
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t target = (r0 + j - 2) * m + c0 + k - 1;
      if (target > kCoefWords) {
        blankLines(2);
        printLine(fmt::X(5) + "AN ATTEMPT HAS BEEN MADE TO STORE DATA OUTSIDE THE DEFINED STORAGE LIMITS.  LIMIT=" +
                  fmt::I(kCoefWords, 6) + " INDEX=" + fmt::I(target, 10));
        rcb.status = 1;
        return;
      }
      coefv[target - 1] = temp[(j - 1) * n + k - 1];
    }
  }
}

void DC1418(Work& w, int32_t m, int32_t pass) {
  float* a = w.COEF.data();
  float s1 = 0.0f;
  float s2 = 0.0f;
  int32_t pairs = 0;
  int32_t failures = 0;
  const char word = kWord[pass - 1];
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t j = i; j <= m; ++j) {
      float& upper = a[(i - 1) * m + j - 1];
      const float lower = a[(j - 1) * m + i - 1];
      const float u = upper;
      const float d = u - lower;
      s1 += std::fabs(u) + std::fabs(lower);
      s2 += d * d;
      ++pairs;
      if (d == 0.0f) continue;
      const int32_t e1 = (int32_t)std::fabs(std::log10(std::fabs(d)));
      const int32_t e2 = (int32_t)std::fabs(std::log10(std::fmax(std::fabs(u), std::fabs(lower))));
      if (e1 - e2 > kDigits) continue;
      ++failures;
      if (MIO(11) != 0) {
        printLine("");
        printLine(fmt::I(failures, 5) + ". THE ITEM IN ROW" + fmt::I(i, 3) + " COLUMN" + fmt::I(j, 3) +
                  " IN THE UPPER HALF OF THE " + word + " MATRIX" + fmt::E(u, 17, 8));
        printLine(fmt::X(7) + "DOES NOT AGREE WITH THE CORRESPONDING ELEMENT IN THE LOWER HALF" + fmt::E(lower, 16, 8) +
                  " (DIFFERENCE=" + fmt::E(d, 17, 8) + ")");
      }
      upper = lower;
    }
  }
  blankLines(3);
  printLine(fmt::X(7) + "THE MEASURE OF NONSYMMETRY IN THE " + word +
            " MATRIX=" + fmt::E(std::sqrt(s2 / (float)pairs), 17, 8));
  printLine(fmt::X(7) + "THE AVERAGE VALUE OF TERMS IN THE MATRIX=" + fmt::E(s1 / (float)(m * m), 17, 8));
  printLine(fmt::X(7) + fmt::I(failures, 5) + " TERMS WERE NOT-SYMMETRICAL, CHECKING" + fmt::I(kDigits, 2) +
            " SIGNIFICANT DIGITS");
}

void DC1415(Work& w, int32_t m, int32_t pass) {
  Tape& matrix = units::tape(w.units.matrix);
  for (int32_t r = 1; r <= m; ++r) {
    const float* row = w.COEF.data() + (size_t)(r - 1) * m;
    masstape::writeRow(matrix, r, row, m);
    if (MIO(12) != 0) {
      rowHeading(r, pass, true);
      rowLines(row, m, true);
    }
  }
}

void DC1411(Work& w, int32_t m) {
  Tape& matrix = units::tape(w.units.matrix);
  for (int32_t r = 1; r <= m; ++r) {
    if (!readRowInto(w, matrix, "1411", r, m)) return;
    float* row = w.COEF.data() + (size_t)(r - 1) * m;
    for (int32_t c = 0; c < m; ++c) row[c] += w.TEMP.data()[c];
  }
  rcb.status = 0;
}

void DC1412(Work& w, int32_t m) {
  Tape& matrix = units::tape(w.units.matrix);
  for (int32_t r = 1; r <= m; ++r) {
    if (!readRowInto(w, matrix, "1412", r, m)) return;
    float* row = w.COEF.data() + (size_t)(r - 1) * m;
    for (int32_t c = 0; c < m; ++c) row[c] = w.TEMP.data()[c];
  }
  rcb.status = 0;
}

void DC1416(int32_t n, int32_t m, float* q, float* z) {
  (void)z;
  if (n < 1) return;
  // The combined flexibility is far from the identity in scale and
  // condition: its inverse is worked from the factors of elimination with
  // row interchanges in double precision, column by column, and stored
  // single. Each row ends as the conversions leave it: its m solutions,
  // then its row of the inverse.
  const size_t N = (size_t)n, L = N + (size_t)m;
  std::vector<double> a(N * N), lu(N * N), rhs(N * (size_t)m);
  std::vector<int32_t> pivot(N);
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = 0; j < N; ++j) a[i * N + j] = (double)q[i * L + j];
    for (size_t k = 0; k < (size_t)m; ++k) rhs[k * N + i] = (double)q[i * L + N + k];
  }
  const Factoring f = factorEquations(a.data(), n, lu.data(), pivot.data());
  if (f.failedAt != 0) {
    consoleLine(f.zeroPivot ? "  THE DIVISOR= 0 AT THE" + fmt::I(f.failedAt, 3) + " CONVERSION"
                            : "  THE DIVISOR IS NOT A FINITE NUMBER AT THE" + fmt::I(f.failedAt, 3) + " CONVERSION");
    rcb.status = 1;
    return;
  }
  std::vector<double> unit(N, 0.0), x(N);
  for (size_t k = 0; k < (size_t)m; ++k) {
    solveWithFactors(lu.data(), pivot.data(), n, rhs.data() + k * N, x.data());
    for (size_t i = 0; i < N; ++i) q[i * L + k] = (float)x[i];
  }
  for (size_t j = 0; j < N; ++j) {
    unit[j] = 1.0;
    solveWithFactors(lu.data(), pivot.data(), n, unit.data(), x.data());
    unit[j] = 0.0;
    for (size_t i = 0; i < N; ++i) q[i * L + (size_t)m + j] = (float)x[i];
  }
}

void DC1413(Work& w, int32_t m, Tape& in, Tape& out, int32_t tag) {
  const float* coef = w.COEF.data();
  float* __restrict product = w.TEMP2.data();
  for (int32_t r = 1; r <= m; ++r) {
    int32_t row = 0;
    TapeStatus st = masstape::readRow(in, row, w.TEMP.data(), m);
    if (st != TapeStatus::Ok || row != r) return outOfOrder("1413", r, row, st);
    const float* temp = w.TEMP.data();
    for (int32_t c = 0; c < m; ++c) product[c] = 0.0f;
    // Every sum in the order k = 1, 2, ..., the columns side by side.
    for (int32_t k = 0; k < m; ++k) {
      const float t = temp[k];
      const float* __restrict ck = coef + (size_t)k * m;
      for (int32_t c = 0; c < m; ++c) product[c] += ck[c] * t;
    }
    masstape::writeRow(out, row, product, m);
    if (MIO(12) != 0) {
      rowHeading(r, tag, false);
      rowLines(product, m, false);
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link14
