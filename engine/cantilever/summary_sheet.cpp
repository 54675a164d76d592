// DC0336: the summary sheet of a pass of link 3: the kind of analysis, the
// materials, water, grout, temperature, ice and silt settings, the sixty
// option digits, the abutment constants of every cantilever worked, their
// number, and the time and cost of the pass.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// Each item takes two lines of the page, its text and a blank.
void item(const std::string& s) {
  printLine(s);
  blankLines(1);
}

// Reads five consecutive values starting at group, so the caller must point at the first constant
// of a cantilever's set.
std::string constantsRow(int32_t number, const float* group) {
  std::string row = X(7) + I(number, 3);
  for (int c = 0; c < 5; ++c) row += X(4) + E(group[c], 14, 7);
  return row;
}

}  // namespace

// Prints the fourteen numbered items in order from the settings and results already held, changing
// nothing in w. Items 1 to 4 share their lines with the option digit table on the right: its
// title, then the sixty digits in runs of ten.
void DC0336(const Work& w) {
  DPAGE(60);
  printLine(X(40) + "CANTILEVER PROGRAM SUMMARY SHEET");
  blankLines(1);

  const std::string table = "IOC CONTROL TABLE (60 DIGITS)";
  // Any value other than 2 or 3 is listed as a crown analysis. The padding makes up for the length
  // of the wording, 6 + 34, 8 + 32 and 5 + 35, so the table title starts in the same column.
  switch (rcb.ianal) {
    case 2: item("  1." + X(5) + "DATA WAS PREPARED FOR A RADIAL ANALYSIS." + X(34) + table); break;
    case 3: item("  1." + X(5) + "DATA WAS PREPARED FOR A COMPLETE ANALYSIS." + X(32) + table); break;
    default: item("  1." + X(5) + "DATA WAS PREPARED FOR A CROWN ANALYSIS." + X(35) + table); break;
  }
  const std::string digits12 = "1." + X(1) + digitRun(1, 10) + X(5) + "11." + X(1) + digitRun(11, 20);
  if (rcb.isym == 1) item("  2." + X(5) + "THE SHAPE OF THE DAM WAS CONSIDERED SYMMETRIC." + X(26) + digits12);
  else item("  2." + X(5) + "THE SHAPE OF THE DAM WAS CONSIDERED NONSYMMETRIC." + X(23) + digits12);
  // The modulus is divided and C multiplied to fit narrow fields: a C of 0.0000056 prints as 5.6.
  item("  3." + X(5) + "CONCRETE PROPERTIES,  E=" + F(rcb.ec / kMillionPsi, 4, 1) + ",  MU=" + F(rcb.zmuc, 5, 2) +
       ",  C=" + F(rcb.c * 1.0e6f, 4, 1) + ",  W=" + F(w.prob.UWC, 6, 1) + "." + X(11) + "21." + X(1) +
       digitRun(21, 30) + X(5) + "31." + X(1) + digitRun(31, 40));
  item("  4." + X(5) + "ROCK PROPERTIES,  E=" + rockModulusField(rcb.rockModulus, rcb.rockModulus / kMillionPsi, 4, 1) +
       ",  MU=" + F(rcb.rockPoisson, 5, 2) + "." + X(35) + "41." + X(1) + digitRun(41, 50) + X(5) + "51." + X(1) +
       digitRun(51, 60));
  item("  5." + X(5) + "THE RESERVOIR WATER SURFACE IS AT ELEVATION" + F(WSEL, 8, 2) + ".");
  if (w.prob.ITAIL == 0) item("  6." + X(5) + "TAILWATER LOADING WAS NOT APPLIED.");
  else
    item("  6." + X(5) + "THE TAILWATER SURFACE IS AT ELEVATION" + F(w.prob.TWELEV, 7, 1) + "," + I(w.cant.NATWS, 4) +
         " ARCHES ARE ABOVE THE WATER SURFACE.");
  item("  7." + X(5) + "THE DAM IS GROUTED TO" + F(GRTEL, 8, 2) + ",  " + I(w.cant.NAUGRE, 2) +
       " ARCHES ARE UNGROUTED.");
  if (rcb.itemp3 == 0) item("  8." + X(5) + "TEMPERATURE EFFECTS WERE NOT INCLUDED.");
  else item("  8." + X(5) + "THE BENDING EFFECT OF A LINEAR TEMPERATURE CHANGE FROM FACE TO FACE WAS INCLUDED.");
  if (w.prob.ICE == 0) item("  9." + X(5) + "ICE LOADING WAS NOT APPLIED.");
  else
    item("  9." + X(5) + "AN ICE LOADING OF" + F(w.cst.iceLoad, 8, 1) + " POUNDS/FOOT WAS APPLIED AT ELEVATION" +
         F(w.cst.iceElevation, 8, 2) + ".");
  if (w.prob.ISILT == 0) item(" 10." + X(5) + "SILT LOADING WAS NOT APPLIED.");
  else item(" 10." + X(5) + "SILT LOADING WAS APPLIED.");
  // Item 11 has a number and no text, so the abutment constants stay item 12.
  item(" 11.");

  bool heading = true;
  if (rdb.crackingMode == 0 || rdb.cracking.cycle == 1) {
    printLine(" 12." + X(32) + "CANTILEVER ABUTMENT CONSTANTS ");
  } else if (rdb.cracking.cycle > 1) {
    printLine(" 12." + X(20) + "MODIFIED CANTILEVER ABUTMENT CONSTANTS FOR CRACKING");
  } else {
    // With cracking on and the cycle still below 1 there is no item 12 title, but the column
    // headings and the rows are printed all the same.
    heading = false;
  }
  if (heading) blankLines(1);
  printLine(X(4) + "CANTILEVER" + X(5) + "DELTA" + X(10) + "GAMA CIRCLE" + X(10) + "GAMA" + X(14) + "ALFA" + X(13) +
            "ALFA2");
  // Each cantilever owns five consecutive constants, so i = 1 starts at entry 1 and i = 2 at entry
  // 6. Left numbers run 20, 21 and up, beginning with the crown; right numbers run 19, 18 and
  // down.
  for (int i = 1; i <= w.cant.leftCount; ++i) printLine(constantsRow(19 + i, &w.prob.CABUTL(5 * i - 4)));
  // The right side is listed only for a nonsymmetric dam.
  if (rcb.isym == 0)
    for (int i = 1; i <= w.cant.rightCount; ++i) printLine(constantsRow(20 - i, &w.prob.CABUTR(5 * i - 4)));
  blankLines(1);
  item(" 13." + X(4) + I(w.cant.leftCount + w.cant.rightCount, 3) + " CANTILEVERS WERE PROCESSED.");

  float t = 0.0f;
  DC0908(1, t);
  // The cost is the rate per second times the time from DC0908: 12 seconds at 0.05 gives 0.60.
  const float cost = rcb.ucost * t;
  printLine(" 14." + X(5) + "TOTAL EXECUTE TIME WAS" + F(t, 6, 2) + " SECONDS." + X(5) + "TOTAL COST= $" +
            F(cost, 6, 2) + " (BASED ON $" + F(rcb.ucost, 7, 5) + "/SEC).");
  blankLines(1);
}

}  // namespace korva::link3
