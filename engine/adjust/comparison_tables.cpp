// Tables of the deflection comparison: the cantilever comparison table and
// the arch deflection table on the listing, and for the radial type the
// sections " * RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS" and
// " * RADIAL ADJUSTMENT, ARCH DEFLECTIONS" of the plot file, whose columns
// the front end reads back.
#include "adjust/comparison_tables.h"

#include <algorithm>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/tape_input.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// Indexed by t - 1, in the order kRadial, kTangential, kTwist; TWIST is padded to six characters
// so the titles keep one width.
const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};

bool listing(const Link7Common& c7) { return c7.IOC(5) == 0; }

// The radial rows go to the plot file with the listing's own text, so changing a column width here
// also changes what the front end reads back.
void both(int t, const std::string& line) {
  printLine(line);
  if (t == kRadial) units::plot().line(line);
}

// The point counts from 1 within its column, and MCTL1(c) is the offset of that column in ELEV.
std::string rowStart(const Link7Common& c7, const NodeTables& nodes, int c, int point, float load) {
  return X(28) + F(c7.ELEV(nodes.MCTL1(c) + point), 9, 2) + F(load, 12, 4) + X(5);
}

}  // namespace

void cantileverSectionStart(const Link7Common& c7, int t) {
  if (listing(c7)) DPAGE(-1);
  if (t == kRadial) units::plot().line(fmt::ListLine().text(" * RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS").str());
}

void cantileverHeader(const Link7Common& c7, const NodeTables& nodes, int t, int c) {
  if (!listing(c7)) return;
  const int n = nodes.NODEC(1, c);
  // Column LD is cantilever 20 and the others count from it: with LD = 13, column 11 is number 18.
  // DM0714 numbers the maximum the same way.
  const int number = c + 20 - (int32_t)runwords::LD;
  // Two blank lines, three heading lines, n node rows and the base row make n + 6.
  DPAGE(n + 6);
  blankLines(2);
  printLine(X(38) + "CANTILEVER NO " + I(number, 2) + X(5) + kWord[t - 1] + " ADJUSTMENT NO " + I(c7.cycle, 2));
  printLine(X(39) + "CANTILEVER" + X(13) + "DEFLECTIONS");
  printLine(X(28) + "ELEVATION" + X(5) + "LOAD" + X(9) + "CANTILEVER" + X(6) + "ARCH" + X(6) + "DIFFERENCE");
  // The count n leaves out the base row, so n + 1 rows follow this line in the plot file.
  if (t == kRadial) units::plot().line(fmt::ListLine().i(number).i(n).str());
}

void cantileverNodeRow(const Link7Common& c7, const NodeTables& nodes, int t, int c, int r, float load,
                       float cantilever, float arch) {
  if (!listing(c7)) return;
  both(t, rowStart(c7, nodes, c, r, load) + F(cantilever, 12, 9) + X(1) + F(arch, 12, 9) + X(1) +
              F(cantilever - arch, 12, 9));
}

// The base is point n + 1; it has no arch value to compare with, so the row ends after the
// cantilever deflection.
void cantileverBaseRow(const Link7Common& c7, const NodeTables& nodes, int t, int c, float load, float cantilever) {
  if (!listing(c7)) return;
  both(t, rowStart(c7, nodes, c, nodes.NODEC(1, c) + 1, load) + F(cantilever, 12, 9));
}

