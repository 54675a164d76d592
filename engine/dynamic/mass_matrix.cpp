// The second part of link 14: the mass matrix of the nodes from the block
// masses of concrete and water with the nodes' plan angles, the
// flexibility matrix read back from the mass tape with its statistics,
// then the eigen analysis and the response spectrum.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "tapes/mass_tape.h"
#include "tapes/record_items.h"

namespace korva::link14 {

namespace {

const char* const kUnit = " LBS.*SEC'2/FT.";

// A mass-tape record that is not there whole: one message, status 1.
void missingRecord(const std::string& what, TapeStatus st) {
  blankLines(2);
  printLine(fmt::X(10) + "THE MASS TAPE DOES NOT HOLD " + what + ": IT IS " + statusText(st) + ".");
  rcb.status = 1;
}

// A node grid that does not fit NEQUS: two lines, status 1.
void gridRefused(const Work& w, const std::string& why) {
  blankLines(2);
  printLine(fmt::X(10) + "THE NODES OF THE MASS TAPE DO NOT MAKE WHOLE ARCHES OF" + fmt::I(w.NEQUS, 4) +
            " NODES, SO NO MASS MATRIX CAN BE BUILT:");
  printLine(fmt::X(10) + why);
  rcb.status = 1;
}

// Values nine a line, each E14.4 after a blank first column.
void massLines(const float* v, int32_t n) {
  for (int32_t k = 0; k < n; k += 9) {
    std::string line = " ";
    for (int32_t c = k; c < n && c < k + 9; ++c) line += fmt::E(v[c], 14, 4);
    printLine(line);
  }
}

}  // namespace

void DC1430(Work& w) {
  Tape& mass = units::tape(w.units.mass);
  mass.rewind();
  bool failed = true;
  if (mass.skipRecord() != TapeRead::Ok) {
    missingRecord("ITS RECORD 1", TapeStatus::Missing);
  } else {
    DC1432(w);
    if (rcb.status == 0) DC1433(w);
    if (rcb.status == 0) DC1434(w);
    if (rcb.status == 0) {
      failed = false;
      DC1450(w);
      // A refused spectral curve keeps its status: no combination, no cards.
    }
  }
  if (failed) {
    blankLines(2);
    printLine(fmt::X(10) + "THIS ERROR OCCURRED WHILE COMPUTING MODE SHAPES");
  }
  mass.rewind();
  units::tape(w.units.mode).rewind();
  // The load card files are appended to for the rest of the run.
  units::text(17).flush();
  units::text(18).flush();
}

void DC1432(Work& w) {
  Tape& mass = units::tape(w.units.mass);
  masstape::MassData d;
  TapeStatus st = masstape::readMassData(mass, d);
  if (st != TapeStatus::Ok) return missingRecord("ITS RECORD 2, THE BLOCK MASSES", st);
  masstape::TopArch top;
  st = masstape::readTopArch(mass, top);
  if (st != TapeStatus::Ok) return missingRecord("ITS RECORD 3, THE STATIONS OF THE TOP ARCH", st);

  w.topFirst = d.lowest;
  w.topLast = d.highest;
  w.NELEV = d.NELEV;
  w.ELEV = d.ELEV;
  w.TOPSTA = top.TOPSTA;
  const int32_t n = w.NEQUS;

  if (d.lowest < 1 || d.highest > kColumns || d.lowest > d.highest) {
    return gridRefused(
        w, "THE TOP ARCH RUNS FROM CANTILEVER" + fmt::I(d.lowest, 4) + " TO CANTILEVER" + fmt::I(d.highest, 4) + ".");
  }

  // Link 5's node order: arch by arch from the top, one cantilever fewer on
  // each side of each lower arch, and along an arch from the highest
  // cantilever number to the lowest, as the rows of link 6's blocks come.
  // An arch is always taken whole.
  float sc = 0.0f;
  float sw = 0.0f;
  int32_t k = 0;
  int32_t a = 1;
  int32_t j1 = d.lowest;
  int32_t j2 = d.highest;
  for (;;) {
    if (a > kLevels || j1 > j2) {
      return gridRefused(w, "THE ARCHES END AT ARCH" + fmt::I(a - 1, 3) + " WITH" + fmt::I(k, 4) + " NODES.");
    }
    for (int32_t j = j2; j >= j1; --j) {
      if (k == n) {
        return gridRefused(w, "NEQUS ENDS INSIDE ARCH" + fmt::I(a, 3) + ", BEFORE CANTILEVER" + fmt::I(j, 3) + ".");
      }
      const int32_t levels = d.NELEV(j);
      if (levels <= a || levels > kLevels) {
        return gridRefused(w, "CANTILEVER" + fmt::I(j, 3) + " HAS" + fmt::I(levels, 3) +
                                  " LEVELS AND DOES NOT REACH BELOW ARCH" + fmt::I(a, 3) + ", WHERE IT HAS A NODE.");
      }
      const float c = d.ZMASSC(j, a);
      const float water = d.ZMASSW(j, a);
      sc += c;
      sw += water;
      ++k;
      w.ANOD(k) = d.FACEU(j, a);
      w.ANOD(n + k) = d.FACEU(j, a);
      w.ZM(k) = (c + water) / 1000.0f;
      w.ZM(n + k) = c / 1000.0f;
      // The geometry gives the angle from the crown plane on either side;
      // the node's angle is positive toward the right abutment (cantilevers
      // 19, 18, ...).
      w.PHA(k) = j < 20 ? d.PHI(j, a) : -d.PHI(j, a);
    }
    if (k >= n) break;
    ++a;
    ++j1;
    --j2;
  }
  w.arches = a;

  if (a == w.tapeArches) {
    blankLines(3);
    printLine(fmt::X(10) + "TOTAL MASS IN DAM=" + fmt::E(2.0f * sc + sw, 21, 7) + kUnit + " ");
    printLine(fmt::X(10) + "MASS DUE TO CONCRETE=" + fmt::E(sc, 18, 7) + kUnit);
    printLine(fmt::X(10) + "MASS DUE TO WATER=" + fmt::E(sw, 21, 7) + kUnit);
    if (MIO(21) != 0) {
      blankLines(2);
      printLine(fmt::X(45) + "MASS MATRIX (CONCRETE+WATER AND CONCRETE ONLY)");
      printLine("");
      massLines(w.ZM.data(), 2 * k);
    }
  } else {
    blankLines(2);
    printLine(fmt::X(10) + "THE NUMBER OF ARCHES CALCULATED IN S.R. 0692," + fmt::I(a, 3) + ",");
    printLine(fmt::X(10) + "DOES NOT AGREE WITH THE NUMBER OF ARCHES READ FROM THECOMMON TABLE,," +
              fmt::I(w.tapeArches, 3) + ".");
  }
  rcb.status = 0;
}

void DC1433(Work& w) {
  Tape& mass = units::tape(w.units.mass);
  const int32_t n = w.NEQUS;
  const int32_t m = 2 * n;
  float row[kOrder];
  for (int32_t i = 1; i <= m; ++i) {
    int32_t number = 0;
    TapeStatus st = masstape::readRow(mass, number, row, m);
    if (st != TapeStatus::Ok) return missingRecord("ROW" + fmt::I(i, 4) + " OF THE FLEXIBILITY MATRIX", st);
    for (int32_t j = 1; j <= m; ++j) w.F(i, j) = row[j - 1];
    if (MIO(22) != 0) {
      blankLines(2);
      printLine(fmt::X(5) + "FLEXIBILITY MATRIX - EQUATION NO. " + fmt::I(i, 3));
      for (int32_t k = 0; k < m; k += 8) {
        std::string line;
        for (int32_t c = k; c < m && c < k + 8; ++c) line += fmt::E(row[c], 16, 8);
        printLine(line);
      }
    }
  }
  if (MIO(27) != 0) {
    float s = 0.0f;
    float ss = 0.0f;
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t j = 1; j <= n; ++j) {
        const float f = w.F(i, j);
        s += std::fabs(f);
        ss += f * f;
      }
    }
    const int32_t nn = n * n;
    const float mean = s / (float)nn;
    // One node has no spread to measure.
    const float sd = nn > 1 ? std::sqrt((ss - s * s / (float)nn) / (float)(nn - 1)) : 0.0f;
    blankLines(2);
    printLine(fmt::X(20) + "THE SUM OF THE COEFFICIENTS IN THE FLEXIBILITY MATRIX=" + fmt::E(s, 15, 8));
    printLine(fmt::X(20) + "THE MEAN=" + fmt::E(mean, 15, 8));
    printLine(fmt::X(20) + "THE STANDARD DEVIATION=" + fmt::E(sd, 15, 8));
  }
}

}  // namespace korva::link14
