// Pad congruity (DI0159, "SR1-59"): where an arch crosses a cantilever the
// arch's pad must reach past the cantilever when the cantilever's pad rises
// above the arch, and stop short of it when it does not. The arch pad
// lengths that disagree are corrected and recorded on the pad tape; the
// cantilever sections under the pad are then replaced by the sections with
// the pad; on request the table of the cantilevers with their pads.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"
#include "geometry/pad_sections.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_tables.h"
#include "tapes/pad_tape.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// The arch elevation index of cantilever n's base, 0 when none.
int32_t baseArch(Work& w, int32_t n) {
  for (int32_t k = 1; k <= w.arches.NELEV; ++k)
    if (w.arches.ELEVS(k) == w.threeCentred.CBELEV(n)) return k;
  return 0;
}

// The cantilever of side s based at arch l, 0 when none.
int32_t abutmentCantilever(Work& w, int32_t l, int32_t s) {
  const int32_t from = s == 1 ? 20 : w.threeCentred.ICOMDT(3), to = s == 1 ? w.threeCentred.ICOMDT(4) : 20;
  for (int32_t m = from; m <= to; ++m)
    if (w.threeCentred.CBELEV(m) == w.arches.ELEVS(l)) return m;
  return 0;
}

// The crossings of cantilever n (based at arch k, pad tops TOPUS, TOPDS)
// with the arches above it on side s; false after message A.
bool checkCrossings(Work& w, int32_t n, int32_t k, int32_t s, float TOPUS, float TOPDS) {
  Tape& tape = units::tape(kPadTapeUnit);
  for (int32_t l = k + 1; l <= w.arches.NELEV - 1; ++l) {
    if (w.arches.ICNTRL(l) != 0) continue;
    const float lengths[2] = {w.pads.PLEN(l, 1, s), w.pads.PLEN(l, 2, s)};
    const int32_t m = abutmentCantilever(w, l, s);
    if (m == 0) {
      printLine(X(10) + "NO CANTILEVER BASE ELEVATION COULD BE FOUND TO MATCH THE ARCH ELEVATION " +
                F(w.arches.ELEVS(l), 8, 2));
      printLine(X(10) + " IN SUBROUTINE SR1-59 DURING THE PAD DESCRIPTION CHECKING PROCEDURE");
      return false;
    }
    const float DIST = std::fabs(w.threeCentred.S(n) - w.threeCentred.S(m));
    for (int32_t face = 1; face <= 2; ++face) {
      const float P = lengths[face - 1];
      // A face without a pad stands for a pad top at the cantilever's base.
      const float given = face == 1 ? TOPUS : TOPDS;
      const float TOP = given == 0.0f ? w.threeCentred.CBELEV(n) : given;
      const float H = TOP - w.arches.ELEVS(l);
      float length = P;
      if ((TOP > w.arches.ELEVS(l) && P <= DIST) || (TOP <= w.arches.ELEVS(l) && P >= DIST)) {
        length = std::fmax(DIST + H, 0.0f);
      }
      if (length == P) continue;
      padtape::writeCorrection(tape, {w.arches.ELEVS(l), n, face});
      w.pads.NPADAJ += 1;
      w.pads.PLEN(l, face, s) = length;
      DPAGE(2);
      printLine("");
      printLine(X(10) + "THE PAD LENGTH ON ARCH ELEVATION " + F(w.arches.ELEVS(l), 8, 2) +
                " FOR CONTINUITY AT CANTILEVER " + I(n, 2) +
                (face == 1 ? " ON THE UPSTREAM FACE WAS ADJUSTED TO " : " ON THE DOWNSTREAM FACE WAS ADJUSTED TO ") +
                F(length, 7, 2));
    }
  }
  return true;
}

// The sections of cantilever n under its pad replaced by those with it;
// false after message B.
bool padSections(Work& w, int32_t n, int32_t k) {
  ThreeCentredTables& t = w.threeCentred;
  const int32_t s = n >= 20 ? 1 : 2;
  const float TMAX = std::fmax(w.pads.TOPEL(k, 1, s), w.pads.TOPEL(k, 2, s));
  for (int32_t r = t.NOENTR(n); r >= 1; --r) {
    const float Z = t.STORE(n, r, 6);
    if (Z > TMAX) break;
    w.lines.ELEV = Z;
    float phi = 0.0f, T = 0.0f, U = 0.0f, beta = 0.0f;
    DI0163(w, n, Z, phi, T, U, beta);
    if (rcb.status != 0) {
      printLine("0");
      blankLines(3);
      printLine(X(25) + "SR1-63 FAILS WHEN CALLED BY SR1-59 FOR PROPERTIES OF A PAD.");
      return false;
    }
    const float T0 = t.STORE(n, r, 1), U0 = t.STORE(n, r, 2);
    t.STORE(n, r, 1) = T;
    t.STORE(n, r, 2) = U;
    auto warn = [&](const char* what, float old, const char* than, float now) {
      DPAGE(5);
      blankLines(2);
      printLine(X(15) + "FOR A PAD ON CANTILEVER" + I(n, 3) + " AT ELEVATION " + F(Z, 8, 2) + " THE ORIGINAL " + what +
                " OF THE CANTILEVER (" + F(old, 8, 2) + " ) ");
      printLine(X(15) + than + F(now, 8, 2) + " ).");
    };
    if (T0 > T) warn("THICKNESS", T0, "IS GREATER THAN THE PAD THICKNESS (", T);
    if (U0 > U) warn("USP", U0, " IS GREATER THAN THE PAD USP (", U);
  }
  return true;
}

