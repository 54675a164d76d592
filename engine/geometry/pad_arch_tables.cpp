// The pad pass over the arch-side tables (DI0160, "SR1-60"). Every half
// arch gets the station of its PCC again; one whose pads reach along it
// from the abutment gets a section where each pad ends (none where a pad
// reaches the crown, one where both end together), the new sections'
// angles, thicknesses and RE, the increase of RE that the upstream pad
// causes at every section (delta RE), and its thicknesses between the
// sections inside the pads interpolated along the arch. With option digit
// 25 the tables before and after.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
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

// The room of the arch-side tables: 15 sections (14 intervals), 157
// thicknesses, the thickness table of arches 1 to 12.
constexpr int32_t kMaxIntervals = 14;
constexpr int32_t kMaxPoints = 157;
constexpr int32_t kMaxArches = 12;

const char* const kSideWords[2] = {"LEFT ", "RIGHT"};

// The first row of the arch elevations equal to elev, 0 when none.
int32_t firstElevationRow(const ArchTables& arches, float elev) {
  // Elevations are compared exactly, so elev has to be a value copied from the same source as the
  // table. Where an elevation stands in two rows, this search gives the lower row number and
  // lastElevationRow the higher one.
  for (int32_t e = 1; e <= arches.NELEV; ++e)
    if (arches.ELEVS(e) == elev) return e;
  return 0;
}

int32_t lastElevationRow(const ArchTables& arches, float elev) {
  for (int32_t e = arches.NELEV; e >= 1; --e)
    if (arches.ELEVS(e) == elev) return e;
  return 0;
}

// The result is false in every case, so that a bool stage can report and leave with one "return
// fail(...)"; the status word carries the failure on to the link.
bool fail(const std::string& line, int indent, int blanks = 2) {
  blankLines(blanks);
  printLine(X(indent) + line);
  rcb.status = 1;
  return false;
}

// One half arch: arch K, side 1 (left) or 2 (right), of link 1's work value w.
struct HalfArch {
  Work& w;
  int32_t K = 0, side = 0;
  bool top = false;
  float elev = 0.0f;
  int32_t e = 0;  // its row of the arch elevations
  int32_t r = 0;  // its row of the point tables
  ArchSide* a = nullptr;
  int32_t NVOUS = 0;

  // Working values of the pass.
  float PLENU = 0.0f, PLEND = 0.0f;
  // NCRN counts the pads that reach the crown, and ICRNU and ICRND flag which: upstream,
  // downstream. JLSTU and JLSTD are the last sections not beyond each pad's end, 0 without that
  // pad. NADD is the number of sections to insert. JNEW1 is the new section of the shorter or
  // single pad end, JNEW2 that of the longer one when there are two; 0 means no such section.
  int32_t NCRN = 0, ICRNU = 0, ICRND = 0, JLSTU = 0, JLSTD = 0, NADD = 0, JNEW1 = 0, JNEW2 = 0;
  bool abutmentDone = false;
  // The longer pad's end, carried to the shorter one's.
  float PHI2 = 0.0f, USP2 = 0.0f, DSP2 = 0.0f;

  // Section 1 is the abutment and section NSE() + 1 the crown. Interval j runs from section j to j
  // + 1 and DLTPHI(j) is its angle in radians. IBONT(j) describes section j + 1, not j: 0 the PCC,
  // 1 a cantilever, 2 or 3 a pad end during the pass. The thickness at section j is THCK((j - 1) *
  // NVOUS + 1).
  int32_t& NSE() { return a->h.sections; }
  float& STATON(int32_t j) { return a->d.STATON(j); }
  float& ARE(int32_t j) { return a->d.ARE(j); }
  float& DLTPHI(int32_t j) { return a->d.DELPHI(j); }
  int32_t& IBONT(int32_t j) { return a->d.ICONT(j); }
  float& THCK(int32_t v) { return a->d.THCK(v); }
  float& DELRE(int32_t j) { return a->d.DELRE(j); }
  // Distance from the abutment, positive on both sides although stations run in opposite
  // directions; the pad lengths are compared with it.
  float d(int32_t j) { return std::fabs(STATON(j) - STATON(1)); }
  float sign() const { return side == 1 ? 1.0f : -1.0f; }
  const char* word() const { return kSideWords[side - 1]; }

  // The plain arch section at angle phi (degrees, a magnitude); false
  // after its failure.
  bool archSection(float phi, float& T, float& USP) {
    // The tables hold angles as magnitudes, while DI0166 takes them signed: positive on the left,
    // negative on the right.
    float angle = sign() * phi, beta = 0.0f;
    DI0166(w, 0, elev, angle, T, USP, beta);
    KI = side;
    return rcb.status == 0;
  }

