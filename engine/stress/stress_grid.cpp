// The stress grid parallel to the faces.
//
// Columns are laid out by computation: on a left page the row's values
// start at column W + 10 S + 13, W = 10 (24 - IMAX) being the margin that
// brings the crown column to the page's right edge (one column less in the
// arch grid, for the top arch's abutment station, unless that arch ends on
// a vertical abutment on its outer cantilever) and S the row's indentation
// in columns of ten; the TAU of the
// row stands over its first value. On a right page the values start at
// column 2 and TAU stands over the last one. A row's values stay on one
// line however many they are.
#include "stress/stress_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/node_tables.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {

std::string values(const std::vector<float>& v, int decimals) {
  std::string s;
  for (float x : v) s += F(x, 10, decimals);
  return s;
}

struct Row {
  float tau = 0.0f;
  float elevation = 0.0f;
  std::vector<float> up, down;
};

// A left-page row: TAU over the first value, the elevation in the margin.
void leftRow(const Row& r, int W, int S, char upper, char lower) {
  const int p1 = std::max(0, W + 9 + 10 * S), p3 = std::max(0, 10 * S + 4);
  printLine("");
  printLine(X(p1) + "TAU" + F(r.tau, 10, 0));
  printLine(X(W) + F(r.elevation, 5, 0) + X(p3) + upper + X(2) + values(r.up, 0));
  printLine("");
  printLine(X(p1) + lower + X(2) + values(r.down, 0));
}

// A right-page row: TAU over the last value.
void rightRow(const Row& r) {
  const int q = std::max(0, 10 * (static_cast<int>(r.up.size()) - 1) + 1);
  printLine("");
  printLine(X(q) + F(r.tau, 10, 0) + X(7) + "TAU");
  printLine("");
  printLine(X(1) + values(r.up, 0));
  printLine("");
  printLine(X(1) + values(r.down, 0));
}

std::string study() { return fmt::A(text(rcb.study), 4); }
std::string damName() { return fmt::A(text(rcb.damnam), 30); }
std::string runDate() { return fmt::A(text(rcb.runDate), 12); }

void firstPageHeader(bool symmetric) {
  if (symmetric)
    printLine("1" + X(63) + "STUDY A-" + study() + " OF " + damName() + X(3) + "(" + I(rcb.problem, 4) + ")" + X(3) +
              "RUN " + runDate());
  else printLine("1" + X(86) + "STUDY A-" + study() + " OF " + damName());
}

void secondPageHeader() { printLine("1" + X(5) + "(" + I(rcb.problem, 4) + ")" + X(22) + "RUN " + runDate()); }

void leftHeading(int W, const std::vector<float>& stations) {
  blankLines(3);
  printLine(X(W) + " ELEV    STA" + values(stations, 2));
}

void rightHeading(const std::vector<float>& stations) {
  blankLines(3);
  printLine(X(1) + values(stations, 2));
}

// The step of the outer cantilever for row depth d on a side: none for
// the top two arches, none at the third when the second arch's abutment is
// beyond its bounding cantilever on that side, none below an arch that
// ends on a vertical abutment on its bounding cantilever (the cantilever
// goes on down to the next arch), one cantilever inwards otherwise.
bool stepsIn(const NodeTables& nodes, int32_t d, int32_t side) {
  if (d >= 3 && abutmentIsNode(nodes, d - 1, side)) return false;
  return d >= 4 || (d == 3 && nodes.NODEA(2, 2, side) != 1);
}

// Rows of a cantilever grid page: one per station of the top arch's half,
// its abutment station counted when the top arch ends there on a vertical
// abutment; at least one per arch, and a base row on the left page, when
// vertical abutments leave the top arch fewer stations than that.
int32_t gridRows(const NodeTables& nodes, int32_t stations, int32_t side, int32_t arches) {
  return std::max(stations + (abutmentIsNode(nodes, 1, side) ? 1 : 0), arches);
}