void printTable(const ThreeCentredTables& threeCentred) {
  const ThreeCentredTables& t = threeCentred;
  DPAGE(-8);
  blankLines(3);
  printLine(X(43) + "GEOMETRIC PROPERTIES OF CANTILEVERS WITH PAD");
  printLine("");
  std::string h;
  putAt(h, 28, "CANTILEVER");
  putAt(h, 42, "ELEVATION");
  putAt(h, 55, "THICKNESS");
  putAt(h, 72, "USP");
  putAt(h, 85, "PHI");
  putAt(h, 97, "BETA");
  putAt(h, 111, "RE");
  printLine(h);
  for (int32_t n = t.ICOMDT(3); n <= t.ICOMDT(4); ++n) {
    for (int32_t r = 1; r <= t.NOENTR(n); ++r) {
      std::string row = X(27) + I(n, 3) + X(10) + F(t.STORE(n, r, 6), 8, 2);
      for (int m : {1, 2, 3, 4, 5}) row += X(5) + F(t.STORE(n, r, m), 8, 2);
      printLine(row);
    }
  }
}

}  // namespace

bool printPadCorrections(Work& w) {
  const int32_t n = w.pads.NPADAJ;
  if (n == 0) return true;
  Tape& tape = units::tape(kPadTapeUnit);
  tape.rewind();
  DPAGE(2 * n + 4);
  blankLines(2);
  printLine(X(3) +
            "A CHECK OF THE CONGRUITY OF PAD DESCRIPTION SHOWSTHAT PAD LENGTHS WERE ADJUSTED TO SATISFY CONDITIONS AT "
            "THE FOLLOWING POINTS:/" +
            X(45) + "(FACE 1 = UPSTREAM, FACE 2 = DOWNSTREAM)");
  for (int32_t i = 1; i <= n; ++i) {
    padtape::Correction c;
    const TapeStatus status = padtape::readCorrection(tape, c);
    if (status != TapeStatus::Ok) {
      blankLines(2);
      printLine(X(10) + "THE PAD TAPE HOLDS" + I(i - 1, 3) + " OF THE" + I(n, 3) + " PAD LENGTH CORRECTIONS (RECORD" +
                I(i, 3) + " " + statusText(status) + "): THE PROBLEM IS ABANDONED.");
      rcb.status = 1;
      return false;
    }
    w.lines.ELEV = c.elevation;
    printLine("");
    printLine(X(40) + "ARCH ELEVATION " + F(c.elevation, 8, 2) + " AT CANTILEVER " + I(c.cantilever, 2) + " ON FACE " +
              I(c.face, 1));
  }
  rcb.status = 0;
  return true;
}

void DI0159(Work& w) {
  const ThreeCentredTables& t = w.threeCentred;
  const ThreeCentredProperties& p = w.threeCentredProperties;
  w.pads.NPADAJ = 0;
  // The pad tape holds this problem's corrections only.
  units::tape(kPadTapeUnit).clear();
  for (int32_t g = 1; g <= p.columns; ++g) {
    const int32_t n = p.cantilevers(g).h.number;
    const int32_t k = baseArch(w, n);
    if (k == 0) continue;
    int32_t s = n >= 20 ? 1 : 2;
    KI = s;
    const float TOPUS = w.pads.TOPEL(k, 1, s), TOPDS = w.pads.TOPEL(k, 2, s);
    if (!checkCrossings(w, n, k, s, TOPUS, TOPDS)) {
      rcb.status = 1;
      return;
    }
    // The crown cantilever meets the arches of both sides with its
    // left-side tops.
    if (n == 20) {
      s = 2;
      KI = s;
      if (!checkCrossings(w, n, k, s, TOPUS, TOPDS)) {
        rcb.status = 1;
        return;
      }
    }
  }
  for (int32_t n = t.ICOMDT(3); n <= t.ICOMDT(4); ++n) {
    const int32_t k = baseArch(w, n);
    if (k == 0 || t.NOENTR(n) == 0) continue;
    if (!padSections(w, n, k)) {
      rcb.status = 1;
      return;
    }
  }
  if (rcb.mio(24) != 0) printTable(w.threeCentred);
  rcb.status = 0;
}

}  // namespace korva::link1
