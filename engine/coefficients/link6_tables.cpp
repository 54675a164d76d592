// The tables link 6 prints from the restored run control block.
#include "coefficients/link6_tables.h"

#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link6 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// (4X,I2,6X,15I8): the row's label and its values, fifteen to a line; a
// sixteenth value begins the next line in the label's field.
void nodeRow(const std::vector<int32_t>& v) {
  // k runs on across the lines, so nothing is dropped at a break: of 18 values the first line
  // takes 16, the label and fifteen more, and the second line takes the last two, one of them in
  // the narrow label field.
  size_t k = 0;
  while (k < v.size()) {
    std::string line = X(4) + I(v[k++], 2) + X(6);
    for (int j = 0; j < 15 && k < v.size(); ++j) line += I(v[k++], 8);
    printLine(line);
  }
}

void nodeATable(const NodeTables& nodes, int32_t s) {
  const int32_t noat = (int32_t)runwords::NOAT;
  // Room for three blank lines, the title, the column heading and one line for each arch. An arch
  // with 13 or more adjustment points runs over to a second line, which this count does not
  // include.
  DPAGE(noat + 5);
  blankLines(3);
  printLine(X(43) + (s == 1 ? "NODE A TABLE FOR THE RIGHT SIDE" : "NODE A TABLE FOR THE LEFT SIDE"));
  printLine(" ARCH N0." + X(3) + "NO ADJ P" + X(3) + "A TYPE" + X(3) + "CANT NO");
  for (int32_t k = 1; k <= noat; ++k) {
    std::vector<int32_t> v{k};
    // Three leading words (the point count, the abutment type and the cantilever number) come
    // before one word for each adjustment point. With 4 points, words 1 to 7 are printed after the
    // arch number.
    for (int32_t j = 1; j <= nodes.NODEA(1, k, s) + 3; ++j) v.push_back(nodes.NODEA(j, k, s));
    nodeRow(v);
  }
}

}  // namespace

void printNodeTables(const NodeTables& nodes) {
  const int32_t noat = (int32_t)runwords::NOAT;
  const int32_t imin = (int32_t)runwords::IMIN;
  const int32_t imax = (int32_t)runwords::IMAX;
  // A symmetric dam is worked on side 2 alone, so the table of side 1 is printed just for an
  // unsymmetric one.
  if (rcb.isym == 0) nodeATable(nodes, 1);
  nodeATable(nodes, 2);

  // One line for each cantilever from IMIN to IMAX plus five for the blanks and headings: for
  // cantilevers 3 to 9, seven rows and 12 lines.
  DPAGE(imax - imin + 6);
  blankLines(3);
  printLine(X(54) + "NODE C TABLE");
  printLine(" CANT NO." + X(7) + "NO ADJ P" + X(2) + "A TYPE");
  for (int32_t c = imin; c <= imax; ++c) {
    std::vector<int32_t> v{c};
    // Words 1 and 2 are the point count and the abutment type. From word 3 on come the node
    // numbers: the row builder takes the node on arch a from NODEC(a + 2, c).
    for (int32_t j = 1; j <= nodes.NODEC(1, c) + 2; ++j) v.push_back(nodes.NODEC(j, c));
    nodeRow(v);
  }

  DPAGE(imax - imin + 6);
  blankLines(3);
  printLine(X(49) + "MCTL1 AND MCTL2 TABLES");
  printLine("");
  printLine(X(44) + "CANT NO." + X(5) + "MCTL1" + X(5) + "MCTL2");
  for (int32_t c = imin; c <= imax; ++c)
    printLine(X(49) + I(c, 2) + X(5) + I(nodes.MCTL1(c), 5) + X(5) + I(nodes.MCTL2(c), 5));

  DPAGE(noat + 6);
  blankLines(3);
  printLine(X(55) + "MCTL3 TABLE");
  printLine(X(44) + "ARCH NO." + X(4) + "LEFT" + X(5) + "RIGHT");
  // The table has one entry more than there are arches. The entry after the last arch, on side 1,
  // is the figure printSizingSummary gives as the size of the combined arch data.
  for (int32_t k = 1; k <= noat + 1; ++k)
    printLine(X(49) + I(k, 2) + X(5) + I(nodes.MCTL3(k, 1), 5) + X(5) + I(nodes.MCTL3(k, 2), 5));

  DPAGE(4);
  blankLines(3);
  std::string mio = X(3) + "MIO=";
  // One column for each option, without spaces, so an option is found by counting. Digits 6 to 20
  // are those that link 6 works with as IOC(1) to IOC(15).
  for (int k = 1; k <= 70; ++k) mio += I(rcb.mio(k), 1);
  printLine(mio);

  DPAGE(10);
  blankLines(3);
  printLine(" IANAL=" + I(rcb.ianal, 2) + " ISYM=" + I(rcb.isym, 2) + " EC=" + E(rcb.ec, 10, 3) + " ZMUC=" +
            F(rcb.zmuc, 4, 1) + " ITANG=," + I((int32_t)runwords::ITANG, 2) + " UCOST=" + F(rcb.ucost, 7, 2) +
            " MLTLDS=" + I((int32_t)runwords::MLTLDS, 2) + " ISTAGE=" + I((int32_t)runwords::ISTAGE, 2) +
            " GRTEL=" + F((float)runwords::GRTEL, 8, 2) + " TOFCON=" + F((float)runwords::TOFCON, 8, 2));
  printLine("");
  printLine(" WSEL=" + F((float)runwords::WSEL, 8, 2) + " NS=" + I((int32_t)runwords::NS, 2) +
            " NU=" + I((int32_t)runwords::NU, 2) + " IMIN=" + I(imin, 2) + " IMAX=" + I(imax, 2) +
            " NOAT=" + I(noat, 3) + " LD=" + I((int32_t)runwords::LD, 3) + " KI=" + I((int32_t)runwords::KI, 2) +
            " IN=" + I((int32_t)runwords::IN, 2) + " IOUT=" + I((int32_t)runwords::IOUT, 2) +
            " IDXM1=" + I((int32_t)runwords::IDXM1, 4) + " IDXM2=" + I((int32_t)runwords::IDXM2, 6) +
            " NEQUS=" + I((int32_t)runwords::NEQUS, 4));
  printLine("");
  printLine(" TABUTL=" + F((float)runwords::TABUTL, 7, 2) + " TABUTR=" + F((float)runwords::TABUTR, 7, 2));

  DPAGE(imax - imin + 6);
  blankLines(3);
  printLine(X(45) + "CANTILEVER ABUTMENT CONSTANTS");
  blankLines(2);
  for (int32_t c = imin; c <= imax; ++c) {
    std::string line = X(21) + I(c, 2) + X(5);
    // Each constant takes 19 columns, 14 for the number and 5 blanks, so the five of a cantilever
    // stay on one line.
    for (int i = 1; i <= 5; ++i) line += E(nodes.CABUT(i, c), 14, 7) + X(5);
    printLine(line);
  }
}