  // The cantilevers of the side that reach this arch, from the crown out.
  int32_t outward(int32_t n) const { return side == 1 ? 20 + n : 20 - n; }
  // A cantilever reaches the arch when its table has at least r rows, which relies on row r
  // standing for the same elevation in the tables of the other cantilevers as in that of
  // cantilever 20.
  bool reaches(int32_t i) const {
    return i >= w.threeCentred.ICOMDT(3) && i <= w.threeCentred.ICOMDT(4) && w.threeCentred.NOENTR(i) >= r;
  }

  void printBefore();
  void printAfter();
  bool stationOfPcc();
  bool insertSections();
  bool newSection(int32_t jn, bool longer, bool only);
  bool deltaRe();
  void abutmentAdjustment();
  bool voussoirs();
  bool run();
};

void printThicknesses(HalfArch& h, const char* when, int reserve) {
  const int32_t NV = h.NVOUS * h.NSE() + 1;
  // Twelve values take one row and one blank line, hence NV / 6 lines: 120 values take 20. The
  // reserve covers the heading and a last, partly filled row.
  DPAGE(NV / 6 + reserve);
  blankLines(4);
  printLine(X(25) + "VOUSSOIR THICKNESSES " + when + " ADDING A PAD AT ELEVATION " + F(h.elev, 8, 2) + " ON THE " +
            h.word() + " SIDE");
  blankLines(2);
  std::string row;
  for (int32_t v = 1; v <= NV; ++v) {
    row += F(h.THCK(v), 11, 5);
    if (v % 12 == 0) {
      printLine(row);
      printLine("");
      row.clear();
    }
  }
  if (!row.empty()) printLine(row);
}

void HalfArch::printBefore() {
  DPAGE(NSE() + 7);
  blankLines(4);
  printLine(X(17) + "DEBUGGING PRINT OF ORIGINAL ARCH TABLES BEFOREADDING A PAD AT ELEVATION ," + F(elev, 8, 2) +
            " ON " + word() + " SIDE");
  printLine("");
  printLine(X(39) + "STATION" + X(11) + "RE" + X(9) + "DELTA PHI" + X(5) + "LOAD CONTROL");
  for (int32_t j = 1; j <= NSE() + 1; ++j) {
    printLine(X(32) + I(j, 2) + X(5) + F(STATON(j), 8, 2) + X(5) + F(ARE(j), 11, 5) + X(6) +
              F(DLTPHI(j) * kDegreesPerRadian, 7, 3) + X(10) + I(IBONT(j), 2));
  }
  printThicknesses(*this, "BEFORE", 13);
}

void HalfArch::printAfter() {
  DPAGE(NSE() + 7);
  blankLines(4);
  printLine(X(23) + "PRINT OF ARCH PROPERTY TABLES AFTER ADDING A PAD AT ELEVATION " + F(elev, 8, 2) + " ON " + word() +
            " SIDE");
  printLine("");
  printLine(X(31) + "STATION" + X(11) + "RE" + X(9) + "DELTA PHI" + X(7) + "DELTA RE" + X(5) + "ARCH CONTROL");
  for (int32_t j = 1; j <= NSE() + 1; ++j) {
    printLine(X(24) + I(j, 2) + X(5) + F(STATON(j), 8, 2) + X(5) + F(ARE(j), 11, 5) + X(6) +
              F(DLTPHI(j) * kDegreesPerRadian, 7, 3) + X(5) + F(DELRE(j), 11, 5) + X(10) + I(IBONT(j), 2));
  }
  printThicknesses(*this, "AFTER", 7);
  DPAGE(4);
  blankLines(2);
  printLine(X(20) + "NUMBER OF DELTA RE STORED FOR ARCH ELEVATION " + F(elev, 8, 2) + " ON THE " + word() +
            " SIDE IS " + I(a->h.delreCount, 2));
}

// The station of the PCC from the angles of the intervals beyond it.
bool HalfArch::stationOfPcc() {
  // The walk goes from the crown towards the abutment, so at interval j the sum is the angle from
  // the crown to section j + 1, which is the PCC when the code is 0. With 6 intervals and IBONT(3)
  // = 0, the angles of intervals 6, 5 and 4 give STATON(4). An arch without a code 0 keeps its
  // stations.
  float sum = 0.0f;
  for (int32_t j = NSE(); j >= 1; --j) {
    if (IBONT(j) == 0) {
      float station = 0.0f;
      DC0168(w, side - 1, elev, sign() * sum * kDegreesPerRadian, station);
      KI = side;
      if (rcb.status != 0) {
        return fail("SR1-68 FAILED WHEN CALLED BY SR1-60 FOR THE STATION OF THE PCC AT ELEVATION" + F(elev, 8, 2) +
                        " ON SIDE" + I(side, 2),
                    10);
      }
      STATON(j + 1) = station;
      return true;
    }
    sum += DLTPHI(j);
  }
  return true;
}

