// Abutment data of the three-centred geometry (the last stage of DC0153):
// for every arch elevation and side the developed length of the arch's
// mid-thickness line from the crown to the abutment, the abutment thickness
// and the ratio of radii there, into link 1's abutment points for the
// foundation stage; the listing and the link-2 card images on request;
// the approximate area of every arch (length times mean thickness), the
// table "AREAS OF THE ARCHES" and the concrete volume.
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
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr const char* kStage = "ABUTMENT DATA";

void printHeading(int32_t side, int32_t N) {
  if (side == 0) {
    DPAGE(-(N + 7));
    blankLines(3);
    printLine(X(45) + "ABUTMENT DATA FOR THE LEFT SIDE");
  } else {
    DPAGE(N + 6);
    blankLines(5);
    printLine(X(44) + "ABUTMENT DATA FOR THE RIGHT SIDE");
  }
  printLine(X(7) + "ELEV" + X(2) + "CONTROL" + X(1) + "PHIC" + X(5) + "PHIO" + X(8) + "ROC" + X(8) + "ROO" + X(8) +
            "ZL" + X(11) + "TCA" + X(12) + "REA" + X(11) + "USPA" + X(9) + "RAXRA");
}

// The abutment points of one side; false after the message of a failure.
bool side(Work& w, int32_t s, int32_t& cards) {
  const ThreeCentredTables& t = w.threeCentred;
  ThreeCentredProperties& p = w.threeCentredProperties;
  const int32_t N = w.arches.NELEV;
  const bool left = s == 0;
  const bool listing = rcb.mio(10) != 0;
  KI = s;
  int32_t n = 0, m = 0;
  int32_t c = left ? 20 : 19;
  if (listing) printHeading(s, N);
  for (int32_t j = left ? 1 : 2; j <= N; ++j) {
    const int32_t digit = w.arches.ICNTRL(j);
    const float A = left ? w.arches.PHIL(j) : w.arches.PHIR(j);
    // An arch that lays out a cantilever of the other side only.
    if (digit == (left ? 4 : 2) && A == 0.0f) continue;
    n += 1;
    const int32_t control = left ? (digit == 1 || digit == 2 || digit == 5 ? 1 : 0) : (digit != 0 ? 1 : 0);
    const float ELEV = w.arches.ELEVS(j);
    w.lines.ELEV = ELEV;
    const int32_t K = 2 * j - 1;
    auto failed = [&](const std::string& what) {
      sectionCutFailed(kStage, what, ELEV);
      return false;
    };

    // The crown section, with its pads and plain.
    float angle = 0.0f, Tc = 0.0f, USPc = 0.0f, beta0 = 0.0f;
    DI0163(w, 20, ELEV, angle, Tc, USPc, beta0);
    if (rcb.status != 0) return failed("THE CROWN CANTILEVER");
    float phi0 = 0.0f, T0 = 0.0f, USP0 = 0.0f, beta = 0.0f;
    DI0166(w, 20, ELEV, phi0, T0, USP0, beta);
    if (rcb.status != 0) return failed("THE CROWN CANTILEVER");
    float REo = 0.0f, RIo = 0.0f, REi = 0.0f, RIi = 0.0f;
    DI0162(w, ELEV, REo, RIo, REi, RIi);
    if (rcb.status != 0) return failed("THE PLANES OF CENTERS");
    KI = s;

    const float ROC = REi + USPc - USP0 - Tc / 2.0f;
    const float ROO = REo + USPc - USP0 - Tc / 2.0f;
    const float PCC = left ? t.PHICC(K, 1) : t.PHICC(K, 3);
    const float PHIC = std::fmin(A, PCC);
    const float PHIO = A > PCC ? A - PCC : 0.0f;
    const float ZL = ROC * (PHIC / kDegreesPerRadian) + ROO * (PHIO / kDegreesPerRadian);

    // The abutment section: of the top arch at its abutment angle, else of
    // the cantilever based at the arch.
    float TA = 0.0f, USPA = 0.0f;
    if (j == N) {
      float a = left ? A : -A;
      DI0166(w, 0, ELEV, a, TA, USPA, beta);
      if (rcb.status != 0) return failed(std::string("THE ") + sideName(s) + " ABUTMENT OF THE TOP ARCH");
      // No cantilever stands there: the offsets of the arch's pads.
      if (rcb.mio(30) != 0) {
        if (w.pads.PLEN(j, 1, s + 1) > 0.0f) {
          TA += w.pads.OFFUS;
          USPA += w.pads.OFFUS;
        }
        if (w.pads.PLEN(j, 2, s + 1) > 0.0f) TA += w.pads.OFFDS;
      }
    } else {
      DI0163(w, c, ELEV, angle, TA, USPA, beta0);
      if (rcb.status != 0) return failed("CANTILEVER" + I(c, 3));
    }
    const float REA = A >= PCC ? REo : REi;
    const float TCA = TA;
    const float RAXRA = (REA - USPA) / (REA - TA / 2.0f);
    // Pad offsets or card values near the top of the range of a real can
    // leave abutment data that are no numbers: refused before they are
    // listed or passed to the foundation stage.
    if (!valuesFinite({ZL, TCA, REA, USPA, RAXRA},
                      "ABUTMENT DATA OF THE ARCH AT ELEVATION" + F(ELEV, 8, 2) + " ON THE " + sideName(s) + " SIDE",
                      kStage))
      return false;

    if (listing) {
      printLine(X(5) + F(ELEV, 8, 2) + X(3) + I(control, 1) + X(3) + F(PHIC, 6, 2) + X(3) + F(PHIO, 6, 2) + X(3) +
                F(ROC, 8, 2) + X(3) + F(ROO, 8, 2) + X(3) + F(ZL, 11, 5) + X(3) + F(TCA, 11, 5) + X(3) + F(REA, 11, 5) +
                X(3) + F(USPA, 11, 5) + X(3) + F(RAXRA, 11, 8));
    }
    const float rock = left ? w.arches.ERL(j) : w.arches.ERR(j);
    if (rcb.mio(19) != 0) {
      cards += 1;
      units::text(kPunchUnit)
          .line("7" + I(cards, 3) + "2" + " " + I(s, 1) + I(control, 1) + X(2) + F(ELEV, 8, 2) + F(ZL, 11, 5) +
                F(TCA, 10, 5) + F(TCA, 10, 5) + F(RAXRA, 11, 8) + E(rock, 14, 8) + X(2) + I(rcb.problem, 4));
    }
    w.abut.code(s)(n) = control;
    w.abut.elev(s)(n) = ELEV;
    w.abut.length(s)(n) = ZL;
    w.abut.archThickness(s)(n) = TCA;
    w.abut.cantileverThickness(s)(n) = TCA;
    w.abut.raxisOverRa(s)(n) = RAXRA;
    w.abut.rockModulus(s)(n) = rock;

    if (digit == 0 || (w.arches.PHIL(j) != 0.0f && w.arches.PHIR(j) != 0.0f)) {
      // The thickness where the inner arcs end.
      float a = left ? PHIC : -PHIC, TP = 0.0f, usp = 0.0f;
      DI0166(w, 0, ELEV, a, TP, usp, beta);
      if (rcb.status != 0) return failed(std::string("THE ") + sideName(s) + " PCC");
      m += 1;
      const float AREA = ROC * (PHIC / kDegreesPerRadian) * (Tc / 2.0f + TP / 2.0f) +
                         ROO * (PHIO / kDegreesPerRadian) * (TP + TA) / 2.0f;
      const float total = left ? AREA : (m <= p.areaCount ? p.VAREA(m) : 0.0f) + AREA;
      if (!valuesFinite({TP, AREA, total}, "AREA AND THICKNESSES OF THE ARCH AT ELEVATION" + F(ELEV, 8, 2), kStage))
        return false;
      if (left) {
        p.VAREA(m) = AREA;
        p.VELEV(m) = ELEV;
        p.VTPL(m) = TP;
        p.VALL(m) = ZL;
        p.VTPO(m) = Tc;
        p.areaCount = m;
      } else {
        if (m > p.areaCount || p.VELEV(m) != ELEV) {
          printLine(
              "1 ELEVATIONS AREN T LINING UP CORRECTLY BETWEEN THE TWO SIDES IN THE ARCH AREA COMPUTATION, THEY "
              "ARE (R-L)" +
              F(ELEV, 12, 5) + F(m <= p.areaCount ? p.VELEV(m) : 0.0f, 12, 5));
          rcb.status = 1;
          return false;
        }
        p.VAREA(m) += AREA;
        p.VTPR(m) = TP;
        p.VALR(m) = ZL;
      }
    }
    if (j != N - 1) c += left ? 1 : -1;
  }
  w.abut.count(s) = n;
  return true;
}

