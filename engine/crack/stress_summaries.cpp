// DC1010 and the routines it calls: the maximum and minimum arch,
// cantilever and principal stress tables.
#include "crack/stress_summaries.h"

#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "crack/crack_state.h"
#include "crack/link10_edits.h"

namespace korva::link10 {

namespace {

// Elevation of arch i: the crown cantilever's node on it.
float archElevation(const NodeTables& nodes, const StressTables& st, int32_t i) { return st.ELEV(nodes.MCTL1(LD) + i); }

// The largest and smallest of the values scanned, starting from the first
// of them, so that a section in tension everywhere lists its true (negative)
// largest stress. With tiesReplace a value equal to the one held replaces
// it ("not below", "not above"), else only a greater (smaller) one does.
// Nothing scanned leaves both 0.
struct Extremes {
  bool tiesReplace;
  float largest = 0.0f, smallest = 0.0f;
  bool any = false;
  void take(float big, float small) {
    if (!any || big > largest || (tiesReplace && big == largest)) largest = big;
    if (!any || small < smallest || (tiesReplace && small == smallest)) smallest = small;
    any = true;
  }
};

// The place of a principal-stress extreme; not set while nothing has been
// scanned.
struct Place {
  float value = 0.0f;
  bool set = false;
  float elevation = 0.0f;
  int32_t cantilever = 0;
  int32_t face = 0;
};

// From the first value walked; a tie keeps the place found first.
struct PrincipalSearch {
  Place largest, smallest;
  void take(float v, float elevation, int32_t cantilever, int32_t face) {
    if (!largest.set || v > largest.value) largest = Place{v, true, elevation, cantilever, face};
    if (!smallest.set || v < smallest.value) smallest = Place{v, true, elevation, cantilever, face};
  }
};

std::string placeRow(const Place& p) {
  static const char* const kFace[2] = {"US", "DS"};
  if (!p.set) return " " + F(p.value, 6, 0) + X(6 + 5 + 13);
  return " " + F(p.value, 6, 0) + F(p.elevation, 6, 0) + I(p.cantilever, 5) + X(11) + kFace[p.face - 1];
}

// The principal stress unit as link 8 printed it; PSI when link 8 left none.
std::string principalUnit(const StressTables& st) {
  const std::string label(st.unitLabel.c, 3);
  if (label == "TSM") return label;
  return "PSI";
}

}  // namespace

void DC1009(const NodeTables& nodes, const StressTables& st, int32_t i, float& smax, float& smin) {
  int32_t points = nodes.NODEA(1, i, 2) + 1;
  if (rcb.isym == 0) points += nodes.NODEA(1, i, 1);
  Extremes e{true};
  for (int32_t j = 1; j <= points; ++j)
    for (const float v : {st.ASUS(j, i), st.ASDS(j, i)}) e.take(v, v);
  smax = e.largest / kPsfPerPsi;
  smin = e.smallest / kPsfPerPsi;
}

void DC1008(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st) {
  if (IOC(16) == 0) return;
  const int32_t noat = NOAT;
  FArray<float, 12> ARCHMX, ARCHMN;
  for (int32_t i = 1; i <= noat; ++i) DC1009(nodes, st, i, ARCHMX(i), ARCHMN(i));
  Extremes dam{true};
  for (int32_t i = 1; i <= noat; ++i) dam.take(ARCHMX(i), ARCHMN(i));

  DPAGE(noat + 11);
  blankLines(2);
  printLine(X(3) + "MAX-MIN ARCH STRESSES");
  printLine(X(12) + "STRESSES (PSI)");
  printLine(" ELEVATION    MAX" + X(5) + "MIN");
  for (int32_t i = 1; i <= noat; ++i)
    printLine(" " + F(archElevation(nodes, st, i), 6, 0) + X(4) + F(ARCHMX(i), 6, 0) + X(2) + F(ARCHMN(i), 6, 0));
  blankLines(2);
  printLine(" THE OVERALL MAX-MIN VALUES WERE");
  printLine(" MAX-" + F(dam.largest, 6, 0) + X(9) + "MIN-" + F(dam.smallest, 6, 0));
}

void DC1013(const NodeTables& nodes, const StressTables& st, int32_t k, float& smax, float& smin) {
  const int32_t n = nodes.NODEC(1, k);
  const int32_t b = nodes.MCTL1(k);
  Extremes e{false};
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t p = b + n + 2 - j;
    for (const float v : {st.CSUS(p), st.CSDS(p)}) e.take(v, v);
  }
  smax = e.largest / kPsfPerPsi;
  smin = e.smallest / kPsfPerPsi;
}