void printSizingSummary(const NodeTables& nodes) {
  const int32_t imin = (int32_t)runwords::IMIN;
  const int32_t imax = (int32_t)runwords::IMAX;
  const int32_t nequs = (int32_t)runwords::NEQUS;
  int32_t free = 0;
  // A cantilever counts as free when its abutment type is 0. The bounds are tested first, so that
  // an IMIN or IMAX outside the table never becomes an index into NODEC. The heading prints this
  // count less one.
  for (int32_t c = imin; c <= imax; ++c)
    if (c >= 1 && c <= kCantileverIndexes && nodes.NODEC(2, c) == 0) ++free;
  DPAGE(-20);
  blankLines(3);
  printLine(X(13) + "TABLE SIZING REQUIREMENTS FOR A" + I((int32_t)runwords::NOAT, 3) + " ARCH AND" + I(free - 1, 2) +
            " FREE CANTILEVER CONFIGURATION");
  blankLines(2);
  // The entry after the last arch gives the extent of the arch data. An arch count that would put
  // the index outside MCTL3 gives 0 instead of a read beyond the table.
  const int32_t mctl3 = (int32_t)runwords::NOAT >= 0 && (int32_t)runwords::NOAT < kNodeArches + 1
                            ? nodes.MCTL3((int32_t)runwords::NOAT + 1, 1)
                            : 0;
  // All eight lines are composed before the first is printed. The square of the equation count is
  // formed in 64 bits, so a large count cannot overflow the product; 120 equations give 14400.
  const std::string lines[8] = {
      "1.   NUMBER OF TRIANGULAR LOADS ON HALF OF THE TOPARCH=," + I((int32_t)runwords::NS, 3),
      "2.   NUMBER OF TRIANGULAR LOADS ON THE TOP ARCH=" + I((int32_t)runwords::NU, 3),
      "3.   TABLES INDEXED BY CANTILEVER NUMBER REQUIRE" + I(imax, 3) + " SPACES",
      "4.   COMBINED CANTILEVER DATA TABLES (1 ELEMENT/ELEVATION) REQUIRE" + I((int32_t)runwords::IDXM1, 5) + " SPACES",
      "5.   COMBINED CANTILEVER DATA TABLES (N ELEMENTS/ELEVATION) REQUIRE" + I((int32_t)runwords::IDXM2, 6) +
          " SPACES",
      "6.   COMBINED ARCH DATA TABLES REQUIRE" + I(mctl3, 6) + " SPACES",
      "7.   THE NUMBER OF EQUATIONS RESULTING FROM THIS CONFIGURATION=" + I(nequs, 4),
      "8.   THE SQUARE MATRIX REQUIRES" + I((int64_t)nequs * nequs, 6) + " SPACES",
  };
  for (int k = 0; k < 8; ++k) {
    printLine(X(15) + lines[k]);
    // A blank line separates the items, with none after the eighth.
    if (k < 7) printLine("");
  }
}

// The total is the caller's own figure and is not summed from the three step times, so the lines
// need not add up to it.
void printTimeTable(const Work& w, float total) {
  DPAGE(60);
  blankLines(2);
  printLine(X(48) + "TIME IN SECONDS FOR LINK 6");
  printLine("");
  printLine(X(40) + "1. REORGANIZEARCH AND CANTILEVER DATA = ," + F(w.reorganizationTime, 6, 3));
  printLine("");
  printLine(X(40) + "2. GENERATE COEFFICIENT MATRICES" + X(7) + "= " + F(w.coefficientTime, 6, 3));
  printLine("");
  printLine(X(40) + "3. INVERSION OF COEFFICIENT MATRICES" + X(3) + "= " + F(w.inversionTime, 6, 3));
  printLine("");
  printLine(X(40) + "4. TOTAL TIME" + X(26) + "= " + F(total, 6, 3));
  blankLines(3);
  // The cost is the total time multiplied by the rate per second: 12.5 seconds at 0.08 print as
  // 1.00. The rate has five decimals on the next line because two would hide a small one.
  printLine(X(53) + "TOTAL COST= $" + F(total * rcb.ucost, 5, 2));
  printLine(X(53) + "(BASED ON $" + F(rcb.ucost, 7, 5) + "/SEC.)");
}

}  // namespace korva::link6
