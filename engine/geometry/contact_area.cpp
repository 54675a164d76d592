// The contact area of the dam on the rock (DC0204) and the search for the
// rectangle that idealizes it, B long and A high (DC0205), with their small
// functions: the parabolic arc of the lowest abutment segment (DC0217), the
// area under the outline up to an abscissa (DC0218) and the crossing of an
// outline segment with a height (DC0219).
#include "geometry/contact_area.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;
using link2::IOC;

// Lengths of the segments of one side's profile, len(i) from point i to
// point i + 1: the lowest as a parabolic arc with its vertex at point 1 when
// the side starts at the bottom of the contact, the others as straight
// lines.
void segmentLengths(const AbutmentReals& z, const AbutmentReals& e, int32_t n, bool fromBottom,
                    FArray<float, 25>& len) {
  for (int i = 1; i <= n - 1; ++i) {
    const float de = e(i + 1) - e(i);
    const float dz = z(i + 1) - z(i);
    len(i) = i == 1 && fromBottom ? DC0217(dz, de) : std::sqrt(de * de + dz * dz);
  }
}

void failSearch(const std::string& why) {
  DPAGE(2);
  printLine("");
  printLine(why);
  rcb.status = 99;
}

enum class Scan { kDone, kOpen, kUnsettled };

// Sum of the outline's areas above the height a: each excursion above the
// line from where it rises through the line to where it falls back.
Scan excursionArea(const FoundationState& f, float a, float& area2) {
  const int32_t n = f.NPTS;
  area2 = 0.0f;
  int32_t start = 1;
  // Every excursion moves the start on by two points at least.
  for (int32_t pass = 1; pass <= n; ++pass) {
    int32_t i = start;
    while (i <= n && !(f.Y(i) >= a)) ++i;
    if (i > n) return Scan::kDone;
    // A point on the line at the end of the outline opens nothing.
    if (i == n && f.Y(i) == a) return Scan::kDone;

    // The rise: through the segment before point i, or at point i itself
    // when it lies on the line or is the outline's first point.
    float aIn = f.AREA(i), xIn = f.X(i);
    if (f.Y(i) > a && i > 1) DC0219(f, a, i, aIn, xIn);

    // The fall: the first point after the rise at or below the line.
    int32_t m = i + 1;
    while (m <= n && !(f.Y(m) <= a)) ++m;
    if (m > n) return Scan::kOpen;
    float aOut = f.AREA(m), xOut = f.X(m);
    if (f.Y(m) < a) DC0219(f, a, m, aOut, xOut);

    area2 = area2 + (aOut - aIn) - a * (xOut - xIn);
    start = m + 1;
  }
  return Scan::kUnsettled;
}

enum class Search { kConverged, kRectangle, kDiverged, kOpen, kUnsettled };

void searchHeading() {
  DPAGE(48);
  printLine("");
  printLine("");
  printLine(X(40) + "TABULATION OF THE SEARCH PATTERN FOR B/A");
  printLine("");
  printLine(X(17) + "GUESS" + X(7) + "B" + X(12) + "A" + X(12) + "AREA1" + X(9) + "AREA2" + X(9) + "AREA3" + X(9) +
            "DELTA");
  printLine(X(16) + "NUMBER");
}

