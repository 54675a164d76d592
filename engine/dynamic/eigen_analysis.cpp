// The eigen analysis: the dynamic matrix U = F x M, then mode after mode
// its frequency, period, participation factors along and across the
// stream, effective mass along the stream and shape, and for a unit
// spectral acceleration in each of the two directions the load intensity
// and the energy of every node, written to the mode tape for the response
// spectrum.
#include <cmath>
#include <string>

#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {

namespace {

// Values twelve a line, F10.4 each.
void vectorLines(const float* v, int32_t n) {
  for (int32_t k = 0; k < n; k += 12) {
    std::string line;
    for (int32_t c = k; c < n && c < k + 12; ++c) line += fmt::F(v[c], 10, 4);
    printLine(line);
  }
}

void modeShapeLines(const float* shape, int32_t ne) {
  blankLines(2);
  printLine(fmt::X(51) + "MODE SHAPE MATRIX");
  vectorLines(shape, ne);
}

// The stream and cross-stream components of a nodal vector v (radial
// components positive downstream, toward the arches' centres, tangential
// ones toward the right abutment): node i's radial line makes the angle
// PHA(i) with the stream, positive toward the right abutment, so that its
// pair (R, T) turns into (R cos a + T sin a, T cos a - R sin a).
void turnToStream(const Work& w, const float* v, float* out, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const float a = w.PHA(i + 1) * PI / 180.0f;
    const float r = v[i];
    const float t = v[n + i];
    out[i] = r * std::cos(a) + t * std::sin(a);
    out[n + i] = t * std::cos(a) - r * std::sin(a);
  }
}

}  // namespace

