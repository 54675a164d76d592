// Abutment constants by elevation (DC0212): the angle SI of the abutment
// slope at every point (DC0213), the arch abutment constants ALFA, ALFA2,
// GAMA, BETA (DC0215) and the cantilever abutment constants DELTA, GAMA
// CIRCLE, GAMA, ALFA, ALFA2 (DC0216) from Vogt's constants, their tables,
// their card images for links 3 and 4, and the abutment slope tangents at
// the grout elevation that link 8 takes.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_stage.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

using link2::IOC;

// A slope steeper than this is taken as vertical.
constexpr float kSteepestTangent = 99.97968f;
constexpr float kVerticalTangent = 99.9796f;
constexpr float kVerticalSI = 1.5607946f;
// Constant sets the packed tables hold: arch sets of 4 values in 64 words
// a side; cantilever sets of 5 values in 60 words left and 55 right.
constexpr int kCantileverSets[2] = {12, 11};
constexpr float kListScale = 1.0e11f;

// Functions of the angle SI at the current point.
struct SlopeFunctions {
  float s = 0, s2 = 0, s3 = 0, c = 1, c2 = 1, c3 = 1;
};

const char* const kSideWord[2] = {"LEFT  ", "RIGHT "};

// Elevations of the arch and cantilever constant sets of each side, as
// one call of DC0212 fills them.
struct SetElevations {
  FArray<float, 15> ELEVA[2];
  FArray<float, 15> ELEVC[2];
};

bool takesArchSet(int32_t k) { return k <= 0 || k >= kArchOnly; }
bool takesCantileverSet(int32_t k) { return k <= 0 || k == kCantileverOnly; }

FArray<float, 64>& archTable(AbutmentConstantTables& t, int side) { return side == 0 ? t.AABUTL : t.AABUTR; }
const FArray<float, 64>& archTable(const AbutmentConstantTables& t, int side) {
  return side == 0 ? t.AABUTL : t.AABUTR;
}
float& cantileverValue(AbutmentConstantTables& t, int side, int index) {
  return side == 0 ? t.CABUTL(index) : t.CABUTR(index);
}
float cantileverValue(const AbutmentConstantTables& t, int side, int index) {
  return side == 0 ? t.CABUTL(index) : t.CABUTR(index);
}

float rockModulusAt(const AbutmentPoints& abut, int side, int j) {
  return IVARER != 0 ? abut.rockModulus(side)(j) : rcb.rockModulus;
}

// Everything that would make a constant set impossible, before anything
// is computed or printed: more cantilever sets than the table holds, and a
// zero rock modulus or thickness under a division. Prints each fault and
// returns false when there is one.
bool constantsCanBeComputed(const AbutmentPoints& abut, int lastSide) {
  int faults = 0;
  const auto fault = [&](const std::string& text) {
    if (faults++ == 0) {
      DPAGE(3);
      printLine("");
      printLine("");
    } else {
      DPAGE(1);
    }
    printLine(text);
  };
  for (int side = 0; side <= lastSide; ++side) {
    const std::string where = std::string(" AT THE ") + sideName(side) + " ABUTMENT POINT";
    const int32_t n = abut.count(side);
    if (n < 0 || n > kMaxAbutmentPoints) {
      fault(std::string(" THE NUMBER OF POINTS ON THE ") + sideName(side) + " ABUTMENT (" + I(n, 3) +
            ") IS MORE THAN THE" + I(kMaxAbutmentPoints, 3) + " POINTS THE ABUTMENT TABLES HOLD.");
      continue;
    }
    int sets = 0;
    for (int j = 1; j <= n; ++j) {
      const int32_t k = abut.code(side)(j);
      const bool arch = takesArchSet(k), cantilever = takesCantileverSet(k);
      if (cantilever) ++sets;
      const std::string point = where + I(j, 3) + " (ELEVATION" + F(abut.elev(side)(j), 8, 2) + ")";
      if ((arch || cantilever) && rockModulusAt(abut, side, j) == 0.0f)
        fault(" THE ROCK MODULUS" + point + " IS ZERO.");
      if (arch && abut.archThickness(side)(j) == 0.0f) fault(" THE ARCH ABUTMENT THICKNESS" + point + " IS ZERO.");
      if (cantilever && abut.cantileverThickness(side)(j) == 0.0f)
        fault(" THE CANTILEVER ABUTMENT THICKNESS" + point + " IS ZERO.");
    }
    if (sets > kCantileverSets[side]) {
      fault(std::string(" ") + I(sets, 2) + " POINTS ON THE " + sideName(side) +
            " ABUTMENT CALL FOR CANTILEVER CONSTANTS; THE TABLE HOLDS" + I(kCantileverSets[side], 3) + " SETS.");
    }
  }
  if (faults == 0) return true;
  DPAGE(1);
  printLine(" THE ABUTMENT CONSTANTS OF THIS PROBLEM CANNOT BE COMPUTED.");
  return false;
}

