// Pad description cards (DI0158, "SR1-58"): card 10 with the pad's switch,
// segment counts, top offsets and vertical base heights; the 11 cards of
// the line segments of each pad face; one card 12 per arch elevation with
// the pad lengths along the arch and the pad tops on the cantilevers based
// there; the printed description.
#include <string>

#include "common/card.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// A wrong card: a new page, two empty lines, the text from column col.
bool refuse(int col, const std::string& text) {
  // The "1" is the Fortran carriage control for a new page. Since the result is always false, a
  // reader can end with `return refuse(...)` and DI0158 stops at the first bad card with the
  // status at 1.
  printLine("1");
  blankLines(2);
  printLine(X(col - 1) + text);
  rcb.status = 1;
  return false;
}

// The segment count comes from card 10, so that card must be read first. The cards have to arrive
// as segment 1, 2, 3 and so on for the face asked for, because the loop index is the table row and
// padOffset takes the first row whose depth reaches the wanted one. The fallback -1 equals no
// format, segment or face, so a field that yields it is refused.
bool readSegments(PadDescription& pads, int32_t face) {
  const int32_t count = face == 1 ? pads.NSEGUS : pads.NSEGDS;
  for (int32_t i = 1; i <= count; ++i) {
    const Card card = nextCard();
    const int32_t format = readIntOr(card, 1, 2, -1);
    const int32_t segment = readIntOr(card, 10, 1, -1);
    const int32_t read = readIntOr(card, 15, 1, -1);
    if (format == 11 && i <= 20) {
      // Column 2 is the depth of the segment's lower end below the pad top, column 3 its slope.
      // Column 1, the horizontal offset, is filled by DI0158 once all cards are in.
      pads.PADDES(i, 2, face) = readReal(card, 26, 7, 2);
      pads.PADDES(i, 3, face) = readReal(card, 36, 9, 4);
    }
    if (format != 11) {
      return refuse(27, "THE WRONG FORMAT CARD WAS READ (" + I(format, 1) +
                            ") WHEN FORMAT 11 WAS EXPECTED IN SR1-58 FOR FACE" + I(read, 2));
    }
    if (segment != i) {
      return refuse(11, "THE CARDS IN THE FORMAT 11 DECK SEEM TO BE OUT OF ORDER ON CARD NUMBER-" + I(segment, 4) +
                            "WAS OBTAINED" + I(i, 4) + " WAS EXPECTED FOR FACE" + I(read, 2));
    }
    if (read != face) {
      return refuse(
          34, "THE WRONG FACE CARD (" + I(read, 1) + ") WAS OBTAINED WHEN FACE (" + I(face, 1) + ") WAS EXPECTED");
    }
  }
  return true;
}

// Needs the arch elevations already in ELEVS: card k belongs to arch k, and its elevation must
// equal the table's exactly, with no tolerance.
bool readArchCards(Work& w) {
  for (int32_t k = 1; k <= w.arches.NELEV; ++k) {
    const Card card = nextCard();
    const int32_t format = readIntOr(card, 1, 2, -1);
    float elev = 0.0f;
    if (format == 12) {
      elev = readReal(card, 5, 9, 3);
      // v runs through the faces within a side: 0 is left upstream, 1 left downstream, 2 right
      // upstream, 3 right downstream. For v = 2 the indices are face 1, side 2, with the length
      // read from column 28 and the top from column 58.
      for (int v = 0; v < 4; ++v) {
        w.pads.PLEN(k, v % 2 + 1, v / 2 + 1) = readReal(card, 14 + 7 * v, 7, 2);
        w.pads.TOPEL(k, v % 2 + 1, v / 2 + 1) = readReal(card, 44 + 7 * v, 7, 2);
      }
    }
    if (format != 12) {
      return refuse(31, " THE WRONG FORMAT CARD WAS READ (" + I(format, 1) + ") WHENFORMAT 12 WAS EXPECTED IN SR1-58");
    }
    if (elev != w.arches.ELEVS(k)) {
      // The result is not returned at once because the message continues on a second line.
      refuse(3, "THE FORMAT 12 CARD APPEAR TO BE OUT OF SEQUENCE OR A CARD IS MISSING - ELEVATION " + F(elev, 8, 2) +
                    " WAS OBTAINED WHEN ELEVATION " + F(w.arches.ELEVS(k), 8, 2));
      printLine("WAS EXPECTED");
      return false;
    }
    // Unless the switch is 1 the upstream top serves both faces, and the downstream tops just read
    // from the card are overwritten. With 5100 upstream and 5090 downstream, both become 5100. The
    // pad lengths keep their separate values.
    if (w.pads.IPADSW != 1) {
      for (int side = 1; side <= 2; ++side) w.pads.TOPEL(k, 2, side) = w.pads.TOPEL(k, 1, side);
    }
  }
  return true;
}

