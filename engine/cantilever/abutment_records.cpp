// DC0325 and DC0326: the moments, shears and thrusts that the unit loads of
// the current cantilever cause at its base, multiplied by the factor
// TANSI x RAXIS/RA of its abutment point, written with the section at the
// base (abutment record) and the thrusts (base-thrust record), and listed
// on request.
#include <cmath>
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

// Elevation of unit load i of c; with no load point, the base.
float loadElevation(const Cantilever& cant, int i) {
  const int n = cant.loadPoints();
  // RELEV runs opposite to the unit loads: with five load points, load 1 peaks at RELEV(5) and
  // load 5 at RELEV(1).
  return n >= 1 ? cant.RELEV(n - i + 1) : cant.ELEV(1);
}

// Shears and moments are listed from w.tabs rather than from r, so DC0325 calls this only after it
// has multiplied them by the factor.
void abutmentListing(const Work& w, const ultape::AbutmentRecord& r, int c) {
  const int M = w.cant.M;
  DPAGE(14);
  blankLines(4);
  printLine(X(32) + "SUMMARY OF ABUTMENT INFORMATION FOR CANTILEVER" + "NUMBER" + I(w.cant.number, 2));
  blankLines(2);
  printLine(" I=" + F(r.ZI, 10, 0) + X(10) + "AREA=" + F(r.A, 10, 4) + X(10) + "LG=" + F(r.ZLG, 10, 4) + X(10) +
            "THICKNESS=" + F(r.T, 10, 4) + X(10) + "BETA=" + F(r.BETA, 10, 4));
  blankLines(1);
  printLine(" RAXIS/RA* TANSI=" + E(r.F, 13, 6) + X(10) + "SI= " + F(r.SI, 10, 5) + X(10) +
            "US TANGENT TO FACE= " + F(w.cant.UTAN(M), 10, 4));
  blankLines(1);
  printLine(" DS TANGENT TO FACE=" + F(w.cant.DTANG(M), 10, 4) + X(10) + "TOTAL WEIGHT(+2)= " +
            F(scaled(w.tabs.TW(M), -2), 10, 0) + X(10) + "TOTAL MOMENT(+4)= " + F(scaled(w.tabs.ZMC(M), -4), 10, 0));
  blankLines(1);
  printLine(" BASE ELEVATION= " + F(w.cant.ELEV(1), 7, 1) + X(10) +
            "INITIAL SHEAR AT THE BASE * RAXIS/RA * TANSI(+8)= " + F(scaled(r.S0, -8), 10, 7));
  DPAGE(c + 11);
  blankLines(4);
  printLine(X(12) + "MOMENTS AND SHEARS AT THE BASE OF CANTILEVER " + I(w.cant.number, 2) +
            " DUE TO UNIT LOADING (MULTIPLIED BY RAXIS/RA*TANSI)");
  blankLines(2);
  printLine(X(42) + "UNIT LOAD");
  printLine(X(42) + "PEAKING AT" + X(6) + "SHEAR" + X(11) + "MOMENT");
  printLine(X(42) + "ELEVATION");
  // c is 1 even without a load point, so the table then shows a single row of zeros at the base
  // elevation.
  for (int i = 1; i <= c; ++i)
    printLine(X(42) + F(loadElevation(w.cant, i), 8, 2) + X(4) + E(w.tabs.BASEV(i), 14, 7) + X(4) +
              E(w.tabs.BASEM(i), 14, 7));
}

}  // namespace

