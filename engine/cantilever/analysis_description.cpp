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
  DPAGE(count + 5);
  blankLines(2);
  printLine(X(heads) + heading);
  blankLines(1);
  printLine(X(44) + "ELEVATION" + X(4) + "TAN SI" + X(5) + "RAXIS/RA");
  for (int i = 1; i <= count; ++i)
    printLine(X(44) + F(elev(i), 8, 2) + X(2) + E(tansi(i), 10, 3) + X(4) + F(raxra(i), 10, 7));
}

void description() {
  DPAGE(23);
  blankLines(2);
  printLine(std::string(" THIS IS A ") + kWord[rcb.ianal] + " ANALYSIS");
  blankLines(1);
  printLine(rcb.isym != 0 ? " THIS IS A SYMMETRIC ANALYSIS " : " THIS IS A NONSYMMETRIC ANALYSIS");
  blankLines(1);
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

void constantsLine() {
  DPAGE(10);
  blankLines(2);
  printLine(" UWCO3= " + F(cst.UWCO3, 8, 3) + X(4) + "G(6)= " + F(cst.G / 1.0e6f, 10, 4) + X(4) +
            "ZKG(-6)= " + F(cst.ZKG * 1.0e6f, 10, 8) + X(4) + "Z1O2G(-6)= " + F(cst.Z1O2G * 1.0e6f, 10, 8) + X(4) +
            "HT= " + F(cst.HT, 10, 4) + X(4) + "ZLWH= " + F(cst.ZLWH, 8, 2));
  blankLines(2);
}

// The ICE and SILT LOADING CARDs; false (message, status 2) when the card
// read is not the one expected.
bool readLoadCards() {
  CardUnit& cards = units::cards(rdb.cardUnit);
  if (prob.ICE != 0) {
    Card card = cards.read();
    if (endOfProblemCards(card)) cards.backspace();
    if (readIntOr(card, 1, 2, -1) != 13) {
      printLine(" ICE LOADING CARD WAS NOT READ WHEN EXPECTED");
      rcb.status = 2;
      return false;
    }
    cst.iceLoad = readReal(card, 12, 10, 2);
    const float thickness = readReal(card, 23, 10, 5);
    cst.iceElevation = WSEL - thickness * 0.5f;
  }
  if (prob.ISILT != 0) {
    Card card = cards.read();
    if (endOfProblemCards(card)) cards.backspace();
    if (readIntOr(card, 1, 2, -1) != 14) {
      blankLines(2);
      printLine(" SILT LOADING CARD WAS NOT READ WHEN EXPECTED");
      rcb.status = 2;
      return false;
    }
    rcb.link = readInt(card, 5, 1);
    for (int k = 1; k <= 6; ++k) cst.silt(k) = readReal(card, 10 + 8 * (k - 1), 8, 2);
  }
  return true;
}

void writeControlRecord() {
  ultape::CantileverControl r = ultape::controlRecordOf();
  r.CABUTL = prob.CABUTL;
  r.CABUTR = prob.CABUTR;
  r.earthquake = cst.earthquake;
  ultape::writeCantileverControl(units::tape(prob.outputTape), r);
}

}  // namespace

void DC0306() {
  if (rcb.ianal < 0 || rcb.ianal > 3) {
    DPAGE(3);
    blankLines(2);
    printLine(" THE ANALYSIS TYPE" + I(rcb.ianal, 4) +
              " IS NOT ONE OF 0 (TEMPERATURE ONLY) TO 3 (COMPLETE): THE CANTILEVERS CANNOT BE WORKED.");
    rcb.reason = 34;
    rcb.status = 2;
    return;
  }

  if (prob.IDYNEQ < 0 || prob.IDYNEQ > 2) {
    DPAGE(3);
    blankLines(2);
    printLine(" THE RESONANCE EARTHQUAKE MODE IDYNEQ =" + I(prob.IDYNEQ, 3) +
              " IS NOT 1 OR 2: THE LOADS OF ITS COLUMN CANNOT BE TAKEN AND THE PROBLEM IS ABANDONED.");
    rcb.reason = 34;
    rcb.status = 2;
    return;
  }

  if (prob.TL03(1) == 0.0f) prob.TL03(1) = rcb.comm(5);
  if (prob.TL03(1) == 0.0f) prob.TL03(1) = 0.0001f;

  if (IPRTC3(41) != 0) description();

  cst.UWCO3 = prob.UWC / 3.0f;
  cst.G = rcb.ec / (2.0f * (rcb.zmuc + 1.0f));
  cst.ZKG = 1.25f / cst.G;
  cst.Z1O2G = 0.4f * cst.ZKG;

  if (TOFCON == 0.0f && prob.NCTO >= 1) TOFCON = prob.CELEV(prob.NCTO);
  if (prob.BOFCON == 0.0f) prob.BOFCON = prob.CELEV(1);
  if (GRTEL == 0.0f) GRTEL = static_cast<float>(TOFCON);

  if (prob.ZLMDA != 0.0f) {
    cst.HT = WSEL - prob.BASEL;
    cst.ZLWH = cst.HT * prob.ZLMDA * 62.5f;
  } else {
    cst.HT = 0.0f;
    cst.ZLWH = 0.0f;
  }
  cst.additionalLoads =
      (prob.ISILT > 0 || prob.ICE > 0 || static_cast<int32_t>(ISTAGE) > 0 || prob.ITAIL > 0 || prob.IALTER != 0) ? 1
                                                                                                                 : 0;
  // The earthquake records are read only in a complete analysis.
  cst.earthquake = rcb.ianal == 3 && (prob.ZLMDA != 0.0f || prob.timeDependentEq != 0) ? 1 : 0;

  if (IPRTC3(21) != 0) constantsLine();

  if (cst.additionalLoads == 1 && !readLoadCards()) return;

  if (shared.variableRockModulus != 1 && (rcb.rockModulus >= 1.0e12f || rdb.io(13) != 0)) {
    prob.CABUTL.fill(0.0f);
    prob.CABUTR.fill(0.0f);
  }

  writeControlRecord();
  rcb.status = 1;
}

}  // namespace korva::link3
