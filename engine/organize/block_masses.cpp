// Block volumes, face areas and masses of the mass branch, with the block
// table, the totals and the diagnostic lines under MIO(4) 2.
#include "organize/block_masses.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/link5_common.h"

namespace korva::link5 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr float kCubicYard = 27.0f;         // cubic feet
constexpr float kAddedWaterWidth = 0.875f;  // factor of the added-water width

bool diagnostics(const Work& w) { return !w.mass.probing && w.IOC(4) >= 2; }

// X(c, l) of a point some cantilever gives (levels 1..NELEV(c); the
// abutment columns have level 1). Any other point is noted while probing
// and reads as 0.
float at(MassBranch& mass, const masstape::Grid& X, int32_t c, int32_t l) {
  if (c >= 1 && c <= masstape::kColumns && l >= 1 && l <= mass.NELEV(c)) return X(c, l);
  if (mass.undefinedBlock == 0) {
    mass.undefinedBlock = mass.blockColumn;
    mass.undefinedColumn = c;
    mass.undefinedLevel = l;
  }
  return 0.0f;
}

// A line of reals in fields of w, n to a line, each line led by lead.
void realLines(const std::string& lead, const float* v, int n, int perLine, int w) {
  for (int k = 0; k < n; k += perLine) {
    std::string line = lead;
    for (int j = k; j < n && j < k + perLine; ++j) line += E(v[j], w, 7);
    printLine(line);
  }
}

std::string integers(std::initializer_list<int32_t> v) {
  std::string line;
  for (int32_t x : v) line += I(x, 5);
  return line;
}

void tableHeading() {
  DPAGE(60);
  printLine(X(54) + "VOLUME AND FACE AREAS OF EACH");
  printLine(X(56) + "OF THE BLOCKS IN THE DAM");
  blankLines(2);
  printLine(X(31) + "CANT. ELEVATION" + X(11) + "VOLUMES OF" + X(20) + "AREAS OF");
  printLine(X(32) + "NO." + X(16) + "CONCRETE" + X(7) + "WATER" + X(8) + "U.S. FACE" + X(6) + "D.S. FACE");
}

int32_t classOf(const MassBranch& mass, int32_t c, int32_t m20) {
  if (c < 18 || c > 22) return 0;
  return mass.NELEV(c - 1) == m20 && mass.NELEV(c + 1) == m20 ? 2 : 1;
}

// Every block of the dam; stores and prints them unless probing.
void blockLoop(Work& w, float massPerVolume) {
  MassBranch& mass = w.mass;
  const int32_t m20 = mass.NELEV(20);
  for (int32_t c = mass.lowest; c <= mass.highest; ++c) {
    mass.blockColumn = c;
    const int32_t M = mass.NELEV(c);
    mass.waterDepth = (float)runwords::WSEL - at(mass, mass.ELEV, c, M);
    const int32_t k = classOf(mass, c, m20);
    for (int32_t l = 1; l <= M; ++l) {
      const int32_t a = l > 1 ? 1 : 0;
      const int32_t b = l == M ? 1 : 0;
      const int32_t et = (l == M && k != 2) ? 2 : 0;
      const int32_t eb = (l == M - 1 && k != 2) ? 1 : 0;
      float V = 0.0f, Vw = 0.0f, Fu = 0.0f, Fd = 0.0f;
      DC1503(w, c, l, a, et, eb, b, V, Vw, Fu, Fd, k);
      if (mass.probing) continue;
      mass.totalVolume += V;
      mass.totalDownstream += Fd;
      mass.totalUpstream += Fu;
      mass.FACEU(c, l) = Fu;
      mass.FACED(c, l) = Fd;
      mass.ZMASSC(c, l) = V * massPerVolume;
      mass.ZMASSW(c, l) = Vw * kMassOfWater;
      if (w.IOC(4) != 0)
        printLine(X(32) + I(c, 2) + X(4) + F(mass.ELEV(c, l), 8, 2) + F(V, 14, 2) + F(Vw, 14, 2) + F(Fu, 14, 2) +
                  F(Fd, 14, 2));
    }
  }
}

