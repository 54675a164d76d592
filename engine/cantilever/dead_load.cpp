// DC0305: the stresses that the weight of the concrete alone produces in
// the current cantilever while the dam is built in horizontal stages, each
// stage placing concrete up to one of its arch elevations. For every stage
// the smallest (most tensile) stress on each face and, where the
// downstream face is in tension, the reservoir level that would cancel it;
// the smallest over all stages go to the driver's minimum table.
// Compression is positive; psi in the results.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The smallest stresses of each stage, by stage from the top: the
// elevation of the smallest downstream stress, that stress and the
// upstream stress there, the reservoir level that cancels a downstream
// tension, the weight and moment there; the same for the smallest upstream
// stress.
struct StageMinima {
  Elevations DELEV, DSD, DSU, WELEV, DW, DM, UELEV, USU, USD, UW, UM;
};

void inputTable(const Work& w) {
  const int M = w.cant.M;
  DPAGE(M + 4);
  blankLines(2);
  printLine(X(28) + "INPUT DATA FOR COMPUTATION OF DEAD LOAD STRESSESFOR CANTILEVER," + I(w.cant.number, 3));
  blankLines(1);
  printLine(X(2) + "ELEVATION" + X(4) + "DELTA WEIGHT" + X(6) + "DELTA MOMENT" + X(10) + "LG" + X(11) + "USP" + X(10) +
            "AREA" + X(8) + "THICKNESS" + X(11) + "I");
  for (int r = 2; r <= M; ++r) {
    const int k = M - r + 1, p = 2 * k - 1;
    printLine(X(2) + F(w.cant.ELEV(k), 8, 2) + X(4) + E(w.tabs.DELTAW(r), 14, 7) + X(4) + E(w.tabs.DELTAM(r), 14, 7) +
              X(4) + F(w.cant.ZLG(p), 10, 5) + X(4) + F(w.cant.USP(p), 10, 5) + X(4) + F(w.cant.A(p), 10, 5) + X(4) +
              F(w.cant.CT(p), 10, 5) + X(4) + F(w.cant.ZI(k), 12, 2));
  }
}

void minimumTable(const Cantilever& cant, const StageMinima& s) {
  const int M = cant.M;
  const bool crown = cant.number == 20;
  DPAGE((M - 1) + (crown ? 18 : 7));
  blankLines(2);
  printLine(X(34) + "MINIMUM DEAD LOAD STRESSES (IN PSI) FOR CANTILEVER" + I(cant.number, 3));
  blankLines(1);
  if (crown) {
    for (const char* l : {
             " CELEV-   STRESSES COMPUTED WITH CONCRETE PLACED TO THIS ELEVATION.",
             " D ELEV-  ELEVATION OF MINIMUM STRESS ON THE DOWNSTREAM FACE.",
             " DSDF-    MINIMUM STRESS ON THE DOWNSTREAMFACE.",
             " DSUF-    STRESS ON UPSTREAM FACE AT ELEVATION OF MINIMUM DOWNSTREAM STRESS.",
             " W ELEV-  ELEVATION OF WATER REQUIRED TO REDUCE TENSION ON THE DOWNSTREAM FACE TO ZERO.",
             " D WEIGHT-WEIGHT AT ELEVATION OF MINIMUM STRESS ON THE DOWNSTREAM FACE.",
             " D MOMENT-MOMENT AT ELEVATION OF MINIMUM STRESS ON THE DOWNSTREAM FACE.",
             " U ELEV-  ELEVATION OF MINIMUM STRESS ON THE UPSTREAM FACE.",
             " USUF-    MINIMUM STRESS ON THE UPSTREAM FACE.",
             " USDF-    STRESS ON DOWNSTREAM FACE AT ELEVATION OF MINIMUMUPSTREAM STRESS.",
             " U WEIGHT-WEIGHT AT ELEVATION OF MINIMUM STRESS ON THE UPSTREAM FACE.",
             " U MOMENT-MOMENT AT ELEVATION OF MINIMUM STRESS ON THE UPSTREAM FACE.",
         }) {
      printLine(l);
    }
  } else {
    printLine(" FOR EXPLANATION OF DATA COLUMN HEADINGS SEE SIMULARTABULATION FOR CANTILEVER 20.");
  }
  blankLines(1);
  printLine(X(2) + "C ELEV" + X(2) + "D ELEV" + X(3) + "DSDF" + X(4) + "DSUF" + X(3) + "W ELEV" + X(4) + "D WEIGHT" +
            X(7) + "D MOMENT" + X(3) + "U ELEV" + X(3) + "USUF" + X(4) + "USDF" + X(5) + "U WEIGHT" + X(6) +
            "U MOMENT");
  for (int j = 1; j <= M - 1; ++j) {
    const float Ec = cant.ELEV(M - j + 1);
    std::string row;
    for (float v : {Ec, s.DELEV(j), s.DSD(j), s.DSU(j), s.WELEV(j)}) row += X(2) + F(v, 6, 0);
    for (float v : {s.DW(j), s.DM(j)}) row += X(2) + E(v, 12, 5);
    for (float v : {s.UELEV(j), s.USU(j), s.USD(j)}) row += X(2) + F(v, 6, 0);
    for (float v : {s.UW(j), s.UM(j)}) row += X(2) + E(v, 12, 5);
    printLine(row);
  }
}

}  // namespace

