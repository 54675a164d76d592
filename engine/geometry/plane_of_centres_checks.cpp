// Plane-of-centres checks (DC0126, the PLANE OF CENTERS DATA CHECKING
// ROUTINE): before any arch is laid out, the faces and lines of centres
// described by the TYPE 5 cards are compared with the values the engineer
// states at the top of the dam (checking card 6-1), with the starting values
// of the heading cards at the base, and with themselves where one element
// meets the next. Each disagreement beyond its reporting tolerance is
// printed and graded fatal or non-fatal by its size; a fatal one, or a line
// that cannot be evaluated, abandons the problem after the elevation cards
// are read and the plane-of-centres tables printed for diagnosis.
#include "geometry/plane_of_centres_checks.h"

#include <cmath>
#include <string>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/elevation_cards.h"
#include "geometry/line_elements.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;

// Names of lines 1 to 6 in the diagnostics, 24 characters each.
const char* const kLineNames[6] = {
    " *    UPSTREAM FACE    *", "*   DOWNSTREAM FACE    *", "LEFT DS LINE OF CENTERS ",
    "LEFT US LINE OF CENTERS ", "RIGHT DS LINE OF CENTERS", "RIGHT US LINE OF CENTERS",
};

// Feet: a difference beyond `report` is printed, beyond `fatal` it
// abandons the problem.
struct Tolerance {
  float report;
  float fatal;
};
constexpr Tolerance kTop{0.05f, 0.5f};
constexpr Tolerance kBaseFace{0.05f, 0.5f};
constexpr Tolerance kBaseCentres{0.5f, 10.0f};
constexpr Tolerance kJoint{0.01f, 0.5f};

// Reason codes of the abandoned problem.
constexpr int32_t kNoCheckingCard = 6;
constexpr int32_t kChecksFailed = 7;

struct CheckCounts {
  int32_t fatal = 0;
  int32_t problems = 0;  // evaluations that failed
};

// Prints the grade of a diagnostic and counts a fatal one.
void grade(float diff, Tolerance tol, CheckCounts& counts) {
  if (std::fabs(diff) > tol.fatal) {
    counts.fatal += 1;
    printLine(" THIS IS A FATAL DIAGNOSTIC");
  } else {
    printLine(" THIS IS A NON-FATAL DIAGNOSTIC");
  }
}

// Computed against stated value of line `line` at the top or the base.
// A difference that is not a finite number: the line cannot be computed
// there, which is fatal; no value is printed.
bool finiteDifference(float diff, const std::string& line, const std::string& where, CheckCounts& counts) {
  if (std::isfinite(diff)) return true;
  DPAGE(3);
  printLine("");
  printLine("");
  printLine(" THE " + line + " GIVES NO FINITE VALUE " + where + ". THIS IS A FATAL DIAGNOSTIC");
  counts.fatal += 1;
  return false;
}

void compare(const char* where, int line, float computed, float stated, Tolerance tol, CheckCounts& counts) {
  const float diff = computed - stated;
  if (!finiteDifference(diff, kLineNames[line - 1], where, counts)) return;
  if (!(std::fabs(diff) > tol.report)) return;
  DPAGE(4);
  printLine("");
  printLine("");
  printLine(std::string(" THE ") + kLineNames[line - 1] + " DOES NOT AGREE WITH CHECKING DATA " + where + " BY " +
            E(diff, 11, 4) + " FEET (COMP-STATED)");
  grade(diff, tol, counts);
}

// Evaluates every line of the side at the elevation.
void evaluate(Work& w, float elev, int32_t side, CheckCounts& counts) {
  w.lines.ELEV = elev;
  KI = side;
  DC0113(w);
  if (rcb.status > 0) counts.problems += rcb.status;
}

