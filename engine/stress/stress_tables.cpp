// Stress tables and the plot-file sections the front end and other readers
// take them from. Stations run from the left abutment to the right; the
// principal walk goes from the left end of the top arch over every
// cantilever from IMAX down to IMIN (each top down) to the right end.
#include "stress/stress_tables.h"

#include <string>

#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/principal_stresses.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {

// Both arrays are indexed by IOC(6) - 1, so a factor and its label must keep the same position.
constexpr float kConfac[2] = {kPsiPerPsfSevenFigures, kTonnesPerSquareMetrePerPsf};  // lb/ft² to psi, to t/m²
const char* const kLable[2] = {"PSI", "TSM"};

void plot(const std::string& s) { units::plot().line(s); }
void plotMarker(const char* text) { plot(fmt::ListLine().text(text).str()); }
void plotNumber(int32_t n) { plot(fmt::ListLine().i(n).str()); }

std::string label(const StressTables& st) { return std::string(st.unitLabel.c, 3); }
// Applied only as a value is printed; the arch and cantilever tables keep their own unit. The
// principal tables already hold the printed unit and must not go through here again.
float scaled(const StressTables& st, float v) { return v * st.stressFactor; }

// Elevation of arch a: the crown cantilever's point on it.
float archElevation(const NodeTables& nodes, const StressTables& st, int32_t a) { return st.ELEV(nodes.MCTL1(LD) + a); }
// Elevation of the dam's base: the crown cantilever's last point.
float baseElevation(const NodeTables& nodes, const StressTables& st) {
  const int32_t ld = LD;
  return st.ELEV(nodes.MCTL1(ld) + nodes.NODEC(1, ld) + 1);
}

void archStresses(const NodeTables& nodes, const StressTables& st) {
  const int32_t noat = NOAT;
  const bool symmetric = rcb.isym != 0;
  DPAGE(-1);
  plotMarker("* ARCH STRESSES");
  for (int32_t a = 1; a <= noat; ++a) {
    const int32_t n = stationCount(nodes, a);
    // The request matches what follows: two blank lines, six title lines and one line per station.
    // An arch with 9 stations asks for 17 lines. A change to the titles needs the same change
    // here.
    DPAGE(n + 8);
    blankLines(2);
    printLine(X(36) + "STRESSES(" + label(st) + ") FOR ARCH NO" + I(a, 3) + " AT ELEVATION" +
              F(archElevation(nodes, st, a), 8, 2));
    printLine(X(25) + "STRESSES PRINTED FROM LEFT ABUTMENT TO RIGHT ABUTMENT LOOKING UPSTREAM");
    printLine("");
    printLine(X(28) + "STATION" + X(8) + "NORMAL TO RE" + X(10) + "PARALLELTO FACES " + X(9) + "TXYM");
    printLine(X(40) + "EXTRADOS" + X(2) + "INTRADOS" + X(6) + "EXTRADOS" + X(2) + "INTRADOS" + X(9) + "MAX.");
    printLine("");
    plot(fmt::ListLine().i(a).r(archElevation(nodes, st, a)).str());
    for (int32_t s = 1; s <= n; ++s) {
      // The upstream face has one arch stress, ASUS, which fills both extrados columns. Only the
      // intrados has a separate value parallel to the face, ASPFDS.
      std::string line = X(24) + F(stationValue(nodes, st, a, s), 8, 2) + X(6) + F(scaled(st, st.ASUS(s, a)), 7, 0) +
                         X(5) + F(scaled(st, st.ASDS(s, a)), 7, 0) + X(5) + F(scaled(st, st.ASUS(s, a)), 7, 0) + X(5) +
                         F(scaled(st, st.ASPFDS(s, a)), 7, 0);
      // The shear belongs to the arch ends: side 2 at the first station and side 1 at the last. A
      // symmetric dam's last station is not a right abutment, so its row ends without a shear.
      if (s == 1) line += X(5) + F(scaled(st, st.TXYM(a, 2)), 7, 0);
      else if (s == n && !symmetric) line += X(5) + F(scaled(st, st.TXYM(a, 1)), 7, 0);
      printLine(line);
      plot(line);
    }
  }
}