// The refusal of a layout whose blocks read a point no cantilever gives.
void refuseLayout(const MassBranch& mass) {
  const int32_t c = mass.undefinedBlock;
  printLine("");
  if (mass.NELEV(c) == 0) {
    printLine(" CANTILEVER" + I(c, 3) +
              " HAS NO LEVEL ON THE GRID OF THE MASS MATRIX (IT IS NOT ON THE TAPE, OR EVERY POINT OF IT IS FLAGGED).");
  } else {
    printLine(" THE BLOCKS OF CANTILEVER" + I(c, 3) + " REACH THE GRID AT CANTILEVER" + I(mass.undefinedColumn, 3) +
              ", LEVEL" + I(mass.undefinedLevel, 3) + ", A POINT THAT NO CANTILEVER GIVES.");
    printLine(
        " THE BLOCK RULES NEED NEIGHBOURING CANTILEVERS THAT DIFFER BY ONE LEVEL AT MOST, OUTERMOST CANTILEVERS OF AT "
        "MOST TWO LEVELS,");
    printLine(" AND, OUTSIDE CANTILEVERS 18 TO 22, A NEIGHBOUR TOWARD THE CROWN LONGER THAN THE CANTILEVER.");
  }
  rcb.status = 1;
}

}  // namespace

void DC1504(Work& w) {
  MassBranch& mass = w.mass;
  const float massPerVolume = mass.unitWeight / kGravity;
  mass.totalVolume = 0.0f;
  mass.totalUpstream = 0.0f;
  mass.totalDownstream = 0.0f;

  mass.undefinedBlock = 0;
  for (int32_t c = mass.lowest; c <= mass.highest && mass.undefinedBlock == 0; ++c)
    if (mass.NELEV(c) == 0) mass.undefinedBlock = c;
  // The block table prints as the loop goes: then a walk without printing
  // first, so that a refused layout prints no part of it.
  if (w.IOC(4) != 0 && mass.undefinedBlock == 0) {
    mass.probing = true;
    blockLoop(w, massPerVolume);
    mass.probing = false;
    if (mass.undefinedBlock == 0) tableHeading();
  }
  if (mass.undefinedBlock == 0) blockLoop(w, massPerVolume);
  if (mass.undefinedBlock != 0) {
    refuseLayout(mass);
    return;
  }
  mass.totalVolume = mass.totalVolume / kCubicYard;
  DPAGE(6);
  blankLines(2);
  printLine(X(40) + "TOTAL VOLUME OF CONCRETE IN THE DAM" + F(mass.totalVolume, 9, 0) + " CUBIC YARDS");
  printLine(X(40) + "TOTAL AREA OF THE U.S. FACE" + F(mass.totalUpstream, 9, 0) + " SQUARE FEET");
  printLine(X(40) + "TOTAL AREA OF THE D.S. FACE" + F(mass.totalDownstream, 9, 0) + " SQUARE FEET");
  printLine(X(40) + "THIS VOLUME DOES NOT INCLUDE THE 2 ABUTMENT BLOCKS ON THE TOP ARCH");
  rcb.status = 0;
}

void DC1503(Work& w, int32_t c, int32_t l, int32_t a, int32_t et, int32_t eb, int32_t b, float& V, float& Vw, float& Fu,
            float& Fd, int32_t columnClass) {
  MassBranch& mass = w.mass;
  const auto& ELEV = mass.ELEV;
  const float wsel = runwords::WSEL;
  const float Zt = (at(mass, ELEV, c, l) + at(mass, ELEV, c, l - a)) / 2.0f;
  float Zb = 0.0f;
  float h = 0.0f;
  if (b == 0) {
    Zb = (at(mass, ELEV, c, l) + at(mass, ELEV, c, l + 1)) / 2.0f;
    h = (Zt - Zb) / 2.0f;
  } else if (columnClass != 0) {
    // The 1-4-1 rule of the central columns: both neighbours' bases and
    // four times its own.
    Zb = (at(mass, ELEV, c - 1, mass.NELEV(c - 1)) + at(mass, ELEV, c + 1, mass.NELEV(c + 1)) +
          4.0f * at(mass, ELEV, c, l)) /
         6.0f;
    h = Zt - Zb;
  } else {
    const int32_t toward = c < 21 ? c + 1 : c - 1;  // the neighbour toward the crown
    Zb = (at(mass, ELEV, c, l) + at(mass, ELEV, toward, l + 1)) / 2.0f;
    h = (Zt - Zb) / 2.0f;
  }
  float At = 0.0f, Wt = 0.0f, Ut = 0.0f, Dt = 0.0f;
  DC1501(w, c, l, -a, et, At, Wt, Ut, Dt, Zt);
  float Ab = 0.0f, Wb = 0.0f, Ub = 0.0f, Db = 0.0f;
  if (b == 0) DC1501(w, c, l, 1, eb, Ab, Wb, Ub, Db, Zb);
  V = h * (At + Ab);
  Fu = h * (Ut + Ub);
  Fd = h * (Dt + Db);
  float hw = 0.0f;
  if (Zb < wsel) hw = wsel <= Zt ? (wsel - Zb) / 2.0f : h;
  Vw = hw * (Wt + Wb);
  if (diagnostics(w)) {
    printLine(integers({c, l, a, et, eb, b, l - a}));
    const float v[] = {h, At, Wt, Ut, Dt, Ab, Wb, Ub, Db, hw, Zt, Zb, mass.unitWeight};
    realLines("", v, 13, 7, 19);
  }
}

