// Geometrical statistics of the laid-out dam (DC0004): height, canyon shape,
// crest and base sections, slenderness, volume and contact-area ratio,
// compared with the preliminary design criteria, and the table of arch
// properties; the summary record behind the cantilever section of the
// geometry tape. DC0005 stands in for three-centred dams.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/foundation_stage.h"
#include "geometry/geometry_tape_copy.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

// Linear interpolation between (x1, y1) and (x2, y2) at x.
float RATIO(float y1, float y2, float x1, float x, float x2) { return y1 + (x - x1) / (x2 - x1) * (y2 - y1); }

namespace {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr float kMetresPerFoot = 0.3048f;
constexpr float kCubicMetresPerYard = 0.765f;
constexpr int kTableRows = 30;

// A statistic that may not apply (a quotient with a zero divisor, a
// prediction outside its formula's range): then it prints "N/A" in its
// field and reaches the summary record as 0.
struct Stat {
  float v = 0.0f;
  bool ok = true;
};

Stat quotient(float num, float den) {
  if (den == 0.0f) return {0.0f, false};
  return {num / den, true};
}

std::string F(const Stat& s, int w, int d) { return s.ok ? fmt::F(s.v, w, d) : A("N/A", w); }

float value(const Stat& s) { return s.ok ? s.v : 0.0f; }

// Lines and faces at an elevation for one side (0 left, 1 right).
void evaluate(Work& w, float elev, int side) {
  w.lines.ELEV = elev;
  KI = side;
  DC0113(w);
}

// Crest-type chord of a two-centred arch: the distance between the points
// of the dam axis at the two abutments of elevation card j.
float chordAt(Work& w, int j) {
  const float left = w.heading.AXALRL;
  const float right = w.heading.AXALRR;
  float aL = 0.0f, aR = 0.0f;
  evaluate(w, w.arches.ELEVS(j), 0);
  DC0123(w.lines, w.arches.PHIL(j) / kDegreesPerRadian, aL);
  evaluate(w, w.arches.ELEVS(j), 1);
  DC0123(w.lines, w.arches.PHIR(j) / kDegreesPerRadian, aR);
  const float xL = left * std::sin(aL);
  const float yL = left * std::cos(aL);
  const float xR = -right * std::sin(aR);
  const float yR = left - right * (1.0f - std::cos(aR));
  const float dx = xL - xR;
  const float dy = yL - yR;
  return std::sqrt(dx * dx + dy * dy);
}

// Abutment angles of elevation card j about the axis centre of each side
// (the right one only for an unsymmetric dam).
void axisAngles(Work& w, int j, float& aL, float& aR) {
  evaluate(w, w.arches.ELEVS(j), 0);
  DC0123(w.lines, w.arches.PHIL(j) / kDegreesPerRadian, aL);
  aR = 0.0f;
  if (rcb.isym == 0) {
    evaluate(w, w.arches.ELEVS(j), 1);
    DC0123(w.lines, w.arches.PHIR(j) / kDegreesPerRadian, aR);
  }
}

// Per cent difference of an actual value from its prediction, relative to
// the larger of the two.
Stat perCent(float actual, float predicted) {
  const float d = actual - predicted;
  return d > 0.0f ? quotient(100.0f * d, actual) : quotient(100.0f * d, predicted);
}

std::string word8(const char* s) { return (std::string(s) + "        ").substr(0, 8); }

struct ArchRow {
  float DELEV = 0, DPHIL = 0, DPHIR = 0, DTO = 0, DTL = 0, DTR = 0, DTAVE = 0, DRE = 0;
  Stat DTLOTO, DTROTO, DTAVRO, DRRC;
};

// Everything the statistics page and the summary record show.
struct DamStatistics {
  int N = 0;  // elevation cards
  bool symmetric = false, oneCentre = false;
  float AXALRL = 0.0f, AXALRR = 0.0f;
  float H = 0.0f;                           // height
  float crestAngle = 0.0f;                  // degrees, one-centre dams
  float CL = 0.0f;                          // crest chord
  float L = 0.0f;                           // crest length along the axis
  float PUb = 0.0f, PDb = 0.0f, TB = 0.0f;  // base projections and thickness
  float PUc = 0.0f, PDc = 0.0f, TC = 0.0f;  // crest projections and thickness
  Stat slenderness, lengthToHeight;
  float ELEV15 = 0.0f;                         // 15 per cent of the height above the base
  int32_t i = 0;                               // its place in the elevation table
  float angle15 = 0.0f;                        // radians, one-centre dams
  float RO15 = 0.0f, arc15 = 0.0f, BL = 0.0f;  // axis radius, arc and chord there
  float TCp = 0.0f, TBp = 0.0f;                // predicted crest and base thickness
  Stat Vp;                                     // predicted volume
  float volume = 0.0f;
  Stat baseDiff, crestDiff, volumeDiff;
  ArchRow rows[kTableRows];
  int nrows = 0;
  float maxPUElev = 0.0f, minPDElev = 0.0f;
  float upstreamOverhang = 0.0f, downstreamOverhang = 0.0f;
  int32_t freeCantilevers = 0;
  int32_t NA = 0;  // arches adjusted
  int32_t adjustmentPoints = 0;
  std::string shape, width;  // canyon shape and width words
};

// Height, crest chord and length, base and crest sections.
void crestAndBase(Work& w, DamStatistics& st) {
  st.N = w.arches.NELEV;
  st.symmetric = rcb.isym != 0;
  st.oneCentre = linesOfCentresCode == 0;
  st.AXALRL = w.heading.AXALRL;
  st.AXALRR = w.heading.AXALRR;

  // Height and crest.
  st.H = w.arches.ELEVS(st.N) - w.arches.ELEVS(1);
  if (st.oneCentre) {
    st.crestAngle = st.symmetric ? 2.0f * w.arches.PHIL(st.N) : w.arches.PHIL(st.N) + w.arches.PHIR(st.N);
    const float a = st.crestAngle / kDegreesPerRadian;
    st.CL = 2.0f * st.AXALRL * std::sin(a / 2.0f);
    st.L = st.AXALRL * a;
  } else {
    st.CL = chordAt(w, st.N);
    st.L = w.arches.PHIL(st.N) / kDegreesPerRadian * st.AXALRL + w.arches.PHIR(st.N) / kDegreesPerRadian * st.AXALRR;
  }

  // Base and crest sections.
  evaluate(w, w.arches.ELEVS(1), 0);
  st.PUb = w.lines.ZJ;
  st.PDb = w.lines.ZK;
  st.TB = st.PUb + st.PDb;
  evaluate(w, w.arches.ELEVS(st.N), 0);
  st.PUc = w.lines.ZJ;
  st.PDc = w.lines.ZK;
  st.TC = st.PUc + st.PDc;
  st.slenderness = quotient(st.TB, st.H);
  st.lengthToHeight = quotient(st.L, st.H);
}

// Axis radius, arc and chord at 15 per cent of the height. False
// (message, status word 99) when the elevation table holds no such
// elevation.
bool chordAtFifteenPerCent(Work& w, DamStatistics& st) {
  // Chord at 15 per cent of the height.
  st.ELEV15 = w.arches.ELEVS(1) + 0.15f * st.H;
  st.i = 0;
  DC0114(w.arches.ELEVS, st.N, st.ELEV15, st.i);
  const int32_t found = rcb.status;
  if (st.oneCentre) {
    if (found != 1 && found != 2) {
      printLine("1 WHILE DOING A TABLE LOOK UP OPERATION ON THE EELEVATION TABLE WITH ELEV15 (" + E(st.ELEV15, 14, 8) +
                ") NO ARGUEMENT IN THE TABLE");
      printLine("EXCEEDED IT.");
      rcb.status = 99;
      return false;
    }
    float aL = 0.0f, aR = 0.0f;
    if (found == 1 || st.i == 1) {
      axisAngles(w, st.i, aL, aR);
    } else {
      float aL1 = 0.0f, aR1 = 0.0f, aL2 = 0.0f, aR2 = 0.0f;
      axisAngles(w, st.i - 1, aL1, aR1);
      axisAngles(w, st.i, aL2, aR2);
      aL = RATIO(aL1, aL2, w.arches.ELEVS(st.i - 1), st.ELEV15, w.arches.ELEVS(st.i));
      aR = RATIO(aR1, aR2, w.arches.ELEVS(st.i - 1), st.ELEV15, w.arches.ELEVS(st.i));
    }
    st.angle15 = st.symmetric ? 2.0f * aL : aL + aR;
    st.BL = 2.0f * st.AXALRL * std::sin(st.angle15 / 2.0f);
    st.RO15 = w.lines.RE - (w.lines.ZJ + w.lines.ZK) / 2.0f;
    st.arc15 = st.angle15 * st.AXALRL;
  } else {
    if (st.i > st.N) st.i = st.N;  // ELEV15 never lies above the crest
    if (found == 1 || st.i == 1) {
      st.BL = chordAt(w, st.i);
    } else {
      const float below = chordAt(w, st.i - 1);
      const float above = chordAt(w, st.i);
      st.BL = RATIO(below, above, w.arches.ELEVS(st.i - 1), st.ELEV15, w.arches.ELEVS(st.i));
    }
  }
  return true;
}

// The thicknesses and volume the preliminary design criteria predict,
// and the actual values' differences from them.
void predictions(DamStatistics& st) {
  // Predictions of the preliminary design criteria. The volume's formula
  // holds for a canyon that narrows downward: one whose chord at 15 per
  // cent of the height is as long as the crest chord (a rectangular canyon)
  // or longer (a canyon wider low down) has no predicted volume, nor has a
  // dam for which the formula gives none that is a positive number.
  st.TCp = 0.01f * (st.H + 1.2f * st.CL);
  const float h400 = st.H / 400.0f;
  st.TBp = std::pow(0.0012f * st.H * st.CL * st.BL * std::pow(h400, h400), 1.0f / 3.0f);
  const float sideSlope = st.CL - st.BL;
  if (!(sideSlope > 0.0f)) {
    st.Vp.ok = false;
  } else {
    const float w = st.H + 0.8f * st.CL;
    st.Vp.v = 2e-6f * st.H * st.H * st.BL * (w * w) / sideSlope + 0.0004f * st.H * st.CL * (st.H + 1.1f * st.CL);
    if (!(st.Vp.v > 0.0f && std::isfinite(st.Vp.v))) st.Vp = Stat{0.0f, false};
  }
  st.volume = concreteVolume;
  st.baseDiff = perCent(st.TB, st.TBp);
  st.crestDiff = perCent(st.TC, st.TCp);
  st.volumeDiff = st.Vp.ok ? perCent(st.volume, st.Vp.v) : Stat{0.0f, false};

  if (MAINIO(8) != 0) {
    printLine("1");
    printLine("");
    printLine("");
    printLine(" ANGLE=" + E(st.angle15, 14, 8) + X(4) + "BL=" + E(st.BL, 14, 8) + X(4) + "CL=" + E(st.CL, 14, 8) +
              X(4) + "HEIGHT=" + E(st.H, 14, 8) + X(4) + "ELEV15=" + E(st.ELEV15, 14, 8) + X(2) + "IXJ=" + I(st.i, 2));
  }
}

// Rows of the table of arch properties.
void archRows(Work& w, DamStatistics& st) {
  // Arch table, from the crest down to the second elevation card.
  st.nrows = 0;
  for (int k = 1; k <= st.N - 1; ++k) {
    const int j = st.N - k + 1;
    if (w.arches.ICNTRL(j) != 0) continue;
    ArchRow& r = st.rows[st.nrows++];
    evaluate(w, w.arches.ELEVS(j), 0);
    const float T = w.lines.ZJ + w.lines.ZK;
    float RD = 0.0f, BETA = 0.0f;
    const float PL = w.arches.PHIL(j) / kDegreesPerRadian;
    r.DELEV = w.arches.ELEVS(j);
    r.DTO = T;
    r.DPHIL = w.arches.PHIL(j);
    DC0117(w.lines, PL, std::sin(PL), RD, BETA, r.DTL);
    r.DTLOTO = quotient(r.DTL, T);
    const float REL = w.lines.RE;
    float PR = PL, RER = REL, TAVE = 0.0f;
    if (!st.symmetric) {
      evaluate(w, w.arches.ELEVS(j), 1);
      PR = w.arches.PHIR(j) / kDegreesPerRadian;
      r.DPHIR = w.arches.PHIR(j);
      DC0117(w.lines, PR, std::sin(PR), RD, BETA, r.DTR);
      r.DTROTO = quotient(r.DTR, T);
      RER = w.lines.RE;
      TAVE = (w.layout.TAVEL(j) + w.layout.TAVER(j)) / 2.0f;
    } else {
      r.DTROTO = {0.0f, true};
      TAVE = w.layout.TAVEL(j);
    }
    r.DRE = w.lines.RE;
    const float RO = r.DRE - T / 2.0f;
    r.DTAVE = TAVE;
    r.DTAVRO = quotient(TAVE, RO);
    if (st.oneCentre && !st.symmetric) {
      r.DRRC = quotient(2.0f - std::cos(PL) - std::cos(PR), 2.0f * (std::sin(PL) + std::sin(PR)));
    } else if (st.oneCentre) {
      r.DRRC = quotient(1.0f - std::cos(PL), 2.0f * std::sin(PL));
    } else {
      r.DRRC = quotient(REL * (1.0f - std::cos(PL)) + RER * (1.0f - std::cos(PR)),
                        2.0f * (REL * std::sin(PL) + RER * std::sin(PR)));
    }
  }
}

// Overhangs of the faces.
void overhangs(Work& w, DamStatistics& st) {
  // Overhangs: the largest upstream and the smallest downstream projection
  // against those at the top of the dam (ties to the higher elevation).
  float maxPU = 0.0f, minPD = 1000000.0f;
  st.maxPUElev = topElevation;
  st.minPDElev = topElevation;
  for (int j = 1; j <= st.N; ++j) {
    evaluate(w, w.arches.ELEVS(j), 0);
    if (w.lines.ZJ >= maxPU) {
      maxPU = w.lines.ZJ;
      st.maxPUElev = w.arches.ELEVS(j);
    }
    if (w.lines.ZK <= minPD) {
      minPD = w.lines.ZK;
      st.minPDElev = w.arches.ELEVS(j);
    }
  }
  evaluate(w, topElevation, 0);
  st.upstreamOverhang = maxPU - w.lines.ZJ;
  st.downstreamOverhang = w.lines.ZK - minPD;
}

// Free cantilevers and adjustment points.
void adjustmentCounts(Work& w, DamStatistics& st) {
  // Free cantilevers and adjustment points.
  st.freeCantilevers = 0;
  for (int j = 1; j <= st.N; ++j) {
    const int32_t c = w.arches.ICNTRL(j);
    if (c == 2 || c == 5) ++st.freeCantilevers;
  }
  if (!st.symmetric) {
    for (int j = 1; j <= st.N; ++j) {
      const int32_t c = w.arches.ICNTRL(j);
      if (c == 4 || c == 5) ++st.freeCantilevers;
    }
  }
  st.NA = w.layout.groutedArches;
  const int32_t NA = st.NA;
  st.adjustmentPoints = st.symmetric ? NA * (NA + 1) / 2 + st.freeCantilevers * NA : NA * (st.freeCantilevers + NA);
}

// Canyon shape and width words.
void canyonWords(DamStatistics& st) {
  // Canyon shape and width. A zero chord at 15 per cent of the height is
  // the sharpest V; a zero height the widest valley.
  if (st.BL == 0.0f) {
    st.shape = word8(st.CL > 0.0f ? " V" : " U");
  } else {
    const float ratio = st.CL / st.BL;
    st.shape = word8(ratio <= 2.7f ? " U" : ratio <= 3.6f ? " UV" : " V");
  }
  if (st.H == 0.0f) {
    st.width = word8(st.L > 0.0f ? " WIDE" : "NARROW");
  } else {
    st.width = word8(st.L / st.H > 4.0f ? " WIDE" : "NARROW");
  }
}

// The statistics of the laid-out dam. False (message, status word 99)
// when the chord at 15 per cent of the height cannot be found.
bool computeStatistics(Work& w, DamStatistics& st) {
  crestAndBase(w, st);
  if (!chordAtFifteenPerCent(w, st)) return false;
  predictions(st);
  archRows(w, st);
  overhangs(w, st);
  adjustmentCounts(w, st);
  canyonWords(st);
  return true;
}

// Feet as metres in an F field.
std::string metres(float feet, int w, int d) { return F(feet * kMetresPerFoot, w, d); }

// The page of geometrical statistics.
void statisticsPage(Work& w, const DamStatistics& st) {
  DPAGE(-24);
  printLine(X(49) + "GEOMETRICAL STATISTICS");
  printLine("");
  printLine(" 1." + X(5) + "HEIGHT OF DAM=" + F(st.H, 6, 1) + " FEET (" + metres(st.H, 6, 1) + "M.)." + X(53) +
            "THE CANYON SHAPE IS A");
  printLine("");
  printLine(" 2." + X(5) + "A. CHORD LENGTH AT THE CREST=" + F(st.CL, 7, 1) + " FEET (" + metres(st.CL, 7, 1) + "M.)." +
            X(36) + st.width + st.shape);
  printLine(X(8) + "B. LENGTH ALONG AXIS AT THE CREST=" + F(st.L, 7, 1) + " FEET (" + metres(st.L, 7, 1) + "M.).");
  printLine("");
  if (st.oneCentre) {
    printLine(" 3." + X(5) + "A. SUBTENDED ANGLE AT THE CREST=" + F(st.crestAngle, 6, 1) + " DEGREES." + X(43) +
              I(st.NA, 2) + " ARCHES AND " + I(st.freeCantilevers, 1) + " FREE CANTILEVERS");
    printLine(X(8) + "B. AXIS RADIUS=" + F(st.AXALRL, 7, 1) + " FEET (" + metres(st.AXALRL, 7, 1) + "M.)." + X(50) +
              "WILL BE ADJUSTED");
    printLine("");
  } else {
    printLine(" 3." + X(5) + "A. SUBTENDED ANGLE AT THE CREST (LEFT) =" + F(w.arches.PHIL(st.N), 6, 1) + " DEG." +
              X(2) + "AT THE CREST (RIGHT) =" + F(w.arches.PHIR(st.N), 6, 1) + " DEG." + X(4) + I(st.NA, 2) +
              " ARCHES AND " + I(st.freeCantilevers, 1) + " FREE CANTILEVERS");
    printLine(X(8) + "B. AXIS RAD. LEFT =" + F(st.AXALRL, 7, 1) + " FEET (" + metres(st.AXALRL, 7, 1) + "M.)." + X(2) +
              "AXIS RAD. RIGHT =" + F(st.AXALRR, 7, 1) + " FEET (" + metres(st.AXALRR, 7, 1) + "M.)." + X(2) +
              "WILL BE ADJUSTED");
  }
  printLine(" 4." + X(46) + "UPSTREAM" + X(12) + "DOWNSTREAM" + X(19) + "AT" + I(st.adjustmentPoints, 4) + " POINTS");
  printLine(X(27) + "THICKNESS" + X(1) + X(11) + "PROJECTION" + X(11) + "PROJECTION");
  const auto group = [&](float v) { return X(4) + F(v, 7, 2) + " (" + metres(v, 6, 2) + "M.)"; };
  printLine(X(8) + "A. AT CREST" + group(st.TC) + group(st.PUc) + group(st.PDc));
  printLine(X(8) + "B. AT BASE " + group(st.TB) + group(st.PUb) + group(st.PDb));
  printLine("");
  printLine(" 5." + X(5) + "THE SLENDERNESS RATIO (TB/H)=" + F(st.slenderness, 6, 3) + ".");
  printLine("");
  printLine(" 6." + X(5) + "THE LENGTH (ALONG AXIS) TO HEIGHT RATIO=" + F(st.lengthToHeight, 6, 2) + ".");
  printLine("");
  printLine(" 7." + X(5) + "THE VOLUME OF CONCRETE IN THE DAM=" + F(st.volume, 10, 1) + " CUBIC YARDS (" +
            F(st.volume * kCubicMetresPerYard, 10, 1) + " CUBIC METERS).");
  printLine("");
  printLine(" 8." + X(5) +
            "LENGTH TO WIDTH RATIO OF THE IDEALIZED ABUTMENT CONTACT AREA (B/A)=" + F(w.foundation.BARAT, 5, 1) + ".");
}

// The comparison with the properties the preliminary design criteria
// predict.
void designCriteriaComparison(Work& w, const DamStatistics& st) {
  DPAGE(9);
  printLine("");
  printLine("");
  printLine(X(4) +
            "COMPARISON OF THE ACTUAL PROPERTIES OF THIS DAM WITH THE PROPERTIES PREDICTED BY THE PRELIMINARY "
            "DESIGN CRITERIA");
  printLine("");
  printLine(X(13) + "PROPERTY" + X(9) + "ACTUAL" + X(5) + "PREDICTED" + X(3) + "PER CENT" + X(17) +
            "THESE PREDICTIONS ARE");
  printLine(X(52) + "DIFFERENCE" + X(16) + "BASED ON CHORD LENGTHS OF");
  printLine(X(10) + "BASE THICKNESS" + X(5) + F(st.TB, 7, 2) + X(6) + F(st.TBp, 7, 2) + X(5) + F(st.baseDiff, 5, 1));
  printLine(X(10) + "CREST THICKNESS" + X(4) + F(st.TC, 7, 2) + X(6) + F(st.TCp, 7, 2) + X(5) + F(st.crestDiff, 5, 1) +
            X(18) + F(st.CL, 7, 1) + " FEET AT ELEV" + F(w.arches.ELEVS(st.N), 6, 0));
  printLine(X(10) + "VOLUME" + X(9) + F(st.volume, 9, 0) + X(4) + F(st.Vp, 9, 0) + X(7) + F(st.volumeDiff, 5, 1) +
            X(18) + F(st.BL, 7, 1) + " FEET AT ELEV" + F(st.ELEV15, 6, 0));
}

// The table of the arches' geometric properties.
void archPropertiesTable(const DamStatistics& st) {
  DPAGE(st.N + 5);
  printLine("");
  printLine("");
  printLine(X(43) + "GEOMETRIC PROPERTIES OF THE ARCHES");
  printLine("");
  printLine(X(2) + "ELEVATION" + X(5) + "PHI" + X(5) + "PHI" + X(6) + "CROWN" + X(4) + "LEFT ABUT" + X(2) +
            "RIGHT ABUT" + X(3) + "TAL/TO" + X(5) + "TAR/TO" + X(5) + "AVERAGE" + X(6) + "RE" + X(8) + "TAVE/RO" +
            X(5) + "RISE ");
  printLine(X(15) + "LEFT" + X(4) + "RIGHT" + X(3) + "THICKNESS" + X(2) + "THICKNESS" + X(2) + "THICKNESS" + X(2) +
            X(23) + "THICKNESS" + X(27) + "CHORD");
  for (int k = 0; k < st.nrows; ++k) {
    const ArchRow& r = st.rows[k];
    printLine(X(3) + F(r.DELEV, 7, 1) + X(4) + F(r.DPHIL, 5, 1) + X(4) + F(r.DPHIR, 5, 1) + X(4) + F(r.DTO, 7, 2) +
              X(4) + F(r.DTL, 7, 2) + X(4) + F(r.DTR, 7, 2) + X(4) + F(r.DTLOTO, 7, 4) + X(4) + F(r.DTROTO, 7, 4) +
              X(4) + F(r.DTAVE, 7, 2) + X(4) + F(r.DRE, 8, 2) + X(4) + F(r.DTAVRO, 7, 4) + X(4) + F(r.DRRC, 7, 4));
  }
}

// The statistics page, comparison with the design criteria and arch
// properties, in as many copies as MAINIO(4) asks (three by default).
void listStatistics(Work& w, const DamStatistics& st) {
  const int copies = MAINIO(4) == 0 ? 3 : MAINIO(4);
  for (int copy = 0; copy < copies; ++copy) {
    statisticsPage(w, st);
    designCriteriaComparison(w, st);
    archPropertiesTable(st);
  }
}

// The summary record behind the cantilever section of the geometry tape.
void writeSummaryRecord(Work& w, const DamStatistics& st) {
  gtape::StatisticsSummary s = gtape::statisticsSummaryOf(kTapeWords);
  s.groutedArches = st.NA;
  s.freeCantilevers = st.freeCantilevers;
  s.adjustmentPoints = st.adjustmentPoints;
  s.NELEV = st.N;
  s.height = st.H;
  s.slenderness = value(st.slenderness);
  s.lengthToHeight = value(st.lengthToHeight);
  s.volume = st.volume;
  s.BARAT = w.foundation.BARAT;
  s.AXALRL = st.AXALRL;
  s.AXALRR = st.AXALRR;
  s.crestLength = st.L;
  s.crestChord = st.CL;
  s.crestPU = st.PUc;
  s.crestPD = st.PDc;
  s.crestThickness = st.TC;
  s.upstreamOverhang = st.upstreamOverhang;
  s.upstreamOverhangElevation = st.maxPUElev;
  s.downstreamOverhang = st.downstreamOverhang;
  s.downstreamOverhangElevation = st.minPDElev;
  for (int k = 0; k < st.nrows; ++k) {
    s.DTLOTO(k + 1) = value(st.rows[k].DTLOTO);
    s.DTROTO(k + 1) = value(st.rows[k].DTROTO);
    s.DTAVRO(k + 1) = value(st.rows[k].DTAVRO);
    s.DRRC(k + 1) = value(st.rows[k].DRRC);
  }
  s.TL02 = w.arches.TL02;
  s.TL03 = w.arches.TL03;
  s.JELMNO = w.lines.JELMNO;
  s.KELMNO = w.lines.KELMNO;
  s.LELNOL = w.lines.LELNOL;
  s.LELNOR = w.lines.LELNOR;
  s.MELNOL = w.lines.MELNOL;
  s.MELNOR = w.lines.MELNOR;
  s.ZJEL = w.lines.ZJEL;
  s.ZKEL = w.lines.ZKEL;
  s.ZLELL = w.lines.ZLELL;
  s.ZLELR = w.lines.ZLELR;
  s.ZMELL = w.lines.ZMELL;
  s.ZMELR = w.lines.ZMELR;
  s.XT = w.lines.XT;
  s.YT = w.lines.YT;
  s.ELEVS = w.arches.ELEVS;
  s.IABUT = w.arches.IABUT;
  s.IWEDGE = w.arches.IWEDGE;
  s.ICNTRL = w.arches.ICNTRL;
  s.ISUPPL = w.arches.ISUPPL;
  s.IADJUS = w.arches.IADJUS;
  s.PHIL = w.arches.PHIL;
  s.PHIR = w.arches.PHIR;
  s.PHIWL = w.arches.PHIWL;
  s.PHIWR = w.arches.PHIWR;
  s.ERL = w.abut.ERL;
  s.ERR = w.abut.ERR;
  s.RO15 = st.RO15;
  s.arc15 = st.arc15;
  s.BL = st.BL;
  s.basePU = st.PUb;
  s.basePD = st.PDb;
  s.baseThickness = st.TB;
  gtape::appendStatisticsSummary(units::tape(rcb.l1), s);
}

// Statistics that are no numbers (card values near the top of the range
// of a real carried through the layout): refused before they are listed
// or put on the geometry tape; false with status 99.
bool statisticsFinite(const DamStatistics& st) {
  const std::string what = "GEOMETRICAL STATISTICS OF THE DAM", part = "GEOMETRY";
  if (!valuesFinite({st.H,
                     st.CL,
                     st.L,
                     st.PUb,
                     st.PDb,
                     st.TB,
                     st.PUc,
                     st.PDc,
                     st.TC,
                     value(st.slenderness),
                     value(st.lengthToHeight),
                     st.ELEV15,
                     st.RO15,
                     st.arc15,
                     st.BL,
                     st.TCp,
                     st.TBp,
                     value(st.Vp),
                     st.volume,
                     st.volume * kCubicMetresPerYard,
                     value(st.baseDiff),
                     value(st.crestDiff),
                     value(st.volumeDiff),
                     st.upstreamOverhang,
                     st.downstreamOverhang,
                     st.maxPUElev,
                     st.minPDElev},
                    what, part))
    return false;
  for (int k = 0; k < st.nrows; ++k) {
    const ArchRow& r = st.rows[k];
    if (!valuesFinite({r.DELEV, r.DPHIL, r.DPHIR, r.DTO, r.DTL, r.DTR, r.DTAVE, r.DRE, value(r.DTLOTO), value(r.DTROTO),
                       value(r.DTAVRO), value(r.DRRC)},
                      what, part))
      return false;
  }
  return true;
}

}  // namespace

void DC0004(Work& w) {
  rcb.prognm.set("    GEOMETRICAL STATISTICS    ");
  rcb.link = 0;
  DamStatistics st;
  if (!computeStatistics(w, st) || !statisticsFinite(st)) return;
  listStatistics(w, st);
  writeSummaryRecord(w, st);
}

void DC0005() {
  printLine("1");
  for (int k = 0; k < 9; ++k) printLine("");
  printLine(X(10) +
            "THE ROUTINE TO PUT OUT THE PAGE OF GEOMETRICAL STATISTICS FOR THE 3 CENTERED GEOMETRY CONFIGURATION");
  printLine(X(10) + "HAS NOT BEEN CODED AT THE PRESENT TIME");
}

}  // namespace korva::link1
