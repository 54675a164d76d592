// DC0306: the last step of a problem's preparation. It prints the analysis
// description, works out the constants the unit-load and load steps share,
// completes the default elevations, decides whether the additional loads
// and the earthquake are worked, reads the ICE and SILT LOADING CARDs,
// clears the foundation constants of a rigid foundation and writes the
// control record of the cantilever part of the unit-load tape.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/cantilever_part.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The word of the description line by analysis type 0 to 3.
const char* const kWord[] = {"TEMP  ", "CROWN ", "RADIAL", "COMPLT"};

void abutmentTable(const char* heading, int heads, int32_t count, const FArray<float, kAbutmentPoints>& elev,
                   const FArray<float, kAbutmentPoints>& tansi, const FArray<float, kAbutmentPoints>& raxra) {
  // Two blank lines, the heading, another blank and the column heads make five lines, to which
  // each point adds one: eight points ask for 13.
  DPAGE(count + 5);
  blankLines(2);
  printLine(X(heads) + heading);
  blankLines(1);
  printLine(X(44) + "ELEVATION" + X(4) + "TAN SI" + X(5) + "RAXIS/RA");
  for (int i = 1; i <= count; ++i)
    printLine(X(44) + F(elev(i), 8, 2) + X(2) + E(tansi(i), 10, 3) + X(4) + F(raxra(i), 10, 7));
}

void description(const ProblemWords& prob) {
  DPAGE(23);
  blankLines(2);
  // The word is picked without a range test here; DC0306 has already refused types outside 0 to 3.
  printLine(std::string(" THIS IS A ") + kWord[rcb.ianal] + " ANALYSIS");
  blankLines(1);
  printLine(rcb.isym != 0 ? " THIS IS A SYMMETRIC ANALYSIS " : " THIS IS A NONSYMMETRIC ANALYSIS");
  blankLines(1);
  // The modulus is held in psi and the expansion coefficient per degree, so both are turned back
  // to card units for printing: 4000000 shows as 4.0000.
  printLine(" THE MODULUS OF ELASTICITY OF CONCRETE=(+6)" + F(rcb.ec / 1.0e6f, 10, 4));
  blankLines(1);
  printLine(" POISONS RATIO FOR CONCRETE= " + F(rcb.zmuc, 6, 2));
  blankLines(1);
  printLine(" THE COEFFICIENT OF THERMAL EXPANSION OF THE CONCRETE(-6)=" + F(rcb.c * 1.0e6f, 6, 2) +
            " IN FT/FT/ DEGREE FAHRENHEIT");
  blankLines(1);
  printLine(" THE RESERVOIR WATER SURFACE IS AT ELEVATION " + F(WSEL, 8, 2));
  blankLines(1);
  printLine(" THE TAILWATER SURFACE IS AT ELEVATION " + F(prob.TWELEV, 8, 2));
  blankLines(2);
  blankLines(1);
  printLine(rcb.itemp3 != 0 ? " LINEAR TEMPERATURE LOADING WILL BE WORKED"
                            : " LINEAR TEMPERATURE LOADING WILL NOT BE WORKED");
  blankLines(1);
  blankLines(1);
  if (prob.ITAIL != 0) {
    printLine(" TAIL WATER LOADING WILL BE WORKED");
    blankLines(1);
  } else {
    printLine(" TAIL WATER LOADING WILL NOT BE WORKED");
    blankLines(1);
    if (prob.IDYNEQ != 0) {
      blankLines(1);
      printLine(X(8) + "MODE" + I(prob.IDYNEQ, 2) + " FOR RESONANCE EARTHQUAKE WILL BE APPLIED");
      blankLines(1);
    }
    if (prob.timeDependentEq != 0) {
      blankLines(1);
      printLine(X(8) + "A MODE FOR TIME DEPENDENT EARTHQUAKE WILL BE PROCESSED");
      blankLines(1);
    }
  }
  abutmentTable("ABUTMENT DATA ON THE LEFT SIDE OF THE DAM", 40, prob.NPTL, prob.AELEVL, prob.TANSIL, prob.RAXRAL);
  // A symmetric analysis lists the left side only.
  if (rcb.isym == 0) {
    abutmentTable("ABUTMENT DATA ON THE RIGHT SIDE OF THE DAM", 39, prob.NPTR, prob.AELEVR, prob.TANSIR, prob.RAXRAR);
  }
  DPAGE(prob.NCTO + 5);
  blankLines(2);
  printLine(X(29) + "HALF THICKNESSES OF THE CROWN CANTILEVER AND TEMPERATURE LOADS");
  blankLines(1);
  printLine(X(44) + "ELEVATION" + X(6) + "CTO/2" + X(8) + "TLO3");
  for (int i = 1; i <= prob.NCTO; ++i)
    printLine(X(44) + F(prob.CELEV(i), 8, 2) + X(4) + F(prob.CTO(i), 10, 5) + X(4) + F(prob.TL03(i), 7, 2));
}