// Every value the description lists must show in its field: a pad card
// value near the top of the range of a real, or a segment offset grown from
// one, is refused with its card before the description is printed or the
// pad is laid on the dam.
bool shown(float v, int width, const std::string& what) {
  // A value too wide for its field comes back as asterisks. With width 7 and two decimals 9999.99
  // still fits, but 10000.00 needs eight places and is refused.
  if (F(v, width, 2).find('*') == std::string::npos) return true;
  return refuse(11, "THE " + what + " IS TOO LARGE FOR ANY PAD, SO THE PAD CANNOT BE DESCRIBED.");
}

// The widths 7, 15 and 13 are those printDescription and its tables use, so a change to a printed
// field must be made here too. It has to run after the horizontal offsets are computed, as they
// are checked as well.
bool descriptionShown(Work& w) {
  const char* faceWord[] = {"", "UPSTREAM", "DOWNSTREAM"};
  if (!shown(w.pads.OFFUS, 7, "OFFSET TO THE UPSTREAM FACE ON CARD 10") ||
      !shown(w.pads.OFFDS, 7, "OFFSET TO THE DOWNSTREAM FACE ON CARD 10") ||
      !shown(w.pads.HVUS, 7, "HEIGHT OF THE UPSTREAM VERTICAL SEGMENT ON CARD 10") ||
      !shown(w.pads.HVDS, 7, "HEIGHT OF THE DOWNSTREAM VERTICAL SEGMENT ON CARD 10"))
    return false;
  for (int32_t face = 1; face <= 2; ++face) {
    for (int32_t i = 1; i <= (face == 1 ? w.pads.NSEGUS : w.pads.NSEGDS); ++i) {
      const std::string segment = " OF SEGMENT" + I(i, 3) + " OF THE " + faceWord[face] + " FACE";
      if (!shown(w.pads.PADDES(i, 2, face), 15, "DEPTH" + segment + " ON ITS CARD 11") ||
          !shown(w.pads.PADDES(i, 3, face), 15, "SLOPE" + segment + " ON ITS CARD 11") ||
          !shown(w.pads.PADDES(i, 1, face), 15, "HORIZONTAL OFFSET" + segment))
        return false;
    }
  }
  for (int32_t k = 1; k <= w.arches.NELEV; ++k) {
    for (int v = 0; v < 4; ++v) {
      const std::string where = " ON THE CARD 12 OF ELEVATION" + F(w.arches.ELEVS(k), 8, 2);
      if (!shown(w.pads.PLEN(k, v % 2 + 1, v / 2 + 1), 13, "PAD LENGTH" + where) ||
          !shown(w.pads.TOPEL(k, v % 2 + 1, v / 2 + 1), 13, "PAD TOP ELEVATION" + where))
        return false;
    }
  }
  return true;
}

void printSegments(const PadDescription& pads, int32_t face) {
  const int32_t n = face == 1 ? pads.NSEGUS : pads.NSEGDS;
  // The 7 covers three blank lines, the title, another blank and two heading lines; each segment
  // adds one row.
  DPAGE(n + 7);
  blankLines(3);
  printLine(face == 1 ? X(42) + "DESCRIPTION OF LINE SEGMENTS FOR UPSTREAM FACE"
                      : X(43) + "DESCRIPTION OF LINE SEGMENTS FOR DOWNSTREAM FACE");
  printLine("");
  std::string h1, h2;
  putAt(h1, 49, "LINE");
  putAt(h1, 61, "HORIZONTAL");
  putAt(h1, 79, "DEPTH");
  putAt(h1, 94, "SLOPE");
  putAt(h2, 48, "SEGMENT");
  putAt(h2, 63, "OFFSET");
  printLine(h1);
  printLine(h2);
  for (int32_t i = 1; i <= n; ++i) {
    printLine(X(49) + I(i, 2) + F(pads.PADDES(i, 1, face), 15, 2) + F(pads.PADDES(i, 2, face), 15, 2) +
              F(pads.PADDES(i, 3, face), 15, 2));
  }
}