// The section tables opened for the new sections; their stations.
bool HalfArch::insertSections() {
  // The room is tested before anything moves, so a refusal leaves the tables as they were. With 12
  // voussoirs to an interval, 13 intervals need 12 * 13 + 1 = 157 thicknesses and just fit; 14
  // would need 169.
  const int32_t before = NSE();
  if (before + NADD > kMaxIntervals || NVOUS * (before + NADD) + 1 > kMaxPoints) {
    return fail("THE PADS OF THE ARCH AT ELEVATION" + F(elev, 8, 2) + " ON THE " + std::string(word()) + " SIDE NEED" +
                    I(before + NADD, 3) + " SECTIONS AND" + I(NVOUS * (before + NADD) + 1, 4) +
                    " THICKNESSES: THE ARCH TABLES HOLD" + I(kMaxIntervals, 3) + " AND" + I(kMaxPoints, 4) + ".",
                10);
  }
  if (rcb.mio(25) > 0) {
    blankLines(2);
    printLine(X(2) + "PRINT 1." + X(2) + F(elev, 8, 2) + I(side, 2) + E(PLENU, 16, 7) + E(PLEND, 16, 7) + I(before, 5) +
              I(NCRN, 5) + I(ICRNU, 5) + I(ICRND, 5) + I(JLSTU, 5) + I(JLSTD, 5) + I(NADD, 5));
  }
  // The end nearer the crown is inserted first, because that leaves the lower index of the other
  // end valid. With JLSTU = 2 and JLSTD = 4, section 5 is inserted, then section 3, which pushes
  // the first one to 6: JNEW1 = 3 and JNEW2 = 6. A pad that reaches the crown needs no section, so
  // then the other pad's index counts.
  int32_t JF = std::max(JLSTU, JLSTD);
  if (NCRN == 1) JF = ICRNU == 1 ? JLSTD : JLSTU;
  auto pass = [&](int32_t at) {
    // Copying runs from the crown end down, so no entry is overwritten before it has moved.
    // Interval `at` keeps the whole angle of the interval being split; newSection divides it
    // later.
    const int32_t L = NSE() + 1;
    for (int32_t j = L; j >= at + 1; --j) {
      STATON(j + 1) = STATON(j);
      ARE(j + 1) = ARE(j);
      DLTPHI(j + 1) = DLTPHI(j);
      IBONT(j + 1) = IBONT(j);
    }
    // The old code of interval `at` belongs to the section at its crown end, which is now one
    // place higher, so it moves up before the new section's code is written.
    IBONT(at + 1) = IBONT(at);
    IBONT(at) = 2;
    // The thicknesses from the section after `at` move up by one interval.
    for (int32_t v = NVOUS * NSE() + 1; v >= NVOUS * at + 1; --v) THCK(v + NVOUS) = THCK(v);
    NSE() += 1;
  };
  pass(JF);
  if (NADD == 2) {
    // The first insertion was marked 2; it becomes 3 before the second pass, so that 2 stands for
    // the shorter pad's end and 3 for the longer's, even when both fall in the same interval.
    IBONT(JF) = 3;
    pass(std::min(JLSTU, JLSTD));
  }
  // Stations of the new sections.
  const float s = STATON(NSE()) - STATON(1) >= 0.0f ? 1.0f : -1.0f;
  // Stations may rise or fall from the abutment to the crown; s gives the direction in which the
  // pad length is laid off.
  for (int32_t j = 1; j <= NSE(); ++j) {
    const int32_t code = IBONT(j);
    if (code != 2 && code != 3) continue;
    // With a single new section the larger length is the right one, since the other pad is absent
    // or equally long. If one pad reaches the crown, the larger length would be that pad's, so the
    // two lines below take the other.
    float P = code == 2 && NADD == 2 ? std::min(PLENU, PLEND) : std::max(PLENU, PLEND);
    if (ICRNU == 1) P = PLEND;
    if (ICRND == 1) P = PLENU;
    STATON(j + 1) = STATON(1) + s * P;
    (code == 2 ? JNEW1 : JNEW2) = j + 1;
  }
  if (rcb.mio(25) > 0) {
    blankLines(2);
    printLine(X(2) + "PRINT 2." + X(2) + E(PLENU, 16, 7) + E(PLEND, 16, 7) + I(JNEW1, 5) + I(JNEW2, 5));
  }
  return true;
}

