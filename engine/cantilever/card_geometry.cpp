// DC0303: the cantilever geometry given on cards (digit 40 = 0) instead of
// the geometry tape. It reads, per cantilever, a header card, the crown
// constants card (cantilever 20), the foundation constants card and, from
// the base up, a section card (or a thickness-and-radius card) with its
// section properties card at every elevation and between elevations; then
// the end-of-cantilevers card, the abutment data cards of each side and the
// linear temperature cards of the crown. It checks the deck's order and the
// tables' room, writes the cantilevers on unit 3 in the layout of the
// geometry tape's cantilever section (no head: header and geometry record
// per cantilever, end record, end-of-file mark) so that DC0307 reads both
// modes alike, and fills the abutment and crown tables.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// What the deck-order diagnostic shows: the values the program expected
// and those of the cards as last read.
struct OrderWords {
  int32_t format = 0, side = 0, link = 0, number = 0;
  float elevation = 0.0f;
  // The elevation columns of a card whose elevation is no number, or one
  // too large for the diagnostic's field: shown as punched.
  std::string punchedElevation;
};

// Text placed from column col of a listing line (column 1 the carriage
// control); the line is filled with blanks up to it.
void at(std::string& line, int col, const std::string& text) {
  if (static_cast<int>(line.size()) < col - 1) line.resize(col - 1, ' ');
  line += text;
}

// The cantilever geometry cards of one call of DC0303 as they are read:
// the words the deck-order diagnostic shows, the cantilever being read with
// its base elevation, and whether the crown cantilever has been read; the
// abutment and crown tables they fill.
struct CantileverCards {
  explicit CantileverCards(ProblemWords& p) : prob(p) {}

  ProblemWords& prob;
  OrderWords expected, got;
  gtape::CantileverHeader h;
  gtape::CantileverData d;
  float baseElevation = 0.0f;
  bool crownRead = false;

  // The whole deck of cantilever cards, as DC0303 reads it.
  void read();
  void orderDiagnostic();
  Card nextCard(bool numbered, int sideCol = 0);
  std::string cardName(const Card& card) const;
  bool shown(float v, int listedWidth, int listedDecimals, const Card& card, int first, int width, const char* what);
  bool elevationOf(const Card& card, int col, float& e);
  bool identified(int32_t format) const;
  bool sectionRule(int K, int J, float R, bool atElevation);
  bool sectionCard(int K, int J, bool atElevation, float previous, int32_t& format, float& R, float& elevation);
  bool propertiesCard(int K, int J, bool atElevation, float elevation);
  bool newPoint(int side, const float c[5]);
  void cantileverTable() const;
  bool readCantilever(const Card& header);
  bool abutmentCards(bool left);
};

void CantileverCards::orderDiagnostic() {
  printLine("1" + X(12) +
            "THE INPUT DATA DECK SEEMS TO BE OUT OF ORDER, THE FOLLOWING DATA SHOULD CLARIFY THE SITUATION.");
  blankLines(2);
  std::string l1, l2, l3;
  at(l1, 65, "WHAT");
  at(l1, 75, "WHAT");
  at(l2, 63, "PROGRAM");
  at(l2, 73, "PROGRAM");
  at(l3, 63, "EXPECTED");
  at(l3, 75, "GOT");
  printLine(l1);
  printLine(l2);
  printLine(l3);
  auto row = [](const std::string& label, int col1, const std::string& a, int col2, const std::string& b) {
    std::string l;
    at(l, 41, label);
    at(l, col1, a);
    at(l, col2, b);
    printLine(l);
  };
  row("1.FORMAT NUMBER,", 66, I(expected.format, 2), 76, I(got.format, 2));
  row("2. SIDE INDICATOR", 67, I(expected.side, 1), 77, I(got.side, 1));
  row("3. LINK NUMBER", 66, I(expected.link, 2), 76, I(got.link, 2));
  row("4. CANTILEVER NUMBER", 66, I(expected.number, 2), 76, I(got.number, 2));
  row("5. ELEVATION", 62, F(expected.elevation, 8, 2), 72,
      got.punchedElevation.empty() ? F(got.elevation, 8, 2) : got.punchedElevation);
  blankLines(1);
  std::string l;
  at(l, 26, "THE CARD NUMBER= " + I(prob.auxiliary, 3));
  printLine(l);
  rcb.reason = 2;
  rcb.status = 0;
}