// The caller passes either the cantilever's own sections or the cracked ones, and only entry 1 of
// each, the base, is read. For uncracked sections the same table comes in twice, which makes ZI2
// equal ZI and ZLG2 equal ZLG.
void DC0325(Work& w, const Points& area, const Points& thickness, const Elevations& inertia1,
            const Elevations& inertia2, const Points& lg1, const Points& lg2) {
  const int M = w.cant.M;
  // Numbers from 20 up, crown included, belong to the left side and lower ones to the right. The
  // count of that side picks the abutment point, so it must already stand at this cantilever.
  const bool right = w.cant.number < 20;
  const float TANSI = right ? w.prob.TANSIR(w.cant.rightCount) : w.prob.TANSIL(w.cant.leftCount);
  const float RAXRA = right ? w.prob.RAXRAR(w.cant.rightCount) : w.prob.RAXRAL(w.cant.leftCount);
  const float F0 = TANSI * RAXRA;
  // Kept for DC0326, which multiplies the thrusts of the same cantilever by it and therefore has
  // to run after this step.
  w.tabs.abutmentFactor = F0;
  const float SI = std::atan(TANSI);
  const int n = w.cant.loadPoints();
  int c = n;
  // Without load points one zero entry stands in, so that the record and the listing still have
  // something to hold.
  if (n < 1) {
    w.tabs.BASEM(1) = 0.0f;
    w.tabs.BASEV(1) = 0.0f;
    c = 1;
  }
  // Scaled once: an additional loading condition takes back the values
  // its main pass scaled.
  if (w.tabs.baseScaled == 0) {
    // The tables are changed in place: a shear of 200 with factor 0.9 becomes 180, and a second
    // pass would make it 162. workUnitLoads clears the flag when it starts the base forces anew.
    for (int i = 1; i <= c; ++i) {
      w.tabs.BASEV(i) = w.tabs.BASEV(i) * F0;
      w.tabs.BASEM(i) = w.tabs.BASEM(i) * F0;
    }
  }
  w.tabs.baseScaled = 1;
  ultape::AbutmentRecord r;
  r.ZI = inertia1(1);
  r.A = area(1);
  r.ZLG = lg1(1);
  r.T = thickness(1);
  r.BETA = w.cant.BETA(1);
  r.F = F0;
  r.SI = SI;
  // The tangents and totals come from entry M, whereas the section and the elevation come from
  // entry 1.
  r.UTAN = w.cant.UTAN(M);
  r.DTANG = w.cant.DTANG(M);
  r.TW = w.tabs.TW(M);
  r.ZMC = w.tabs.ZMC(M);
  for (int i = 1; i <= c; ++i) {
    r.BASEM(i) = w.tabs.BASEM(i);
    r.BASEV(i) = w.tabs.BASEV(i);
  }
  r.ELEV = w.cant.ELEV(1);
  // V itself stays unmultiplied, so this product needs no guard against a repeated pass.
  r.S0 = w.tabs.V(1) * F0;
  r.ZI2 = inertia2(1);
  r.ZLG2 = lg2(1);
  ultape::writeAbutmentRecord(units::tape(w.prob.outputTape), r, c);
  if (IPRTC3(32) != 0) abutmentListing(w, r, c);
}

void DC0326(Work& w) {
  const int n = w.cant.loadPoints();
  int c = n;
  const float F0 = w.tabs.abutmentFactor;
  if (n < 1) {
    w.tabs.BASEH(1) = 0.0f;
    // The factor is applied only below 25: with 2 the thrusts double, with 30 they stay as they
    // are. There is no flag like baseScaled here, so BASEH must hold unmultiplied values on entry.
    c = 1;
  } else if (F0 < 25.0f) {
    for (int i = 1; i <= c; ++i) w.tabs.BASEH(i) = w.tabs.BASEH(i) * F0;
  }
  ultape::BaseThrusts r;
  for (int i = 1; i <= c; ++i) r.BASEH(i) = w.tabs.BASEH(i);
  ultape::writeBaseThrusts(units::tape(w.prob.outputTape), r, c);
  // The tape record is already written at this point; the digit governs the listing alone.
  if (IPRTC3(33) == 0) return;
  DPAGE(c + 10);
  blankLines(4);
  printLine(X(6) + "THRUSTS, OR TWISTING MOMENTS AT THE BASE OF CANTILEVER " + I(w.cant.number, 2) +
            " DUE TO UNIT LOADING (MULTIPLIED BY RAXIS/RA*TANSI)");
  blankLines(1);
  printLine(X(49) + "LOAD PEAKS" + X(4) + "THRUSTS");
  printLine(X(51) + "AT ELEV" + X(5) + "OR TWIST");
  printLine(X(65) + "MOMENTS");
  for (int i = 1; i <= c; ++i) printLine(X(50) + F(loadElevation(w.cant, i), 8, 2) + X(4) + E(w.tabs.BASEH(i), 14, 7));
}

}  // namespace korva::link3
