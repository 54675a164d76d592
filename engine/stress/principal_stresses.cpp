// Principal stresses at a face point. The cantilever stress is first turned
// parallel to the face (the face leans from the vertical by PHI, seen in the
// plane turned by BETA), then Mohr's circle of the arch stress, the face-
// parallel cantilever stress and the face shear gives P1 and P2. P1 keeps the
// cantilever direction within 45 degrees: the radius carries the sign of
// (cantilever stress - arch stress).
#include "stress/principal_stresses.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {

std::string E16(float v) { return fmt::E(static_cast<double>(v), 16, 7); }
std::string F(float v, int w, int d) { return fmt::F(static_cast<double>(v), w, d); }

std::string principalLine(float elevation, const Principal& up, const Principal& down) {
  return fmt::X(15) + F(elevation, 7, 1) + fmt::X(4) + F(up.P1, 6, 0) + fmt::X(4) + F(up.P2, 6, 0) + fmt::X(4) +
         fmt::I(up.degrees, 3) + fmt::X(1) + fmt::I(up.minutes, 2) + fmt::X(20) + F(down.P1, 6, 0) + fmt::X(4) +
         F(down.P2, 6, 0) + fmt::X(4) + fmt::I(down.degrees, 3) + fmt::X(1) + fmt::I(down.minutes, 2) + fmt::X(4) +
         F(elevation, 7, 1);
}

// The line that abandons the problem at a face point whose principal
// stresses overflowed: the arch and station, or the base of a cantilever.
void notFinite(const NodeTables& nodes, const StressTables& st, int32_t station, int32_t arch, int32_t face,
               int32_t baseCantilever, float elevation) {
  const std::string where = baseCantilever == 0 ? " ARCH" + fmt::I(arch, 3) + " AT ELEVATION" + F(elevation, 9, 2) +
                                                      ", STATION" + F(stationValue(nodes, st, arch, station), 9, 2)
                                                : " CANTILEVER" + fmt::I(baseCantilever + 7, 3) +
                                                      " AT ITS BASE, ELEVATION" + F(elevation, 9, 2);
  printLine(where + ": THE PRINCIPAL STRESSES AT THE " + (face == 0 ? "UPSTREAM" : "DOWNSTREAM") +
            " FACE ARE NOT FINITE NUMBERS, SO THE PROBLEM IS ABANDONED.");
  rcb.status = 1;
}

}  // namespace

Principal principalAtPoint(const FacePoint& f, float factor) {
  Principal r;
  PrincipalTrace& t = r.trace;
  const float beta = f.BETA / kDegreesPerRadian;
  const float cb = std::cos(beta), sb = std::sin(beta);
  t.PHIPRM = f.TANPHI * cb;
  t.SECPHI = std::sqrt(t.PHIPRM * t.PHIPRM + 1.0f);
  const float sigmaC = f.CS * (t.SECPHI * t.SECPHI) - f.pressure * (t.PHIPRM * t.PHIPRM);
  t.SHEAR = (f.TXZ * cb - f.TZY * sb) * t.SECPHI;
  t.AVS = (sigmaC + f.AS) * 0.5f;
  t.AMS = (sigmaC - f.AS) * 0.5f;
  t.SIGN = sigmaC > f.AS ? 1.0f : -1.0f;
  t.DRADUS = t.SIGN * std::sqrt(t.SHEAR * t.SHEAR + t.AMS * t.AMS);
  r.P1 = (t.AVS + t.DRADUS) * factor;
  r.P2 = (t.AVS - t.DRADUS) * factor;
  r.finite = std::isfinite(r.P1) && std::isfinite(r.P2);
  if (!r.finite) return r;

  float alpha = 0.0f;
  if (t.AMS != 0.0f) {
    t.TANALF = t.SHEAR / t.AMS;
    alpha = -(std::atan(t.TANALF) * 0.5f) * kDegreesPerRadian;
  } else if (t.SHEAR != 0.0f) {
    // Equal normal stresses: the limit of the quotient, -45 degrees for a
    // positive shear, +45 for a negative one.
    t.TANALF = std::copysign(INFINITY, t.SHEAR);
    alpha = -(std::atan(t.TANALF) * 0.5f) * kDegreesPerRadian;
  }
  // (No shear and equal normal stresses: every direction is principal; the
  // angle stays 0 0.)
  r.degrees = static_cast<int32_t>(alpha);
  int32_t minutes = static_cast<int32_t>((std::fabs(alpha) - std::fabs(static_cast<float>(r.degrees))) * 60.0f);
  r.minutes = minutes > 59 ? 59 : minutes;
  return r;
}

bool DC0845(Work& w, const NodeTables& nodes, StressTables& st, const FacePoint& f, int32_t station, int32_t arch,
            int32_t face, int32_t baseCantilever, float elevation) {
  const bool trace = w.IOC(7) >= 1;
  if (trace) {
    printLine("");
    printLine("");
    printLine(" AS=" + E16(f.AS) + " CS=" + E16(f.CS) + " BETA=" + E16(f.BETA) + " TANPHI=" + E16(f.TANPHI) +
              " TXZ=" + E16(f.TXZ) + " TZY=" + E16(f.TZY));
  }
  const Principal r = principalAtPoint(f, st.stressFactor);
  if (!r.finite) {
    notFinite(nodes, st, station, arch, face, baseCantilever, elevation);
    return false;
  }
  if (trace) {
    const PrincipalTrace& t = r.trace;
    printLine(" PHIPRM=" + E16(t.PHIPRM) + " SECPHI=" + E16(t.SECPHI) + " SHEAR=" + E16(t.SHEAR) +
              " AVS=" + E16(t.AVS) + " AMS=" + E16(t.AMS));
    printLine(" TANALF=" + E16(t.TANALF) + " DRADUS=" + E16(t.DRADUS) + " SIGN=" + F(t.SIGN, 3, 0));
  }

  int32_t code = baseCantilever == 0 ? face + 1 : face + 3;
  if (code < 1 || code > 4) code = 1;
  const int32_t row = baseCantilever - LD + 3;
  switch (code) {
    case 1:
      st.PSUSP1(station, arch) = r.P1;
      st.PSUSP2(station, arch) = r.P2;
      st.NDEGU(station, arch) = r.degrees;
      st.NMINU(station, arch) = r.minutes;
      w.lastUpstream = r;
      return true;
    case 2:
      st.PSDSP1(station, arch) = r.P1;
      st.PSDSP2(station, arch) = r.P2;
      st.NDEGD(station, arch) = r.degrees;
      st.NMIND(station, arch) = r.minutes;
      break;
    case 3:
      st.PRINST(row, 1) = r.P1;
      st.PRINST(row, 2) = r.P2;
      st.IPRNST(row, 1) = r.degrees;
      st.IPRNST(row, 2) = r.minutes;
      w.lastUpstream = r;
      return true;
    default:
      st.PRINST(row, 3) = r.P1;
      st.PRINST(row, 4) = r.P2;
      st.PRINST(row, 5) = elevation;
      st.IPRNST(row, 3) = r.degrees;
      st.IPRNST(row, 4) = r.minutes;
      st.PRINSTFILLED(row) = 1;
      break;
  }
  if (w.IOC(4) >= 1) {
    const std::string line = principalLine(elevation, w.lastUpstream, r);
    printLine(line);
    units::plot().line(line);
  }
  return true;
}

}  // namespace korva::link8