// A deck that goes beyond the tables or leaves the crown undefined: a
// message, status 0, the reason given.
void refuse(const std::string& what, int32_t reason) {
  DPAGE(4);
  blankLines(1);
  printLine(" " + what);
  printLine(" THE CANTILEVER GEOMETRY CARDS CANNOT BE TAKEN AND THE PROBLEM IS ABANDONED.");
  rcb.reason = reason;
  rcb.status = 0;
}

CardUnit& deck() { return units::cards(rdb.cardUnit); }

// The next card; its identifying fields go into the words the diagnostic
// shows (read leniently: a field that is not a number shows -1). The
// elevation is NaN when it does not read.
Card CantileverCards::nextCard(bool numbered, int sideCol) {
  Card card = deck().read();
  if (endOfProblemCards(card)) deck().backspace();
  got.format = readIntOr(card, 1, 1, -1);
  got.link = readIntOr(card, 5, 1, -1);
  if (numbered) prob.auxiliary = readIntOr(card, 2, 3, prob.auxiliary);
  if (sideCol > 0) got.side = readIntOr(card, sideCol, 1, -1);
  return card;
}

// The name of a card of this link in a refusal: "6-3 (CARD NO.   29)".
std::string CantileverCards::cardName(const Card& card) const {
  return I(got.format, 1) + "-" + I(rcb.link, 1) + " (CARD NO." + I(card.number, 5) + ")";
}

// A value of a geometry card as the cantilever's tables list it (or, where
// no table lists it, as its own field is laid out): false (status 0,
// reason 33) after the line that refuses one no cantilever can have.
bool CantileverCards::shown(float v, int listedWidth, int listedDecimals, const Card& card, int first, int width,
                            const char* what) {
  if (cardValueShown(v, listedWidth, listedDecimals, card, first, width, what, cardName(card))) return true;
  rcb.status = 0;
  return false;
}

// The elevation of a card-mode geometry card of this link (formats 1, 2,
// 4, 5, 6, 7 and 9) is one of its data fields, read strictly: one that is
// not a number stops the run naming the card, one that the deck-order
// diagnostic cannot show is refused (false). On another card it is read
// leniently, for the diagnostic of a deck out of order.
bool CantileverCards::elevationOf(const Card& card, int col, float& e) {
  static constexpr int32_t kGeometryFormats[] = {1, 2, 4, 5, 6, 7, 9};
  got.punchedElevation.clear();
  if (got.link == expected.link && std::ranges::find(kGeometryFormats, got.format) != std::end(kGeometryFormats)) {
    e = readReal(card, col, 8, 2);
    got.elevation = e;
    return shown(e, 8, 2, card, col, 8, "ELEVATION");
  }
  e = NAN;
  if (!tryReadReal(card.cols(col, 8), 2, e)) e = NAN;
  got.elevation = e;
  if (!fitsListingField(e, 8, 2)) got.punchedElevation = std::string(card.cols(col, 8));
  return true;
}

bool CantileverCards::identified(int32_t format) const { return got.format == format && got.link == expected.link; }

// The section of unit width at point K of a thickness-and-radius card; at
// an elevation (K = 2J - 1) also its inertia and face ratios. False when
// the crown's half thickness at the elevation is not known.
bool CantileverCards::sectionRule(int K, int J, float R, bool atElevation) {
  const float T = d.CT(K), U = d.USP(K);
  const float RAXIS = R - U;
  const float r1 = R / RAXIS;
  const float r2 = (R - T) / RAXIS;
  const float s = r1 + r2;
  d.AREA(K) = T * s * 0.5f;
  d.ZLG(K) = (T / 3.0f) * (r1 + 2.0f * r2) / s;
  if (!atElevation) return true;
  d.ZI(J) = (T * T * T / 36.0f) * (r1 * r1 + 4.0f * r1 * r2 + r2 * r2) / s;
  d.RERAX(J) = r1;
  d.RDRAX(J) = r2;
  d.TRE(J) = R;
  float half = T * 0.5f;
  if (h.number != 20) {
    const int c = prob.NCTO - h.NSEC + J;
    if (!crownRead || c < 1) {
      refuse(!crownRead ? "CANTILEVER" + I(h.number, 3) +
                              " USES A THICKNESS-AND-RADIUS CARD BEFORE THE CROWN CANTILEVER 20 WAS READ."
                        : "CANTILEVER" + I(h.number, 3) + " IS TALLER THAN THE CROWN CANTILEVER.",
             2);
      return false;
    }
    half = prob.CTO(c);
  }
  d.RORAX(J) = (R - half) / RAXIS;
  return true;
}

