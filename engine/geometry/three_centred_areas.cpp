// Arch section areas and concrete volume of the three-centred geometry
// (DI0157): each side of each arch cut into sections by radial lines
// through the extrados centre, at the PCCs of the two faces and at the
// abutment (DI0155), each section integrated exactly over its circular
// faces (DI0156); the areas on request and the volume of the dam.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::X;

const char* const kSideNames[2] = {"LEFT ", "RIGHT"};

}  // namespace

float DI0156(float A, float B, float C, float D, float E, float X1, float X2) {
  // The area is the difference of the integral at the ends of the arc,
  // each far larger than the area of one section: double precision.
  const double a = A, b = B, c = C, d = D, e = E;
  const double root = std::sqrt(b * b - 4.0 * a * c);
  auto F = [&](double x) {
    // Round-off can take the radicand a hair below zero at the end of the
    // arc: the arc meets its chord there.
    const double R = std::fmax(a + b * x + c * x * x, 0.0);
    const double sine = (-2.0 * c * x - b) / root;
    const double angle = std::fabs(sine) < 1.0 ? std::asin(sine) : (double)UASIN((float)sine);
    return e * x + (2.0 * c * x + b) * std::sqrt(R) / (4.0 * c) + angle / (2.0 * d);
  };
  return (float)(F((double)X1) - F((double)X2));
}

