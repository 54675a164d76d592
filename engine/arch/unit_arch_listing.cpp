// Listing of the unit arch data of one load (DS0416): moments, thrusts,
// shears and radial, tangential and angular deflections at every point of
// the current arch, or, before the crown forces are solved, the external
// forces and total D-terms; on request the deflections as card images on
// the punch unit 7, one card per point.
#include <string>

#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr int kPunchUnit = 7;

// The load-heading words, six characters each.
const char* const kWord[7] = {"RADIAL", "TANGEN", " TWIST", "  MOVE", " FORCE", "  LEFT", " RIGHT"};

bool wordIndexOk(int32_t k) { return k >= 1 && k <= 7; }
std::string word(int32_t k) { return kWord[k - 1]; }

// One row: station, then moment, thrust, shear, radial, tangential and
// angular deflection, each single as the unit-load tape holds it.
void row(float station, double zm, double zh, double zv, double d2, double d3, double d1) {
  std::string s = X(6) + F(station, 8, 2);
  for (double v : {zm, zh, zv, d2, d3, d1}) s += X(2) + E(single(v), 15, 8);
  printLine(s);
}

// One card image of the deflections at a point, single.
void card(const Work& w, int32_t classDigit, float station, double d2, double d3, double d1) {
  const std::string date = text(rcb.runDate).substr(0, 8);
  units::text(kPunchUnit)
      .line("7" + I(w.archctl.IARCH, 2) + I(w.currentLoad.LT, 2) + I(classDigit, 2) + I(w.currentLoad.LN, 3) +
            F(station, 10, 3) + E(single(d2), 15, 8) + E(single(d3), 15, 8) + E(single(d1), 15, 8) + X(1) + A(date, 8) +
            X(2) + I(rcb.problem, 4));
}

void illegalBranch() {
  blankLines(3);
  printLine(X(20) + " PROGRAM TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0416 ");
  blankLines(2);
  rcb.status = 0;
}

}  // namespace

void DS0416(Work& w) {
  // A half beyond the point tables cannot be listed.
  if (w.stations.NL < 0 || w.stations.NL >= kStationPoints ||
      (rcb.isym == 0 && (w.stations.NR < 0 || w.stations.NR >= kStationPoints))) {
    illegalBranch();
    return;
  }

  DPAGE(w.stations.NL + 9);
  blankLines(2);
  printLine(X(20) + " UNIT ARCH DATA FOR THE LEFT HALF OF ARCH  NO. " + I(w.archctl.IARCH, 2) + " AT ELEVATION " +
            F(w.input.ELEV, 8, 2));

  // Load heading.
  std::string heading;
  if (LC() == 2) {
    if (IABFOR() < 0 || !wordIndexOk(w.currentLoad.LT) || !wordIndexOk(IABSID())) {
      illegalBranch();
      return;
    }
    heading = X(20) + word(w.currentLoad.LT) + " CONCENTRATED LOAD ACTING AT THE" + word(IABSID()) +
              "ABUTMENT DUE TO A UNIT ," + word(IABFOR() == 0 ? 4 : 5);
  } else if (LC() == 3) {
    heading = X(20) + " TEMPERATURE CHANGE IN THE ARCH ";
  } else if (LC() == 4) {
    heading = X(20) + " UNIFORM RADIAL LOAD TO BE USED FOR CROWN ANALYSIS OR FOR CHECKING ";
  } else {
    if (!wordIndexOk(w.currentLoad.LT)) {
      illegalBranch();
      return;
    }
    if (IOC(10) == 0) {
      heading = X(21) + word(w.currentLoad.LT) + " UNIT TRIANGULAR LOAD NO. " + I(w.currentLoad.LN, 2) +
                "  PEAKING AT STATION  " + F(w.currentLoad.LSTAT, 8, 2);
    } else {
      heading = X(21) + word(w.currentLoad.LT) + " UNIT CONCENTRATED LOAD NO." + I(w.currentLoad.LN, 3) +
                " ACTING AT STATION" + F(w.currentLoad.LSTAT, 9, 2);
    }
  }
  blankLines(1);
  printLine(heading);
  blankLines(1);

  // Column headings.
  if (IDTLST() < 0) {
    illegalBranch();
    return;
  }
  if (IDTLST() == 0) {
    printLine(X(72) + "RADIAL" + X(9) + "TANGENTIAL" + X(8) + "ANGULAR");
    printLine(X(6) + "STATION" + X(8) + "MOMENTS" + X(10) + "THRUSTS" + X(10) + "SHEARS" + X(9) + "DEFLECTION" + X(7) +
              "DEFLECTION" + X(7) + "DEFLECTION");
  } else {
    printLine(X(40) + "EXTERNAL FORCES AND TOTAL D-TERMS");
    printLine(X(6) + "STATION" + X(8) + "MOMENTS" + X(10) + "THRUSTS" + X(10) + "SHEARS" + X(11) + "-D2" + X(12) +
              "+ OR -D3" + X(9) + "- OR +D1");
  }

  // Left half (the whole of a symmetric arch), abutment to crown.
  for (int i = 1; i <= w.stations.NL + 1; ++i)
    row(w.stations.STATNL(i), w.totalsL.ZM(i), w.totalsL.ZH(i), w.totalsL.ZV(i), w.totalsL.D2(i), w.totalsL.D3(i),
        w.totalsL.D1(i));

  if (rcb.isym < 0) {
    illegalBranch();
    return;
  }
  if (rcb.isym > 0) {
    rcb.status = 1;
    return;
  }

  // Right half, crown to abutment: the two tables run from the left
  // abutment over the crown to the right abutment.
  DPAGE(w.stations.NR + 5);
  blankLines(2);
  printLine(X(20) + " DATA FOR THE RIGHT HALF OF THE ARCH ");
  blankLines(1);
  for (int j = w.stations.NR + 1; j >= 1; --j)
    row(w.stations.STATNR(j), w.totalsR.ZM(j), w.totalsR.ZH(j), w.totalsR.ZV(j), w.totalsR.D2(j), w.totalsR.D3(j),
        w.totalsR.D1(j));

  // Card images: every point of the left half, then the right half without
  // its crown point.
  if (IOC(35) != 0) {
    const int32_t classDigit = (IOC(10) != 0 && LC() == 1) ? 2 : LC();
    for (int i = 1; i <= w.stations.NL + 1; ++i)
      card(w, classDigit, w.stations.STATNL(i), w.totalsL.D2(i), w.totalsL.D3(i), w.totalsL.D1(i));
    for (int j = w.stations.NR; j >= 1; --j)
      card(w, classDigit, w.stations.STATNR(j), w.totalsR.D2(j), w.totalsR.D3(j), w.totalsR.D1(j));
  }
  rcb.status = 1;
}

}  // namespace korva::link4
