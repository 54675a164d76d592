// DC0308, the slopes of the upstream and downstream faces of a cantilever
// at its arch elevations, and DC0309, the geometry record of an adjusted
// cantilever with its summary listing.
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

void DC0308(Cantilever& cant) {
  const int M = cant.M;
  cant.UTAN = Elevations{};
  cant.DTANG = Elevations{};
  // A slope is the change of the face's projection per foot of depth;
  // entry 1 is the top, which has none.
  auto U = [&](int p) { return cant.USP(p); };
  auto D = [&](int p) { return cant.CT(p) - cant.USP(p); };
  for (int j = 2; j <= M - 1; ++j) {
    const int i = M - j + 1;
    const int p = 2 * i - 1;
    const float h1 = cant.DZO2(i);
    const float h2 = cant.DZO2(i + 1);
    const float s = h1 + h2;
    cant.UTAN(j) = (U(p) - U(p + 1)) * h1 / (h2 * s) + (U(p - 1) - U(p)) * h2 / (h1 * s);
    cant.DTANG(j) = (D(p) - D(p + 1)) * h1 / (h2 * s) + (D(p - 1) - D(p)) * h2 / (h1 * s);
  }
  // The base, one-sided on the three lowest points; a cantilever of one
  // elevation has no interval and no slope.
  if (M >= 2) {
    const float h = cant.DZO2(2);
    cant.UTAN(M) = (3.0f * U(1) - 4.0f * U(2) + U(3)) / (2.0f * h);
    cant.DTANG(M) = (3.0f * D(1) - 4.0f * D(2) + D(3)) / (2.0f * h);
  }
}

namespace {

void summaryListing(const Work& w, const ultape::CantileverGeometry& g) {
  DPAGE(w.cant.M + 15);
  blankLines(5);
  printLine(X(27) + "SUMMARY LISTING OF GEOMETRICAL PROPERTIES FOR" + "CANTILEVER NUMBER" + I(w.cant.number, 3));
  blankLines(2);
  blankLines(1);
  printLine(X(51) + "ABUTMENT CONSTANTS");
  blankLines(1);
  printLine(X(20) + "DELTA" + X(11) + "GAMA CIRCLE" + X(11) + "GAMA" + X(15) + "ALFA" + X(15) + "ALFA 2");
  std::string constants = X(10);
  for (int c = 1; c <= 5; ++c) {
    const float v = w.cant.number < 20 ? w.prob.CABUTR(5 * (w.cant.rightCount - 1) + c)
                                       : w.prob.CABUTL(5 * (w.cant.leftCount - 1) + c);
    constants += X(4) + E(v, 15, 8);
  }
  printLine(constants);
  printLine(X(90) + "TANGENTS TO");
  printLine(X(14) + "ELEVATION" + X(7) + "I" + X(11) + "A" + X(10) + "LG" + X(7) + "THICKNESS" + X(4) + "BETA" + X(8) +
            "US FACE" + X(5) + "DS FACE");
  for (int k = 1; k <= w.cant.MREAL; ++k) {
    printLine(X(13) + F(g.ELEV(k), 10, 4) + X(2) + F(g.ZI1(k), 10, 1) + X(2) + F(g.A(k), 10, 4) + X(2) +
              F(g.ZLG1(k), 10, 4) + X(2) + F(g.T(k), 10, 4) + X(2) + F(g.BETA(k), 10, 4) + X(2) + F(g.UTAN(k), 10, 4) +
              X(2) + F(g.DTANG(k), 10, 4));
  }
}

}  // namespace

void DC0309(Work& w, const Points& XA, const Points& XT, const Elevations& XI1, const Elevations& XI2,
            const Points& XLG1, const Points& XLG2, const Points& XT2, const Points& XT3) {
  const int M = w.cant.M;
  ultape::CantileverGeometry g;
  int k = 0;
  for (int i = M; i >= 1; --i) {
    if (w.cant.INDIC(i) != 0) continue;
    const int j = M - i + 1;
    ++k;
    g.ZI1(k) = XI1(i);
    g.ZI2(k) = XI2(i);
    g.BETA(k) = w.cant.BETA(i);
    g.ELEV(k) = w.cant.ELEV(i);
    // Packed in place: k never passes j.
    w.cant.UTAN(k) = w.cant.UTAN(j);
    w.cant.DTANG(k) = w.cant.DTANG(j);
    const int p = 2 * i - 1;
    g.A(k) = XA(p);
    g.ZLG1(k) = XLG1(p);
    g.ZLG2(k) = XLG2(p);
    g.T(k) = XT(p);
    g.T2(k) = XT2(p);
    g.T3(k) = XT3(p);
  }
  for (int r = 1; r <= w.cant.MREAL; ++r) {
    g.UTAN(r) = w.cant.UTAN(r);
    g.DTANG(r) = w.cant.DTANG(r);
  }
  w.loop.J = M + 1;
  ultape::writeCantileverGeometry(units::tape(w.prob.outputTape), g, w.cant.MREAL);
  if (IPRTC3(12) != 0) summaryListing(w, g);
}

}  // namespace korva::link3
