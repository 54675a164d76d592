// The listings of link 14's modal results: the table of modes, twenty rows
// a page, and a nodal vector laid out as two triangular grids (radial and
// tangential) with a row per arch and a column per cantilever, each value
// under its cantilever's station.
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"

namespace korva::link14 {

namespace {

constexpr int kRowValues = 15;  // values of a grid line; longer arch rows continue below

const char* const kType[5] = {"MODE SHAPE", "  LOADING ", "  ENERGY  ", "COMB.LOADS", " ENERGY   "};

void tableHeading() {
  printLine("");
  printLine(fmt::X(48) + "DYNAMIC ANALYSIS DETAILS");
  printLine("");
  printLine(fmt::X(10) + "MODE" + fmt::X(3) + "FREQ." + fmt::X(3) + "PERIOD" + fmt::X(3) + "PARTIC." + fmt::X(3) +
            "  EFF." + fmt::X(3) + "  TOTAL" + fmt::X(4) + "NO. OF ITER." + fmt::X(3) + "ROOT MEAN SQUARE ERROR" +
            fmt::X(4) + "TIME");
  printLine(fmt::X(11) + "NO." + fmt::X(3) + "(CPS)" + fmt::X(3) + "(SEC.)" + fmt::X(3) + "FACTOR" + fmt::X(5) +
            "MASS" + fmt::X(5) + "MASS" + fmt::X(7) + "(1)" + fmt::X(5) + "(2)" + fmt::X(7) + "(1)" + fmt::X(9) +
            "(2)" + fmt::X(6) + "(SEC.)");
}

void tableRows(const Work& w, int32_t rows) {
  const ModeTable& t = w.table;
  for (int32_t r = 1; r <= rows; ++r) {
    printLine(fmt::X(11) + fmt::I(t.KMOD(r), 2) + fmt::F(t.TCPS(r), 9, 2) + fmt::F(t.TPEROD(r), 9, 3) +
              fmt::F(t.TPF(r), 9, 3) + fmt::F(t.TPEM(r), 10, 2) + fmt::F(t.TACMAS(r), 10, 2) + fmt::I(t.KNO1(r), 8) +
              fmt::I(t.KNO2(r), 8) + fmt::E(t.TRMS1(r), 12, 1) + fmt::E(t.TRMS2(r), 12, 1) + fmt::F(t.TET(r), 10, 2));
  }
}

// One grid line and its continuations: the text before the first value,
// then the values, fifteen a line, each continuation under the first.
void gridLines(const std::string& lead, const float* v, int32_t n, int w, int d) {
  std::string line = lead;
  for (int32_t k = 0; k < n; ++k) {
    if (k > 0 && k % kRowValues == 0) {
      printLine(line);
      line = fmt::X((int)lead.size());
    }
    line += fmt::F(v[k], w, d);
  }
  printLine(line);
}

void heading(const Work& w, const char* direction, int32_t itype) {
  if (itype == 4 || itype == 5) {
    printLine(fmt::X(46) + direction + " " + kType[itype - 1] + " FOR RESPONSE SPECTRUM");
    printLine("");
    if (itype == 4) printLine(fmt::X(67) + "KIPS");
    else printLine(fmt::X(63) + "KIP-FEET");
    printLine("");
  } else {
    printLine(fmt::X(50) + direction + " " + kType[itype - 1] + " DATA FOR MODE" + fmt::I(w.mode.KMODE, 3));
    printLine("");
    if (itype == 3) {
      printLine(fmt::X(63) + "KIP-FEET");
      printLine("");
    } else if (itype == 2) {
      printLine(fmt::X(67) + "KIPS");
      printLine("");
    }
  }
}

}  // namespace

void DC1439(Work& w, int32_t iflag) {
  const ModeRecord& md = w.mode;
  int32_t r = md.KMODE % kTablePage;
  if (iflag == 0) {
    if (r == 0) r = kTablePage;
    ModeTable& t = w.table;
    t.KMOD(r) = md.KMODE;
    t.TCPS(r) = md.CPS;
    t.TPEROD(r) = md.PEROD;
    t.TPF(r) = md.PF;
    t.TPEM(r) = md.PEM;
    t.TACMAS(r) = md.ACMAS;
    t.KNO1(r) = md.NO1;
    t.KNO2(r) = md.NO2;
    t.TRMS1(r) = md.RMS1;
    t.TRMS2(r) = md.RMS2;
    t.TET(r) = md.ET;
    if (r != kTablePage) return;
    tableHeading();
    tableRows(w, kTablePage);
    return;
  }
  if (r == 0) return;
  DPAGE(60);
  tableHeading();
  tableRows(w, r);
}

void DC1440(Work& w, int32_t mode, int32_t itype, const float* data) {
  DC1435(w, data);
  DC1437(w, itype);
  DC1438(itype, mode);
}

void DC1435(Work& w, const float* zin) {
  const int32_t n = w.NEQUS;
  int32_t k = 0;
  int32_t l = w.topFirst;
  int32_t u = w.topLast;
  // Link 5's node order: along each arch from the highest cantilever
  // number to the lowest.
  for (int32_t j = 1; j <= w.arches; ++j) {
    for (int32_t i = u; i >= l; --i) {
      ++k;
      if (k > n) continue;  // never beyond the vector
      w.RAD(i, j) = zin[k - 1];
      w.TAN(i, j) = zin[n + k - 1];
    }
    ++l;
    --u;
  }
  if (k > n) {
    printLine("");
    printLine("");
    printLine("");
    printLine(fmt::X(5) + "A PROBLEM HAS OCCURRED IN SR 14-35, WHILE REORGANIZING DATA K(" + fmt::I(k, 4) +
              ") WAS SET TO A VALUE LARGER THAN NEQUS (" + fmt::I(n, 3) + ")");
  }
}

void DC1437(const Work& w, int32_t itype) {
  DPAGE(60);
  for (int k = 0; k < 4; ++k) printLine("");
  heading(w, "RADIAL", itype);
  DC1441(w, true, itype);
  for (int k = 0; k < 4; ++k) printLine("");
  heading(w, "TANGEN", itype);
  DC1441(w, false, itype);
}

void DC1441(const Work& w, bool radial, int32_t itype) {
  const Grid& tab = radial ? w.RAD : w.TAN;
  int32_t l = w.topFirst;
  int32_t u = w.topLast;
  int32_t nc = u - l + 1;
  // The left margin centres the grid; at least one column.
  int32_t margin = 4 * (14 - nc) + 1;
  if (margin < 1) margin = 1;
  int32_t jx = -6;

  float row[kColumns];
  for (int32_t i = l; i <= u; ++i) row[i - l] = w.TOPSTA(i);
  gridLines(fmt::X(10 + margin), row, nc, 8, 1);
  printLine("");

  const int decimals = itype == 5 ? 1 : 3;
  for (int32_t j = 1; j <= w.arches && nc > 0; ++j) {
    for (int32_t i = l; i <= u; ++i) row[i - l] = tab(i, j);
    jx += 8;
    gridLines(fmt::X(margin) + fmt::F(w.ELEV(l, j), 8, 1) + fmt::X(jx), row, nc, 8, decimals);
    printLine("");
    ++l;
    --u;
    nc -= 2;
  }
}

void DC1438(int32_t, int32_t) {}

}  // namespace korva::link14
