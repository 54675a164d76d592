// The three-centred geometry path (GEOS3), taken when the lines-of-centres
// code of card 3-0 is 3: arches whose faces are compound curves of a
// central arc and a flank arc on each side. The driver checks that the
// deck has a shape the path lays out, then runs its stages: the crown
// properties, the cantilever layout, the arch and cantilever properties
// with the work-tape records and the abutment data, and the exact areas
// and volume.
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry/standard_geometry.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;

// Reason code of a deck the path refuses.
constexpr int32_t kDeckShapeReason = 51;

bool refuse(const std::string& what) {
  printLine("1");
  printLine("");
  printLine(" THE THREE-CENTERED GEOMETRY CANNOT LAY OUT THIS DAM: " + what);
  rcb.reason = kDeckShapeReason;
  rcb.status = 99;
  return false;
}

// The arch of elevation card k, as a refusal names it.
std::string arch(const ArchTables& arches, int32_t k) {
  return "THE ARCH AT ELEVATION" + F(arches.ELEVS(k), 9, 2) + " ";
}

}  // namespace

bool threeCentredDeckAccepted(ArchTables& arches) {
  const int32_t N = arches.NELEV;
  if (rcb.isym != 0) {
    return refuse(
        "A SYMMETRIC DAM (COLUMN 12 OF CARD 3-0) IS NOT TAKEN. DESCRIBE BOTH SIDES WITH THE RIGHT-SIDE SWITCH OF "
        "CARD 8-1 AT 0.");
  }
  if (N > kMaxThreeCentredArches) {
    return refuse(I(N, 3) + " ARCH ELEVATIONS ARE MORE THAN THE" + I(kMaxThreeCentredArches, 3) + " IT TAKES.");
  }
  if (!firstCardIsCrownBase(arches)) {
    rcb.status = 99;
    return false;
  }
  if (N == 1) return refuse(arch(arches, 1) + "IS THE ONLY ARCH: THE TOP ARCH MUST CARRY PROCEDURE CONTROL 0.");
  if (arches.PHIL(1) != 0.0f) {
    return refuse(arch(arches, 1) + "IS THE BASE OF THE CROWN CANTILEVER AND MUST HAVE A LEFT ANGLE OF 0.");
  }
  int32_t ordinary = 0;
  bool ordinaryReached = false;
  for (int32_t k = 1; k <= N; ++k) {
    const int32_t d = arches.ICNTRL(k);
    if (d != 0 && d != 1 && d != 2 && d != 4 && d != 5) {
      return refuse(arch(arches, k) + "CARRIES PROCEDURE CONTROL" + I(d, 2) + ": ONLY 0, 1, 2, 4 AND 5 ARE TAKEN.");
    }
    if (k > 1 && d == 1)
      return refuse(arch(arches, k) + "CARRIES PROCEDURE CONTROL 1, WHICH ONLY THE LOWEST ARCH MAY CARRY.");
    if (k > 1 && ((ordinaryReached && d != 0) || (k == N && d != 0))) {
      return refuse(arch(arches, k) +
                    "BREAKS THE ORDER OF THE PROCEDURE CONTROLS: 2, 4 OR 5 ABOVE THE CROWN BASE UP TO THE FIRST 0, "
                    "AND 0 FROM THERE TO THE TOP ARCH.");
    }
    if (d == 0) {
      ordinaryReached = true;
      ordinary += 1;
    }
    if (d == 2 && arches.PHIR(k) != 0.0f) {
      return refuse(arch(arches, k) +
                    "CARRIES PROCEDURE CONTROL 2 (A LEFT CANTILEVER ONLY) AND MUST HAVE A RIGHT ANGLE OF 0.");
    }
    if (d == 4 && arches.PHIL(k) != 0.0f) {
      return refuse(arch(arches, k) +
                    "CARRIES PROCEDURE CONTROL 4 (A RIGHT CANTILEVER ONLY) AND MUST HAVE A LEFT ANGLE OF 0.");
    }
    if (arches.IWEDGE(k) != 0)
      return refuse(arch(arches, k) + "ASKS FOR A WEDGE: THIS GEOMETRY TAKES NO WEDGE AT THE ABUTMENTS.");
  }
  if (ordinary > kMaxOrdinaryArches) {
    return refuse(I(ordinary, 3) + " ARCHES OF PROCEDURE CONTROL 0 ARE MORE THAN THE" + I(kMaxOrdinaryArches, 3) +
                  " IT TAKES.");
  }
  // Cantilever numbers: the ordinary arches below the top and the arches of
  // 2 and 5 on the left, of 4 and 5 on the right; the top arch's
  // abutments take the slots just outside them.
  int32_t hi = 20, lo = 20;
  for (int32_t k = 2; k <= N; ++k) {
    const int32_t d = arches.ICNTRL(k);
    if ((d == 0 && k < N) || d == 2 || d == 5) hi += 1;
    if ((d == 0 && k < N) || d == 4 || d == 5) lo -= 1;
  }
  if (hi - lo + 1 > kMaxThreeCentredCantilevers) {
    return refuse(I(hi - lo + 1, 3) + " CANTILEVERS ARE MORE THAN THE" + I(kMaxThreeCentredCantilevers, 3) +
                  " IT TAKES.");
  }
  if (hi + 1 > kMaxCantileverNumber || lo - 1 < 1) {
    return refuse("ITS CANTILEVERS AND ABUTMENTS WOULD BE NUMBERED" + I(lo - 1, 3) + " TO" + I(hi + 1, 3) +
                  ", BEYOND 1 TO" + I(kMaxCantileverNumber, 3) + ".");
  }
  return true;
}

void GEOS3(Work& w) {
  rcb.prognm.set("GEOMETRY PROGRAM- 3 CENTERED  ");
  if (!threeCentredDeckAccepted(w.arches)) return;
  DC0151(w);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  DC0152(w);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  DC0153(w);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  DI0157(w);
}

}  // namespace korva::link1
