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
  std::string line;
  for (int k = 1; k <= m; ++k) {
    line += X(4) + edit(t(k));
    if (k % perLine == 0 || k == m) {
      printLine(line);
      line.clear();
    }
  }
}

void divideByWidth(Table& t, int m) {
  for (int k = 1; k <= m; ++k) t(k) = t(k) / cant.width;
}

}  // namespace

void DC0317() {
  const int n = cant.recordCount();
  const int m = n * n;
  if (IPRTC3(53) != 0) divideByWidth(tabs.TDR, m);
  ultape::RadialUnitLoads r;
  for (int k = 1; k <= m; ++k) {
    r.TDR(k) = tabs.TDR(k);
    r.TM(k) = tabs.TM(k);
    r.TV(k) = tabs.TV(k);
  }
  ultape::writeRadialUnitLoads(units::tape(prob.outputTape), r, n);
  if (IPRTC3(28) == 0) return;
  auto e = [](float v) { return E(v, 14, 7); };
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(35) + "SUMMARY OF RADIAL DEFLECTIONS FOR CANTILEVER NUMBER" + I(cant.number, 3));
  blankLines(2);
  values(tabs.TDR, m, 7, e);
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(33) + "SUMMARY OF RADIAL BENDING MOMENTS FOR CANTILEVER NUMBER" + I(cant.number, 3));
  blankLines(1);
  values(tabs.TM, m, 7, e);
  DPAGE(m / 8 + 7);
  blankLines(3);
  printLine(X(38) + "SUMMARY OF RADIAL SHEARS FOR CANTILEVER NUMBER" + I(cant.number, 3));
  values(tabs.TV, m, 7, e);
}

void DC0318() {
  const int n = cant.recordCount();
  const int m = n * n;
  if (IPRTC3(53) != 0) {
    for (Table* t : {&tabs.TDTAN, &tabs.TDTST, &tabs.TH, &tabs.TTECC}) divideByWidth(*t, m);
  }
  ultape::TangentialUnitLoads r;
  for (int k = 1; k <= m; ++k) {
    r.TDTAN(k) = tabs.TDTAN(k);
    r.TDTST(k) = tabs.TDTST(k);
    r.TTECC(k) = tabs.TTECC(k);
    r.TH(k) = tabs.TH(k);
  }
  ultape::writeTangentialUnitLoads(units::tape(prob.outputTape), r, n);
  if (IPRTC3(29) == 0) return;
  const std::string number = I(cant.number, 2);
  struct Listed {
    std::string heading;
    const Table* table;
    int power;
  };
  const Listed lists[] = {
      {X(12) + "SUMMARY OF TANGENTIAL DEFLECTIONS FOR CANTILEVER NUMBER " + number +
           "  MULTIPLIED BY TEN TO THE FOURTH POWER",
       &tabs.TDTAN, 4},
      {X(14) + "SUMMARY OF TWIST DEFLECTIONS FOR CANTILEVER NUMBER " + number + X(2) +
           "MULTIPLIED BY TEN TO THE FIFTH POWER",
       &tabs.TDTST, 5},
      {X(15) + "SUMMARY OF TWISTING MOMENTS DUE TO TANGENTIAL ECCENTRICITIES (+6) FOR CANTILEVER NUMBER " + number,
       &tabs.TTECC, -6},
      {X(16) + "SUMMARY OF UNIT TANGENTIAL AND TWIST LOADS FOR CANTILEVER NUMBER " + number + X(2) +
           "DIVIDED BY TEN CUBED",
       &tabs.TH, -3},
  };
  for (const Listed& l : lists) {
    DPAGE(m / 8 + 7);
    blankLines(4);
    printLine(l.heading);
    blankLines(1);
    values(*l.table, m, 8, [&](float v) { return F(scaled(v, l.power), 10, 6); });
  }
}

}  // namespace korva::link3