// The new section jn: the end of the longer (or only) pad by the pad's
// offsets on the plain section (method 1), or of the shorter pad inside
// the other by interpolating the other pad's projections (method 2).
bool HalfArch::newSection(int32_t jn, bool longer, bool only) {
  const ThreeCentredTables& t = w.threeCentred;
  float P = 0.0f;
  if (only) {
    P = PLEND > 0.0f ? PLEND : PLENU;
    if (ICRNU == 1) P = PLEND;
    if (ICRND == 1) P = PLENU;
  } else {
    P = longer ? std::max(PLENU, PLEND) : std::min(PLENU, PLEND);
  }
  // The angle: the interval it splits, the share beyond the new section.
  float A = 0.0f;
  // A is the angle from the crown to section jn + 1, the crown end of the interval being split.
  for (int32_t j = jn + 1; j <= NSE(); ++j) A += DLTPHI(j);
  // Going back over codes 2 and 3 finds jo, the interval that still holds the undivided angle.
  // When both pads end in one interval, jo lies two places before the longer end, and jl likewise
  // steps back past the shorter end, whose own angle is not set yet.
  int32_t j = jn - 1;
  while (j >= 1 && IBONT(j) != 0 && IBONT(j) != 1) --j;
  const int32_t jo = j + 1;
  const int32_t jl = jn - 1 != 1 && jn - 2 >= 1 && IBONT(jn - 2) == 2 ? jn - 2 : jn - 1;
  // f is the crownward share. For an interval from 30 to 50 from the abutment and a pad of 45, f =
  // (50 - 45) / (50 - 30) = 0.25: of 4 degrees, 1 goes to interval jn and 3 stay in jo.
  const float f = (d(jn + 1) - P) / (d(jn + 1) - d(jl));
  DLTPHI(jn) = f * DLTPHI(jo);
  DLTPHI(jo) = (1.0f - f) * DLTPHI(jo);
  const float phi = (A + DLTPHI(jn)) * kDegreesPerRadian;

  float T = 0.0f, USP = 0.0f;
  if (!archSection(phi, T, USP)) {
    return fail("SR1-66 FAILED WHEN CALLED BY SR1-60 FOR ARCH PROPERTIES AT ELEVATION ," + F(elev, 8, 2) + " ON SIDE " +
                    I(side, 1) + " WITH ANGLE PHI =" + F(phi, 7, 2),
                18);
  }
  const float RE0 = w.lines.RE;
  float Tn = 0.0f, USPn = 0.0f;
  // A single new section uses the pad offsets directly unless the other pad runs on to the crown;
  // then it lies inside that pad and is interpolated.
  const bool method1 = longer || (only && NCRN == 0);
  if (method1) {
    // An upstream pad adds to both the thickness and the upstream projection, a downstream pad to
    // the thickness alone. The stored value includes the pad that ends here; the steps that go on
    // towards the crown take it off again.
    if (PLENU > PLEND) {
      Tn = T + w.pads.OFFUS;
      USPn = USP + w.pads.OFFUS;
    } else if (PLENU < PLEND) {
      Tn = T + w.pads.OFFDS;
      USPn = USP;
    } else {
      Tn = T + w.pads.OFFUS + w.pads.OFFDS;
      USPn = USP + w.pads.OFFUS;
    }
    PHI2 = phi;
    USP2 = USPn;
    DSP2 = Tn - USPn;
  } else {
    // A pad that reaches the crown ends at angle 0, so the test against phi2 below then chooses
    // the cantilever's values.
    const float phi2 = only ? 0.0f : PHI2;
    // This must come before THCK(1) is read for the outer point further down, or the top arch
    // would be interpolated from an abutment without its pads.
    if (top && !abutmentDone) abutmentAdjustment();
    // The points of the other pad on either side of the new section.
    int32_t io = 0;
    // The first cantilever outward with an angle beyond phi is the outer point. For this arch's
    // row, STORE column 1 is the thickness, column 2 the upstream projection and column 3 the
    // angle in degrees.
    for (int32_t n = 0; reaches(outward(n)); ++n) {
      if (t.STORE(outward(n), r, 3) > phi) {
        io = outward(n);
        break;
      }
    }
    float USPin = 0.0f, DSPin = 0.0f, USPout = 0.0f, DSPout = 0.0f, share = 0.0f;
    // The section at angle `angle` from the crown, 0 when none.
    auto sectionAt = [&](float angle) {
      // Angles are added up from the crown, using intervals already split, so inserted sections
      // are found too. The result 0 is no valid section and is reported as a failure below.
      float sum = 0.0f;
      for (int32_t k = NSE() + 1; k >= 1; --k) {
        if (std::fabs(sum - angle) < 0.0001f) return k;
        if (k > 1) sum += DLTPHI(k - 1) * kDegreesPerRadian;
      }
      return 0;
    };
    if (io != 0) {
      const int32_t ii = side == 1 ? io - 1 : io + 1;
      int32_t jin = 0;
      // The inner cantilever serves if the other pad covers it. Otherwise that pad ends between
      // the cantilever and the new section, and its end, saved by the earlier call, is the inner
      // point.
      if (phi2 <= t.STORE(ii, r, 3)) {
        USPin = t.STORE(ii, r, 2);
        DSPin = t.STORE(ii, r, 1) - t.STORE(ii, r, 2);
        jin = sectionAt(t.STORE(ii, r, 3));
      } else {
        USPin = USP2;
        DSPin = DSP2;
        jin = JNEW2;
      }
      USPout = t.STORE(io, r, 2);
      DSPout = t.STORE(io, r, 1) - t.STORE(io, r, 2);
      const int32_t jout = sectionAt(t.STORE(io, r, 3));
      if (jin == 0 || jout == 0) {
        return fail("NO SECTION OF THE ARCH AT ELEVATION" + F(elev, 8, 2) + " ON SIDE" + I(side, 2) +
                        " LIES AT THE ANGLE OF CANTILEVER" + I(jin == 0 ? ii : io, 3) +
                        " WHICH BRACKETS THE NEW SECTION AT PHI" + F(phi, 7, 2) + " (SR1-60).",
                    10);
      }
      // The share is 0 at the outer point and 1 at the inner one. Stations 100 outside, 130 new
      // and 140 inside give (100 - 130) / (100 - 140) = 0.75; projections of 4 outside and 2
      // inside then give 4 + 0.75 * (2 - 4) = 2.5.
      share = (STATON(jout) - STATON(jn)) / (STATON(jout) - STATON(jin));
    } else {
      const int32_t e2 = lastElevationRow(w.arches, elev);
      const float abutment = side == 1 ? w.arches.PHIL(e2) : w.arches.PHIR(e2);
      if (phi > abutment) {
        blankLines(2);
        printLine(X(10) +
                  "AN.ERROR OCCURRED IN SR1-60 WHEN TRYING TO LOCATE CANTILEVERS WHICH BRACKET A NEW SECTION AT "
                  "ELEVATION" +
                  F(elev, 8, 2));
        printLine(X(10) + " ON SIDE " + I(side, 1) + " WITH PHI ANGLE OF ," + F(phi, 7, 2));
        rcb.status = 1;
        return false;
      }
      const int32_t outer = side == 1 ? t.ICOMDT(4) : t.ICOMDT(3);
      // Beyond the outermost cantilever the new section is 2 and the inner point normally section
      // 3. If section 3 is the PCC, the cantilever is one further, at 4.
      int32_t jin = 3;
      if (phi2 <= t.STORE(outer, r, 3)) {
        USPin = t.STORE(outer, r, 2);
        DSPin = t.STORE(outer, r, 1) - t.STORE(outer, r, 2);
        if (IBONT(jn) == 0) jin = 4;
      } else {
        USPin = USP2;
        DSPin = DSP2;
      }
      USPout = PLENU > 0.0f ? USP + w.pads.OFFUS : USP;
      DSPout = THCK(1) - USP + (PLEND > 0.0f ? w.pads.OFFDS : 0.0f);
      share = (STATON(1) - STATON(jn)) / (STATON(1) - STATON(jin));
    }
    const float USPi = USPout + share * (USPin - USPout);
    const float DSPi = DSPout + share * (DSPin - DSPout);
    // The face of the longer pad is interpolated, while the face of the pad ending here takes the
    // plain projection plus its offset.
    if (PLEND > PLENU) {
      Tn = USP + DSPi + w.pads.OFFUS;
      USPn = USP + w.pads.OFFUS;
    } else {
      Tn = (T - USP) + USPi + w.pads.OFFDS;
      USPn = USPi;
    }
  }
  // ARE keeps the plain RE and DELRE the pad's part, which comes to USPn - USP: projections of 3
  // plain and 5 with the pad store 2.
  const float REn = RE0 - USP + USPn;
  THCK((jn - 1) * NVOUS + 1) = Tn;
  ARE(jn) = RE0;
  DELRE(jn) = REn - RE0;
  return true;
}