// Continuity of one line at the top of each of its elements below the top
// of the dam: the element below against the element above.
void checkJoints(LineDescription& lines, int line, float top, CheckCounts& counts) {
  const LineElevations& zel = lines.maxElevations(line);
  const LineElements& elno = lines.elementNumbers(line);
  for (int q = 1; q < kLineEntries; ++q) {
    const float e = zel(q);
    if (e >= top) return;
    lines.ELEV = e;
    float lower = 0.0f;
    float upper = 0.0f;
    DC0127(lines, elno(q), lower);
    if (rcb.status != 0) counts.problems += 1;
    DC0127(lines, elno(q + 1), upper);
    if (rcb.status != 0) counts.problems += 1;
    const float diff = lower - upper;
    if (!finiteDifference(diff, kLineNames[line - 1], "AT THE TOP OF ELEMENT" + I(q, 3), counts)) continue;
    if (!(std::fabs(diff) > kJoint.report)) continue;
    DPAGE(5);
    printLine("");
    printLine("");
    printLine(std::string(" THERE IS A DISCONTINUITY ON THE ") + kLineNames[line - 1] + " OF " + E(diff, 11, 4) +
              " FEET, OCCURRING BETWEEN ELEMENTS" + I(q, 3) + " AND" + I(q + 1, 3));
    printLine(" AT ELEVATION" + F(e, 8, 2) + " (LOWER-UPPER)");
    grade(diff, kJoint, counts);
  }
}

}  // namespace

void DC0126(Work& w) {
  CheckCounts counts;
  DPAGE(-1);

  // Checking card 6-1.
  Card card = nextCard();
  if (idField(card, 1, 1) != 6 || idField(card, 5, 1) != rcb.link) {
    rcb.status = 1;
    rcb.reason = kNoCheckingCard;
    return;
  }
  float stated[6];
  for (int v = 0; v < 6; ++v) stated[v] = readReal(card, 11 + 11 * v, 11, 5);

  const bool twoSides = linesOfCentresCode != 0;
  const float top = topElevation;
  const float base = BASEL;

  // Top of the dam against card 6-1.
  const char* atTop = "AT THE TOP OF THE DAM";
  evaluate(w, top, 0, counts);
  compare(atTop, 1, w.lines.ZJ, stated[0], kTop, counts);
  compare(atTop, 2, w.lines.ZK, stated[1], kTop, counts);
  compare(atTop, 3, w.lines.ZL, stated[2], kTop, counts);
  compare(atTop, 4, w.lines.ZM, stated[3], kTop, counts);
  if (twoSides) {
    evaluate(w, top, 1, counts);
    compare(atTop, 5, w.lines.ZL, stated[4], kTop, counts);
    compare(atTop, 6, w.lines.ZM, stated[5], kTop, counts);
  }

  // Base of the dam against the heading cards.
  const char* atBase = "AT THE BOTTOM OF THE DAM";
  evaluate(w, base, 0, counts);
  compare(atBase, 1, w.lines.ZJ, w.heading.USPAB, kBaseFace, counts);
  compare(atBase, 2, w.lines.ZK, w.heading.DSPAB, kBaseFace, counts);
  compare(atBase, 3, w.lines.ZL, w.heading.B2ABL, kBaseCentres, counts);
  compare(atBase, 4, w.lines.ZM, w.heading.B1ABL, kBaseCentres, counts);
  if (twoSides) {
    evaluate(w, base, 1, counts);
    compare(atBase, 5, w.lines.ZL, w.heading.B2ABR, kBaseCentres, counts);
    compare(atBase, 6, w.lines.ZM, w.heading.B1ABR, kBaseCentres, counts);
  }

  // Joints between elements.
  const int lastLine = twoSides ? 6 : 4;
  for (int line = 1; line <= lastLine; ++line) {
    if (line == 3) KI = 0;
    if (line == 5) KI = 1;
    checkJoints(w.lines, line, top, counts);
  }

  if (counts.fatal == 0 && counts.problems == 0) {
    rcb.status = 0;
    return;
  }

  DPAGE(6);
  printLine("");
  printLine("");
  printLine("");
  printLine(I(counts.fatal, 5) +
            " FATAL DIAGNOSTICS HAVE BEEN DETECTED BY THE PLANE OF CENTERS DATA CHECKING ROUTINE, FOR THIS REASON "
            "THIS RUN IS BEING ABORTED.");
  if (counts.problems > 0) {
    printLine("");
    printLine("");
    printLine(" AND" + I(counts.problems, 3) +
              " PROBLEMS OCCURRED IN SR1-27 WHILE CHECKING THE PLANE OF CENTERS DATA, FOR THIS REASON THIS RUN IS "
              "BEING ABORTED.");
  }

  // Diagnostic print: the elevation cards with every table.
  rcb.mio(2) = 1;
  rcb.mio(13) = 1;
  DC0112(w);
  rcb.status = 1;
  rcb.reason = kChecksFailed;
}

}  // namespace korva::link1
