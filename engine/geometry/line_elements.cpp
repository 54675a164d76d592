// Line-element description of the faces and lines of centres: reading the
// TYPE 5 cards (DC0104 with DC0106, DC0111, DC0107, DC0108) and evaluating
// the lines at an elevation (DC0127, DC0113).
#include "geometry/line_elements.h"

#include <cmath>
#include <string>

#include "common/card.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

LineElevations& LineDescription::maxElevations(int line) {
  switch (line) {
    case 1: return ZJEL;
    case 2: return ZKEL;
    case 3: return ZLELL;
    case 4: return ZMELL;
    case 5: return ZLELR;
    case 6: return ZMELR;
  }
  tableOverrun("LINE CONTROL TABLE", line, 6);
}

LineElements& LineDescription::elementNumbers(int line) {
  switch (line) {
    case 1: return JELMNO;
    case 2: return KELMNO;
    case 3: return LELNOL;
    case 4: return MELNOL;
    case 5: return LELNOR;
    case 6: return MELNOR;
  }
  tableOverrun("LINE CONTROL TABLE", line, 6);
}

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

// Reason code added when the description would need more than 60 elements.
constexpr int32_t kTooManyElements = 80;

void notice(int32_t line) {
  printLine("");
  printLine("");
  printLine(" THIS PROBLEM OCCURED WHILE SR 1-4 WAS READING TYPE 5 DATA CARDS  (LINE" + I(line, 2) +
            " WAS BEING PROCESSED).");
}

void printTables(const LineDescription& lines) {
  static const int kLines[6] = {1, 2, 3, 4, 5, 6};
  DPAGE(18);
  printLine("");
  printLine("");
  printLine(X(40) + " TABLES FOR GEOMETRIC DESCRIPTION CONTROL");
  printLine("");
  printLine("");
  std::string names;
  putAt(names, 14, "J");
  putAt(names, 32, "K");
  putAt(names, 47, "L(LEFT)");
  putAt(names, 65, "M(LEFT)");
  putAt(names, 82, "L(RIGHT)");
  putAt(names, 100, "M(RIGHT)");
  printLine(names);
  printLine("");
  std::string h1 = X(9), h2 = X(9);
  for (int k = 0; k < 6; ++k) {
    h1 += "MAX" + X(2) + "ELEMENT" + X(6);
    h2 += "ELEV" + X(5) + "NO" + X(7);
  }
  printLine(h1);
  printLine(h2);
  for (int i = 1; i <= kEvaluatedEntries; ++i) {
    std::string row = X(6);
    for (int line : kLines) {
      row += F(lines.maxElevations(line)(i), 7, 1) + X(2) + I(lines.elementNumbers(line)(i), 3) + X(6);
    }
    printLine(row);
  }

  DPAGE(6 + lines.elementCount);
  printLine("");
  printLine("");
  printLine("");
  printLine(X(52) + "ELEMENT CONSTANTS");
  printLine("");
  printLine("");
  printLine(X(70) + "RADIUS OR");
  std::string cols;
  putAt(cols, 46, "X");
  putAt(cols, 59, "Y");
  putAt(cols, 71, "SLOPE");
  printLine(cols);
  for (int n = 1; n <= lines.elementCount; ++n) {
    // The stored centres, radii and slopes change sign with the line's
    // frame: a value too long for four decimals gives up decimals.
    printLine(X(37) + I(n, 2) + X(3) + fmt::Fitted(lines.XT(n), 10, 4) + X(4) + fmt::Fitted(lines.YT(n), 10, 4) +
              X(4) + fmt::Fitted(lines.RAD(n), 10, 4));
  }
}

// Starting stored abscissa of line 1..6, from the heading cards.
float lineStart(const HeadingCards& heading, int line) {
  switch (line) {
    case 1: return heading.USPAB;
    case 2: return heading.DSPAB;
    case 3: return heading.B2ABL;
    case 4: return heading.B1ABL;
    case 5: return heading.B2ABR;
    default: return heading.B1ABR;
  }
}