void cantileverStresses(const NodeTables& nodes, const StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX;
  DPAGE(-1);
  plotMarker("* CANTILEVER STRESSES");
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t m = pointCount(nodes, c);
    // Three blank lines, four title lines, m points and the closing shear line make m + 8.
    DPAGE(m + 8);
    plotNumber(c + 7);
    blankLines(3);
    printLine(X(32) + "STRESSES(" + label(st) + ") FOR CANTILEVER NO" + I(c + 7, 3));
    printLine("");
    printLine(X(36) + "VERTICAL STRESSES" + X(3) + "PARALLEL STRESSES");
    printLine(X(24) + "ELEVATION" + X(4) + "US FACE" + X(3) + "DS FACE" + X(3) + "US FACE" + X(3) + "DS FACE");
    for (int32_t k = 1; k <= m; ++k) {
      const int32_t p = nodes.MCTL1(c) + k;
      const std::string line = X(23) + F(st.ELEV(p), 9, 2) + X(4) + F(scaled(st, st.CSUS(p)), 7, 0) + X(3) +
                               F(scaled(st, st.CSDS(p)), 7, 0) + X(3) + F(scaled(st, st.CSPFUS(p)), 7, 0) + X(3) +
                               F(scaled(st, st.CSPFDS(p)), 7, 0);
      plot(line);
      printLine(line);
    }
    // This line goes to the print only; the cantilever's plot section ends with its last point.
    printLine(X(24) + "MAXIMUM ROCK PLANE SHEAR STRESS=" + F(scaled(st, st.TRYM(c)), 6, 0));
  }
}

// Writes seven lines, which the page requests of the callers count in, and then the cantilever
// number to the plot file. Since callers use it only when the tables are printed, the number
// reaches the plot file only then.
void principalTitle(const StressTables& st, int32_t number) {
  blankLines(2);
  printLine(X(40) + "PRINCIPAL STRESSES (" + label(st) + ") ON CANTILEVER" + I(number, 3));
  printLine("");
  printLine(X(23) + "AT THE UPSTREAM FACE" + X(36) + "AT THE DOWNSTREAM FACE");
  printLine(X(47) + "ALPHA" + X(40) + "ALPHA");
  printLine(X(17) + "ELEV" + X(9) + "P1" + X(8) + "P2" + X(4) + "DEG" + X(1) + "MIN" + X(23) + "P1" + X(8) + "P2" +
            X(4) + "DEG" + X(1) + "MIN" + X(5) + "ELEV");
  plotNumber(number);
}

// An end of the top arch: the arch stress alone.
bool topArchEnd(Work& w, const NodeTables& nodes, StressTables& st, int32_t station) {
  const float etop = archElevation(nodes, st, 1);
  FacePoint up, down;
  up.AS = st.ASUS(station, 1);
  down.AS = st.ASPFDS(station, 1);
  // The upstream face goes first, because its result is kept in the work value to be printed
  // beside the downstream one. If it fails, the downstream face is not computed.
  return DC0845(w, nodes, st, up, station, 1, 0, 0, etop) && DC0845(w, nodes, st, down, station, 1, 1, 0, etop);
}

// The arch stress comes in as an argument because it is indexed by station and arch, while the
// other terms are indexed by the cantilever point p. BETA and TZY are filled for the downstream
// face only.
FacePoint upstreamPoint(const StressTables& st, float as, int32_t p) {
  FacePoint f;
  f.AS = as;
  f.CS = st.CSUS(p);
  f.TANPHI = st.SUS(p);
  f.TXZ = st.TXZU(p);
  f.pressure = st.PU(p);
  return f;
}

FacePoint downstreamPoint(const StressTables& st, float as, int32_t p) {
  FacePoint f;
  f.AS = as;
  f.CS = st.CSDS(p);
  f.BETA = st.ZBETA(p);
  f.TANPHI = st.SDS(p);
  f.TXZ = st.TXZD(p);
  f.TZY = st.TZYD(p);
  f.pressure = st.PD(p);
  return f;
}