// A section card (format 6) or thickness-and-radius card (format 5) at
// point K: its values, with the link, cantilever and order checks. False
// after the diagnostic.
bool CantileverCards::sectionCard(int K, int J, bool atElevation, float previous, int32_t& format, float& R, float& elevation) {
  const Card c = nextCard(true);
  got.number = readIntOr(c, 67, 2, -1);
  if (!elevationOf(c, 69, elevation)) return false;
  expected.format = 6;
  expected.elevation = previous;
  format = got.format;
  // The first elevation may stand at the base; every later elevation card
  // must stand above the card before it (a zero interval is no section).
  const bool strict = atElevation && J > 1;
  const bool ordered = strict ? elevation > previous : elevation >= previous;
  if (got.link != expected.link || got.number != h.number || !ordered || (format != 5 && format != 6)) {
    orderDiagnostic();
    return false;
  }
  d.CT(K) = readReal(c, 11, 10, 5);
  d.USP(K) = readReal(c, 21, 10, 5);
  d.PHI(K) = readReal(c, 31, 10, 5);
  R = readReal(c, 51, 14, 5);
  if (atElevation) {
    d.IPARCH(J) = readInt(c, 10, 1);
    d.BETA(J) = readReal(c, 41, 10, 5);
  }
  return shown(d.CT(K), 10, 5, c, 11, 10, "THICKNESS") && shown(d.USP(K), 10, 5, c, 21, 10, "UPSTREAM PROJECTION") &&
         shown(d.PHI(K), 8, 4, c, 31, 10, "ANGLE PHI") && shown(R, 14, 5, c, 51, 14, "RADIUS") &&
         (!atElevation || shown(d.BETA(J), 8, 4, c, 41, 10, "ANGLE BETA"));
}

// The section properties card (format 7) after a section card. False after
// the diagnostic.
bool CantileverCards::propertiesCard(int K, int J, bool atElevation, float elevation) {
  const Card c = nextCard(true);
  got.number = readIntOr(c, 67, 2, -1);
  float e = 0.0f;
  if (!elevationOf(c, 69, e)) return false;
  expected.format = 7;
  expected.elevation = elevation;
  if (!identified(7) || got.number != h.number || e != elevation) {
    orderDiagnostic();
    return false;
  }
  d.AREA(K) = readReal(c, 25, 10, 5);
  d.ZLG(K) = readReal(c, 35, 10, 5);
  if (atElevation) {
    d.ZI(J) = readReal(c, 11, 14, 8);
    d.RERAX(J) = readReal(c, 45, 11, 8);
    d.RORAX(J) = readReal(c, 56, 11, 8);
  }
  return shown(d.AREA(K), 10, 5, c, 25, 10, "AREA") && shown(d.ZLG(K), 8, 4, c, 35, 10, "LG") &&
         (!atElevation ||
          (shown(d.ZI(J), 11, 0, c, 11, 14, "MOMENT OF INERTIA") && shown(d.RERAX(J), 10, 7, c, 45, 11, "RE/RAXIS") &&
           shown(d.RORAX(J), 10, 7, c, 56, 11, "RO/RAXIS")));
}

// The foundation constants of a new abutment point of the side. False
// beyond the tables' room.
bool CantileverCards::newPoint(int side, const float c[5]) {
  const bool left = side == 0;
  int32_t& count = left ? prob.NPTL : prob.NPTR;
  if (count + 1 > (left ? kMaxLeftGroups : kMaxRightGroups)) {
    refuse(std::string("MORE THAN ") + (left ? "12 LEFT" : "11 RIGHT") +
               " ABUTMENT POINTS TAKE FOUNDATION CONSTANTS (CANTILEVER" + I(h.number, 3) + ").",
           33);
    return false;
  }
  ++count;
  (left ? prob.AELEVL : prob.AELEVR)(count) = baseElevation;
  float* group = (left ? prob.CABUTL.data() : prob.CABUTR.data()) + 5 * (count - 1);
  for (int m = 0; m < 5; ++m) group[m] = c[m];
  return true;
}