void cantileverGrid(const NodeTables& nodes, const StressTables& st, int W, bool symmetric) {
  const int32_t R = nodes.NODEC(1, 13);
  const int32_t nL = nodes.NODEA(1, 1, 2) + 1, nR = nodes.NODEA(1, 1, 1);
  firstPageHeader(symmetric);
  blankLines(2);
  if (symmetric) {
    printLine(X(73) + "CANTILEVER STRESSES PARALLEL TO THE FACE OF THE DAM");
    printLine(X(90) + "LOOKING UPSTREAM");
  } else {
    printLine(X(108) + "CANTILEVER STRESSES PARAL");
    printLine(X(126) + "LOOKING");
  }
  // The columns are the cantilevers from the top arch's outermost one in:
  // its stations from the one that cantilever stands at.
  std::vector<float> heading;
  for (int32_t s = boundingStation(nodes, 1, 2); s <= nL; ++s) heading.push_back(st.STN(s, 1, 2));
  leftHeading(W, heading);

  bool below = false;  // rows below the crown cantilever's nodes were printed
  int32_t C = nodes.NODEA(3, 1, 2), S = 0;
  const int32_t rows = gridRows(nodes, nL, 2, R + 1);
  for (int32_t r = 1; r <= rows; ++r) {
    const int32_t d = std::min(r, R);
    if (stepsIn(nodes, d, 2)) {
      C -= 1;
      S += 1;
    }
    Row row;
    if (rows - R <= 1 || r <= R) {
      const int32_t node = r == rows ? r : d;
      // The outermost cantilever that reaches the row's node.
      while (C > 13 && pointCount(nodes, C) < node) {
        C -= 1;
        S += 1;
      }
      row.tau = nodes.NODEA(2, d, 2) == 0 ? st.TRYM(C) * kPsiPerPsf : 0.0f;
      row.elevation = st.ELEV(nodes.MCTL1(C) + node);
      for (int32_t c = C; c >= 13; --c) {
        row.up.push_back(st.CSPFUS(nodes.MCTL1(c) + node) * kPsiPerPsf);
        row.down.push_back(st.CSPFDS(nodes.MCTL1(c) + node) * kPsiPerPsf);
      }
    } else {
      below = true;
      const int32_t b = nodes.MCTL1(C) + R + 1;
      row.tau = st.TRYM(C) * kPsiPerPsf;
      row.elevation = st.ELEV(b);
      row.up.assign(static_cast<size_t>(std::max(0, C - 12)), 0.0f);
      row.down = row.up;
      if (!row.up.empty()) {
        row.up[0] = st.CSPFUS(b) * kPsiPerPsf;
        row.down[0] = st.CSPFDS(b) * kPsiPerPsf;
      }
    }
    leftRow(row, W, S, 'U', 'D');
  }
  if (symmetric) return;

  secondPageHeader();
  blankLines(2);
  printLine("  LEL TO THE FACE OF THE DAM ");
  printLine("   UPSTREAM");
  heading.clear();
  const int32_t columns = nR - 1 + (abutmentIsNode(nodes, 1, 1) ? 1 : 0);
  for (int32_t i = 1; i <= columns; ++i) heading.push_back(st.STN(nR - i + 1, 1, 1));
  rightHeading(heading);
  int32_t Cr = nodes.NODEA(3, 1, 1);
  for (int32_t e = 1; e <= gridRows(nodes, nR, 1, R); ++e) {
    const int32_t d = std::min(e, R);
    if (stepsIn(nodes, d, 1)) Cr += 1;
    Row row;
    if (e > R && below) {
      const int32_t b = nodes.MCTL1(Cr) + R + 1;
      row.tau = st.TRYM(Cr) * kPsiPerPsf;
      row.up.assign(static_cast<size_t>(std::max(0, 13 - Cr)), 0.0f);
      row.down = row.up;
      if (!row.up.empty()) {
        row.up.back() = st.CSPFUS(b) * kPsiPerPsf;
        row.down.back() = st.CSPFDS(b) * kPsiPerPsf;
      }
    } else {
      while (Cr < 13 && pointCount(nodes, Cr) < d) Cr += 1;
      row.tau = nodes.NODEA(2, d, 1) == 0 ? st.TRYM(Cr) * kPsiPerPsf : 0.0f;
      for (int32_t c = 12; c >= Cr; --c) {
        row.up.push_back(st.CSPFUS(nodes.MCTL1(c) + d) * kPsiPerPsf);
        row.down.push_back(st.CSPFDS(nodes.MCTL1(c) + d) * kPsiPerPsf);
      }
    }
    rightRow(row);
  }
}