void DC1012(const NodeTables& nodes, const StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX, ld = LD;
  FArray<float, 25> CMAX, CMIN;
  for (int32_t k = imin; k <= imax; ++k) DC1013(nodes, st, k, CMAX(k), CMIN(k));
  Extremes dam{true};
  for (int32_t k = imin; k <= imax; ++k) dam.take(CMAX(k), CMIN(k));

  DPAGE(imax - imin + 13);
  blankLines(4);
  printLine(X(3) + "MAX-MIN CANTILEVER STRESSES");
  printLine(" CANTILEVER" + X(8) + "STRESSES(PSI)");
  printLine(X(3) + "NUMBER" + X(10) + "MAX" + X(5) + "MIN");
  for (int32_t k = imin; k <= imax; ++k)
    printLine(X(5) + I(k - ld + 20, 2) + X(8) + F(CMAX(k), 8, 0) + F(CMIN(k), 8, 0));
  blankLines(2);
  printLine(" OVERALL MAX-MIN STRESSES(PSI)");
  printLine(" MAX=" + F(dam.largest, 6, 0) + X(9) + "MIN=" + F(dam.smallest, 6, 0));
}

void DC1011(const RunWords& thisRun, const NodeTables& nodes, const StressTables& st) {
  DPAGE(7);
  blankLines(4);
  printLine(X(2) + "MAX-MIN PRINCIPAL STRESSES");
  if (thisRun.reloaded != 0) {
    // The reload record carries the arch and cantilever stresses of another
    // study; the principal stresses in memory belong to this run's dam.
    printLine(" NOT LISTED: THE STRESS RELOAD RECORD CARRIES NO PRINCIPAL STRESSES.");
    return;
  }
  const int32_t imin = IMIN, imax = IMAX, ld = LD;
  PrincipalSearch search;
  for (int32_t k = imax; k >= imin; --k) {
    const int32_t number = k - ld + 20;
    const bool freeBase = nodes.NODEC(2, k) == 0;
    int32_t archNodes = nodes.NODEC(1, k) + 1;
    if (freeBase) archNodes -= 1;
    for (int32_t j = 1; j <= archNodes; ++j) {
      const int32_t q = stresses::stationOnCantilever(nodes, j, k);
      const float e = archElevation(nodes, st, j);
      search.take(st.PSUSP1(q, j), e, number, 1);
      search.take(st.PSUSP2(q, j), e, number, 1);
      search.take(st.PSDSP1(q, j), e, number, 2);
      search.take(st.PSDSP2(q, j), e, number, 2);
    }
    const int32_t row = k - ld + 3;
    if (freeBase && row >= 1 && row <= stresses::kBaseRows) {
      const float e = st.PRINST(row, 5);
      search.take(st.PRINST(row, 1), e, number, 1);
      search.take(st.PRINST(row, 2), e, number, 1);
      search.take(st.PRINST(row, 3), e, number, 2);
      search.take(st.PRINST(row, 4), e, number, 2);
    }
  }
  printLine(X(3) + principalUnit(st) + X(2) + "ELEV." + X(1) + "CANT." + X(2) + "FACE");
  printLine(placeRow(search.largest));
  printLine(placeRow(search.smallest));
}

void DC1010(const Work& w, const NodeTables& nodes, const StressTables& st) {
  DC1008(w.IOC, nodes, st);
  DC1012(nodes, st);
  DC1011(w.thisRun, nodes, st);
}

}  // namespace korva::link10