void DC0305(const Work& w, float& DMINS, float& DELS, float& DELC, float& UMINS, float& UELS, float& UELC) {
  const int M = w.cant.M;
  DMINS = 1000000.0f;
  UMINS = 1000000.0f;
  if (IPRTC3(22) != 0) inputTable(w);

  // Weight, moment and face stresses by point of a stage, from the top.
  Elevations DLW, DLM, SU, SD;
  StageMinima s;

  for (int j = 1; j <= M - 1; ++j) {
    const float Ec = w.cant.ELEV(M - j + 1);
    if (IPRTC3(23) != 0) {
      DPAGE(M - j + 5);
      blankLines(2);
      printLine(X(25) + "DEAD LOAD STRESSES ON CANTILEVER" + I(w.cant.number, 3) + ", WITH CONCRETE PLACED TO " +
                F(Ec, 8, 2));
      blankLines(1);
      printLine(X(24) + "ELEVATION" + X(7) + "WEIGHT" + X(12) + "MOMENT" + X(9) + "US STRESS" + X(5) + "DS STRESS");
    }
    float W = 0.0f, S = 0.0f;
    for (int r = j + 1; r <= M; ++r) {
      const int k = M - r + 1, p = 2 * k - 1;
      W = W + w.tabs.DELTAW(r);
      DLW(r) = W;
      S = S + w.tabs.DELTAM(r);
      DLM(r) = DLW(r) * (w.cant.ZLG(p) - w.cant.USP(p)) - S;
      const float a = DLW(r) / w.cant.A(p);
      const float b = DLM(r) / w.cant.ZI(k);
      SU(r) = a + b * w.cant.ZLG(p);
      SD(r) = a - b * (w.cant.CT(p) - w.cant.ZLG(p));
      if (IPRTC3(23) != 0) {
        printLine(X(24) + F(w.cant.ELEV(k), 8, 2) + X(4) + E(DLW(r), 14, 7) + X(4) + E(DLM(r), 14, 7) + X(4) +
                  F(SU(r), 10, 2) + X(4) + F(SD(r), 10, 2));
      }
    }

    // Smallest downstream stress, from the base up: ties keep the lower.
    int h = M;
    for (int r = M - 1; r >= j + 1; --r)
      if (SD(r) < SD(h)) h = r;
    const int kh = M - h + 1, ph = 2 * kh - 1;
    if (SD(h) < 0.0f) {
      const float d = std::pow(
          6.0f * (-SD(h)) * w.cant.ZI(kh) / ((w.cant.CT(ph) - w.cant.ZLG(ph)) * kUnitWeightOfWater), 0.3333333f);
      s.WELEV(j) = w.cant.ELEV(kh) + d;
    } else {
      s.WELEV(j) = 0.0f;
    }
    s.DELEV(j) = w.cant.ELEV(kh);
    s.DSD(j) = SD(h) / kPsfPerPsi;
    s.DSU(j) = SU(h) / kPsfPerPsi;
    s.DW(j) = DLW(h);
    s.DM(j) = DLM(h);

    // Smallest upstream stress, from the placement level down: ties keep
    // the higher.
    int g = j + 1;
    for (int r = j + 2; r <= M; ++r)
      if (SU(r) < SU(g)) g = r;
    const int kg = M - g + 1;
    s.UELEV(j) = w.cant.ELEV(kg);
    s.USU(j) = SU(g) / kPsfPerPsi;
    s.USD(j) = SD(g) / kPsfPerPsi;
    s.UW(j) = DLW(g);
    s.UM(j) = DLM(g);

    if (!(s.USU(j) >= UMINS)) {
      UMINS = s.USU(j);
      UELS = s.UELEV(j);
      UELC = Ec;
    }
    if (!(s.DSD(j) >= DMINS)) {
      DMINS = s.DSD(j);
      DELS = s.DELEV(j);
      DELC = Ec;
    }
  }
  if (IPRTC3(24) != 0) minimumTable(w.cant, s);
}

}  // namespace korva::link3