// The label gives the power of ten taken out: a G of 1.6667 million prints as 1.6667 under G(6),
// and a ZKG of 7.5e-7 as 0.75 under ZKG(-6).
void constantsLine(const ProblemConstants& cst) {
  DPAGE(10);
  blankLines(2);
  printLine(" UWCO3= " + F(cst.UWCO3, 8, 3) + X(4) + "G(6)= " + F(cst.G / 1.0e6f, 10, 4) + X(4) +
            "ZKG(-6)= " + F(cst.ZKG * 1.0e6f, 10, 8) + X(4) + "Z1O2G(-6)= " + F(cst.Z1O2G * 1.0e6f, 10, 8) + X(4) +
            "HT= " + F(cst.HT, 10, 4) + X(4) + "ZLWH= " + F(cst.ZLWH, 8, 2));
  blankLines(2);
}

// The ICE and SILT LOADING CARDs; false (message, status 2) when the card
// read is not the one expected.
bool readLoadCards(Work& w) {
  CardUnit& cards = units::cards(rdb.cardUnit);
  // When both cards are present the ICE card must come before the SILT card, since each is read
  // from the current place in the deck and only if its control is set.
  if (w.prob.ICE != 0) {
    Card card = cards.read();
    // An end-of-problem card goes back to the unit so that a later reader still finds it; the
    // format test below is made on the copy in hand.
    if (endOfProblemCards(card)) cards.backspace();
    // An unreadable format number counts as -1 and is refused like a wrong one.
    if (readIntOr(card, 1, 2, -1) != 13) {
      printLine(" ICE LOADING CARD WAS NOT READ WHEN EXPECTED");
      rcb.status = 2;
      return false;
    }
    w.cst.iceLoad = readReal(card, 12, 10, 2);
    const float thickness = readReal(card, 23, 10, 5);
    // The ice load acts at mid-thickness below the water surface: with water at 1500 and ice 2
    // thick, at 1499.
    w.cst.iceElevation = WSEL - thickness * 0.5f;
  }
  if (w.prob.ISILT != 0) {
    Card card = cards.read();
    if (endOfProblemCards(card)) cards.backspace();
    if (readIntOr(card, 1, 2, -1) != 14) {
      blankLines(2);
      printLine(" SILT LOADING CARD WAS NOT READ WHEN EXPECTED");
      rcb.status = 2;
      return false;
    }
    rcb.link = readInt(card, 5, 1);
    // Six fields of eight columns follow one another from column 10, the last starting at column
    // 50.
    for (int k = 1; k <= 6; ++k) w.cst.silt(k) = readReal(card, 10 + 8 * (k - 1), 8, 2);
  }
  return true;
}

// Copies the foundation constants and the earthquake flag as they stand, so it has to follow both
// the choice of that flag and the clearing for a rigid foundation.
void writeControlRecord(const Work& w) {
  ultape::CantileverControl r = ultape::controlRecordOf();
  r.CABUTL = w.prob.CABUTL;
  r.CABUTR = w.prob.CABUTR;
  r.earthquake = w.cst.earthquake;
  ultape::writeCantileverControl(units::tape(w.prob.outputTape), r);
}

}  // namespace