// The table is indexed by arch, face and side, and v steps through it in the same order as
// readArchCards, which is what puts the values under the right headings.
void printArchTable(Work& w, const std::string& title, int col, const FArray3<float, 15, 2, 2>& table, int reserved) {
  DPAGE(reserved);
  blankLines(3);
  printLine(X(col - 1) + title);
  printLine("");
  std::string h1, h2;
  putAt(h1, 36, "ELEVATION");
  putAt(h1, 55, "LEFT SIDE");
  putAt(h1, 80, "RIGHT SIDE");
  putAt(h2, 50, "US FACE");
  putAt(h2, 63, "DS FACE");
  putAt(h2, 75, "US FACE");
  putAt(h2, 88, "DS FACE");
  printLine(h1);
  printLine(h2);
  for (int32_t k = 1; k <= w.arches.NELEV; ++k) {
    std::string row = X(30) + F(w.arches.ELEVS(k), 13, 2);
    for (int v = 0; v < 4; ++v) row += F(table(k, v % 2 + 1, v / 2 + 1), 13, 2);
    printLine(row);
  }
}

void printDescription(Work& w) {
  DPAGE(-12);
  blankLines(3);
  printLine(X(44) + "**** INPUT DATA FOR DESCRIPTION OF PAD ****");
  const std::pair<const char*, float> items[] = {
      {"1.  OFFSET AT TOP OF PAD FROM CANTILEVER TO UPSTREAM FACE OF PAD = ", w.pads.OFFUS},
      {"2.  OFFSET AT TOP OF PAD FROM CANTILEVER TO DOWNSTREAM FACE OF PAD =", w.pads.OFFDS},
      {"3.  HEIGHT OF VERTICAL SEGMENT AT BASE OF UPSTREAM FACE OF PAD = ", w.pads.HVUS},
      {"4.  HEIGHT OF VERTICAL SEGMENT AT BASE OF DOWNSTREAM FACE OF PAD = ", w.pads.HVDS},
  };
  for (const auto& [text, value] : items) {
    printLine("");
    printLine(X(25) + text + F(value, 7, 2) + " FEET");
  }
  // A face without segments gets no table, not even headings.
  if (w.pads.NSEGUS > 0) printSegments(w.pads, 1);
  if (w.pads.NSEGDS > 0) printSegments(w.pads, 2);
  printArchTable(w, "LENGTHS OF PAD ALONG ARCHES FROM ABUTMENT", 45, w.pads.PLEN, w.arches.NELEV + 7);
  printArchTable(w, "TOP ELEVATIONS OF PAD FOR CANTILEVERS BASED AT EACH ARCH", 38, w.pads.TOPEL, w.arches.NELEV + 6);
}

}  // namespace

// Reads the deck strictly in order: card 10, upstream segments, downstream segments, arch cards.
// The status becomes 0 only at the very end; a refusal leaves it at 1, with the values read so far
// still in w.pads.
void DI0158(Work& w) {
  const Card card = nextCard();
  const int32_t format = readIntOr(card, 1, 2, -1);
  if (format == 10) {
    w.pads.IPADSW = readInt(card, 10, 1);
    w.pads.NSEGUS = readInt(card, 14, 2);
    w.pads.NSEGDS = readInt(card, 19, 2);
    w.pads.OFFUS = readReal(card, 26, 7, 2);
    w.pads.OFFDS = readReal(card, 36, 7, 2);
    w.pads.HVUS = readReal(card, 46, 7, 2);
    w.pads.HVDS = readReal(card, 56, 7, 2);
  }
  if (format != 10) {
    refuse(31, " THE WRONG FORMAT CARD WAS READ (" + I(format, 1) + ") WHENFORMAT 10 WAS EXPECTED IN SR1-58");
    return;
  }
  if (!readSegments(w.pads, 1) || !readSegments(w.pads, 2) || !readArchCards(w)) return;
  // The horizontal offset of each segment's lower end, the top offset
  // included.
  for (int32_t face = 1; face <= 2; ++face) {
    // Depths are measured from the pad top, so each segment adds only its own depth difference
    // times its slope. With a top offset of 2, depths 10 and 30 and slopes 0.5 and 0.2, the
    // offsets are 2 + 10 * 0.5 = 7 and 7 + 20 * 0.2 = 11. padOffset later starts from the previous
    // row's offset to find points within a segment.
    float x = face == 1 ? w.pads.OFFUS : w.pads.OFFDS;
    float previous = 0.0f;
    for (int32_t i = 1; i <= (face == 1 ? w.pads.NSEGUS : w.pads.NSEGDS); ++i) {
      x = x + (w.pads.PADDES(i, 2, face) - previous) * w.pads.PADDES(i, 3, face);
      w.pads.PADDES(i, 1, face) = x;
      previous = w.pads.PADDES(i, 2, face);
    }
  }
  if (!descriptionShown(w)) return;
  printDescription(w);
  rcb.status = 0;
}

}  // namespace korva::link1