void DC1434(Work& w) {
  const Settings& s = w.settings;
  ModeRecord& md = w.mode;
  const int32_t n = w.NEQUS;
  const int32_t ne = 2 * n;
  Tape& modeTape = units::tape(w.units.mode);
  modeTape.rewind();
  md.ACMAS = 0.0f;

  DPAGE(9);
  blankLines(3);
  printLine(fmt::X(10) + "THE EIGEN VECTOR ROUTINE IS SET AS FOLLOWS:");
  printLine("");
  printLine(fmt::X(10) + "THE U MATRIX IS" + fmt::I(ne, 4) + " ELEMENTS SQUARE.");
  printLine(fmt::X(10) + "THE NUMBER OF MODES TO BE COMPUTED=" + fmt::I(s.NMODES, 3));
  printLine(fmt::X(10) + "THE ACCURACY LIMIT=" + fmt::E(s.ACCLIM, 9, 2));
  printLine(fmt::X(10) + "THE MAXIMUM NUMBER OF ITERATIONS ALLOWED=" + fmt::I(s.MAXIT, 5));
  printLine(fmt::X(10) + "THE PERCENT OF EFFECTIVE MASS LIMIT=" + fmt::F(s.PEMLIM, 6, 2));

  // U: column J of the flexibility matrix scaled by mass J.
  for (int32_t i = 1; i <= ne; ++i) {
    if (MIO(23) != 0) {
      blankLines(2);
      printLine(fmt::X(50) + "ROW " + fmt::I(i, 3) + " OF THE -U- MATRIX");
    }
    for (int32_t j = 1; j <= ne; ++j) w.F(i, j) *= w.ZM(j);
    if (MIO(23) != 0) {
      for (int32_t k = 1; k <= ne; k += 9) {
        std::string line;
        for (int32_t j = k; j <= ne && j < k + 9; ++j) line += fmt::E(w.F(i, j), 14, 4);
        printLine(line);
      }
    }
  }

  float* zm = w.ZM.data();
  float* def = w.DEF.data();
  // The mass a rigid ground motion along the stream carries: each node's
  // radial mass times cos^2 of its angle, its tangential mass times sin^2.
  // Each mode's effective mass along the stream is a share of it.
  float streamMass = 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const float a = w.PHA(i + 1) * PI / 180.0f;
    const float c = std::cos(a), sn = std::sin(a);
    streamMass = streamMass + zm[i] * (c * c) + zm[n + i] * (sn * sn);
  }
  const int32_t modes = s.NMODES < ne ? s.NMODES : ne;
  for (int32_t k = 1; k <= modes; ++k) {
    md.KMODE = k;
    float unused = 0.0f;
    DCTIME(0, unused);
    float eigval = 0.0f;
    DC1431(ne, k, eigval, def, s.ACCLIM, s.MAXIT, md.NO1, md.NO2, md.RMS1, md.RMS2, zm, w.F.data());
    if (md.NO1 == 0) {
      blankLines(3);
      printLine(fmt::X(5) + "THE EIGEN VECTOR ROUTINE HAS ABORTED PREMATURELY, CHECK YOUR INPUT AND RESULTS");
      blankLines(3);
      // The modes found before go on; without any there is nothing to go on with.
      md.KMODE = k - 1;
      if (k == 1) {
        rcb.status = 1;
        return;
      }
      break;
    }
    DCTIME(1, md.ET);

    const float omega = std::sqrt(1.0f / eigval);
    md.CPS = omega / 6.28318f;
    md.PEROD = 1.0f / md.CPS;
    DPAGE(12);
    printLine("");
    printLine(fmt::X(50) + "MODE" + fmt::I(k, 3) + " DATA");
    printLine(fmt::X(20) + "FREQUENCY (CPS)=" + fmt::F(md.CPS, 10, 5));
    printLine(fmt::X(20) + "PERIOD=" + fmt::F(md.PEROD, 10, 5));
    printLine(fmt::X(20) + "FREQUENCY (RAD./SEC.)=" + fmt::F(omega, 10, 5));
    DC1440(w, md.KMODE, 1, def);

    // The participation factor of a unit ground acceleration along the
    // stream (the first) and across it (the second): that direction's
    // share of the mode's inertia forces M x DEF, over the generalised mass
    // DEF' M DEF. A mass is no direction: the radial mass (concrete and
    // added water) and the tangential one (concrete) stay as they are.
    float turned[kOrder];
    float inertia[kOrder];
    for (int32_t i = 0; i < ne; ++i) inertia[i] = zm[i] * def[i];
    turnToStream(w, inertia, turned, n);
    float s1 = 0.0f;
    float s2 = 0.0f;
    float s3 = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
      s1 += turned[i];
      s2 += turned[n + i];
      s3 = s3 + zm[i] * (def[i] * def[i]) + zm[n + i] * (def[n + i] * def[n + i]);
    }
    md.PF = s1 / s3;
    const float pf2 = s2 / s3;
    // The mode's effective mass along the stream, S1^2 / S3, in per cent
    // of the stream's mass, and the modes' sum so far.
    md.PEM = streamMass > 0.0f ? 100.0f * (s1 * md.PF) / streamMass : 0.0f;
    md.ACMAS = md.ACMAS + md.PEM;
    turnToStream(w, def, turned, n);  // the shape along and across the stream
    printLine(fmt::X(20) + "PARTICIPATION FACTOR= " + fmt::E(md.PF, 16, 8));
    printLine(fmt::X(20) + "PART FACT CSTR=" + fmt::E(pf2, 16, 8));
    printLine("");
    printLine(fmt::X(20) + "NO.OF ITERATIONS REQUIRED BY EIGEN(1)= ," + fmt::I(md.NO1, 5));
    printLine(fmt::X(20) + "NO. OF ITERATIONS REQUIRED BY EIGEN(2)=" + fmt::I(md.NO2, 5));
    printLine(fmt::X(20) + "RMS AVERAGE OF DIFFERENCES IN LOOP 1=" + fmt::E(md.RMS1, 9, 2));
    printLine(fmt::X(20) + "RMS AVERAGE OF DIFFERENCES IN LOOP 2=" + fmt::E(md.RMS2, 9, 2));
    printLine("");

    if (MIO(28) != 0) DPAGE(40);
    modeShapeLines(turned, ne);
    if (MIO(24) != 0) {
      printLine("");
      printLine(fmt::X(15) + "MODE" + fmt::I(k, 3));
      printLine(fmt::X(10) + "ACCUM. RADIAL MASS * DELTA R= " + fmt::E(s1, 16, 8));
      printLine(fmt::X(10) + "ACCUM. TANGEN MASS * DELTA T= " + fmt::E(s2, 16, 8));
      printLine(fmt::X(10) + "ACCUM. MASS * (DELTA)'2= " + fmt::E(s3, 16, 8));
    }
    if (MIO(28) != 0) {
      blankLines(2);
      printLine(fmt::X(32) + "THIS IS NOT APPLICABLE SEE THE LOAD INTENSITY MATRIX)");
      printLine("");
    }

    // One pass with each participation factor: the mode's inertia forces
    // for a unit spectral acceleration along the stream, then across it,
    // as radial and tangential intensities, and the kinetic energy of each
    // component at the mode's spectral velocity.
    for (int32_t pass = 1; pass <= 2; ++pass) {
      const float pp = pass == 1 ? md.PF : pf2;
      for (int32_t i = 1; i <= ne; ++i) w.ZLDIN(i) = zm[i - 1] * def[i - 1] * pp / w.ANOD(i);
      if (MIO(28) != 0) {
        blankLines(2);
        printLine(fmt::X(24) + "LOAD INTENSITY MATRIX IN KIPS/SQ.FT. (BASED ONA UNIT SPECTRAL ACELERATION) ");
        printLine("");
        vectorLines(w.ZLDIN.data(), ne);
      }
      modetape::writeModeLoads(modeTape, {md.KMODE, md.CPS, md.PF}, w.ZLDIN.data(), turned, ne);
      DC1439(w, 0);

      for (int32_t i = 1; i <= ne; ++i) {
        const float v = def[i - 1] * pp / ((PI + PI) * md.CPS);
        w.SKENRGY(i) = zm[i - 1] * 0.5f * (v * v);
      }
      modetape::writeEnergies(modeTape, w.SKENRGY.data(), ne);

      if (MIO(25) != 0) {
        DC1440(w, md.KMODE, 3, w.SKENRGY.data());
        DC1440(w, md.KMODE, 2, w.ZLDIN.data());
        DC1436(w, md.KMODE);
        if (md.CPS > 12.0f) {
          blankLines(3);
          printLine(" ALTHOUGH" + fmt::I(s.NMODES, 4) + " MODES WERE REQUESTED THEFREQUENCY (," + fmt::F(md.CPS, 5, 1) +
                    "CPS) FOR MODE" + fmt::I(k, 3));
          printLine(" EXCEEDS 12CPSAND FOR THIS REASON ADDITIONAL MODES WILL NOT BE COMPUTED. ");
          DC1439(w, 1);
          return;
        }
      }
    }

    modeShapeLines(def, ne);
  }
  DC1439(w, 1);
}

}  // namespace korva::link14
