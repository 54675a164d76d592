// Per-arch input: one half arch from the geometry tape or from the arch
// cards (formats 80, 81, 90, 91, 3), its abutment constants (format 5), its
// temperature loads (formats 6 and 7), its concrete moduli (EC cards,
// format 11) and the listing of its geometric properties.
#include "arch/arch_input.h"

#include <cmath>
#include <string>

#include "arch/arch_control.h"
#include "arch/job_input.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"

namespace korva::link4 {

namespace {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr int kCardReprimes = 8;       // RE-prime fields of a card
constexpr int kContinuationThick = 9;  // thicknesses of a format-91 card

// Result of one call, and what the checks last read, for the messages.
enum class Step { Go, Failed, EndOfArches };

struct ReadState {
  int32_t IFMT = 0;
  int32_t IARCHT = 0;
  int32_t ISIDET = 0;
};

std::string sideWord(const Work& w, int32_t side) {
  if (side == 0 || side == 1) return A(text(w.archctl.WORD(side + 1)), 6);
  return I(side, 6);  // a side indicator that names no half
}

CardUnit& deck() { return units::cards(units::kWorkingCopy); }

// Identification fields of an arch card (format, card, arch and side
// numbers): -1 when they do not read as a number, so that a comment or end
// card where an arch card belongs gets the wrong-card message. The data
// fields are read only once the card is known to be the one expected.
int32_t id(const Card& c, int first, int width) { return readIntOr(c, first, width, -1); }

Step failWith(int32_t reason) {
  rcb.status = 2;
  rcb.reason = reason;
  return Step::Failed;
}

// Cards out of order (reasons 3 to 7).
Step cardsOutOfOrder(const Work& w, int32_t reason, int32_t expectedFormat, const ReadState& s) {
  printLine("1" + X(35) + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED DUE TO CARDS OUT OF ORDER.");
  printLine("");
  printLine(X(35) + "THE FOLLOWING DATA SHOULD INDICATE THE PROBLEM.");
  printLine("");
  printLine(X(68) + "PROGRAM");
  printLine("");
  printLine(X(61) + "EXPECTED" + X(6) + "OBTAINED");
  printLine("");
  printLine(X(46) + "FORMAT NUMBER" + X(5) + I(expectedFormat, 2) + X(12) + I(s.IFMT, 2));
  printLine("");
  printLine(X(46) + "ARCH NUMBER" + X(7) + I(w.archctl.IARCH, 2) + X(12) + I(s.IARCHT, 2));
  printLine("");
  printLine(X(46) + "SIDE INDICATOR" + X(4) + I(w.archctl.ISIDE, 2) + X(12) + I(s.ISIDET, 2));
  printLine("");
  printLine(X(35) + "CARD NUMBER WAS" + I(w.archctl.NCARD, 4));
  return failWith(reason);
}

// Format, side and arch of a card, checked in this order.
Step checkCard(const Work& w, int32_t expectedFormat, const ReadState& s) {
  if (s.IFMT != expectedFormat) return cardsOutOfOrder(w, 3, expectedFormat, s);
  if (s.ISIDET != w.archctl.ISIDE) return cardsOutOfOrder(w, 4, expectedFormat, s);
  if (s.IARCHT != w.archctl.IARCH) return cardsOutOfOrder(w, 5, expectedFormat, s);
  return Step::Go;
}

// A half arch, an arch number or a card count that the tables cannot hold,
// or a geometry tape record that is not there whole: the problem is
// abandoned rather than a table overrun.
Step beyondTables(const Work& w, const std::string& what) {
  printLine("1" + X(1) + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED. ARCH NO." + I(w.archctl.IARCH, 3) + "," +
            sideWord(w, w.archctl.ISIDE) + "SIDE:");
  printLine("");
  printLine(X(1) + what);
  return failWith(kReasonBeyondTables);
}

Step checkArchNumber(const Work& w) {
  if (w.archctl.IARCH < 1 || w.archctl.IARCH > kMaxArches)
    return beyondTables(w, "THE ARCH NUMBER IS OUTSIDE 1 TO 16, THE ARCHES THE TABLES HOLD.");
  return Step::Go;
}

// Effective arch height card, format 81.
Step readEffectiveHeight(Work& w) {
  Card c = deck().read();
  int32_t IFMT = id(c, 1, 2);
  int32_t NARCHN = id(c, 5, 2);
  if (IFMT != 81) {
    printLine("1");
    printLine(X(10) + "THE FORMAT NO. READ FROM THE EFFECTIVE ARCH HEIGHT CARD IN S.R. 4-9 IS NOT CORRECT.");
    printLine(X(10) + "THE FORMAT NO. SHOULD BE 81" + I(IFMT, 4) + " WAS READ.");
    rcb.status = 2;
    return Step::Failed;
  }
  if (NARCHN != w.archctl.IARCH) {
    printLine("1");
    printLine(X(10) + "THE ARCH NO. READ FROM THE EFFECTIVE ARCH HEIGHT CARD IN S.R. 4-9 IS NOT CORRECT.");
    printLine(X(10) + "ARCH NO." + I(w.archctl.IARCH, 3) + " WAS EXPECTED, ARCH NO." + I(NARCHN, 3) + " WAS READ.");
    rcb.status = 2;
    return Step::Failed;
  }
  w.input.HEFF = readReal(c, 11, 12, 4);
  if (!fitsListingField(w.input.HEFF, 12, 4)) {
    // A height the listing cannot show is no height of an arch.
    printLine("1");
    printLine(X(10) + beyondAnyDam("EFFECTIVE HEIGHT", "81 OF ARCH NO." + I(NARCHN, 3), c, 11, 12));
    rcb.status = 2;
    return Step::Failed;
  }
  DPAGE(2);
  printLine("");
  printLine(X(10) + "THE EFFECTIVE HEIGHT FOR ARCH NO." + I(NARCHN, 3) + " IS" + F(w.input.HEFF, 12, 4));
  return Step::Go;
}

Step tapeMismatch(const Work& w, int32_t reason, const ReadState& s) {
  printLine("1" + X(1) + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED DUE TO TAPE DATA MISMATCH.");
  printLine("");
  printLine(X(1) + "PROGRAM EXPECTS " + sideWord(w, w.archctl.ISIDE) + "SIDE OF ARCH NO." + I(w.archctl.IARCH, 2));
  printLine("");
  printLine(X(1) + "THE TAPE RECORD INDICATES " + sideWord(w, s.ISIDET) + "SIDE OF ARCH NO." + I(s.IARCHT, 2));
  return failWith(reason);
}

Step tapeRecordFault(const Work& w, TapeStatus st) {
  return beyondTables(w, std::string("THE HALF-ARCH RECORDS OF THE GEOMETRY TAPE ARE ") + statusText(st) + ".");
}

// Steps 2 to 5: the next half arch of the tape that is not omitted.
Step readFromTape(Work& w, ReadState& s) {
  Tape& geo = units::tape(w.archctl.inputTape);
  for (;;) {
    gtape::ArchSideHeader h;
    TapeStatus st = gtape::readArchSideHeader(geo, h);
    if (st != TapeStatus::Ok) return tapeRecordFault(w, st);
    w.input.ELEV = h.elevation;
    s.IARCHT = h.arch;
    s.ISIDET = h.side;
    w.input.IVERT = h.verticalAbutment;
    w.input.KWEDGE = h.wedge;
    w.input.NVOUS = h.voussoirs;
    w.input.NSECT = h.sections;
    w.input.NADJ = h.adjustedPoints;
    w.input.NTHCK = h.thicknesses;
    w.input.TUNIF = h.uniformTemperature;
    w.input.TLIN = h.linearTemperature;
    w.input.ALFA = h.ALFA;
    w.input.DELTA = h.wedgeIncrement;
    w.input.TW = h.TW;
    w.input.BETAD = h.BETA;
    w.input.NREPRM = h.delreCount;

    if (s.IARCHT == 99) return Step::EndOfArches;
    if (s.ISIDET != w.archctl.ISIDE) return tapeMismatch(w, 1, s);
    if (s.IARCHT != w.archctl.IARCH) return tapeMismatch(w, 2, s);
    if (checkArchNumber(w) != Step::Go) return Step::Failed;

    if (IOC(10) != 0 && w.archctl.ISIDE == 0 && readEffectiveHeight(w) != Step::Go) return Step::Failed;

    gtape::ArchSideData d;
    st = gtape::readArchSideData(geo, h, d);
    if (st != TapeStatus::Ok) return tapeRecordFault(w, st);
    if (w.input.NSECT < 1 || w.input.NVOUS < 1 || w.input.NSECT * w.input.NVOUS + 1 > kMaxThickPoints)
      return tapeRecordFault(w, TapeStatus::OverLimit);
    for (int j = 1; j <= w.input.NSECT + 1; ++j) w.input.STATON(j) = d.STATON(j);
    for (int j = 1; j <= w.input.NSECT; ++j) {
      w.input.ARE(j) = d.ARE(j);
      w.input.DELPHI(j) = d.DELPHI(j);
      w.input.ICONT(j) = d.ICONT(j);
    }
    for (int k = 1; k <= w.input.NTHCK; ++k) w.input.THCK(k) = d.THCK(k);
    for (int k = 1; k <= w.input.NREPRM; ++k) w.input.REPRM(k) = d.DELRE(k);

    // Grout test.
    const float grtel = GRTEL;
    if (grtel >= w.input.ELEV) return Step::Go;
    bool omit = w.input.ELEV - grtel > 0.5f;
    if (!omit) {
      if (IOC(36) > 0) {
        omit = true;
      } else {
        printLine(X(10) + "ALTHOUGH THE ARCH ELEVATION" + F(w.input.ELEV, 8, 2) + " IS ABOVETHE GROUT ELEVATION," +
                  F(grtel, 8, 2));
        printLine(X(10) + "THE DIFFERENCE IS LESS THAN 0.5 FEET AND IT IS ASSUMED THE GROUT ELEVATION IS WRONG.");
        printLine(X(10) + "THIS ARCH IS CONSIDERED GROUTED.  IF IT SHOULD NOT HAVE BEEN GROUTED SET IOC(36) TO 1.");
        return Step::Go;
      }
    }
    // Omit the half; the caller gets the next half that is not omitted.
    if (w.archctl.ISIDE == 0) {
      DPAGE(3);
      printLine("");
      printLine(X(1) + "ARCH NUMBER " + I(w.archctl.IARCH, 2) + " AT ELEVATION " + F(w.input.ELEV, 8, 2) +
                " IS OMITTED, SINCE IT IS ABOVE THE GROUT ELEV. OF " + F(grtel, 8, 2));
      if (rcb.isym == 0) w.archctl.ISIDE = 1;
      else w.archctl.IARCH += 1;
    } else {
      w.archctl.ISIDE = 0;
      w.archctl.IARCH += 1;
    }
  }
}

// Step 7: the half arch from its cards.
Step readFromCards(Work& w, ReadState& s) {
  // The abutment constants of this arch only start again from zero (step 8
  // settles them from its card, or keeps them zero); every other arch keeps
  // the constants the geometry tape gave it.
  const int base = 4 * (w.archctl.IARCH - 1);
  for (int k = 1; k <= 4; ++k) {
    w.archctl.AABUTL(base + k) = 0.0f;
    w.archctl.AABUTR(base + k) = 0.0f;
  }

  // Header card, format 80.
  Card c = deck().read();
  s.IFMT = id(c, 1, 2);
  w.archctl.NCARD = id(c, 3, 2);
  s.IARCHT = id(c, 5, 2);
  if (s.IARCHT == 99) return Step::EndOfArches;
  s.ISIDET = id(c, 7, 1);
  if (checkCard(w, 80, s) != Step::Go) return Step::Failed;
  if (checkArchNumber(w) != Step::Go) return Step::Failed;
  w.input.NREPRM = readInt(c, 8, 1);
  w.input.IVERT = readInt(c, 9, 1);
  w.input.KWEDGE = readInt(c, 10, 1);
  w.input.ELEV = readReal(c, 11, 9, 3);
  w.input.NVOUS = readInt(c, 20, 2);
  w.input.NSECT = readInt(c, 22, 2);
  w.input.NADJ = readInt(c, 24, 2);
  w.input.TUNIF = readReal(c, 26, 6, 2);
  w.input.TLIN = readReal(c, 32, 6, 2);
  w.input.ALFA = readReal(c, 38, 10, 7);
  w.input.DELTA = readReal(c, 48, 10, 7);
  w.input.TW = readReal(c, 58, 10, 5);
  w.input.BETAD = readReal(c, 68, 9, 6);

  if (IOC(10) != 0 && w.archctl.ISIDE == 0 && readEffectiveHeight(w) != Step::Go) return Step::Failed;

  const int32_t NSECT = w.input.NSECT;
  const int32_t NVOUS = w.input.NVOUS;
  if (NSECT < 1 || NSECT > kMaxHalfSections || NVOUS < 1 || NVOUS > 3 + kContinuationThick ||
      NSECT * NVOUS + 1 > kMaxThickPoints || w.input.NREPRM > kCardReprimes)
    return beyondTables(w, "THE HEADER CARD GIVES" + I(NSECT, 3) + " SECTIONS OF" + I(NVOUS, 3) + " VOUSSOIRS AND" +
                               I(w.input.NREPRM, 2) +
                               " RE-PRIMES. THE TABLES HOLD 1 TO 25 SECTIONS OF 1 TO 12 VOUSSOIRS, 289 THICKNESSES AND "
                               "8 RE-PRIMES.");
  w.input.NTHCK = NSECT * NVOUS + 1;
  const int c1 = NVOUS < 3 ? NVOUS : 3;
  const int c2 = NVOUS > 3 ? NVOUS - 3 : 0;

  for (int j = 1; j <= NSECT + 1; ++j) {
    const int k1 = (j - 1) * NVOUS + 1;
    c = deck().read();
    s.IFMT = id(c, 1, 2);
    w.archctl.NCARD = id(c, 3, 2);
    s.IARCHT = id(c, 5, 2);
    s.ISIDET = id(c, 7, 1);
    const int32_t section = id(c, 8, 2);
    if (checkCard(w, 90, s) != Step::Go) return Step::Failed;
    const int32_t control = readInt(c, 10, 1);
    // The last station's control belongs to no section.
    if (j <= kMaxHalfSections) w.input.ICONT(j) = control;
    w.input.STATON(j) = readReal(c, 11, 11, 4);
    w.input.ARE(j) = readReal(c, 22, 13, 5);
    w.input.DELPHI(j) = readReal(c, 35, 10, 8);
    for (int k = 0; k < c1; ++k) {
      const float t = readReal(c, 45 + 11 * k, 10, 5);
      if (k1 + k <= kMaxThickPoints) w.input.THCK(k1 + k) = t;
    }

    if (j <= NSECT && c2 > 0) {
      c = deck().read();
      s.IFMT = id(c, 1, 2);
      w.archctl.NCARD = id(c, 3, 2);
      s.IARCHT = id(c, 5, 2);
      s.ISIDET = id(c, 7, 1);
      const int32_t section91 = id(c, 8, 2);
      if (checkCard(w, 91, s) != Step::Go) return Step::Failed;
      if (section91 != section) return cardsOutOfOrder(w, 7, 91, s);
      for (int k = 0; k < c2; ++k) w.input.THCK(k1 + 3 + k) = readReal(c, 11 + 7 * k, 7, 2);
    }
  }

  if (w.input.NREPRM != 0) {
    c = deck().read();
    s.IFMT = id(c, 1, 1);
    w.archctl.NCARD = id(c, 2, 3);
    s.IARCHT = id(c, 5, 2);
    s.ISIDET = id(c, 7, 1);
    if (checkCard(w, 3, s) != Step::Go) return Step::Failed;
    w.input.NREPRM = readInt(c, 8, 1);
    if (w.input.NREPRM > kCardReprimes)
      return beyondTables(w, "THE RE-PRIME CARD GIVES" + I(w.input.NREPRM, 2) + " RE-PRIMES. A CARD HOLDS 8.");
    for (int k = 1; k <= w.input.NREPRM; ++k) w.input.REPRM(k) = readReal(c, 12 + 8 * (k - 1), 8, 4);
  }
  return Step::Go;
}

// Step 8: the abutment constants of the half.
Step settleAbutmentConstants(Work& w, const SharedWords& shared, ReadState& s) {
  const int base = 4 * (w.archctl.IARCH - 1);
  FArray<float, kAbutmentWords>& table = w.archctl.ISIDE == 0 ? w.archctl.AABUTL : w.archctl.AABUTR;
  const bool givenAlways = shared.variableRockModulus == 1;
  const bool dynamic = rdb.io(13) != 0;
  const float ER = rcb.rockModulus;
  float v[4];
  bool store = false;
  // A rigid foundation zeroes the constants: those of a card from a rock
  // modulus of 1.0E12 lb/ft2 on, those of the tables above it.
  if (IOC(4) != 0) {
    Card c = deck().read();
    s.IFMT = id(c, 1, 1);  // its card number is not kept
    s.ISIDET = id(c, 8, 1);
    if (s.IFMT != 5) return cardsOutOfOrder(w, 3, 5, s);
    if (s.ISIDET != w.archctl.ISIDE) return cardsOutOfOrder(w, 4, 5, s);
    const float ELEVT = readReal(c, 11, 8, 2);
    if (std::fabs(w.input.ELEV - ELEVT) - 0.1f >= 0.0f) return cardsOutOfOrder(w, 6, 5, s);
    for (int k = 0; k < 4; ++k) v[k] = readReal(c, 21 + 14 * k, 14, 8);
    if (!givenAlways && (rigidFoundation(ER) || dynamic))
      for (float& x : v) x = 0.0f;
    store = true;
  } else if (!givenAlways && (ER > kRigidRockModulus || dynamic)) {
    for (float& x : v) x = 0.0f;
    store = true;
  } else {
    for (int k = 0; k < 4; ++k) v[k] = table(base + k + 1);
  }
  if (store)
    for (int k = 0; k < 4; ++k) table(base + k + 1) = v[k];
  if (w.archctl.ISIDE == 0) {
    w.input.ABALFL = v[0];
    w.input.ABAL2L = v[1];
    w.input.ABGAML = v[2];
    w.input.ABBETL = v[3];
  } else {
    w.input.ABALFR = v[0];
    w.input.ABAL2R = v[1];
    w.input.ABGAMR = v[2];
    w.input.ABBETR = v[3];
  }
  return Step::Go;
}

// Step 9: the temperature loads of the half.
Step settleTemperatures(Work& w, ReadState& s) {
  if (rcb.icomm(4) == 0) {
    w.input.TUNIF = 0.0f;
    w.input.TLIN = 0.0f;
  } else if (rcb.itemp5 != 0) {
    Card c = deck().read();
    s.IFMT = id(c, 1, 1);
    w.archctl.NCARD = id(c, 2, 3);
    s.IARCHT = id(c, 6, 2);
    s.ISIDET = id(c, 8, 1);
    if (checkCard(w, 6, s) != Step::Go) return Step::Failed;
    int32_t m = readInt(c, 9, 2);
    if (m > kMaxTempSections || w.input.NSECT > kMaxTempSections)
      return beyondTables(w, "THE TEMPERATURE IS GIVEN FOR" + I(m, 3) + " SECTIONS OF A" + I(w.input.NSECT, 3) +
                                 " SECTION HALF ARCH. THE TABLES HOLD 18 SECTIONS.");
    if (m < 0) m = 0;
    for (int i = 1; i <= m; ++i) {
      c = deck().read();
      s.IFMT = id(c, 1, 1);
      w.archctl.NCARD = id(c, 2, 3);
      s.IARCHT = id(c, 6, 2);
      s.ISIDET = id(c, 8, 1);
      if (checkCard(w, 7, s) != Step::Go) return Step::Failed;
      w.input.TL52(i) = readReal(c, 11, 11, 5);
      w.input.TL53(i) = readReal(c, 22, 11, 5);
    }
    const int32_t d = w.input.NSECT - m;
    const std::string side = sideWord(w, w.archctl.ISIDE);
    if (d > 0) {
      for (int i = m + 1; i <= w.input.NSECT; ++i) {
        // Without any section card the header's loads stand for the last one given.
        w.input.TL52(i) = i > 1 ? w.input.TL52(i - 1) : w.input.TUNIF;
        w.input.TL53(i) = i > 1 ? w.input.TL53(i - 1) : w.input.TLIN;
      }
      blankLines(2);
      printLine(" 05 TEMPERATURE DATA ON THE " + side + " HALF OF ARCH" + I(w.archctl.IARCH, 3) + " AT ELEVATION" +
                F(w.input.ELEV, 8, 2) + " WAS" + I(d, 2) + " POINTS SHORT. THIS IS NOT A FATAL ERROR.");
      printLine(" THE REMAINDER WILL BE SET TO THE LAST LOAD GIVEN.");
      blankLines(3);
    } else if (d < 0) {
      blankLines(2);
      printLine(" 05 TEMPERATURE DATA FOR THE " + side + " HALF OF ARCH" + I(w.archctl.IARCH, 3) + " AT ELEVATION" +
                F(w.input.ELEV, 8, 2) + " WAS" + I(-d, 2) + " POINTS LONG. THIS IS NOT A FATAL ERROR.");
      printLine(" THE REMAINDER WILL NOT BEUSED.");
      blankLines(2);
    }
  }
  if (IOC(8) != 0) {
    w.input.TUNIF = w.archctl.STL02(w.archctl.IARCH);
    w.input.TLIN = w.archctl.STL03(w.archctl.IARCH);
  }
  return Step::Go;
}

// Step 11: the geometric properties of the half.
void listGeometricProperties(const Work& w) {
  const int32_t NSECT = w.input.NSECT;
  const int32_t NVOUS = w.input.NVOUS;
  const bool inner = IOC(34) != 0;
  const std::string side = sideWord(w, w.archctl.ISIDE);
  float phi = 0.0f;
  for (int i = 1; i <= NSECT; ++i) phi = phi + w.input.DELPHI(i);

  DPAGE(18 + NSECT);
  if (inner && (NVOUS - 1) * NSECT > 0) DPAGE((NVOUS - 1) * NSECT);
  blankLines(2);
  printLine(X(25) + "GEOMETRIC PROPERTIES OF THE " + side + "SIDE OF ARCH" + I(w.archctl.IARCH, 3) + X(1) +
            "AT ELEVATION " + F(w.input.ELEV, 8, 2));
  printLine("");
  if (w.input.IVERT != 0) printLine(" THIS SIDE OF THE ARCH HAS A VERTICAL ABUTMENT");
  if (w.input.KWEDGE != 0)
    printLine(" THERE IS A WEDGE AT THE ABUTMENT ON THIS SIDE OF THE ARCH" + X(6) +
              "DELTA= " + F(w.input.DELTA * kDegreesPerRadian, 11, 7) + X(4) + "TW= " + F(w.input.TW, 10, 5) + X(4) +
              "ALFA= " + F(w.input.ALFA * kDegreesPerRadian, 11, 7));
  printLine(X(15) + "THIS IS A" + I(NSECT, 3) + " SECTION ARCH WITH" + I(w.input.NADJ, 3) +
            " ADJUSTED POINTS. THERE WILL BE" + I(NVOUS, 3) + " VOUSSOIRS PER SECTION.");

  blankLines(2);
  printLine(X(51) + "ABUTMENT CONSTANTS");
  printLine("");
  printLine(X(35) + "ALFA" + X(14) + "ALFA 2" + X(13) + "GAMMA" + X(15) + "BETA");
  const bool left = w.archctl.ISIDE == 0;
  const float ab[4] = {left ? w.input.ABALFL : w.input.ABALFR, left ? w.input.ABAL2L : w.input.ABAL2R,
                       left ? w.input.ABGAML : w.input.ABGAMR, left ? w.input.ABBETL : w.input.ABBETR};
  std::string line = X(24);
  for (float v : ab) line += X(4) + E(v, 15, 8);
  printLine(line);

  printLine("");
  printLine(X(27) + "STATION" + X(1) + "CONTROL" + X(4) + "RE" + X(9) + "ANGLEPHI" + X(5) + "THICKNESS" + X(9) + "EC");
  printLine(X(26) + F(w.input.STATON(1), 8, 2) + X(22) + F(phi * kDegreesPerRadianSingle, 9, 5) + X(4) +
            F(w.input.THCK(1), 10, 5));
  for (int i = 1; i <= NSECT; ++i) {
    if (inner)
      for (int k = 2; k <= NVOUS; ++k) printLine(X(76) + F(w.input.THCK((i - 1) * NVOUS + k), 10, 5));
    phi = phi - w.input.DELPHI(i);
    printLine(X(26) + F(w.input.STATON(i + 1), 8, 2) + X(3) + I(w.input.ICONT(i), 2) + X(3) + F(w.input.ARE(i), 10, 4) +
              X(4) + F(phi * kDegreesPerRadian, 9, 5) + X(4) + F(w.input.THCK(i * NVOUS + 1), 10, 5) +
              E(w.input.TABEC(i), 14, 3));
  }

  if (w.input.NREPRM != 0) {
    DPAGE(4);
    printLine("");
    printLine(X(15) + "THIS ARCH DEVIATES FROM CIRCULAR UPSTREAM FACE AT," + I(w.input.NREPRM, 1) +
              " SEGMENT POINTS, BEGINNING WITH ABUTMENT POINT.");
    line = X(20) + "THE RE-PRIMES ARE,";
    for (int k = 1; k <= w.input.NREPRM; ++k) {
      line += F(w.input.REPRM(k), 13, 5) + ", ";
      if (k % 5 == 0 && k < w.input.NREPRM) {
        printLine(line);
        line.clear();
      }
    }
    printLine(line);
  }

  if (rcb.itemp5 == 0) {
    DPAGE(3);
    printLine("");
    printLine(X(14) + " THE UNIFORM TEMPERATURE LOAD= " + F(w.input.TUNIF, 5, 1) + " DEGREES");
    printLine(X(14) + " THE LINEAR TEMPERATURE LOAD=  " + F(w.input.TLIN, 5, 1) + " DEGREES");
  } else {
    DPAGE(7 + NSECT);
    blankLines(2);
    printLine(X(39) + "TEMPERATURE LOADING IS SPECIFIED BY SECTION");
    printLine("");
    printLine(X(37) + "IN THE SECTION" + X(19) + "LINEAR");
    printLine(X(37) + "FROM" + X(9) + "T0" + X(7) + "UNIFORM" + X(2) + "CHANGE FROM");
    printLine(X(35) + "STATON," + X(5) + "STATON," + X(7) + "LOAD" + X(3) + "FACE TO FACE");
    const int rows = NSECT < kMaxTempSections ? NSECT : kMaxTempSections;
    for (int i = 1; i <= rows; ++i)
      printLine(X(34) + F(w.input.STATON(i), 8, 2) + X(4) + F(w.input.STATON(i + 1), 8, 2) + X(6) +
                F(w.input.TL52(i), 6, 2) + X(4) + F(w.input.TL53(i), 6, 2));
  }
}

Step readHalf(Work& w, const SharedWords& shared) {
  ReadState s;
  Step r = Step::Go;
  if (IOC(20) > 1) {
    r = readFromCards(w, s);
  } else {
    r = readFromTape(w, s);
    if (r == Step::Go && IOC(20 + w.archctl.IARCH) > 0) r = readFromCards(w, s);
  }
  if (r != Step::Go) return r;
  if (settleAbutmentConstants(w, shared, s) != Step::Go) return Step::Failed;
  if (settleTemperatures(w, s) != Step::Go) return Step::Failed;
  for (int i = 1; i <= w.input.NSECT; ++i) w.input.TABEC(i) = rcb.ec;
  if (IOC(9) != 0 && !DC0417(w)) {
    rcb.status = 2;
    return Step::Failed;
  }
  if (IOC(33) != 0) listGeometricProperties(w);
  return Step::Go;
}

}  // namespace

void DS0409(Work& w, const SharedWords& shared) {
  Step r = readHalf(w, shared);
  if (r == Step::EndOfArches) {
    rcb.status = 3;
    return;
  }
  if (r == Step::Failed) return;  // status 2 and its message are set
  rcb.status = 1;
  if (w.archctl.ISIDE == 0) {
    w.input.ALFAL = w.input.ALFA;
    w.input.ARLSTL = w.input.BETAD;
  } else {
    w.input.ALFAR = w.input.ALFA;
    w.input.ARLSTR = w.input.BETAD;
  }
}

bool DC0417(Work& w) {
  CardUnit& cards = deck();
  for (;;) {
    Card c = cards.read();
    if (c.endOfCopy) {
      cards.backspace();  // the next reader meets the end of the deck again
      return true;
    }
    // Any card that is not an EC card of this half stays for the next reader.
    if (id(c, 1, 2) != 11 || id(c, 5, 2) != w.archctl.IARCH || id(c, 7, 1) != w.archctl.ISIDE) {
      cards.backspace();
      return true;
    }
    const float STATT = readReal(c, 11, 11, 4);
    float e = readReal(c, 22, 13, 9);
    if (e == 0.0f) e = 1.0e-9f;
    e = e * kMillionPsi;
    if (!std::isfinite(e)) {
      blankLines(2);
      printLine(" " + modulusTooLarge("MODULUS OF ELASTICITY OF THE CONCRETE", "11 OF ARCH" + I(w.archctl.IARCH, 3), c,
                                      22, 13));
      return false;
    }
    if (STATT == 0.0f) {
      for (int i = 1; i <= w.input.NSECT; ++i) w.input.TABEC(i) = e;
      return true;
    }
    int32_t index = 0, status = 0;
    DC0418(w.input.STATON, w.input.NSECT, STATT, index, status);
    if (status == 1) {
      w.input.TABEC(index) = e;
    } else {
      blankLines(2);
      printLine(X(1) + "EC IS TO MODIFIED FOR A SECTION WHOSE ABUTMENT STATION IS GIVEN AS" + F(STATT, 12, 4) +
                " BUT THIS COULD NOT BE FOUND IN THE LIST OF");
      printLine(" STATIONS FOR THIS HALF ARCH");
    }
  }
}

}  // namespace korva::link4