// The top arch's abutment, where no cantilever stands: the pad's offsets.
void HalfArch::abutmentAdjustment() {
  // The thickness is added to, not assigned, so a second run would count the pads twice;
  // newSection and deltaRe both test this flag before calling.
  abutmentDone = true;
  DELRE(1) = w.pads.TOPEL(e, 1, side) < elev ? 0.0f : w.pads.OFFUS;
  if (w.pads.TOPEL(e, 1, side) == elev) THCK(1) += w.pads.OFFUS;
  if (w.pads.TOPEL(e, 2, side) == elev) THCK(1) += w.pads.OFFDS;
}

// Delta RE at the crown, the sections on cantilevers and the PCC.
bool HalfArch::deltaRe() {
  const ThreeCentredTables& t = w.threeCentred;
  // The upstream projection of cantilever i with its pad less without.
  auto padIncrease = [&](int32_t i, float phiDeg, float& dre) {
    auto failed = [&](const char* routine) {
      return fail(std::string("AN ERROR OCCURRED IN ") + routine +
                      " WHEN CALLED BY SR1-60 FOR ARCH PROPERTIES AT ELEVATION " + F(elev, 8, 2) + " ON CANTILEVER " +
                      I(i, 2) + X(10) + " WITH ANGLE PHI =" + F(phiDeg, 7, 2) + " FOR COMPUTATION OF DELTA RE",
                  10);
    };
    // Both calls are made for the same cantilever and elevation, so the difference of the two
    // projections is the pad's effect alone. KI is set again after each call because the rest of
    // the pass expects side in it.
    float phi = 0.0f, T = 0.0f, plain = 0.0f, beta = 0.0f;
    DI0166(w, i, elev, phi, T, plain, beta);
    KI = side;
    if (rcb.status != 0) return failed("SR1-66");
    float withPad = 0.0f;
    DI0163(w, i, elev, phi, T, withPad, beta);
    KI = side;
    if (rcb.status != 0) return failed("SR1-63");
    dre = withPad - plain;
    return true;
  };
  // Cantilever 20 stands at the crown, at angle 0, and is the same for both sides.
  if (!padIncrease(20, 0.0f, DELRE(NSE() + 1))) return false;
  float sum = 0.0f;
  for (int32_t j = NSE(); j >= 1; --j) {
    sum += DLTPHI(j);
    if (top && j == 1) {
      if (!abutmentDone) abutmentAdjustment();
      continue;
    }
    // Sections that are not on a cantilever are passed over: pad ends already have their delta RE
    // from newSection, and the PCC follows below. The abutment, j = 1, has no code of its own and
    // is matched like a cantilever section.
    if (j > 1 && IBONT(j - 1) != 1) continue;
    const float phi = sum * kDegreesPerRadian;
    // Left 20, 21, ...; right the outermost first, up to 20.
    const int32_t from = side == 1 ? 20 : t.ICOMDT(3), to = side == 1 ? t.ICOMDT(4) : 20;
    int32_t found = 0;
    for (int32_t i = from; i <= to && found == 0; ++i)
      if (reaches(i) && std::fabs(phi - t.STORE(i, r, 3)) < 0.001f) found = i;
    if (found == 0) {
      blankLines(2);
      printLine(X(20) + "AN ERROR OCCURED IN SR1-60 FOR ELEVATION " + F(elev, 8, 2) + " ON THE " + word() +
                " SIDE WHEN TRYING TO MATCH");
      printLine(X(20) + " AN ANGLE PHI OF " + F(phi, 7, 2) +
                " WITH AN ANGLE IN THE STORE TABLE FOR COMPUTING DELTA RE OF NORMAL SECTIONS IN THE PAD");
      rcb.status = 1;
      return false;
    }
    if (!padIncrease(found, phi, DELRE(j))) return false;
  }
  // The PCC, between cantilevers, inside a pad.
  for (int32_t j = 1; j <= NSE(); ++j) {
    if (IBONT(j) != 0) continue;
    // A PCC beyond the last pad end keeps its plain thickness and a delta RE of 0. A missing new
    // section has index 0 and so cannot satisfy the test.
    if (!(NCRN > 0 || j + 1 <= JNEW2 || j + 1 <= JNEW1)) break;
    const float s1 = STATON(j + 1) - STATON(j), s2 = STATON(j + 2) - STATON(j);
    float t0 = THCK((j - 1) * NVOUS + 1);
    // If section j is itself a pad end, its stored thickness includes the pad that stops there.
    // The line towards the PCC starts without that pad.
    if (j > 1 && IBONT(j - 1) != 1) {
      if (PLENU > PLEND) t0 -= w.pads.OFFDS;
      else if (PLENU < PLEND) t0 -= w.pads.OFFUS;
      else t0 -= w.pads.OFFUS + w.pads.OFFDS;
    }
    const float t2 = THCK((j + 1) * NVOUS + 1);
    // Linear by station: with t0 = 20, t2 = 16, s1 = 10 and s2 = 40 the PCC gets 20 + 10 * (16 -
    // 20) / 40 = 19.
    THCK(j * NVOUS + 1) = t0 + s1 * (t2 - t0) / s2;
    if (PLENU != 0.0f) {
      DELRE(j + 1) = DELRE(j) + s1 * (DELRE(j + 2) - DELRE(j)) / s2;
      // Here `end` is the section where the upstream pad stops: the crown, JNEW1 if it is the
      // shorter or single pad, otherwise JNEW2. A PCC past it lies in the downstream pad alone and
      // has no increase of RE.
      int32_t end = JNEW2;
      if (ICRNU == 1) end = NSE() + 1;
      else if ((PLENU > 0.0f && PLENU <= PLEND) || PLEND == 0.0f) end = JNEW1;
      if (j + 1 > end) DELRE(j + 1) = 0.0f;
    }
    break;
  }
  return true;
}