bool archTables(const Link7Common& c7, const NodeTables& nodes, int t, ComparisonLoads loads, ComparisonResults res,
                float& largest) {
  const auto& NA = nodes.NODEA;
  const bool symmetric = rcb.isym != 0;
  const int ld = (int32_t)runwords::LD;
  const int noat = (int32_t)runwords::NOAT;
  DPAGE(-1);
  eqtape::Pressures pressures;
  // Only the IOC(2) branch uses these pressures, yet a failed fetch ends the routine before any
  // arch is printed.
  if (!fetchRecord(c7, 7, " IN SR 7-14.",
                   [&](Tape& tp, int32_t, int32_t& no) { return eqtape::readPressures(tp, pressures, counts(), no); }))
    return false;
  const FArray<float, kMaxPoints>& pu = pressures.PU;
  if (t == kRadial) units::plot().line(fmt::ListLine().text(" * RADIAL ADJUSTMENT, ARCH DEFLECTIONS").str());

  // Plot arrays of the arch plot preparation: (1, i) left, (2, i) right.
  float sta[50] = {};
  float zld[50] = {};
  float adef[50] = {};
  for (int j = 1; j <= noat; ++j) {
    // Both side counts include the crown, so the whole arch has m1 + m2 - 1 stations.
    const int m2 = NA(1, j, 2) + 1;
    const int m1 = NA(1, j, 1) + 1;
    const int mx = std::max(m1, m2);
    const int e = nodes.MCTL1(ld) + j;
    // One blank line, five heading lines and mx rows.
    DPAGE(mx + 6);
    if (t == kRadial) units::plot().line(fmt::ListLine().i(j).r(c7.ELEV(e)).i(mx).str());
    blankLines(1);
    printLine(X(48) + kWord[t - 1] + " ADJUSTMENT NO " + I(c7.cycle, 2));
    printLine(X(45) + "ARCH AT ELEVATION " + F(c7.ELEV(e), 10, 2));
    printLine(X(42) + " ARCH LOADS, DEFLECTIONS, AND LENGTHS");
    printLine(X(23) + "LEFT ABUTMENT TO CROWN" + X(19) + "RIGHT ABUTMENT TO CROWN");
    printLine(X(15) + "LENGTH" + X(4) + "STATION" + X(5) + "LOAD" + X(5) + "DEFLECTION" + X(11) + "LENGTH" + X(4) +
              "STATION" + X(5) + "LOAD" + X(5) + "DEFLECTION");
    for (int i = 1; i <= mx; ++i) {
      const bool left = i <= m2;
      const bool right = !symmetric && i <= m1;
      std::string line;
      if (left) {
        const float yl = static_cast<float>(i == 1 ? -c7.ACLD(j, 2, t) : -loads.SCLD(NA(i + 2, j, 2), t));
        // Row 1 is the abutment, whose load is in ACLD; later rows find their node equation
        // through NODEA, as archDeflections does. The minus sign matches that routine, which
        // subtracts these loads.
        line = X(14) + F(c7.ZLT(i, j, 2), 8, 2) + X(2) + F(c7.STATN(i, j, 2), 8, 2) + X(2) + F(yl, 10, 3) + X(2) +
               F(res.ADEFT(i, j), 9, 6);
        // Sides interleave from zero: station 3 goes to index 4 on the left and 5 on the right.
        sta[2 * (i - 1)] = c7.STATN(i, j, 2);
        zld[2 * (i - 1)] = yl;
        adef[2 * (i - 1)] = res.ADEFT(i, j);
      }
      if (right) {
        // ADEFT runs from left abutment to right, while this side is listed from its abutment
        // inward. With m2 = 5 and m1 = 4, row 1 takes station 8 and row 4 takes station 5, the
        // crown that the left side also prints.
        const int i2 = m1 + m2 - i;
        const float yr = static_cast<float>(i == 1 ? -c7.ACLD(j, 1, t) : -loads.SCLD(NA(i + 2, j, 1), t));
        // The left block is 55 characters wide, so 65 blanks keep the right columns in place when
        // the left side has run out.
        line += (left ? X(10) : X(65)) + F(c7.ZLT(i, j, 1), 8, 2) + X(2) + F(c7.STATN(i, j, 1), 8, 2) + X(2) +
                F(yr, 10, 3) + X(2) + F(res.ADEFT(i2, j), 9, 6);
        sta[2 * (i - 1) + 1] = c7.STATN(i, j, 1);
        zld[2 * (i - 1) + 1] = yr;
        adef[2 * (i - 1) + 1] = res.ADEFT(i2, j);
      }
      if (left || right) both(t, line);
    }
    if (c7.IOC(2) != 0) {
      DPAGE(5);
      // The locals are needed because DC0740 takes these arguments by non-const reference.
      float p1 = j == 1 ? 0.0f : pu(nodes.MCTL1(kCrownColumn) + j) / 1000.0f;
      float p2 = pu(nodes.MCTL1(kCrownColumn) + noat) / 1000.0f;
      int32_t elevation = (int32_t)c7.ELEV(e);
      int32_t two = 2;
      int32_t arch = j;
      DC0740(sta, adef, zld, p1, kWord[t - 1], elevation, two, arch, p2, largest);
    }
  }
  DPAGE(-1);
  return true;
}

}  // namespace korva::link7