void CantileverCards::cantileverTable() const {
  const int M = h.NSEC;
  DPAGE(2 * M + 11);
  blankLines(3);
  std::string l;
  at(l, 38, "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER " + I(h.number, 2));
  printLine(l);
  blankLines(1);
  printLine(" " + I(h.IBASED, 1) + " ONE MEANS THE CANTILEVER IS BASED ON AN ARCH");
  printLine(" " + I(h.IADJ, 1) + " ONE MEANS THE CANTILEVER WILL BE ADJUSTED");
  printLine(" THE UPSTREAM PROJECTION AT THE WATERSURFACE= " + F(h.WSUSP, 12, 5));
  blankLines(2);
  l.clear();
  at(l, 2, "ELEVATION");
  at(l, 15, "US PROJ");
  at(l, 25, "THICKNESS");
  at(l, 36, "ANGLE BETA");
  at(l, 50, "PHI");
  at(l, 59, "AREA");
  at(l, 69, "LG");
  at(l, 80, "I");
  at(l, 87, "RE/RAXIS");
  at(l, 98, "RO/RAXIS");
  printLine(l);
  for (int J = 1; J <= M; ++J) {
    const int p = 2 * J - 1;
    printLine(" " + F(d.ELEVT(J), 7, 1) + I(d.IPARCH(J), 3) + F(d.USP(p), 10, 5) + X(1) + F(d.CT(p), 10, 5) + X(1) +
              F(d.BETA(J), 8, 4) + X(2) + F(d.PHI(p), 8, 4) + X(1) + F(d.AREA(p), 10, 5) + X(1) + F(d.ZLG(p), 8, 4) +
              X(1) + fmt::Fitted(d.ZI(J), 11, 3) + X(1) + F(d.RERAX(J), 10, 7) + X(1) + F(d.RORAX(J), 10, 7));
    if (J == M) break;
    printLine(" " + F(d.ELEVT(J) + d.DZO2(J + 1), 7, 1) + X(3) + F(d.USP(p + 1), 10, 5) + X(1) + F(d.CT(p + 1), 10, 5) +
              X(11) + F(d.PHI(p + 1), 8, 4) + X(1) + F(d.AREA(p + 1), 10, 5) + X(1) + F(d.ZLG(p + 1), 8, 4));
  }
}

void abutmentTable(const ProblemWords& prob, bool left) {
  const int32_t n = left ? prob.NPTL : prob.NPTR;
  DPAGE(n + 8);
  blankLines(4);
  std::string l;
  if (left) at(l, 46, "ABUTMENT DATA ON THE LEFT SIDE");
  else at(l, 45, "ABUTMENT DATA ON THE RIGHT SIDE");
  printLine(l);
  blankLines(2);
  l.clear();
  at(l, 43, "ELEVATION");
  at(l, 58, "RAXIS/RA");
  at(l, 73, "TAN SI");
  printLine(l);
  for (int i = 1; i <= n; ++i) {
    l.clear();
    at(l, 43, F((left ? prob.AELEVL : prob.AELEVR)(i), 8, 2));
    at(l, 55, F((left ? prob.RAXRAL : prob.RAXRAR)(i), 10, 7));
    at(l, 69, F((left ? prob.TANSIL : prob.TANSIR)(i), 10, 6));
    printLine(l);
  }
}

void crownTable(const ProblemWords& prob) {
  DPAGE(prob.NCTO + 8);
  blankLines(3);
  std::string l;
  at(l, 38, "CROWN THICKNESSES AND LINEAR TEMPEATURE LOADS");
  printLine(l);
  blankLines(1);
  l.clear();
  at(l, 71, "LINEAR");
  printLine(l);
  l.clear();
  at(l, 45, "ELEVATION");
  at(l, 57, "HALF CROWN");
  at(l, 72, "TEMP");
  printLine(l);
  l.clear();
  at(l, 58, "THICKNESS");
  at(l, 72, "LOAD");
  printLine(l);
  for (int J = 1; J <= prob.NCTO; ++J) {
    l.clear();
    at(l, 45, F(prob.CELEV(J), 8, 2));
    at(l, 57, F(prob.CTO(J), 10, 5));
    at(l, 71, F(prob.TL03(J), 6, 2));
    printLine(l);
  }
}