// The thicknesses between the sections: recomputed beyond the outermost
// pad end, straight lines inside the pads.
bool HalfArch::voussoirs() {
  // js becomes the last pad end, or the last interval when a pad covers the arch as far as the
  // crown.
  int32_t js = JNEW1;
  if (NADD == 2) js = JNEW2;
  if (NCRN > 0) js = NSE();
  if (NCRN == 0) {
    float phi = 0.0f;
    for (int32_t j = js + 1; j <= NSE(); ++j) phi += DLTPHI(j);
    // These are the points inside interval js, just beyond the pads, from the crown end down. With
    // js = 3 and 4 voussoirs they are 12, 11 and 10; points 13 and 9 are the sections themselves.
    // Intervals nearer the crown were moved unchanged and still hold.
    for (int32_t v = js * NVOUS; v >= (js - 1) * NVOUS + 2; --v) {
      phi += DLTPHI(js) / static_cast<float>(NVOUS);
      float T = 0.0f, USP = 0.0f;
      if (!archSection(phi * kDegreesPerRadian, T, USP)) {
        return fail("SR1-66 FAILED WHEN CALLED BY SR1-60 FOR ARCH PROPERTIES AT ELEVATION ," + F(elev, 8, 2) +
                        " ON SIDE " + I(side, 1) + " WITH ANGLE PHI =" + F(phi * kDegreesPerRadian, 7, 2),
                    18);
      }
      THCK(v) = T;
    }
    js -= 1;
  }
  for (int32_t j = js; j >= 1; --j) {
    const float tB = THCK(j * NVOUS + 1);
    float tA = THCK((j - 1) * NVOUS + 1);
    // At the shorter pad's end the thickness drops by that pad's offset, so the interval on the
    // crown side starts from the reduced value, while the one on the abutment side uses the stored
    // value.
    if (j >= 2 && (IBONT(j - 1) == 2 || IBONT(j - 1) == 3)) tA -= PLENU > PLEND ? w.pads.OFFDS : w.pads.OFFUS;
    const float step = (tA - tB) / static_cast<float>(NVOUS);
    // Points are filled from the crown end: tB = 16, tA = 20 and 4 voussoirs give 17, 18 and 19.
    // The section values themselves are not touched.
    for (int32_t i = 1; i <= NVOUS - 1; ++i) THCK(j * NVOUS + 1 - i) = tB + static_cast<float>(i) * step;
  }
  return true;
}