// False when a point's principal stresses are not finite (the problem is
// abandoned there).
bool principalStresses(Work& w, const NodeTables& nodes, StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  // Shifts table indices so that the crown cantilever is printed as 20. With LD = 13, d is 7 and
  // index 15 appears as 22.
  const int32_t d = 20 - ld;
  // Governs the titles and page requests here; the principal stresses are computed either way,
  // since the abutment tables need them.
  const bool print = w.IOC(4) >= 1;
  plotMarker("* CANTILEVER PRINCIPAL STRESSES");
  // An end of the top arch beyond its outer cantilever has the arch stress
  // alone; one on a vertical abutment is that cantilever's top node.
  if (print) DPAGE(-8);
  if (!abutmentIsNode(nodes, 1, 2)) {
    if (print) principalTitle(st, imax + d + 1);
    if (!topArchEnd(w, nodes, st, 1)) return false;
  }
  const float eb = baseElevation(nodes, st);
  for (int32_t c = imax; c >= imin; --c) {
    const int32_t m = pointCount(nodes, c);
    if (print) {
      DPAGE(m + 7);
      principalTitle(st, c + d);
    }
    const bool freeBase = nodes.NODEC(2, c) == 0;
    // A base below the lowest arch is on no arch, so the loop leaves it out. With m = 6 it covers
    // points 1 to 5, where k is both the point and the arch number, and point 6 is handled after
    // the loop.
    const int32_t n = freeBase ? m - 1 : m;
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t p = nodes.MCTL1(c) + k;
      const int32_t t = stationOnCantilever(nodes, k, c);
      if (!DC0845(w, nodes, st, upstreamPoint(st, st.ASUS(t, k), p), t, k, 0, 0, st.ELEV(p)) ||
          !DC0845(w, nodes, st, downstreamPoint(st, st.ASPFDS(t, k), p), t, k, 1, 0, st.ELEV(p)))
        return false;
    }
    if (freeBase) {
      // The lowest arch's abutment stress on the cantilever's side, falling
      // linearly to zero at the dam's base elevation.
      const int32_t p = nodes.MCTL1(c) + m;
      // With the lowest arch at 1100, this base at 1050 and the dam's base at 1000, r = 50 / 100 =
      // 0.5, so half the arch stress is used. At the crown cantilever the base is the dam's own
      // and r is 0. entryValuesFit has refused a zero divisor.
      const float r = (st.ELEV(p) - eb) / (st.ELEV(p - 1) - eb);
      // Here a is a station, not an arch: station 1 for the crown and the cantilevers left of it,
      // and the last station of the lowest arch for those to the right.
      const int32_t a = c >= ld ? 1 : nodes.NODEA(1, noat, 1) + nodes.NODEA(1, noat, 2) + 1;
      // Station and arch are passed as 0 and the cantilever index is given instead, which sets a
      // base point apart from a point on an arch.
      if (!DC0845(w, nodes, st, upstreamPoint(st, r * st.ASUS(a, noat), p), 0, 0, 0, c, st.ELEV(p)) ||
          !DC0845(w, nodes, st, downstreamPoint(st, r * st.ASPFDS(a, noat), p), 0, 0, 1, c, st.ELEV(p)))
        return false;
    }
  }
  // The right end of the top arch closes the walk. A symmetric dam has none, and an end on a
  // vertical abutment was already done as a cantilever's top node.
  if (rcb.isym == 0 && !abutmentIsNode(nodes, 1, 1)) {
    if (print) {
      DPAGE(8);
      principalTitle(st, imin + d - 1);
    }
    return topArchEnd(w, nodes, st, stationCount(nodes, 1));
  }
  return true;
}

void abutmentHeader() {
  printLine(X(23) + "AT THE UPSTREAM FACE" + X(36) + "AT THE DOWNSTREAM FACE");
  printLine(X(47) + "ALPHA" + X(8) + "CANT" + X(28) + "ALPHA");
  printLine(X(17) + "ELEV" + X(9) + "P1" + X(8) + "P2" + X(4) + "DEG" + X(1) + "MIN" + X(8) + "NO" + X(13) + "P1" +
            X(8) + "P2" + X(4) + "DEG" + X(1) + "MIN" + X(5) + "ELEV");
}

std::string abutmentRow(float elevation, float p1u, float p2u, int32_t du, int32_t mu, int32_t c, float p1d, float p2d,
                        int32_t dd, int32_t md) {
  return X(15) + F(elevation, 7, 1) + X(4) + F(p1u, 6, 0) + X(4) + F(p2u, 6, 0) + X(4) + I(du, 3) + I(mu, 3) + X(9) +
         I(c, 2) + X(9) + F(p1d, 6, 0) + X(4) + F(p2d, 6, 0) + X(4) + I(dd, 3) + I(md, 3) + X(4) + F(elevation, 7, 1);
}

std::string archRow(const NodeTables& nodes, const StressTables& st, int32_t s, int32_t a, int32_t c) {
  return abutmentRow(archElevation(nodes, st, a), st.PSUSP1(s, a), st.PSUSP2(s, a), st.NDEGU(s, a), st.NMINU(s, a), c,
                     st.PSDSP1(s, a), st.PSDSP2(s, a), st.NDEGD(s, a), st.NMIND(s, a));
}

// Columns 1 and 2 of both tables belong to the upstream face, columns 3 and 4 to the downstream
// face, and column 5 of PRINST is the elevation.
std::string baseRow(const StressTables& st, int32_t row, int32_t c) {
  return abutmentRow(st.PRINST(row, 5), st.PRINST(row, 1), st.PRINST(row, 2), st.IPRNST(row, 1), st.IPRNST(row, 2), c,
                     st.PRINST(row, 3), st.PRINST(row, 4), st.IPRNST(row, 3), st.IPRNST(row, 4));
}