// The point of a side at the grout elevation: the last point exactly
// there, as the points are taken in order; without one, the nearest (the
// lower of two at the same distance). 0 when the side has no point.
int pointNearestGrout(const AbutmentPoints& abut, int side) {
  const float grout = GRTEL;
  int best = 0;
  float bestDistance = 0.0f;
  for (int j = 1; j <= abut.count(side); ++j) {
    const float d = std::fabs(abut.elev(side)(j) - grout);
    if (best == 0 || d < bestDistance || (d == 0.0f && bestDistance == 0.0f)) {
      best = j;
      bestDistance = d;
    }
  }
  return best;
}

void printSlopeTitle(const AbutmentPoints& abut, int side) {
  DPAGE(abut.count(side) + 7);
  for (int k = 0; k < 3; ++k) printLine("");
  printLine(X(26) + "TABULATION OF ANGLE SI AND FUNCTIONS OF ANGLESI FOR THE  " + kSideWord[side] + "SIDE");
  printLine("");
  printLine("");
  printLine(X(31) + "ELEV" + X(8) + "SI" + X(7) + "TANGENT SI" + X(6) + "SINE SI" + X(7) + "COSINE SI");
}

void printConstantTables(const AbutmentConstantTables& t, const SetElevations& at, int side, int archSets,
                         int cantileverSets) {
  DPAGE(archSets + cantileverSets + 16);
  for (int k = 0; k < 3; ++k) printLine("");
  printLine(X(40) + "ARCH ABUTMENT CONSTANTS ON THE " + kSideWord[side] + "SIDE");
  printLine("");
  printLine("");
  printLine(X(26) + "ELEV" + X(10) + "ALFA" + X(11) + "ALFA2" + X(12) + "GAMA" + X(12) + "BETA");
  printLine(X(40) + "(-11)" + X(10) + "(-11)" + X(12) + "(-11)" + X(11) + "(-11)");
  const FArray<float, 64>& a = archTable(t, side);
  for (int k = 1; k <= archSets; ++k) {
    std::string row = X(24) + F(at.ELEVA[side](k), 8, 2);
    for (int m = 4 * k - 3; m <= 4 * k; ++m) row += X(4) + F(a(m) * kListScale, 12, 7);
    printLine(row);
  }
  for (int k = 0; k < 3; ++k) printLine("");
  printLine(X(37) + "CANTILEVER ABUTMENT CONSTANTS ON THE " + kSideWord[side] + "SIDE");
  printLine("");
  printLine("");
  printLine(X(17) + "ELEV" + X(9) + "DELTA" + X(9) + "GAMA CIRCLE" + X(8) + "GAMA" + X(12) + "ALFA" + X(12) + "ALFA2");
  printLine(X(30) + "(-11)" + X(11) + "(-11)" + X(11) + "(-11)" + X(11) + "(-11)");
  for (int k = 1; k <= cantileverSets; ++k) {
    std::string row = X(15) + F(at.ELEVC[side](k), 8, 2);
    for (int m = 5 * k - 4; m <= 5 * k; ++m) row += X(4) + F(cantileverValue(t, side, m) * kListScale, 12, 7);
    printLine(row);
  }
}

// Card images of the constants for links 4 and 3.
void punchConstants(const AbutmentPoints& abut, const AbutmentConstantTables& t, const SetElevations& at,
                    const int archSets[2], const int cantileverSets[2], int lastSide) {
  TextOut& punch = units::text(kPunchUnit);
  const std::string problem = I(rcb.problem, 4);
  for (int side = 0; side <= lastSide; ++side) {
    const FArray<float, 64>& a = archTable(t, side);
    for (int k = 1; k <= archSets[side]; ++k) {
      std::string card = "5" + I(k, 3) + "4" + I(k, 2) + I(side, 1) + X(2) + F(at.ELEVA[side](k), 8, 2) + X(2);
      for (int m = 4 * k - 3; m <= 4 * k; ++m) card += E(a(m), 14, 8);
      punch.line(card + problem);
    }
  }
  // The lead cantilever card: the first left set's DELTA, GAMA CIRCLE and
  // GAMA (zeros when the left side has no cantilever set).
  const bool lead = cantileverSets[0] > 0;
  std::string card = "4  03" + X(2) + "2" + X(2) + F(lead ? at.ELEVC[0](1) : 0.0f, 8, 2) + X(2);
  for (int m = 1; m <= 3; ++m) card += E(lead ? t.CABUTL(m) : 0.0f, 14, 8);
  punch.line(card + X(14) + problem);
  int serial = 0;
  for (int side = 0; side <= lastSide; ++side) {
    for (int k = 1; k <= cantileverSets[side]; ++k) {
      punch.line("4" + I(++serial, 3) + "3" + X(2) + I(side, 1) + X(2) + F(at.ELEVC[side](k), 8, 2) + X(2) +
                 E(cantileverValue(t, side, 5 * k - 1), 14, 8) + E(cantileverValue(t, side, 5 * k), 14, 8) + X(28) + problem);
    }
  }
  for (int side = 0; side <= lastSide; ++side) {
    for (int j = 1; j <= abut.count(side); ++j) {
      punch.line("1" + I(j, 3) + "3" + X(2) + I(side, 1) + X(2) + F(abut.elev(side)(j), 8, 2) +
                 E(abut.tanSI(side)(j), 14, 8) + E(abut.raxisOverRa(side)(j), 14, 8) + X(30) + problem);
    }
  }
}