// One search for B from 0.88 of the contact length, 25 feet a step.
Search searchB(const FoundationState& f, float xt, float at, float ymax, float& b, float& a, int32_t& guesses) {
  guesses = 0;
  b = 0.88f * xt;
  bool havePrevious = false;
  float previousB = 0.0f, previousDelta = 0.0f;
  float step = 25.0f;
  bool up = false;
  if (IOC(12) != 0) searchHeading();

  for (;;) {
    // An admissible B: shorter than the outline, A below its thickest point.
    int32_t moves = 0;
    for (;;) {
      if (b >= xt) {
        if (++moves > 50) return Search::kRectangle;
        b = 0.999f * xt;
      }
      a = at / b;
      if (a >= ymax) {
        if (++moves > 50) return Search::kRectangle;
        b = 1.01f * b;
        continue;
      }
      break;
    }

    const float x1 = (xt - b) / 2.0f;
    float area1 = 0.0f;
    DC0218(f, x1, area1);
    float area2 = 0.0f;
    const Scan scan = excursionArea(f, a, area2);
    if (scan == Scan::kOpen) return Search::kOpen;
    if (scan == Scan::kUnsettled) return Search::kUnsettled;
    const float x2 = x1 + b;
    float right = 0.0f;
    DC0218(f, x2, right);
    const float area3 = at - right;
    float delta = area2 - (area1 + area3);

    ++guesses;
    if (guesses > 50) return Search::kDiverged;
    if (IOC(12) != 0)
      printLine(X(17) + I(guesses, 3) + X(4) + F(b, 10, 4) + X(4) + F(a, 10, 5) + X(4) + F(area1, 10, 2) + X(4) +
                F(area2, 10, 2) + X(4) + F(area3, 10, 2) + X(4) + F(delta, 10, 4));

    bool converged = false;
    if (delta == 0.0f) {
      converged = true;
    } else if (!havePrevious) {
      up = delta < 0.0f;
    } else if ((delta < 0.0f && up) || (delta > 0.0f && !up)) {
      // on in the same direction
    } else if (step <= 0.025f * a) {
      converged = true;
    } else if (std::fabs(previousDelta) > std::fabs(delta)) {
      up = !up;
      step = step * 0.5f;
    } else {
      b = previousB;
      delta = previousDelta;
      step = step * 0.5f;
    }
    if (converged) {
      if (havePrevious && std::fabs(previousDelta) < std::fabs(delta)) {
        b = previousB;
        a = at / b;
      }
      return Search::kConverged;
    }

    havePrevious = true;
    previousB = b;
    previousDelta = delta;
    b = up ? b + step : b - step;
    // On a contact shorter than the steps the width can fall to nothing:
    // the guessing is then out of control.
    if (!(b > 0.0f)) return Search::kDiverged;
  }
}

}  // namespace

void listOutline(const FoundationState& f) {
  DPAGE(f.NPTS + 5);
  printLine("");
  printLine("");
  printLine(X(40) + "X AND Y COORDINATES OF THE CONTACT AREA");
  printLine("");
  printLine(X(53) + "X" + X(12) + "Y");
  for (int i = 1; i <= f.NPTS; ++i) printLine(X(48) + F(f.X(i), 10, 4) + X(4) + F(f.Y(i), 10, 5));
}

float DC0217(float run, float rise) {
  // A length: the arc from the vertex either way. With no rise or no run the
  // arc is the straight segment.
  run = std::fabs(run);
  rise = std::fabs(rise);
  if (rise == 0.0f) return run;
  if (run == 0.0f) return rise;
  const float s = std::sqrt(1.0f + 4.0f * rise * rise / (run * run));
  const float length = run * s / 2.0f + (run * run / (4.0f * rise)) * std::log(2.0f * rise / run + s);
  if (!std::isfinite(length)) return std::sqrt(run * run + rise * rise);
  return length;
}

void DC0218(const FoundationState& f, float x, float& area) {
  const int32_t n = f.NPTS < kMaxOutlinePoints ? f.NPTS : kMaxOutlinePoints;
  area = 0.0f;
  if (n < 1) return;
  int32_t i = 1;
  while (i <= n && !(f.X(i) >= x)) ++i;
  // Outside the outline: nothing before it, all of it beyond.
  if (i > n) {
    area = f.AREA(n);
    return;
  }
  if (f.X(i) == x || i == 1) {
    area = f.AREA(i);
    return;
  }
  const int32_t p = i - 1;
  const float d = x - f.X(p);
  area = f.AREA(p) + f.Y(p) * d + (f.Y(i) - f.Y(p)) * (d * d) / (2.0f * (f.X(i) - f.X(p)));
}

void DC0219(const FoundationState& f, float h, int32_t k, float& area, float& xc) {
  xc = f.X(k - 1) + (f.X(k) - f.X(k - 1)) * (h - f.Y(k - 1)) / (f.Y(k) - f.Y(k - 1));
  area = f.AREA(k - 1) + (h + f.Y(k - 1)) * (xc - f.X(k - 1)) / 2.0f;
}