// The values of a TYPE 5 card as the description control and element
// constants tables list them: an elevation, centre, radius or slope no
// face or line of centres can have is refused on the card. A centre's
// abscissa has the same range on either side of the reference plane (a
// face of large radius may curve upstream or downstream).
bool elementShown(const LineDescription& lines, const Card& card) {
  const char* const name = "5-1";
  if (!cardValueShown(lines.ELEV, 7, 1, card, 11, 12, "ELEVATION OF THE TOP OF THE ELEMENT", name)) return false;
  if (lines.cardRadius == 0.0f) return cardValueShown(lines.cardSlope, 10, 4, card, 23, 12, "SLOPE", name);
  return cardValueShown(std::fabs(lines.cardCentreX), 10, 4, card, 35, 12, "ABSCISSA OF THE CENTER", name) &&
         cardValueShown(lines.cardCentreY, 10, 4, card, 47, 12, "ELEVATION OF THE CENTER", name) &&
         cardValueShown(lines.cardRadius, 10, 4, card, 59, 12, "RADIUS", name);
}

}  // namespace

void DC0104(Work& w) {
  w.lines.lineCounter = 0;
  w.lines.elementCount = 0;
  w.lines.XT.fill(0.0f);
  w.lines.YT.fill(0.0f);
  w.lines.RAD.fill(0.0f);
  for (int line = 1; line <= 6; ++line) {
    w.lines.maxElevations(line).fill(0.0f);
    w.lines.elementNumbers(line).fill(0);
  }

  const int32_t code = linesOfCentresCode;
  const int lastLine = code == 0 ? 4 : 6;
  const float top = topElevation;

  for (int line = 1; line <= lastLine; ++line) {
    DC0111(w.lines, lineStart(w.heading, line));
    for (;;) {
      // The identifying fields first: another card is refused by DC0106
      // before any of its data are read.
      Card card = nextCard();
      const int32_t format = idField(card, 1, 1);
      const int32_t cardLine = idField(card, 7, 1);
      const int32_t element = idField(card, 8, 2);
      if (format == 5) {
        w.lines.ELEV = readReal(card, 11, 12, 5);
        w.lines.cardSlope = readReal(card, 23, 12, 5);
        w.lines.cardCentreX = readReal(card, 35, 12, 5);
        w.lines.cardCentreY = readReal(card, 47, 12, 5);
        w.lines.cardRadius = readReal(card, 59, 12, 5);
      }

      DC0106(w.lines, format, cardLine, element);
      if (rcb.status != 0 || !elementShown(w.lines, card)) {
        rcb.status = 1;
        return;
      }

      LineElevations& zel = w.lines.maxElevations(line);
      LineElements& elno = w.lines.elementNumbers(line);
      if (w.lines.cardRadius != 0.0f) {
        // Circle into the line's stored frame.
        float xc = w.lines.cardCentreX;
        float r = w.lines.cardRadius;
        if (line == 1) {
          xc = -xc;
        } else if (line == 2) {
          r = -r;
        } else if (line <= 4) {
          xc = w.heading.AXALRL - xc;
        } else {
          xc = w.heading.AXALRR - xc;
        }
        w.lines.cardCentreX = xc;
        w.lines.cardRadius = r;
        DC0107(w.lines, zel, elno);
        if (rcb.status != 0) {
          notice(line);
          // An arc that does not reach its own top leaves the line without
          // an abscissa there. Above the top of the dam that is harmless when
          // the arc still reaches the top of the dam; anywhere else the
          // faces or lines of centres are not described, and the problem is
          // abandoned rather than run on an abscissa of 0.
          bool sound = false;
          if (w.lines.ELEV > top) {
            const float cardTop = w.lines.ELEV;
            const int32_t saved = rcb.status;
            w.lines.ELEV = top;
            float x = 0.0f;
            DC0127(w.lines, -w.lines.elementCount, x);
            sound = rcb.status == 0;
            w.lines.ELEV = cardTop;
            rcb.status = saved;
          }
          if (!sound) {
            printLine(" THE CIRCULAR ELEMENT OF LINE" + I(line, 2) +
                      " DOES NOT REACH ITS TOP WITHIN THE DAM. THE PROBLEM IS ABANDONED.");
            rcb.reason = line + 70;
            rcb.status = 1;
            return;
          }
          rcb.status = 0;
        }
      } else {
        if (line == 2) w.lines.cardSlope = -w.lines.cardSlope;
        DC0108(w.lines, zel, elno);
      }

      if (w.lines.ELEV < top) continue;
      if (w.lines.ELEV > top) {
        printLine("");
        printLine("");
        printLine("THE ELEVATION OF THE TOP OF LINE" + I(line, 3) + "(" + E(w.lines.ELEV, 15, 7) +
                  ") EXCEEDS THE ELEVATION OF THE TOP OF THE DAM- (" + E(top, 15, 7) + ")");
        printLine("AS DEFINED ON CARD 4-0.THIS IS INCONSISTANT, BUT THE RUN IS BEING PERMITTED TO CONTINUE.");
        notice(line);
      }
      break;
    }

    if (line == 4 && code == 0) {
      for (int i = 1; i <= kEvaluatedEntries; ++i) {
        w.lines.ZLELR(i) = w.lines.ZLELL(i);
        w.lines.LELNOR(i) = w.lines.LELNOL(i);
        w.lines.ZMELR(i) = w.lines.ZMELL(i);
        w.lines.MELNOR(i) = w.lines.MELNOL(i);
      }
    }
  }

  if (rcb.mio(1) != 0) printTables(w.lines);
  rcb.status = 0;
}