// The slope angle SI at point J of side KI: its tangent (from the cards or
// computed from the neighbouring points) and its functions into si.
void DC0213(const AbutmentPoints& abut, SlopeFunctions& si, int32_t J, float& tangent) {
  const int side = KI;
  const AbutmentReals& z = abut.length(side);
  const AbutmentReals& e = abut.elev(side);
  const AbutmentReals& t = abut.tanSI(side);
  const int32_t k = abut.code(side)(J);
  const int32_t n = abut.count(side);
  float SI = 0.0f;
  bool substitute = false;

  if (IOC(7) == 0) {
    // The tangent from the cards stands as given.
    SI = std::atan(tangent);
  } else if (side == 0 && J == 1) {
    substitute = true;
  } else {
    const float z0 = z(J), e0 = e(J);
    float zm = 0.0f, em = 0.0f, tm = 0.0f;
    bool interior = J < n;
    if (J == 1) {
      // The lowest right point follows the lowest left point.
      zm = abut.ZLL(1);
      em = abut.ELEVL(1);
      tm = abut.TANSIL(1);
      interior = n > 1;
    } else {
      zm = z(J - 1);
      em = e(J - 1);
      tm = t(J - 1);
    }
    if (k == kArchOnly) {
      substitute = true;
    } else if (interior) {
      // Slope of the parabola through the point and its two neighbours.
      const float z1 = z(J + 1), e1 = e(J + 1);
      const float d1 = e0 - em;
      const float d2 = e1 - e0;
      if (d1 <= 0.0f || d2 == 0.0f || d1 + d2 == 0.0f) {
        substitute = true;
      } else if (d1 - d2 == 0.0f) {
        tangent = (z1 - zm) / (e1 - em);
      } else {
        tangent = ((z1 - z0) / d2) * (d1 / (d1 + d2)) + ((z0 - zm) / d1) * (d2 / (d1 + d2));
      }
    } else if (e0 - em == 0.0f) {
      substitute = true;
    } else {
      // The last point: from the point, its predecessor and its slope.
      tangent = 2.0f * (z0 - zm) / (e0 - em) - tm;
    }
    if (!substitute) {
      if (tangent > 0.0f && tangent <= kSteepestTangent) SI = std::atan(tangent);
      else substitute = true;
    }
  }

  if (substitute) {
    if (k == kCantileverOnly) {
      tangent = kVerticalTangent;
      SI = kVerticalSI;
      si.s = 1.0f;
      si.c = 0.0f;
    } else {
      tangent = 0.0f;
      SI = 0.0f;
      si.s = 0.0f;
      si.c = 1.0f;
    }
  } else {
    si.s = std::sin(SI);
    si.c = std::cos(SI);
  }
  si.s2 = si.s * si.s;
  si.s3 = si.s * si.s2;
  si.c2 = si.c * si.c;
  si.c3 = si.c * si.c2;

  if (IOC(16) != 0) {
    printLine(X(29) + F(e(J), 8, 2) + X(4) + F(SI * kDegreesPerRadian, 6, 2) + X(4) + F(tangent, 11, 8) + X(4) +
              F(si.s, 11, 8) + X(4) + F(si.c, 11, 8));
  }
}

// One arch set from Vogt's constants C at the slope si.
void DC0215(const FArray<float, 6>& C, const SlopeFunctions& si, float& ALFA, float& BETA, float& GAMA, float& ALFA2,
            float T, float ER) {
  ALFA = (C(1) / (T * T) * si.c3 + C(2) / (T * T) * si.s2 * si.c) / ER;
  ALFA2 = (C(6) / T) * si.c2 / ER;
  GAMA = C(5) * si.c / ER;
  BETA = (C(3) * si.c3 + C(4) * si.s2 * si.c) / ER;
}