void abutmentTables(const NodeTables& nodes, const StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  const int32_t d = 20 - ld;
  int32_t q = 0;
  // Each filled row adds its flag to the line count, so a filled row has to be marked with exactly
  // 1.
  for (int32_t row = 3; row <= 5; ++row) q += st.PRINSTFILLED(row);
  DPAGE(-(8 + noat + q));
  blankLines(2);
  printLine(X(30) + "PRINCIPAL STRESSES (" + label(st) + ") PARALLEL TO THE FACES AT THE ABUTMENTS");
  printLine("");
  printLine(X(46) + "LEFT ABUTMENT (LOOKING UPSTREAM)");
  abutmentHeader();
  plotMarker(" * PRINCIPAL ARCH STRESSES LEFT ABUTMENT");
  // Each arch's end is named by the cantilever there: beyond the outer one
  // at the crest, then one in per arch, but the same one down a vertical
  // stretch, where the arches end on it.
  int32_t c = imax + d + (abutmentIsNode(nodes, 1, 2) ? 0 : 1);
  for (int32_t a = 1; a <= noat; ++a) {
    // Arch rows go to both print and plot file; the base rows further down are printed only.
    const std::string line = archRow(nodes, st, 1, a, c);
    printLine(line);
    plot(line);
    // The count goes on into the base rows. With four arches, no vertical stretch and a start at
    // 25, the arches get 25 to 22 and the first filled base gets 21.
    if (!abutmentIsNode(nodes, a, 2)) --c;
  }
  // The bases below the lowest arch, from the farthest left towards the crown.
  for (int32_t row = 5; row >= 3; --row)
    if (st.PRINSTFILLED(row) != 0) printLine(baseRow(st, row, c--));
  if (rcb.isym != 0) return;

  q = st.PRINSTFILLED(1) + st.PRINSTFILLED(2);
  DPAGE(5 + noat + q);
  printLine("");
  printLine(X(46) + "RIGHT ABUTMENT (LOOKING UPSTREAM)");
  abutmentHeader();
  plotMarker(" * PRINCIPAL ARCH STRESSES RIGHT ABUTMENT");
  // The mirror of the left side: it starts at the outermost right cantilever, or one beyond it,
  // and counts up towards the crown.
  c = imin + d - (abutmentIsNode(nodes, 1, 1) ? 0 : 1);
  for (int32_t a = 1; a <= noat; ++a) {
    const std::string line = archRow(nodes, st, stationCount(nodes, a), a, c);
    printLine(line);
    plot(line);
    if (!abutmentIsNode(nodes, a, 1)) ++c;
  }
  for (int32_t row = 1; row <= 2; ++row)
    if (st.PRINSTFILLED(row) != 0) printLine(baseRow(st, row, c++));
}

void metricNote() {
  std::string stars = X(37);
  // The border is 23 pairs and a closing star, 47 characters, the same width as a star, 45 blanks
  // and a star in the lines between.
  for (int k = 0; k < 23; ++k) stars += "* ";
  stars += "*";
  blankLines(2);
  printLine(stars);
  printLine("");
  printLine(X(37) + "* PLEASE NOTE" + X(33) + "*");
  printLine("");
  printLine(X(37) + "*" + X(6) + "UNITS OF STRESS ON THIS PRINT ARE" + X(6) + "*");
  printLine("");
  printLine(X(37) + "*" + X(45) + "*");
  printLine(X(45) + "TONS(METRIC)/ SQUARE METER");
  printLine(X(37) + "*" + X(45) + "*");
  printLine("");
  printLine(X(37) + "*" + X(6) + "1 TSM= 0.1 KILOGRAMS/ SQUARE CENTIMETER*");
  printLine("");
  printLine(stars);
}

}  // namespace

void DT0818(Work& w, const NodeTables& nodes, StressTables& st) {
  // The default is written back to the work value, so later steps see 1 and not 0.
  if (w.IOC(6) == 0) w.IOC(6) = 1;
  if (w.IOC(6) != 1 && w.IOC(6) != 2) {
    printLine(" STRESS UNIT OPTION" + I(w.IOC(6), 2) + " IS NOT DEFINED: THE STRESSES ARE PRINTED IN PSI");
    w.IOC(6) = 1;
  }
  st.stressFactor = kConfac[w.IOC(6) - 1];
  st.unitLabel.set(kLable[w.IOC(6) - 1]);
  // Cleared once, before the passes and not between them: a second pass that skips the principal
  // stresses prints the abutment tables from the first pass's results.
  for (int32_t row = 1; row <= kBaseRows; ++row) {
    st.PRINST(row, 5) = 0.0f;
    st.PRINSTFILLED(row) = 0;
  }
  if (w.IOC(2) == 0) w.IOC(2) = 1;
  for (int32_t pass = 1; pass <= w.IOC(2); ++pass) {
    archStresses(nodes, st);
    cantileverStresses(nodes, st);
    // Leaving here skips the last line, which would overwrite the failure status with 0.
    if ((pass == 1 || w.IOC(4) >= 1) && !principalStresses(w, nodes, st)) return;
    abutmentTables(nodes, st);
  }
  if (w.IOC(6) == 2) metricNote();
  rcb.status = 0;
}

}  // namespace korva::link8