// The outcome is left in rcb.status: 2 for a refused type, mode or load card, 1 once the control
// record is written. The order of the steps matters, because defaults and flags set early are used
// by the later ones.
void DC0306(Work& w, const SharedWords& shared) {
  if (rcb.ianal < 0 || rcb.ianal > 3) {
    DPAGE(3);
    blankLines(2);
    printLine(" THE ANALYSIS TYPE" + I(rcb.ianal, 4) +
              " IS NOT ONE OF 0 (TEMPERATURE ONLY) TO 3 (COMPLETE): THE CANTILEVERS CANNOT BE WORKED.");
    rcb.reason = 34;
    rcb.status = 2;
    return;
  }

  // Zero passes as well and means that no resonance earthquake is applied.
  if (w.prob.IDYNEQ < 0 || w.prob.IDYNEQ > 2) {
    DPAGE(3);
    blankLines(2);
    printLine(" THE RESONANCE EARTHQUAKE MODE IDYNEQ =" + I(w.prob.IDYNEQ, 3) +
              " IS NOT 1 OR 2: THE LOADS OF ITS COLUMN CANNOT BE TAKEN AND THE PROBLEM IS ABANDONED.");
    rcb.reason = 34;
    rcb.status = 2;
    return;
  }

  // A zero first temperature load takes comm(5), and if that is zero too, 0.0001, so the entry is
  // never left at zero. This comes before the description so that the listing shows the value in
  // use.
  if (w.prob.TL03(1) == 0.0f) w.prob.TL03(1) = rcb.comm(5);
  if (w.prob.TL03(1) == 0.0f) w.prob.TL03(1) = 0.0001f;

  if (IPRTC3(41) != 0) description(w.prob);

  w.cst.UWCO3 = w.prob.UWC / 3.0f;
  // Shear modulus from the elastic modulus and Poisson's ratio: 4000000 psi and 0.2 give 4000000 /
  // 2.4, about 1666667. ZKG is then 7.5e-7 and Z1O2G, which equals 0.5 / G, is 3.0e-7. A zero
  // modulus would make ZKG infinite.
  w.cst.G = rcb.ec / (2.0f * (rcb.zmuc + 1.0f));
  w.cst.ZKG = 1.25f / w.cst.G;
  w.cst.Z1O2G = 0.4f * w.cst.ZKG;

  // Zero stands for an elevation not given. The top of concrete then comes from the last crown
  // point and the bottom from the first; the count is tested so that entry 0 is not read.
  if (TOFCON == 0.0f && w.prob.NCTO >= 1) TOFCON = w.prob.CELEV(w.prob.NCTO);
  if (w.prob.BOFCON == 0.0f) w.prob.BOFCON = w.prob.CELEV(1);
  // Must follow the default for TOFCON, otherwise a grout elevation not given would take over a
  // zero.
  if (GRTEL == 0.0f) GRTEL = static_cast<float>(TOFCON);

  if (w.prob.ZLMDA != 0.0f) {
    // Water at 1500 over a base at 1000 gives HT 500; with ZLMDA 0.1, ZLWH is 50 times the unit
    // weight of water.
    w.cst.HT = WSEL - w.prob.BASEL;
    w.cst.ZLWH = w.cst.HT * w.prob.ZLMDA * kUnitWeightOfWater;
  } else {
    w.cst.HT = 0.0f;
    w.cst.ZLWH = 0.0f;
  }
  w.cst.additionalLoads =
      (w.prob.ISILT > 0 || w.prob.ICE > 0 || static_cast<int32_t>(ISTAGE) > 0 || w.prob.ITAIL > 0 || w.prob.IALTER != 0)
          ? 1
          : 0;
  // The earthquake records are read only in a complete analysis.
  w.cst.earthquake = rcb.ianal == 3 && (w.prob.ZLMDA != 0.0f || w.prob.timeDependentEq != 0) ? 1 : 0;

  if (IPRTC3(21) != 0) constantsLine(w.cst);

  // On a wrong card the status is already 2, and the return leaves the control record unwritten.
  if (w.cst.additionalLoads == 1 && !readLoadCards(w)) return;

  // A variable rock modulus of 1 keeps the constants whatever the other two tests say; otherwise
  // either a rigid rock modulus or io(13) clears both sides.
  if (shared.variableRockModulus != 1 && (rigidFoundation(rcb.rockModulus) || rdb.io(13) != 0)) {
    w.prob.CABUTL.fill(0.0f);
    w.prob.CABUTR.fill(0.0f);
  }

  writeControlRecord(w);
  // Here 1 means success, unlike in DC0302, where it reports an error; the problem loop stops only
  // on 2.
  rcb.status = 1;
}

}  // namespace korva::link3