void DC0204(Work& w) {
  FoundationState& f = w.foundation;
  AbutmentPoints& p = w.abut;
  const int32_t nl = p.NPTL;
  const int32_t nr = rcb.isym != 0 ? 0 : p.NPTR;
  if (nl < 1 || nl > kMaxAbutmentPoints || nr < 0 || nr > kMaxAbutmentPoints) {
    DPAGE(2);
    printLine("");
    printLine(" THE CONTACT AREA CANNOT BE BUILT FROM" + I(p.NPTL, 4) + " LEFT AND" + I(p.NPTR, 4) +
              " RIGHT ABUTMENT POINTS (1 TO 15 ON THE LEFT, 0 TO 15 ON THE RIGHT).");
    f.NPTS = 0;
    rcb.status = 99;
    return;
  }

  // The left side starts at the bottom of the contact: its lowest segment is
  // the parabolic arc. So does the right side when its point 1 lies at the
  // elevation of left point 1 (a point both sides share, or the far end of a
  // flat bottom). Otherwise the bridging segment from left point 1 to right
  // point 1 is the arc, and the right segments above are straight: the
  // mirror of the left side. The segment lengths of the left and the right
  // profile, lowest first.
  FArray<float, 25> XL, XR;
  segmentLengths(p.ZLL, p.ELEVL, nl, true, XL);
  const bool rightFromBottom = nr >= 1 && p.ELEVR(1) == p.ELEVL(1);
  if (rcb.isym == 0) segmentLengths(p.ZLR, p.ELEVR, nr, rightFromBottom, XR);

  // The left side from its top down to left point 1 (outline point NPTL).
  f.X(1) = 0.0f;
  f.Y(1) = p.TCL(nl);
  for (int i = 2; i <= nl; ++i) {
    const int j = nl - i + 1;
    f.X(i) = f.X(i - 1) + XL(j);
    f.Y(i) = p.TCL(j);
  }

  if (rcb.isym != 0) {
    // The mirror of the left side, point 1 not repeated.
    for (int i = 1; i <= nl - 1; ++i) {
      f.X(nl + i) = f.X(nl + i - 1) + XL(i);
      f.Y(nl + i) = p.TCL(i + 1);
    }
    f.NPTS = 2 * nl - 1;
  } else {
    // The bridging segment from left point 1 to right point 1, measured as
    // the left side's lowest segment, with its vertex at the lower point. Its
    // rise is the difference in elevation, its run the distance along the
    // axis from left point 1 (the lowest point of the contact, ZLL(1) from
    // the crown) to right point 1 (ZLR(1) from the crown), as the slope of
    // the right abutment at its point 1 is taken: the mirror of the left
    // side's lowest run. With no rise it is the straight flat bottom between
    // the two points; with neither run nor rise the two sides share the
    // point, and right point 1 stands at the abscissa of left point 1. Then
    // the right side from point 1 up.
    for (int i = 1; i <= nr; ++i) {
      const float step = i == 1 ? DC0217(p.ZLR(1) - p.ZLL(1), p.ELEVR(1) - p.ELEVL(1)) : XR(i - 1);
      f.X(nl + i) = f.X(nl + i - 1) + step;
      f.Y(nl + i) = p.TCR(i);
    }
    f.NPTS = nl + nr;
  }

  // Abutment lengths or thicknesses near the top of the range of a real
  // leave an outline that is no number: refused before it is listed.
  for (int i = 1; i <= f.NPTS; ++i) {
    if (!valuesFinite({f.X(i), f.Y(i)}, "X AND Y COORDINATES OF THE CONTACT AREA AT POINT" + I(i, 3), "CONTACT AREA")) {
      f.NPTS = 0;
      return;
    }
  }
  if (IOC(11) != 0) listOutline(f);
}