void DI0155(Work& w, int32_t J, int32_t K, float& AREA) {
  const ThreeCentredTables& t = w.threeCentred;
  AREA = 0.0f;
  const int32_t S = KI == 0 ? 0 : 1;
  const float s = static_cast<float>(1 - 2 * S);
  const float RAD = kDegreesPerRadian;
  const float phiE = t.PHICC(K, 2 * S + 1) / RAD;
  const float phiA = (S == 0 ? w.arches.PHIL(J) : w.arches.PHIR(J)) / RAD;
  const float ti = t.PHICC(K, 2 * S + 2) / RAD;
  const float R2 = t.RADII(K, 2);
  // The intrados PCC seen from the central extrados centre, dy the
  // distance along the crown section between the two central centres.
  const float dy0 = std::fabs(t.COORD(K, 2) - t.COORD(K, 4));
  const float phiI = std::atan(R2 * std::sin(ti) / (R2 * std::cos(ti) + dy0));

  float PHI[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  int32_t mode = 0, sections = 0;
  if (phiA <= phiE && phiA <= phiI) {
    mode = 1;
    PHI[2] = phiA;
    sections = 1;
  } else if (phiA <= phiE) {
    mode = 2;
    PHI[2] = phiI;
    PHI[3] = phiA;
    sections = 2;
  } else if (phiI >= phiA) {
    mode = 3;
    PHI[2] = phiE;
    PHI[3] = phiA;
    sections = 2;
  } else {
    mode = 4;
    PHI[2] = std::fmin(phiI, phiE);
    PHI[3] = std::fmax(phiI, phiE);
    PHI[4] = phiA;
    sections = 3;
  }
  for (int i = 2; i <= 4; ++i) PHI[i] *= s;

  const int off = S == 0 ? 4 : 8;
  float RE = t.RADII(K, 1), RI = t.RADII(K, 2);
  float xE = t.COORD(K, 1), yE = t.COORD(K, 2), xI = t.COORD(K, 3), yI = t.COORD(K, 4);
  auto outerExtrados = [&] {
    RE = t.RADII(K, 3);
    xE = t.COORD(K, 1 + off);
    yE = t.COORD(K, 2 + off);
  };
  auto outerIntrados = [&] {
    RI = t.RADII(K, 4);
    xI = t.COORD(K, 3 + off);
    yI = t.COORD(K, 4 + off);
  };
  const bool trace = rcb.mio(40) > 0;

  for (int32_t i = 1; i <= sections; ++i) {
    if (i >= 2) {
      switch (mode) {
        case 2: outerIntrados(); break;
        case 3:
          outerExtrados();
          mode = 1;
          break;
        case 4:
          if (phiE == phiI) {
            outerExtrados();
            outerIntrados();
            mode = 1;
          } else if (phiE < phiI) {
            outerExtrados();
            mode = 2;
          } else {
            outerIntrados();
            mode = 3;
          }
          break;
        default: break;
      }
    }
    const float psi1 = S == 0 ? PHI[i + 1] : PHI[i];
    const float psi2 = S == 0 ? PHI[i] : PHI[i + 1];
    float PX[5], PY[5];
    PX[1] = xE - RE * std::sin(psi1);
    PY[1] = yE + RE * std::cos(psi1);
    PX[2] = xE - RE * std::sin(psi2);
    PY[2] = yE + RE * std::cos(psi2);
    // The intrados points on the radial lines psi1 and psi2 of the
    // extrados centre.
    const float dx = xI - xE, dy = yI - yE;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float b = dy == 0.0f ? 90.0f : std::atan(std::fabs(dx / dy)) * kDegreesPerRadian;
    float g = 0.0f;
    if (dx >= 0.0f && dy >= 0.0f) g = b - 360.0f;
    else if (dx < 0.0f && dy >= 0.0f) g = -b;
    else if (dx < 0.0f && dy < 0.0f) g = b - 180.0f;
    else g = -(b + 180.0f);
    g = g / kDegreesPerRadian;
    const float psi[2] = {psi1, psi2};
    for (int k = 0; k < 2; ++k) {
      const float chi = psi[k] + UASIN(d * std::sin(psi[k] + g) / RI, w.lines.domainFaults);
      PX[3 + k] = xI - RI * std::sin(chi);
      PY[3 + k] = yI + std::fabs(RI * std::cos(chi));
    }
    if (trace) {
      blankLines(2);
      printLine(X(24) + "SECTION COORDINATES OF POINTS FOR AREA COMPUTATATION AT ELEVATION" +
                F(w.arches.ELEVS(J), 8, 2) + ", " + kSideNames[S] + " SIDE");
      printLine(X(16) + "PT(1)" + X(20) + "PT(2)" + X(20) + "PT(3)" + X(20) + "PT(4)");
      std::string xy = X(10);
      for (int k = 0; k < 4; ++k) xy += "X" + X(12) + "Y" + X(12);
      printLine(xy);
      std::string row = X(5);
      for (int k = 1; k <= 4; ++k) row += F(PX[k], 12, 4) + F(PY[k], 12, 4);
      printLine(row + X(4) + "ORIGINAL");
    }
    // Translated to the extrados centre and turned so that the radial line
    // psi1 is the +y axis.
    const float c1 = std::cos(psi1), s1 = std::sin(psi1);
    float QX[5], QY[5];
    for (int k = 1; k <= 4; ++k) {
      QX[k] = (PX[k] - xE) * c1 + (PY[k] - yE) * s1;
      QY[k] = (PY[k] - yE) * c1 - (PX[k] - xE) * s1;
    }
    const float xIp = (xI - xE) * c1 + (yI - yE) * s1;
    const float yIp = (yI - yE) * c1 - (xI - xE) * s1;
    if (trace) {
      std::string row = X(3);
      for (int k = 1; k <= 4; ++k) row += F(QX[k], 13, 4) + F(QY[k], 13, 4);
      printLine(row + X(4) + "TRANSLATED");
    }
    const float A2 = RI * RI - xIp * xIp, B2 = 2.0f * xIp, C2 = -1.0f;
    const float D2 = 4.0f * C2 / (4.0f * A2 * C2 - B2 * B2);
    const float AREA1 = DI0156(RE * RE, 0.0f, -1.0f, 1.0f / (RE * RE), 0.0f, QX[2], 0.0f);
    const float AREA2 = DI0156(A2, B2, C2, D2, yIp, QX[4], 0.0f);
    const float AREA3 = std::fabs((QX[2] - QX[4]) * (QY[2] - QY[4])) * 0.5f;
    const float AREA4 = std::fabs(QX[2] - QX[4]) * QY[4];
    if (trace) {
      printLine(X(5) + "AREA1 =" + F(AREA1, 12, 0) + X(4) + "AREA2 =" + F(AREA2, 12, 0) + X(4) +
                "AREA3 =" + F(AREA3, 12, 0) + X(4) + "AREA4 =" + F(AREA4, 12, 0));
    }
    AREA += AREA1 - AREA2 - AREA3 - AREA4;
  }
}

void DI0157(Work& w) {
  ThreeCentredProperties& p = w.threeCentredProperties;
  int32_t n = 0;
  for (int32_t j = 1; j <= w.arches.NELEV; ++j) {
    if (w.arches.ICNTRL(j) != 0 && (w.arches.PHIL(j) == 0.0f || w.arches.PHIR(j) == 0.0f)) continue;
    n += 1;
    KI = 0;
    DI0155(w, j, 2 * j - 1, p.exactLeft(n));
    KI = 1;
    DI0155(w, j, 2 * j - 1, p.exactRight(n));
    p.exactTotal(n) = p.exactLeft(n) + p.exactRight(n);
    p.exactElev(n) = w.arches.ELEVS(j);
    if (!valuesFinite({p.exactLeft(n), p.exactRight(n), p.exactTotal(n)},
                      "AREAS OF THE ARCH AT ELEVATION" + F(p.exactElev(n), 8, 2), "ARCH AREA COMPUTATION"))
      return;
  }
  const float volume = damVolume(w.arches, n, p.exactElev, p.exactTotal);
  if (!valuesFinite({volume, volume / 27.0f}, "VOLUME AND AREAS OF THE DAM", "ARCH AREA COMPUTATION")) return;
  if (rcb.mio(3) != 0) {
    DPAGE(n + 6);
    blankLines(2);
    printLine(X(53) + "AREA OF ARCHES");
    blankLines(1);
    printLine(X(51) + "LEFT" + X(10) + "RIGHT" + X(10) + "TOTAL");
    printLine(X(33) + "ELEVATION" + X(9) + "AREA" + X(11) + "AREA" + X(11) + "AREA");
    for (int32_t i = 1; i <= n; ++i) {
      printLine(X(24) + F(p.exactElev(i), 15, 0) + F(p.exactLeft(i), 15, 0) + F(p.exactRight(i), 15, 0) +
                F(p.exactTotal(i), 15, 0));
    }
  }
  printVolume(volume);
}

}  // namespace korva::link1