// The table of the arch areas and the volume; false (status 99) when the
// volume is no number.
bool printAreas(Work& w) {
  const ThreeCentredProperties& p = w.threeCentredProperties;
  const float volume = damVolume(w.arches, p.areaCount, p.VELEV, p.VAREA);
  if (!valuesFinite({volume, volume / 27.0f}, "VOLUME AND AREAS OF THE DAM", kStage)) return false;
  DPAGE(-(w.arches.NELEV + 5));
  blankLines(2);
  printLine(X(50) + "AREAS OF THE ARCHES");
  blankLines(2);
  printLine(X(3) + "ELEV" + X(6) + "LEFT LENGTH" + X(4) + "RIGHT LENGTH" + X(3) + "TOTAL LENGTH" + X(7) + "TO" + X(11) +
            "TPL" + X(12) + "TPR" + X(13) + "AREA");
  for (int32_t i = 1; i <= p.areaCount; ++i) {
    printLine(X(1) + F(p.VELEV(i), 8, 2) + X(4) + F(p.VALL(i), 11, 5) + X(4) + F(p.VALR(i), 11, 5) + X(4) +
              F(p.VALL(i) + p.VALR(i), 11, 5) + X(4) + F(p.VTPO(i), 10, 5) + X(4) + F(p.VTPL(i), 10, 5) + X(4) +
              F(p.VTPR(i), 10, 5) + X(4) + F(p.VAREA(i), 12, 2) + X(2) + "SQUARE FEET");
  }
  printVolume(volume);
  return true;
}

}  // namespace

bool abutmentData(Work& w) {
  w.threeCentredProperties.areaCount = 0;
  int32_t cards = 0;
  if (!side(w, 0, cards) || !side(w, 1, cards) || !printAreas(w)) return false;
  rcb.status = 0;
  return true;
}

}  // namespace korva::link1