void DC0106(LineDescription& lines, int32_t format, int32_t line, int32_t element) {
  lines.lineElementCount += 1;
  const int32_t current = lines.lineCounter;
  int32_t add = 0;
  if (format != 5) {
    add = 20;
  } else if (line != current) {
    add = 30;
  } else if (element != lines.lineElementCount) {
    add = 40;
  } else if (lines.ELEV < lines.runningY) {
    add = 50;
  } else if (lines.lineElementCount > kEvaluatedEntries) {
    // The evaluation searches the first 10 entries of a line: an element
    // beyond them could never be evaluated, so it is refused here.
    add = 60;
    printLine("1 LINE" + I(line, 2) + " HAS MORE THAN" + I(kEvaluatedEntries, 3) + " ELEMENTS. ELEMENT NUMBER" +
              I(element, 3) + " WAS READ ON A TYPE 5 CARD.");
  } else if (lines.elementCount >= kMaxElements) {
    add = kTooManyElements;
    printLine("1 THE LINE DESCRIPTION HAS MORE THAN" + I(kMaxElements, 3) + " ELEMENTS. ELEMENT" + I(element, 3) +
              " OF LINE" + I(line, 2) + " WAS READ ON A TYPE 5 CARD.");
  }
  if (add != 0) {
    rcb.status = 1;
    rcb.reason = current + add;
    return;
  }
  rcb.status = 0;
}

void DC0111(LineDescription& lines, float start) {
  lines.runningX = start;
  lines.runningY = BASEL;
  lines.lineElementCount = 0;
  lines.lineCounter += 1;
}

void DC0107(LineDescription& lines, LineElevations& zel, LineElements& elno) {
  rcb.status = 0;
  const int32_t n = ++lines.elementCount;
  lines.XT(n) = lines.cardCentreX;
  lines.YT(n) = lines.cardCentreY;
  lines.RAD(n) = lines.cardRadius;
  const int32_t m = lines.lineElementCount;
  zel(m) = lines.ELEV;
  elno(m) = -n;
  DC0127(lines, -n, lines.runningX);
  if (rcb.status != 0) {
    printLine("");
    printLine("");
    printLine(
        " A PROBLEM OCCURRED IN SR 1-7 WHILE COMPUTINGTHE COORDINATES AT THE TOP OF A CIRCULAR LINE "
        "SEGMENT. ");
    rcb.status = 1;
    return;
  }
  lines.runningY = lines.ELEV;
}

void DC0108(LineDescription& lines, LineElevations& zel, LineElements& elno) {
  const int32_t n = ++lines.elementCount;
  lines.XT(n) = lines.runningX;
  lines.YT(n) = lines.runningY;
  lines.RAD(n) = lines.cardSlope;
  DC0127(lines, n, lines.runningX);
  lines.runningY = lines.ELEV;
  const int32_t m = lines.lineElementCount;
  zel(m) = lines.ELEV;
  elno(m) = n;
}