void DC0205(FoundationState& f) {
  // The outline step has already failed and said why.
  if (rcb.status == 99) return;
  const int32_t n = f.NPTS;
  if (n < 2 || n > kMaxOutlinePoints) {
    failSearch(" THE CONTACT AREA HAS" + I(n, 4) + " POINTS, SO B/A CANNOT BE COMPUTED (2 TO 40 POINTS ARE NEEDED).");
    return;
  }
  for (int i = 2; i <= n; ++i) {
    if (!(f.X(i) >= f.X(i - 1))) {
      failSearch(" THE X COORDINATES OF THE CONTACT AREA DECREASE AT POINT" + I(i, 3) + ", SO B/A CANNOT BE COMPUTED.");
      return;
    }
  }

  f.AREA(1) = 0.0f;
  for (int i = 2; i <= n; ++i) f.AREA(i) = f.AREA(i - 1) + (f.X(i) - f.X(i - 1)) * (f.Y(i) + f.Y(i - 1)) / 2.0f;
  const float xt = f.X(n);
  const float at = f.AREA(n);
  float ymax = 0.0f;
  for (int i = 1; i <= n; ++i)
    if (f.Y(i) > ymax) ymax = f.Y(i);
  if (!valuesFinite({xt, at}, "LENGTH AND AREA OF THE CONTACT AREA", "CONTACT AREA")) return;
  if (!(xt > 0.0f) || !(at > 0.0f)) {
    failSearch(" THE CONTACT AREA HAS NO LENGTH OR NO AREA (LENGTH=" + F(xt, 10, 2) + ", AREA=" + F(at, 12, 2) +
               "), SO B/A CANNOT BE COMPUTED.");
    return;
  }

  float b = 0.0f, a = 0.0f;
  int32_t guesses = 0;
  for (;;) {
    const Search result = searchB(f, xt, at, ymax, b, a, guesses);
    if (result == Search::kOpen) {
      rcb.status = 1;
      return;
    }
    if (result == Search::kUnsettled) {
      failSearch(" THE PARTS OF THE CONTACT AREA ABOVE A=" + F(a, 10, 4) +
                 " COULD NOT BE FOUND, SO THE RUN HAS BEEN ABORTED.");
      return;
    }
    if (result == Search::kRectangle) {
      b = xt;
      a = at / xt;
      printLine("1");
      for (int k = 0; k < 8; ++k) printLine("");
      printLine(
          " APPARENTLY THE SHAPE OF THE CONTACT AREA IS AN EXACT RECTANGLE, SO THE FOLLOWING VALUES OF B AND A WILL "
          "BE USED");
      printLine("");
      printLine(X(40) + "B=" + F(b, 9, 2));
      printLine(X(40) + "A=" + F(a, 9, 2));
      printLine("1");
      break;
    }
    if (result == Search::kConverged) break;

    DPAGE(-4);
    printLine("");
    printLine("");
    printLine(
        " THE GUESSING PROCEDURE FOR COMPUTING B/A SEEMS TO BE OUT OF CONTROL AS MORE THAN 50 GUESSES HAVE BEEN "
        "MADE.");
    printLine(" FOR THIS REASON THE RUN HAS BEEN ABORTED.");
    if (IOC(12) != 0) {
      rcb.status = 1;
      return;
    }
    IOC(12) = 1;
  }

  f.BARAT = b / a;
  if (IOC(13) != 0) {
    DPAGE(9);
    for (int k = 0; k < 4; ++k) printLine("");
    printLine(" B/A= " + F(f.BARAT, 5, 1) + X(10) + "B WAS " + F(100.0f * b / xt, 6, 2) +
              " PERCENT OFTHE TOTAL CONTACT LENGTH " + X(10) + I(guesses, 4) + " TRIALS WERE REQUIRED");
    for (int k = 0; k < 5; ++k) printLine("");
  }
  if (f.BARAT > 30.0f) {
    DPAGE(2);
    printLine(" B/A (" + F(f.BARAT, 6, 2) +
              ") EXCEEDS 30.0 AND CONSEQUENTLY THE ACCURACY OF VOGTS CONSTANTS CANNOT BE GUARANTEED.");
    printLine(" AND IT IS STRONGLY SUGGESTED THAT THEY BE CHECKED FOR VALIDITY.");
    IOC(15) = 1;
  }
  rcb.status = 0;
}

}  // namespace korva::link1