// One cantilever from its header card on. False after a refusal.
bool CantileverCards::readCantilever(const Card& header) {
  h = gtape::CantileverHeader{};
  d = gtape::CantileverData{};
  h.IBASED = readInt(header, 7, 1);
  h.IADJ = readInt(header, 8, 1);
  h.NSEC = readInt(header, 9, 2);
  h.WSUSP = readReal(header, 11, 11, 5);
  h.TWDSP = readReal(header, 22, 11, 5);
  h.number = got.number;
  baseElevation = readReal(header, 69, 8, 2);
  expected.number = h.number;
  if (!shown(h.WSUSP, 12, 5, header, 11, 11, "UPSTREAM PROJECTION AT THE WATER SURFACE") ||
      !shown(h.TWDSP, 11, 5, header, 22, 11, "DOWNSTREAM PROJECTION AT THE TAILWATER SURFACE"))
    return false;
  if (h.number < 1 || h.number > kMaxCantileverNumber || h.NSEC < 1 || h.NSEC > kMaxElevations) {
    refuse("CANTILEVER" + I(h.number, 3) + " WITH" + I(h.NSEC, 3) +
               " ELEVATIONS: THE TABLES HOLD CANTILEVERS 1 TO 33 OF 1 TO 17 ELEVATIONS.",
           33);
    return false;
  }
  const int M = h.NSEC;

  float constants[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  int side = h.number < 20 ? 1 : 0;
  if (h.number == 20) {
    side = 2;
    prob.NCTO = M;
    expected.side = 2;
    const Card c = nextCard(false, 8);
    float e = 0.0f;
    if (!elevationOf(c, 11, e)) return false;
    expected.format = 4;
    expected.elevation = baseElevation;
    if (!identified(4) || got.side != 2 || e != baseElevation) {
      orderDiagnostic();
      return false;
    }
    for (int m = 0; m < 3; ++m) {
      constants[m] = readReal(c, 21 + 14 * m, 14, 8);
      if (!shown(constants[m], 14, 8, c, 21 + 14 * m, 14, "FOUNDATION CONSTANT")) return false;
    }
    side = 0;
  }
  expected.side = side;
  {
    const Card c = nextCard(true, 8);
    float e = 0.0f;
    if (!elevationOf(c, 11, e)) return false;
    expected.format = 4;
    expected.elevation = baseElevation;
    if (!identified(4) || got.side != side || e != baseElevation) {
      orderDiagnostic();
      return false;
    }
    constants[3] = readReal(c, 21, 14, 8);
    constants[4] = readReal(c, 35, 14, 8);
    if (!shown(constants[3], 14, 8, c, 21, 14, "FOUNDATION CONSTANT") ||
        !shown(constants[4], 14, 8, c, 35, 14, "FOUNDATION CONSTANT"))
      return false;
  }
  if (!newPoint(side, constants)) return false;

  int J = 1, K = 1;
  float previous = baseElevation;
  for (;;) {
    // The card of elevation J.
    int32_t format = 0;
    float R = 0.0f, elevation = 0.0f;
    if (!sectionCard(K, J, true, previous, format, R, elevation)) return false;
    d.ELEVT(J) = elevation;
    d.DZO2(J) = elevation - previous;
    previous = elevation;
    if (format == 6) {
      d.TRE(J) = R;
      if (!propertiesCard(K, J, true, elevation)) return false;
      d.RDRAX(J) = (R - d.CT(K)) / (R - d.USP(K));
    } else if (!sectionRule(K, J, R, true)) {
      return false;
    }
    if (J >= M) break;

    // The card between elevations J and J + 1.
    K += 1;
    if (!sectionCard(K, J, false, previous, format, R, elevation)) return false;
    previous = elevation;
    if (format == 5) {
      sectionRule(K, J, R, false);
    } else if (!propertiesCard(K, J, false, elevation)) {
      return false;
    }
    K += 1;
    J += 1;
  }

  if (!gtape::writeCantilever(units::tape(prob.inputTape), h, d)) {
    refuse("CANTILEVER" + I(h.number, 3) + " DOES NOT FIT THE CANTILEVER RECORD.", 33);
    return false;
  }
  if (h.number == 20) {
    for (int j = 1; j <= M; ++j) {
      prob.CTO(j) = d.CT(2 * j - 1) * 0.5f;
      prob.CELEV(j) = d.ELEVT(j);
    }
    crownRead = true;
  }
  if (IPRTC3(4) != 0) cantileverTable();
  return true;
}

// The abutment data cards of one side. False after the diagnostic.
bool CantileverCards::abutmentCards(bool left) {
  const int32_t n = left ? prob.NPTL : prob.NPTR;
  expected.side = left ? 0 : 1;
  for (int i = 1; i <= n; ++i) {
    const Card c = nextCard(true, 8);
    float e = 0.0f;
    if (!elevationOf(c, 11, e)) return false;
    expected.format = 1;
    expected.elevation = (left ? prob.AELEVL : prob.AELEVR)(i);
    if (!identified(1) || got.side != expected.side || e != expected.elevation) {
      orderDiagnostic();
      return false;
    }
    (left ? prob.TANSIL : prob.TANSIR)(i) = readReal(c, 19, 14, 8);
    (left ? prob.RAXRAL : prob.RAXRAR)(i) = readReal(c, 33, 14, 8);
    if (!shown((left ? prob.TANSIL : prob.TANSIR)(i), 10, 6, c, 19, 14, "TAN SI") ||
        !shown((left ? prob.RAXRAL : prob.RAXRAR)(i), 10, 7, c, 33, 14, "RAXIS/RA"))
      return false;
  }
  return true;
}

void CantileverCards::read() {
  expected.link = rcb.link;
  prob.NPTL = 0;
  prob.NPTR = 0;
  // A problem's abutment points never mix with an earlier problem's.
  prob.CABUTL.fill(0.0f);
  prob.CABUTR.fill(0.0f);
  for (auto* t : {&prob.TANSIL, &prob.TANSIR, &prob.RAXRAL, &prob.RAXRAR, &prob.AELEVL, &prob.AELEVR}) t->fill(0.0f);

  Tape& tape = units::tape(prob.inputTape);
  tape.rewind();
  for (;;) {
    const Card header = nextCard(false);
    got.number = readIntOr(header, 67, 2, -1);
    if (got.format == 0 && !endOfProblemCards(header)) {
      // The end of the cantilevers: the end record carries the card's
      // header words.
      gtape::CantileverHeader end;
      end.number = gtape::kEndMark;
      end.NSEC = end.IBASED = readIntOr(header, 7, 1, 0);
      end.IADJ = readIntOr(header, 8, 1, 0);
      if (!tryReadReal(header.cols(11, 11), 5, end.WSUSP)) end.WSUSP = 0.0f;
      if (!tryReadReal(header.cols(22, 11), 5, end.TWDSP)) end.TWDSP = 0.0f;
      gtape::writeCantileverHeader(tape, end);
      tape.endfile();
      tape.rewind();
      break;
    }
    expected.format = 9;
    float e = 0.0f;
    if (!elevationOf(header, 69, e)) return;
    if (!identified(9)) {
      orderDiagnostic();
      return;
    }
    if (!readCantilever(header)) return;
  }
  if (!crownRead) {
    refuse("THE DECK HOLDS NO CROWN CANTILEVER 20.", 2);
    return;
  }

  if (!abutmentCards(true)) return;
  if (rcb.isym == 0 && !abutmentCards(false)) return;
  if (IPRTC3(9) != 0) {
    abutmentTable(prob, true);
    if (rcb.isym == 0) abutmentTable(prob, false);
  }

  if (rcb.itemp3 != 0) {
    expected.number = 20;
    for (int J = 1; J <= prob.NCTO; ++J) {
      const Card c = nextCard(true);
      float e = 0.0f;
      if (!elevationOf(c, 11, e)) return;
      expected.format = 2;
      expected.elevation = prob.CELEV(J);
      if (!identified(2) || e != expected.elevation) {
        orderDiagnostic();
        return;
      }
      prob.TL03(J) = readReal(c, 29, 10, 5);
      if (!shown(prob.TL03(J), 6, 2, c, 29, 10, "LINEAR TEMPERATURE LOAD")) return;
    }
    if (IPRTC3(36) != 0) crownTable(prob);
  }
  rcb.status = 1;
}

}  // namespace

void DC0303(ProblemWords& prob) { CantileverCards(prob).read(); }

}  // namespace korva::link3