bool HalfArch::run() {
  w.lines.ELEV = elev;
  KI = side;
  if (!stationOfPcc()) return false;
  PLENU = w.pads.PLEN(e, 1, side);
  PLEND = w.pads.PLEN(e, 2, side);
  // A pad that ends exactly on one of these sections is lengthened by 1.0, as the new section
  // would otherwise coincide with it and leave an interval of no length.
  for (int32_t j = 2; j <= NSE() - 1; ++j) {
    if (PLENU == d(j)) PLENU += 1.0f;
    if (PLEND == d(j)) PLEND += 1.0f;
  }
  const bool withPad = PLENU != 0.0f || PLEND != 0.0f;
  if (withPad && r == 0) {
    return fail("THE ARCH AT ELEVATION" + F(elev, 8, 2) +
                    " IS NOT AN ELEVATION OF THE CROWN CANTILEVER'S SECTIONS: ITS PADS CANNOT BE PLACED (SR1-60).",
                10);
  }
  if (withPad) {
    if (K > kMaxArches) {
      return fail("THE ARCH AT ELEVATION" + F(elev, 8, 2) + " IS ARCH" + I(K, 3) +
                      ": THE THICKNESS TABLES OF THE PAD "
                      "PASS HOLD ARCHES 1 TO" +
                      I(kMaxArches, 3) + ".",
                  10);
    }
    // A pad within 1 percent of the half arch's length counts as reaching the crown. For D = 200 a
    // pad of 198.5 becomes 200, while one of 197.9 keeps its own end section.
    const float D = d(NSE() + 1);
    for (float* P : {&PLENU, &PLEND}) {
      if (*P >= D || std::fabs(*P - D) <= 0.01f * D) {
        *P = D;
        NCRN += 1;
        (P == &PLENU ? ICRNU : ICRND) = 1;
      }
    }
    for (int32_t j = 1; j <= NSE(); ++j) {
      if (PLENU > 0.0f && d(j) <= PLENU) JLSTU = j;
      if (PLEND > 0.0f && d(j) <= PLEND) JLSTD = j;
    }
    if (rcb.mio(25) == 1) printBefore();
    // Different pad ends count 2 and equal ones 1, less those at the crown. Two unequal pads short
    // of the crown give 2; equal ones short of it give 1; one at the crown and one shorter give 1;
    // both at the crown give 1 + 0 + 1 - 2 = 0.
    NADD =
        (PLEND > 0.0f ? 1 : 0) + (PLENU > 0.0f && PLENU != PLEND ? 1 : 0) + (NCRN > 0 && PLENU == PLEND ? 1 : 0) - NCRN;
    if (NADD > 0) {
      if (!insertSections()) return false;
      // DI0164 is called with KI as 0 for left and 1 for right, while the rest of the pass keeps 1
      // and 2 there, so the value is put back before newSection runs.
      KI = side - 1;
      DI0164(w, elev);
      if (rcb.status != 0) {
        return fail("SR1-64 FAILED WHEN CALLED BY SR1-60 FOR REFERENCEPLANE PROPERTIES, AT ELEVATION" + F(elev, 8, 2) +
                        " SIDE INDICATOR=" + I(side - 1, 2) + " (0=LEFT)",
                    10);
      }
      KI = side;
      if (NADD == 2) {
        // The longer end comes first: it leaves PHI2, USP2 and DSP2 for the shorter one, and its
        // split fixes the angles that the shorter one adds up.
        if (!newSection(JNEW2, true, false) || !newSection(JNEW1, false, false)) return false;
      } else if (!newSection(JNEW1, false, true)) {
        return false;
      }
    }
    // deltaRe goes first because voussoirs draws its lines through the PCC thickness set there.
    // Both still need codes 2 and 3, which are cleared to 0 only afterwards.
    if (!deltaRe() || !voussoirs()) return false;
    if (JNEW1 != 0) IBONT(JNEW1 - 1) = 0;
    if (NCRN == 0 && NADD == 2) IBONT(JNEW2 - 1) = 0;
  }
  // The end of the half arch.
  if (ICRNU == 1) {
    // With the upstream pad at the crown, the crown's increase moves into RE along the whole half
    // arch. The sum ARE + DELRE stays the same at each section and the crown's DELRE becomes 0:
    // 200 and 3 with c = 2 become 202 and 1. The copy in c is needed because the loop changes that
    // entry.
    const float c = DELRE(NSE() + 1);
    for (int32_t j = 1; j <= NSE() + 1; ++j) {
      ARE(j) += c;
      DELRE(j) -= c;
    }
  }
  // The count is the index of the last section with a noticeable increase, so zeros before it are
  // included: 2, 0, 1.5, 0 gives 3.
  int32_t IBRM = 0;
  for (int32_t j = 1; j <= NSE() + 1; ++j)
    if (std::fabs(DELRE(j)) > 0.0001f) IBRM = j;
  a->h.delreCount = IBRM;
  a->h.thicknesses = NVOUS * NSE() + 1;
  if (rcb.mio(25) == 1) {
    printAfter();
    if (!withPad) {
      DPAGE(3);
      blankLines(2);
      printLine(X(31) + "THERE IS NO PAD ON THE ARCH AT ELEVATION " + F(elev, 8, 2) + " ON THE " + word() + " SIDE");
    }
  }
  return true;
}

}  // namespace