// One cantilever set from Vogt's constants C at the slope si.
void DC0216(const FArray<float, 6>& C, const SlopeFunctions& si, float& ALFA, float& ALFA2, float& GAMA, float& DELTA,
            float& GAMAC, float R, float T, float ER) {
  DELTA = R * (C(2) / (T * T) * si.s3 + C(1) / (T * T) * si.s * si.c2) / ER;
  GAMAC = R * (C(4) * si.s3 + C(3) * si.s * si.c2) / ER;
  GAMA = R * C(5) * si.s / ER;
  ALFA = R * (C(1) / (T * T) * si.s3 + C(2) / (T * T) * si.s * si.c2) / ER;
  ALFA2 = R * (C(6) / T) * si.s2 / ER;
}

}  // namespace

void DC0212(Work& w, SharedWords& shared) {
  // Link 8 must never see another problem's slope tangents.
  shared.leftAbutmentSlopeTangent = 0.0f;
  shared.rightAbutmentSlopeTangent = 0.0f;
  const int lastSide = rcb.isym == 0 ? 1 : 0;
  if (!constantsCanBeComputed(w.abut, lastSide)) {
    rcb.status = 1;
    return;
  }

  // Each problem's tables hold its own sets and zero beyond them: a
  // symmetric dam's right side is zero, whatever an earlier problem of the
  // same driver call left there.
  AbutmentConstantTables& t = w.abutmentConstants;
  t = AbutmentConstantTables{};
  SetElevations at;
  SlopeFunctions si;
  int archSets[2] = {0, 0};
  int cantileverSets[2] = {0, 0};
  for (int side = 0; side <= lastSide; ++side) {
    KI = side;
    if (IOC(16) != 0) printSlopeTitle(w.abut, side);
    FArray<float, 64>& a = archTable(t, side);
    for (int j = 1; j <= w.abut.count(side); ++j) {
      DC0213(w.abut, si, j, w.abut.tanSI(side)(j));
      const float ER = rockModulusAt(w.abut, side, j);
      const int32_t k = w.abut.code(side)(j);
      // A rock modulus or thickness near either end of the range of a real
      // leaves constants that are no numbers, also as listed (scaled by
      // 10^11): refused before they are listed, punched or put on the
      // geometry tape.
      const std::string point = std::string(" CONSTANTS AT THE ") + sideName(side) + " ABUTMENT POINT" + I(j, 3) +
                                " (ELEVATION" + F(w.abut.elev(side)(j), 8, 2) + ")";
      if (takesArchSet(k)) {
        const int m = 4 * archSets[side]++;
        DC0215(w.foundation.C, si, a(m + 1), a(m + 4), a(m + 3), a(m + 2), w.abut.archThickness(side)(j), ER);
        at.ELEVA[side](archSets[side]) = w.abut.elev(side)(j);
        if (!valuesFinite({a(m + 1) * kListScale, a(m + 2) * kListScale, a(m + 3) * kListScale, a(m + 4) * kListScale},
                          "ARCH ABUTMENT" + point, "FOUNDATION STAGE"))
          return;
      }
      if (takesCantileverSet(k)) {
        const int m = 5 * cantileverSets[side]++;
        DC0216(w.foundation.C, si, cantileverValue(t, side, m + 4), cantileverValue(t, side, m + 5), cantileverValue(t, side, m + 3),
               cantileverValue(t, side, m + 1), cantileverValue(t, side, m + 2), w.abut.raxisOverRa(side)(j),
               w.abut.cantileverThickness(side)(j), ER);
        at.ELEVC[side](cantileverSets[side]) = w.abut.elev(side)(j);
        if (!valuesFinite({cantileverValue(t, side, m + 1) * kListScale, cantileverValue(t, side, m + 2) * kListScale,
                           cantileverValue(t, side, m + 3) * kListScale, cantileverValue(t, side, m + 4) * kListScale,
                           cantileverValue(t, side, m + 5) * kListScale},
                          "CANTILEVER ABUTMENT" + point, "FOUNDATION STAGE"))
          return;
      }
    }
    // The slope at the grout elevation: the tangent of the point nearest
    // to it.
    const int g = pointNearestGrout(w.abut, side);
    if (g > 0) {
      (side == 0 ? shared.leftAbutmentSlopeTangent : shared.rightAbutmentSlopeTangent) = w.abut.tanSI(side)(g);
    }
  }

  if (IOC(17) != 0) {
    for (int side = 0; side <= lastSide; ++side) {
      KI = side;
      printConstantTables(t, at, side, archSets[side], cantileverSets[side]);
    }
  }
  if (IOC(19) != 0) punchConstants(w.abut, t, at, archSets, cantileverSets, lastSide);
  rcb.status = 0;
}

}  // namespace korva::link1