void DC1501(Work& w, int32_t c, int32_t l, int32_t d, int32_t e, float& A, float& W, float& U, float& D, float z) {
  MassBranch& mass = w.mass;
  float Pp = 0.0f, Pn = 0.0f, Rp = 0.0f, Rn = 0.0f, Tp = 0.0f, Tn = 0.0f;
  DC1502(w, c, l, 1, d, e, mass.PHI, Pp);
  DC1502(w, c, l, -1, d, e, mass.PHI, Pn);
  DC1502(w, c, l, 1, d, e, mass.RE, Rp);
  DC1502(w, c, l, -1, d, e, mass.RE, Rn);
  DC1502(w, c, l, 1, d, e, mass.T, Tp);
  DC1502(w, c, l, -1, d, e, mass.T, Tn);
  const float Pm = (at(mass, mass.PHI, c, l + d) + at(mass, mass.PHI, c, l)) / 2.0f;
  const float Rm = (at(mass, mass.RE, c, l + d) + at(mass, mass.RE, c, l)) / 2.0f;
  const float ap = std::fabs(Pp - Pm) / kDegreesPerRadian;
  const float an = std::fabs(Pn - Pm) / kDegreesPerRadian;
  const float rp = (Rm + Rp) / 2.0f;
  const float rn = (Rm + Rn) / 2.0f;
  U = ap * rp + an * rn;
  D = ap * (rp - Tp) + an * (rn - Tn);
  const float Lm = ap * (rp - Tp / 2.0f) + an * (rn - Tn / 2.0f);
  A = Lm * (Tp + Tn) / 2.0f;
  const float wsel = runwords::WSEL;
  float y = 0.0f;
  float width = 0.0f;  // 0.875 sqrt(H y), not formed above the water
  W = 0.0f;
  if (z <= wsel) {
    y = wsel - z;
    width = kAddedWaterWidth * std::sqrt(mass.waterDepth * y);
    W = U * kAddedWaterWidth * std::sqrt(mass.waterDepth * y);
  }
  if (diagnostics(w)) {
    printLine(" $" + integers({c, l, d, e}));
    const float v[] = {z, Pp, Pn, Pm, ap, an, Rm, Rp, Rn, rp, rn, Tp, Tn, Lm, y, width};
    realLines(" $", v, 16, 7, 19);
  }
}

void DC1502(Work& w, int32_t c, int32_t l, int32_t s, int32_t d, int32_t e, const masstape::Grid& X, float& v) {
  MassBranch& mass = w.mass;
  const int32_t c2 = c + s;
  const int32_t l2 = l + d;
  const bool outward = (s == -1 && c <= 20) || (s == 1 && c >= 20);
  if (e == 0 || !outward) {
    v = (at(mass, X, c, l) + at(mass, X, c, l2) + at(mass, X, c2, l2) + at(mass, X, c2, l)) / 4.0f;
  } else if (e == 2) {
    // Top section of a base block: the outward neighbour's level above, twice.
    v = (at(mass, X, c, l) + at(mass, X, c, l2) + 2.0f * at(mass, X, c2, l2)) / 4.0f;
  } else {
    // Bottom section of the block above the base: the outward neighbour's level, twice.
    v = (at(mass, X, c, l) + at(mass, X, c, l2) + 2.0f * at(mass, X, c2, l)) / 4.0f;
  }
  if (diagnostics(w)) {
    printLine(fmt::X(10) + integers({c, l, s, e}));
    const float corners[] = {X(c, l), X(c, l2), X(c2, l2), X(c2, l)};
    realLines(fmt::X(10), corners, 4, 6, 16);
  }
}

}  // namespace korva::link5