// The tables are changed in place, one half arch after another, and the first failure ends the
// pass with status 1; half arches already done keep their new sections.
void DI0160(Work& w) {
  ThreeCentredProperties& p = w.threeCentredProperties;
  const ThreeCentredTables& t = w.threeCentred;
  const int32_t NARCH = t.ICOMDT(6);
  for (int32_t side = 1; side <= 2; ++side) {
    for (int32_t K = 1; K <= NARCH; ++K) {
      // A fresh value per half arch matters: the pass counts up NCRN and reads 0 in JNEW1, JNEW2
      // and the flags as "none".
      HalfArch h{w};
      h.K = K;
      h.side = side;
      h.top = K == NARCH;
      h.a = &p.sides(K, side);
      h.elev = h.a->h.elevation;
      h.NVOUS = p.NDIV;
      h.e = firstElevationRow(w.arches, h.elev);
      for (int32_t r = 1; r <= t.NOENTR(20) && h.r == 0; ++r)
        if (t.STORE(20, r, 6) == h.elev) h.r = r;
      if (h.e == 0) {
        fail("THE ARCH AT ELEVATION" + F(h.elev, 8, 2) + " IS NOT IN THE TABLE OF ARCH ELEVATIONS (SR1-60).", 10);
        return;
      }
      // The pass sets delta RE for a padded arch alone, so the old values are cleared first and an
      // arch without pads ends with a count of 0.
      for (int32_t j = 1; j <= 20; ++j) h.a->d.DELRE(j) = 0.0f;
      h.a->h.delreCount = 0;
      if (!h.run()) return;
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link1