void archGrid(const NodeTables& nodes, const StressTables& st, int W, bool symmetric) {
  const int32_t R = nodes.NODEC(1, 13), ld = LD;
  const int32_t nL = nodes.NODEA(1, 1, 2) + 1, nR = nodes.NODEA(1, 1, 1);
  firstPageHeader(symmetric);
  blankLines(2);
  if (symmetric) {
    printLine(X(76) + "ARCH STRESSES PARALLEL TO THE FACE OF THE DAM");
    printLine(X(90) + "LOOKING UPSTREAM");
  } else {
    printLine(X(111) + "ARCH STRESSES PARALLEL");
    printLine(X(126) + "LOOKING");
  }
  std::vector<float> heading;
  for (int32_t s = 1; s <= nL; ++s) heading.push_back(st.STN(s, 1, 2));
  leftHeading(W, heading);
  // An arch starts one column in from the arch above, or in the same
  // column when its abutment lies under the top arch's (the second arch's
  // beyond its bounding cantilever) or the arch above ends on a vertical
  // abutment on the cantilever that this arch's abutment bounds.
  int32_t S = -1;
  for (int32_t e = 1; e <= R; ++e) {
    if (!(e == 2 && nodes.NODEA(2, 2, 2) == 1) && !(e >= 2 && abutmentIsNode(nodes, e - 1, 2))) S += 1;
    Row row;
    for (int32_t s = 1; s <= nodes.NODEA(1, e, 2) + 1; ++s) {
      row.up.push_back(st.ASUS(s, e) * kPsiPerPsf);
      row.down.push_back(st.ASPFDS(s, e) * kPsiPerPsf);
    }
    row.tau = (e == 1 || nodes.NODEA(2, e, 2) == 0) ? st.TXYM(e, 2) * kPsiPerPsf : 0.0f;
    row.elevation = st.ELEV(nodes.MCTL1(ld) + e);
    leftRow(row, W, S, 'E', 'I');
  }
  if (symmetric) return;

  secondPageHeader();
  blankLines(2);
  printLine("   TO THE FACE OF THE DAM");
  printLine("   UPSTREAM");
  heading.clear();
  for (int32_t i = 1; i <= nR; ++i) heading.push_back(st.STN(nR - i + 1, 1, 1));
  rightHeading(heading);
  for (int32_t e = 1; e <= R; ++e) {
    Row row;
    const int32_t left = nodes.NODEA(1, e, 2);
    for (int32_t s = left + 2; s <= left + 1 + nodes.NODEA(1, e, 1); ++s) {
      row.up.push_back(st.ASUS(s, e) * kPsiPerPsf);
      row.down.push_back(st.ASPFDS(s, e) * kPsiPerPsf);
    }
    row.tau = (e == 1 || nodes.NODEA(2, e, 1) == 0) ? st.TXYM(e, 1) * kPsiPerPsf : 0.0f;
    rightRow(row);
  }
}

}  // namespace

void DC0819(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st) {
  const bool symmetric = rcb.isym != 0;
  // The margin keeps column 1, the carriage control, blank: an elevation
  // there would start a page.
  // The arch grid has one column more, the top arch's abutment station
  // beyond the outer cantilever, unless that arch ends on a vertical
  // abutment on it.
  const int W = std::max(0, 10 * (24 - static_cast<int32_t>(IMAX)));
  const int archW = abutmentIsNode(nodes, 1, 2) ? W : W - 10;
  for (int32_t k = 1; k <= IOC(3); ++k) {
    cantileverGrid(nodes, st, std::max(1, W), symmetric);
    archGrid(nodes, st, std::max(1, archW), symmetric);
  }
}

}  // namespace korva::link8
