// DC0317 and DC0318: the unit-load tables of an adjusted cantilever handed
// to the unit-load tape (radial; tangential and twist), divided by the
// effective width under concentrated unit loading, and listed on request.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/cantilever_part.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The m values of a table, perLine to a line, each after 4 blanks.
template <class Edit>
void values(const Table& t, int m, int perLine, Edit edit) {
  // The line is printed at each perLine-th value and again after the last, so a short final line
  // is not lost: 25 values at 7 to a line give lines of 7, 7, 7 and 4. With m = 0 nothing is
  // printed.
  std::string line;
  for (int k = 1; k <= m; ++k) {
    line += X(4) + edit(t(k));
    if (k % perLine == 0 || k == m) {
      printLine(line);
      line.clear();
    }
  }
}

// Divides in place, so whatever reads the table afterwards, tape record or listing, gets the
// divided values; a second call on the same table would divide it again.
void divideByWidth(const Cantilever& cant, Table& t, int m) {
  for (int k = 1; k <= m; ++k) t(k) = t(k) / cant.width;
}

}  // namespace

void DC0317(Work& w) {
  const int n = w.cant.recordCount();
  const int m = n * n;
  // Must come before the copy into r. Of the radial tables the deflections alone are divided;
  // moments and shears go out as they stand.
  if (IPRTC3(53) != 0) divideByWidth(w.cant, w.tabs.TDR, m);
  ultape::RadialUnitLoads r;
  for (int k = 1; k <= m; ++k) {
    r.TDR(k) = w.tabs.TDR(k);
    r.TM(k) = w.tabs.TM(k);
    r.TV(k) = w.tabs.TV(k);
  }
  ultape::writeRadialUnitLoads(units::tape(w.prob.outputTape), r, n);
  // The switch governs the listing alone: the record is already on the tape by now.
  if (IPRTC3(28) == 0) return;
  auto e = [](float v) { return E(v, 14, 7); };
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(35) + "SUMMARY OF RADIAL DEFLECTIONS FOR CANTILEVER NUMBER" + I(w.cant.number, 3));
  blankLines(2);
  values(w.tabs.TDR, m, 7, e);
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(33) + "SUMMARY OF RADIAL BENDING MOMENTS FOR CANTILEVER NUMBER" + I(w.cant.number, 3));
  blankLines(1);
  values(w.tabs.TM, m, 7, e);
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(38) + "SUMMARY OF RADIAL SHEARS FOR CANTILEVER NUMBER" + I(w.cant.number, 3));
  values(w.tabs.TV, m, 7, e);
}

void DC0318(Work& w) {
  const int n = w.cant.recordCount();
  const int m = n * n;
  if (IPRTC3(53) != 0) {
    // The list holds pointers so that the tables in w.tabs themselves are changed, not copies of
    // them.
    for (Table* t : {&w.tabs.TDTAN, &w.tabs.TDTST, &w.tabs.TH, &w.tabs.TTECC}) divideByWidth(w.cant, *t, m);
  }
  ultape::TangentialUnitLoads r;
  for (int k = 1; k <= m; ++k) {
    r.TDTAN(k) = w.tabs.TDTAN(k);
    r.TDTST(k) = w.tabs.TDTST(k);
    r.TTECC(k) = w.tabs.TTECC(k);
    r.TH(k) = w.tabs.TH(k);
  }
  ultape::writeTangentialUnitLoads(units::tape(w.prob.outputTape), r, n);
  if (IPRTC3(29) == 0) return;
  const std::string number = I(w.cant.number, 2);
  struct Listed {
    std::string heading;
    const Table* table;
    // The power of ten handed to scaled for this table; it must agree with the wording of the
    // heading.
    int power;
  };
  const Listed lists[] = {
      {X(12) + "SUMMARY OF TANGENTIAL DEFLECTIONS FOR CANTILEVER NUMBER " + number +
           "  MULTIPLIED BY TEN TO THE FOURTH POWER",
       &w.tabs.TDTAN, 4},
      {X(14) + "SUMMARY OF TWIST DEFLECTIONS FOR CANTILEVER NUMBER " + number + X(2) +
           "MULTIPLIED BY TEN TO THE FIFTH POWER",
       &w.tabs.TDTST, 5},
      {X(15) + "SUMMARY OF TWISTING MOMENTS DUE TO TANGENTIAL ECCENTRICITIES (+6) FOR CANTILEVER NUMBER " + number,
       &w.tabs.TTECC, -6},
      {X(16) + "SUMMARY OF UNIT TANGENTIAL AND TWIST LOADS FOR CANTILEVER NUMBER " + number + X(2) +
           "DIVIDED BY TEN CUBED",
       &w.tabs.TH, -3},
  };
  for (const Listed& l : lists) {
    // Room for one table: 25 values at 8 to a line take 4 lines, which with 5 blanks and the
    // heading make 10, and 25 / 8 + 7 = 10.
    DPAGE(m / 8 + 7);
    blankLines(4);
    printLine(l.heading);
    blankLines(1);
    // Scaling touches the printed values alone; the tape received them unscaled.
    values(*l.table, m, 8, [&](float v) { return F(scaled(v, l.power), 10, 6); });
  }
}

}  // namespace korva::link3
