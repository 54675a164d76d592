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

constexpr float kDegrees = 57.29578f;
constexpr float kDegreesAbutment = 57.295776f;  // the abutment row's conversion
constexpr float kRigidRock = 1.0e12f;           // lb/ft2: a rigid foundation
constexpr int kCardReprimes = 8;                // RE-prime fields of a card
constexpr int kContinuationThick = 9;           // thicknesses of a format-91 card

// Result of one call, and what the checks last read, for the messages.
enum class Step { Go, Failed, EndOfArches };

struct ReadState {
  int32_t IFMT = 0;
  int32_t IARCHT = 0;
  int32_t ISIDET = 0;
};

std::string sideWord(int32_t side) {
  if (side == 0 || side == 1) return A(text(archctl.WORD(side + 1)), 6);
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
Step cardsOutOfOrder(int32_t reason, int32_t expectedFormat, const ReadState& s) {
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
  printLine(X(46) + "ARCH NUMBER" + X(7) + I(archctl.IARCH, 2) + X(12) + I(s.IARCHT, 2));
  printLine("");
  printLine(X(46) + "SIDE INDICATOR" + X(4) + I(archctl.ISIDE, 2) + X(12) + I(s.ISIDET, 2));
  printLine("");
  printLine(X(35) + "CARD NUMBER WAS" + I(IOC(63), 4));
  return failWith(reason);
}

// Format, side and arch of a card, checked in this order.
Step checkCard(int32_t expectedFormat, const ReadState& s) {
  if (s.IFMT != expectedFormat) return cardsOutOfOrder(3, expectedFormat, s);
  if (s.ISIDET != archctl.ISIDE) return cardsOutOfOrder(4, expectedFormat, s);
  if (s.IARCHT != archctl.IARCH) return cardsOutOfOrder(5, expectedFormat, s);
  return Step::Go;
}

// A half arch, an arch number or a card count that the tables cannot hold,
// or a geometry tape record that is not there whole: the problem is
// abandoned rather than a table overrun.
Step beyondTables(const std::string& what) {
  printLine("1" + X(1) + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED. ARCH NO." + I(archctl.IARCH, 3) + "," +
            sideWord(archctl.ISIDE) + "SIDE:");
  printLine("");
  printLine(X(1) + what);
  return failWith(kReasonBeyondTables);
}

Step checkArchNumber() {
  if (archctl.IARCH < 1 || archctl.IARCH > kMaxArches)
    return beyondTables("THE ARCH NUMBER IS OUTSIDE 1 TO 16, THE ARCHES THE TABLES HOLD.");
  return Step::Go;
}

// Effective arch height card, format 81.
Step readEffectiveHeight() {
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
  if (NARCHN != archctl.IARCH) {
    printLine("1");
    printLine(X(10) + "THE ARCH NO. READ FROM THE EFFECTIVE ARCH HEIGHT CARD IN S.R. 4-9 IS NOT CORRECT.");
    printLine(X(10) + "ARCH NO." + I(archctl.IARCH, 3) + " WAS EXPECTED, ARCH NO." + I(NARCHN, 3) + " WAS READ.");
    rcb.status = 2;
    return Step::Failed;
  }
  input.HEFF = readReal(c, 11, 12, 4);
  if (!fitsListingField(input.HEFF, 12, 4)) {
    // A height the listing cannot show is no height of an arch.
    printLine("1");
    printLine(X(10) + beyondAnyDam("EFFECTIVE HEIGHT", "81 OF ARCH NO." + I(NARCHN, 3), c, 11, 12));
    rcb.status = 2;
    return Step::Failed;
  }
  DPAGE(2);
  printLine("");
  printLine(X(10) + "THE EFFECTIVE HEIGHT FOR ARCH NO." + I(NARCHN, 3) + " IS" + F(input.HEFF, 12, 4));
  return Step::Go;
}

Step tapeMismatch(int32_t reason, const ReadState& s) {
  printLine("1" + X(1) + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED DUE TO TAPE DATA MISMATCH.");
  printLine("");
  printLine(X(1) + "PROGRAM EXPECTS " + sideWord(archctl.ISIDE) + "SIDE OF ARCH NO." + I(archctl.IARCH, 2));
  printLine("");
  printLine(X(1) + "THE TAPE RECORD INDICATES " + sideWord(s.ISIDET) + "SIDE OF ARCH NO." + I(s.IARCHT, 2));
  return failWith(reason);
}

Step tapeRecordFault(TapeStatus st) {
  return beyondTables(std::string("THE HALF-ARCH RECORDS OF THE GEOMETRY TAPE ARE ") + statusText(st) + ".");
}

// Steps 2 to 5: the next half arch of the tape that is not omitted.
Step readFromTape(ReadState& s) {
  Tape& geo = units::tape(archctl.inputTape);
  for (;;) {
    gtape::ArchSideHeader h;
    TapeStatus st = gtape::readArchSideHeader(geo, h);
    if (st != TapeStatus::Ok) return tapeRecordFault(st);
    input.ELEV = h.elevation;
    s.IARCHT = h.arch;
    s.ISIDET = h.side;
    input.IVERT = h.verticalAbutment;
    input.KWEDGE = h.wedge;
    input.NVOUS = h.voussoirs;
    input.NSECT = h.sections;
    input.NADJ = h.adjustedPoints;
    input.NTHCK = h.thicknesses;
    input.TUNIF = h.uniformTemperature;
    input.TLIN = h.linearTemperature;
    input.ALFA = h.ALFA;
    input.DELTA = h.wedgeIncrement;
    input.TW = h.TW;
    input.BETAD = h.BETA;
    input.NREPRM = h.delreCount;

    if (s.IARCHT == 99) return Step::EndOfArches;
    if (s.ISIDET != archctl.ISIDE) return tapeMismatch(1, s);
    if (s.IARCHT != archctl.IARCH) return tapeMismatch(2, s);
    if (checkArchNumber() != Step::Go) return Step::Failed;

    if (IOC(10) != 0 && archctl.ISIDE == 0 && readEffectiveHeight() != Step::Go) return Step::Failed;

    gtape::ArchSideData d;
    st = gtape::readArchSideData(geo, h, d);
    if (st != TapeStatus::Ok) return tapeRecordFault(st);
    if (input.NSECT < 1 || input.NVOUS < 1 || input.NSECT * input.NVOUS + 1 > kMaxThickPoints)
      return tapeRecordFault(TapeStatus::OverLimit);
    for (int j = 1; j <= input.NSECT + 1; ++j) input.STATON(j) = d.STATON(j);
    for (int j = 1; j <= input.NSECT; ++j) {
      input.ARE(j) = d.ARE(j);
      input.DELPHI(j) = d.DELPHI(j);
      input.ICONT(j) = d.ICONT(j);
    }
    for (int k = 1; k <= input.NTHCK; ++k) input.THCK(k) = d.THCK(k);
    for (int k = 1; k <= input.NREPRM; ++k) input.REPRM(k) = d.DELRE(k);

    // Grout test.
    const float grtel = GRTEL;
    if (grtel >= input.ELEV) return Step::Go;
    bool omit = input.ELEV - grtel > 0.5f;
    if (!omit) {
      if (IOC(36) > 0) {
        omit = true;
      } else {
        printLine(X(10) + "ALTHOUGH THE ARCH ELEVATION" + F(input.ELEV, 8, 2) + " IS ABOVETHE GROUT ELEVATION," +
                  F(grtel, 8, 2));
        printLine(X(10) + "THE DIFFERENCE IS LESS THAN 0.5 FEET AND IT IS ASSUMED THE GROUT ELEVATION IS WRONG.");
        printLine(X(10) + "THIS ARCH IS CONSIDERED GROUTED.  IF IT SHOULD NOT HAVE BEEN GROUTED SET IOC(36) TO 1.");
        return Step::Go;
      }
    }
    // Omit the half; the caller gets the next half that is not omitted.
    if (archctl.ISIDE == 0) {
      DPAGE(3);
      printLine("");
      printLine(X(1) + "ARCH NUMBER " + I(archctl.IARCH, 2) + " AT ELEVATION " + F(input.ELEV, 8, 2) +
                " IS OMITTED, SINCE IT IS ABOVE THE GROUT ELEV. OF " + F(grtel, 8, 2));
      if (rcb.isym == 0) archctl.ISIDE = 1;
      else archctl.IARCH += 1;
    } else {
      archctl.ISIDE = 0;
      archctl.IARCH += 1;
    }
  }
}

// Step 7: the half arch from its cards.
Step readFromCards(ReadState& s) {
  // The abutment constants of this arch only start again from zero (step 8
  // settles them from its card, or keeps them zero); every other arch keeps
  // the constants the geometry tape gave it.
  const int base = 4 * (archctl.IARCH - 1);
  for (int k = 1; k <= 4; ++k) {
    archctl.AABUTL(base + k) = 0.0f;
    archctl.AABUTR(base + k) = 0.0f;
  }

  // Header card, format 80.
  Card c = deck().read();
  s.IFMT = id(c, 1, 2);
  IOC(63) = id(c, 3, 2);
  s.IARCHT = id(c, 5, 2);
  if (s.IARCHT == 99) return Step::EndOfArches;
  s.ISIDET = id(c, 7, 1);
  if (checkCard(80, s) != Step::Go) return Step::Failed;
  if (checkArchNumber() != Step::Go) return Step::Failed;
  input.NREPRM = readInt(c, 8, 1);
  input.IVERT = readInt(c, 9, 1);
  input.KWEDGE = readInt(c, 10, 1);
  input.ELEV = readReal(c, 11, 9, 3);
  input.NVOUS = readInt(c, 20, 2);
  input.NSECT = readInt(c, 22, 2);
  input.NADJ = readInt(c, 24, 2);
  input.TUNIF = readReal(c, 26, 6, 2);
  input.TLIN = readReal(c, 32, 6, 2);
  input.ALFA = readReal(c, 38, 10, 7);
  input.DELTA = readReal(c, 48, 10, 7);
  input.TW = readReal(c, 58, 10, 5);
  input.BETAD = readReal(c, 68, 9, 6);

  if (IOC(10) != 0 && archctl.ISIDE == 0 && readEffectiveHeight() != Step::Go) return Step::Failed;

  const int32_t NSECT = input.NSECT;
  const int32_t NVOUS = input.NVOUS;
  if (NSECT < 1 || NSECT > kMaxHalfSections || NVOUS < 1 || NVOUS > 3 + kContinuationThick ||
      NSECT * NVOUS + 1 > kMaxThickPoints || input.NREPRM > kCardReprimes)
    return beyondTables("THE HEADER CARD GIVES" + I(NSECT, 3) + " SECTIONS OF" + I(NVOUS, 3) + " VOUSSOIRS AND" +
                        I(input.NREPRM, 2) +
                        " RE-PRIMES. THE TABLES HOLD 1 TO 25 SECTIONS OF 1 TO 12 VOUSSOIRS, 289 THICKNESSES AND "
                        "8 RE-PRIMES.");
  input.NTHCK = NSECT * NVOUS + 1;
  const int c1 = NVOUS < 3 ? NVOUS : 3;
  const int c2 = NVOUS > 3 ? NVOUS - 3 : 0;

  for (int j = 1; j <= NSECT + 1; ++j) {
    const int k1 = (j - 1) * NVOUS + 1;
    c = deck().read();
    s.IFMT = id(c, 1, 2);
    IOC(63) = id(c, 3, 2);
    s.IARCHT = id(c, 5, 2);
    s.ISIDET = id(c, 7, 1);
    const int32_t section = id(c, 8, 2);
    if (checkCard(90, s) != Step::Go) return Step::Failed;
    const int32_t control = readInt(c, 10, 1);
    // The last station's control belongs to no section.
    if (j <= kMaxHalfSections) input.ICONT(j) = control;
    input.STATON(j) = readReal(c, 11, 11, 4);
    input.ARE(j) = readReal(c, 22, 13, 5);
    input.DELPHI(j) = readReal(c, 35, 10, 8);
    for (int k = 0; k < c1; ++k) {
      const float t = readReal(c, 45 + 11 * k, 10, 5);
      if (k1 + k <= kMaxThickPoints) input.THCK(k1 + k) = t;
    }

    if (j <= NSECT && c2 > 0) {
      c = deck().read();
      s.IFMT = id(c, 1, 2);
      IOC(63) = id(c, 3, 2);
      s.IARCHT = id(c, 5, 2);
      s.ISIDET = id(c, 7, 1);
      const int32_t section91 = id(c, 8, 2);
      if (checkCard(91, s) != Step::Go) return Step::Failed;
      if (section91 != section) return cardsOutOfOrder(7, 91, s);
      for (int k = 0; k < c2; ++k) input.THCK(k1 + 3 + k) = readReal(c, 11 + 7 * k, 7, 2);
    }
  }

  if (input.NREPRM != 0) {
    c = deck().read();
    s.IFMT = id(c, 1, 1);
    IOC(63) = id(c, 2, 3);
    s.IARCHT = id(c, 5, 2);
    s.ISIDET = id(c, 7, 1);
    if (checkCard(3, s) != Step::Go) return Step::Failed;
    input.NREPRM = readInt(c, 8, 1);
    if (input.NREPRM > kCardReprimes)
      return beyondTables("THE RE-PRIME CARD GIVES" + I(input.NREPRM, 2) + " RE-PRIMES. A CARD HOLDS 8.");
    for (int k = 1; k <= input.NREPRM; ++k) input.REPRM(k) = readReal(c, 12 + 8 * (k - 1), 8, 4);
  }
  return Step::Go;
}

// Step 8: the abutment constants of the half.
Step settleAbutmentConstants(ReadState& s) {
  const int base = 4 * (archctl.IARCH - 1);
  FArray<float, kAbutmentWords>& table = archctl.ISIDE == 0 ? archctl.AABUTL : archctl.AABUTR;
  const bool givenAlways = shared.variableRockModulus == 1;
  const bool dynamic = rdb.io(13) != 0;
  const float ER = rcb.rockModulus;
  float v[4];
  bool store = false;
  if (IOC(4) != 0) {
    Card c = deck().read();
    s.IFMT = id(c, 1, 1);  // its card number is not kept
    s.ISIDET = id(c, 8, 1);
    if (s.IFMT != 5) return cardsOutOfOrder(3, 5, s);
    if (s.ISIDET != archctl.ISIDE) return cardsOutOfOrder(4, 5, s);
    const float ELEVT = readReal(c, 11, 8, 2);
    if (std::fabs(input.ELEV - ELEVT) - 0.1f >= 0.0f) return cardsOutOfOrder(6, 5, s);
    for (int k = 0; k < 4; ++k) v[k] = readReal(c, 21 + 14 * k, 14, 8);
    if (!givenAlways && (ER >= kRigidRock || dynamic))
      for (float& x : v) x = 0.0f;
    store = true;
  } else if (!givenAlways && (ER > kRigidRock || dynamic)) {
    for (float& x : v) x = 0.0f;
    store = true;
  } else {
    for (int k = 0; k < 4; ++k) v[k] = table(base + k + 1);
  }
  if (store)
    for (int k = 0; k < 4; ++k) table(base + k + 1) = v[k];
  if (archctl.ISIDE == 0) {
    input.ABALFL = v[0];
    input.ABAL2L = v[1];
    input.ABGAML = v[2];
    input.ABBETL = v[3];
  } else {
    input.ABALFR = v[0];
    input.ABAL2R = v[1];
    input.ABGAMR = v[2];
    input.ABBETR = v[3];
  }
  return Step::Go;
}

// Step 9: the temperature loads of the half.
Step settleTemperatures(ReadState& s) {
  if (rcb.icomm(4) == 0) {
    input.TUNIF = 0.0f;
    input.TLIN = 0.0f;
  } else if (rcb.itemp5 != 0) {
    Card c = deck().read();
    s.IFMT = id(c, 1, 1);
    IOC(63) = id(c, 2, 3);
    s.IARCHT = id(c, 6, 2);
    s.ISIDET = id(c, 8, 1);
    if (checkCard(6, s) != Step::Go) return Step::Failed;
    int32_t m = readInt(c, 9, 2);
    if (m > kMaxTempSections || input.NSECT > kMaxTempSections)
      return beyondTables("THE TEMPERATURE IS GIVEN FOR" + I(m, 3) + " SECTIONS OF A" + I(input.NSECT, 3) +
                          " SECTION HALF ARCH. THE TABLES HOLD 18 SECTIONS.");
    if (m < 0) m = 0;
    for (int i = 1; i <= m; ++i) {
      c = deck().read();
      s.IFMT = id(c, 1, 1);
      IOC(63) = id(c, 2, 3);
      s.IARCHT = id(c, 6, 2);
      s.ISIDET = id(c, 8, 1);
      if (checkCard(7, s) != Step::Go) return Step::Failed;
      input.TL52(i) = readReal(c, 11, 11, 5);
      input.TL53(i) = readReal(c, 22, 11, 5);
    }
    const int32_t d = input.NSECT - m;
    const std::string side = sideWord(archctl.ISIDE);
    if (d > 0) {
      for (int i = m + 1; i <= input.NSECT; ++i) {
        // Without any section card the header's loads stand for the last one given.
        input.TL52(i) = i > 1 ? input.TL52(i - 1) : input.TUNIF;
        input.TL53(i) = i > 1 ? input.TL53(i - 1) : input.TLIN;
      }
      blankLines(2);
      printLine(" 05 TEMPERATURE DATA ON THE " + side + " HALF OF ARCH" + I(archctl.IARCH, 3) + " AT ELEVATION" +
                F(input.ELEV, 8, 2) + " WAS" + I(d, 2) + " POINTS SHORT. THIS IS NOT A FATAL ERROR.");
      printLine(" THE REMAINDER WILL BE SET TO THE LAST LOAD GIVEN.");
      blankLines(3);
    } else if (d < 0) {
      blankLines(2);
      printLine(" 05 TEMPERATURE DATA FOR THE " + side + " HALF OF ARCH" + I(archctl.IARCH, 3) + " AT ELEVATION" +
                F(input.ELEV, 8, 2) + " WAS" + I(-d, 2) + " POINTS LONG. THIS IS NOT A FATAL ERROR.");
      printLine(" THE REMAINDER WILL NOT BEUSED.");
      blankLines(2);
    }
  }
  if (IOC(8) != 0) {
    input.TUNIF = archctl.STL02(archctl.IARCH);
    input.TLIN = archctl.STL03(archctl.IARCH);
  }
  return Step::Go;
}

// Step 11: the geometric properties of the half.
void listGeometricProperties() {
  const int32_t NSECT = input.NSECT;
  const int32_t NVOUS = input.NVOUS;
  const bool inner = IOC(34) != 0;
  const std::string side = sideWord(archctl.ISIDE);
  float phi = 0.0f;
  for (int i = 1; i <= NSECT; ++i) phi = phi + input.DELPHI(i);

  DPAGE(18 + NSECT);
  if (inner && (NVOUS - 1) * NSECT > 0) DPAGE((NVOUS - 1) * NSECT);
  blankLines(2);
  printLine(X(25) + "GEOMETRIC PROPERTIES OF THE " + side + "SIDE OF ARCH" + I(archctl.IARCH, 3) + X(1) +
            "AT ELEVATION " + F(input.ELEV, 8, 2));
  printLine("");
  if (input.IVERT != 0) printLine(" THIS SIDE OF THE ARCH HAS A VERTICAL ABUTMENT");
  if (input.KWEDGE != 0)
    printLine(" THERE IS A WEDGE AT THE ABUTMENT ON THIS SIDE OF THE ARCH" + X(6) +
              "DELTA= " + F(input.DELTA * kDegrees, 11, 7) + X(4) + "TW= " + F(input.TW, 10, 5) + X(4) +
              "ALFA= " + F(input.ALFA * kDegrees, 11, 7));
  printLine(X(15) + "THIS IS A" + I(NSECT, 3) + " SECTION ARCH WITH" + I(input.NADJ, 3) +
            " ADJUSTED POINTS. THERE WILL BE" + I(NVOUS, 3) + " VOUSSOIRS PER SECTION.");

  blankLines(2);
  printLine(X(51) + "ABUTMENT CONSTANTS");
  printLine("");
  printLine(X(35) + "ALFA" + X(14) + "ALFA 2" + X(13) + "GAMMA" + X(15) + "BETA");
  const bool left = archctl.ISIDE == 0;
  const float ab[4] = {left ? input.ABALFL : input.ABALFR, left ? input.ABAL2L : input.ABAL2R,
                       left ? input.ABGAML : input.ABGAMR, left ? input.ABBETL : input.ABBETR};
  std::string line = X(24);
  for (float v : ab) line += X(4) + E(v, 15, 8);
  printLine(line);

  printLine("");
  printLine(X(27) + "STATION" + X(1) + "CONTROL" + X(4) + "RE" + X(9) + "ANGLEPHI" + X(5) + "THICKNESS" + X(9) + "EC");
  printLine(X(26) + F(input.STATON(1), 8, 2) + X(22) + F(phi * kDegreesAbutment, 9, 5) + X(4) +
            F(input.THCK(1), 10, 5));
  for (int i = 1; i <= NSECT; ++i) {
    if (inner)
      for (int k = 2; k <= NVOUS; ++k) printLine(X(76) + F(input.THCK((i - 1) * NVOUS + k), 10, 5));
    phi = phi - input.DELPHI(i);
    printLine(X(26) + F(input.STATON(i + 1), 8, 2) + X(3) + I(input.ICONT(i), 2) + X(3) + F(input.ARE(i), 10, 4) +
              X(4) + F(phi * kDegrees, 9, 5) + X(4) + F(input.THCK(i * NVOUS + 1), 10, 5) + E(input.TABEC(i), 14, 3));
  }

  if (input.NREPRM != 0) {
    DPAGE(4);
    printLine("");
    printLine(X(15) + "THIS ARCH DEVIATES FROM CIRCULAR UPSTREAM FACE AT," + I(input.NREPRM, 1) +
              " SEGMENT POINTS, BEGINNING WITH ABUTMENT POINT.");
    line = X(20) + "THE RE-PRIMES ARE,";
    for (int k = 1; k <= input.NREPRM; ++k) {
      line += F(input.REPRM(k), 13, 5) + ", ";
      if (k % 5 == 0 && k < input.NREPRM) {
        printLine(line);
        line.clear();
      }
    }
    printLine(line);
  }

  if (rcb.itemp5 == 0) {
    DPAGE(3);
    printLine("");
    printLine(X(14) + " THE UNIFORM TEMPERATURE LOAD= " + F(input.TUNIF, 5, 1) + " DEGREES");
    printLine(X(14) + " THE LINEAR TEMPERATURE LOAD=  " + F(input.TLIN, 5, 1) + " DEGREES");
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
      printLine(X(34) + F(input.STATON(i), 8, 2) + X(4) + F(input.STATON(i + 1), 8, 2) + X(6) + F(input.TL52(i), 6, 2) +
                X(4) + F(input.TL53(i), 6, 2));
  }
}

Step readHalf() {
  ReadState s;
  Step r = Step::Go;
  if (IOC(20) > 1) {
    r = readFromCards(s);
  } else {
    r = readFromTape(s);
    if (r == Step::Go && IOC(20 + archctl.IARCH) > 0) r = readFromCards(s);
  }
  if (r != Step::Go) return r;
  if (settleAbutmentConstants(s) != Step::Go) return Step::Failed;
  if (settleTemperatures(s) != Step::Go) return Step::Failed;
  for (int i = 1; i <= input.NSECT; ++i) input.TABEC(i) = rcb.ec;
  if (IOC(9) != 0 && !DC0417()) {
    rcb.status = 2;
    return Step::Failed;
  }
  if (IOC(33) != 0) listGeometricProperties();
  return Step::Go;
}

}  // namespace

void DS0409() {
  Step r = readHalf();
  if (r == Step::EndOfArches) {
    rcb.status = 3;
    return;
  }
  if (r == Step::Failed) return;  // status 2 and its message are set
  rcb.status = 1;
  if (archctl.ISIDE == 0) {
    input.ALFAL = input.ALFA;
    input.ARLSTL = input.BETAD;
  } else {
    input.ALFAR = input.ALFA;
    input.ARLSTR = input.BETAD;
  }
}

bool DC0417() {
  CardUnit& cards = deck();
  for (;;) {
    Card c = cards.read();
    if (c.endOfCopy) {
      cards.backspace();  // the next reader meets the end of the deck again
      return true;
    }
    // Any card that is not an EC card of this half stays for the next reader.
    if (id(c, 1, 2) != 11 || id(c, 5, 2) != archctl.IARCH || id(c, 7, 1) != archctl.ISIDE) {
      cards.backspace();
      return true;
    }
    const float STATT = readReal(c, 11, 11, 4);
    float e = readReal(c, 22, 13, 9);
    if (e == 0.0f) e = 1.0e-9f;
    e = e * 1.44e8f;
    if (!std::isfinite(e)) {
      blankLines(2);
      printLine(" " + modulusTooLarge("MODULUS OF ELASTICITY OF THE CONCRETE", "11 OF ARCH" + I(archctl.IARCH, 3), c,
                                      22, 13));
      return false;
    }
    if (STATT == 0.0f) {
      for (int i = 1; i <= input.NSECT; ++i) input.TABEC(i) = e;
      return true;
    }
    int32_t index = 0, status = 0;
    DC0418(input.STATON, input.NSECT, STATT, index, status);
    if (status == 1) {
      input.TABEC(index) = e;
    } else {
      blankLines(2);
      printLine(X(1) + "EC IS TO MODIFIED FOR A SECTION WHOSE ABUTMENT STATION IS GIVEN AS" + F(STATT, 12, 4) +
                " BUT THIS COULD NOT BE FOUND IN THE LIST OF");
      printLine(" STATIONS FOR THIS HALF ARCH");
    }
  }
}

}  // namespace korva::link4