void DC0127(const LineDescription& lines, int32_t element, float& x) {
  const float y = lines.ELEV;
  if (element < 0) {
    const int32_t k = -element;
    // On a face circle of some 800 ft radius the abscissa is the
    // difference of the centre's abscissa and the half chord, both of the
    // radius's size: worked in double precision.
    const double dy = (double)y - (double)lines.YT(k);
    const double d = (double)lines.RAD(k) * (double)lines.RAD(k) - dy * dy;
    if (d < 0.0) {
      DPAGE(6);
      printLine("");
      printLine(
          " AN ATTEMPT WAS MADE TO COMPUTE THE SQUARE ROOT OF A NEGATIVE NUMBER IN SR1-27 (COMPUTES AN X "
          "COORD. ON A CIRCLE GIVEN A Y COORD.)");
      printLine(X(10) + "THE FOLLOWING DATA MAY HELP CLARIFY THE SITUATION");
      printLine(X(15) + "ELEVATION AT WHICH -X- WAS TO BE COMPUTED" + X(5) + E(y, 15, 7));
      printLine(X(15) + "ELEVATION OF CENTER OF CIRCLE" + X(17) + E(lines.YT(k), 15, 7));
      printLine(X(15) + "RADIUS OF CIRCLE" + X(30) + E(lines.RAD(k), 15, 7));
      rcb.status = 1;
      x = 0.0f;
      return;
    }
    const double s = std::sqrt(d);
    x = (float)(lines.RAD(k) > 0.0f ? (double)lines.XT(k) + s : (double)lines.XT(k) - s);
  } else if (element > 0) {
    x = lines.XT(element) - (y - lines.YT(element)) * lines.RAD(element);
  } else {
    // An entry past a line's last element: nothing to evaluate.
    rcb.status = 1;
    x = 0.0f;
    return;
  }
  rcb.status = 0;
}

void DC0113(Work& w) {
  struct Step {
    LineElevations* zel;
    LineElements* elno;
    float* word;
  };
  Step steps[6] = {
      {&w.lines.ZJEL, &w.lines.JELMNO, &w.lines.ZJ},  {&w.lines.ZKEL, &w.lines.KELMNO, &w.lines.ZK},
      {&w.lines.ZLELL, &w.lines.LELNOL, &w.lines.ZL}, {&w.lines.ZMELL, &w.lines.MELNOL, &w.lines.ZM},
      {&w.lines.ZLELR, &w.lines.LELNOR, &w.lines.ZL}, {&w.lines.ZMELR, &w.lines.MELNOR, &w.lines.ZM},
  };

  int32_t problems = 0;
  auto evaluate = [&](int step) {
    Step& s = steps[step - 1];
    int32_t i = 0;
    DC0114(*s.zel, kEvaluatedEntries, w.lines.ELEV, i);
    bool failed = rcb.status == 3 || rcb.status == 4;
    if (!failed) {
      DC0127(w.lines, (*s.elno)(i), *s.word);
      failed = rcb.status != 0;
    }
    if (failed) {
      problems += 1;
      DPAGE(2);
      printLine("");
      printLine(X(10) + "A PROBLEM WAS ENCOUNTERED WHILE PROCESSING LINE" + I(step, 2) + " IN SR1-13");
    }
  };

  evaluate(1);
  evaluate(2);
  if (KI == 0) {
    w.lines.AXIALR = w.heading.AXALRL;
    evaluate(3);
    evaluate(4);
  } else {
    w.lines.AXIALR = w.heading.AXALRR;
    evaluate(5);
    evaluate(6);
  }

  w.lines.D = w.lines.ZL - w.lines.ZM;
  w.lines.RE = w.lines.AXIALR - w.lines.ZM + w.lines.ZJ;
  w.lines.RI = w.lines.AXIALR - w.lines.ZL - w.lines.ZK;
  rcb.status = problems;
}

bool evaluationFinite(const LineDescription& lines) {
  for (float v : {lines.ZJ, lines.ZK, lines.ZL, lines.ZM, lines.RE, lines.RI, lines.D})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace korva::link1
