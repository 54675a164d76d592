// Job input of the arch link: DS0407, the first job of a control card (the
// geometry tape's identification, header and abutment constants, the job
// cards 2-4 and 4-4, the shape and load description cards), and DS0408,
// each further temperature-only job (job card 2-4 and one arch temperature
// card per arch). Both end with the job header record on the unit-load tape.
#include "arch/job_input.h"

#include <cmath>
#include <string>
#include <tuple>

#include "arch/arch_control.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"

namespace korva::link4 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

ultape::JobHeader jobHeaderRecord(const ArchControlWords& archctl) {
  ultape::JobHeader h = ultape::jobHeaderOf();
  h.trouble = archctl.trouble;
  return h;
}

namespace {

CardUnit& deck() { return units::cards(units::kWorkingCopy); }
Tape& geometryTape(const ArchControlWords& archctl) { return units::tape(archctl.inputTape); }
Tape& unitLoadTape(const ArchControlWords& archctl) { return units::tape(archctl.outputTape); }

// A geometry tape record that is not there, or not whole: the job cannot
// be set up from it.
void tapeRecordFault(const char* record, TapeStatus s) {
  blankLines(2);
  printLine(std::string(" THE ") + record + " RECORD OF THE GEOMETRY TAPE IS " + statusText(s) +
            ". THIS RUN IS BEING HALTED");
  rcb.status = 0;
}

bool readAbutments(ArchControlWords& archctl) {
  gtape::ArchAbutments a;
  TapeStatus s = gtape::readArchAbutments(geometryTape(archctl), a);
  if (s != TapeStatus::Ok) {
    tapeRecordFault("ABUTMENT CONSTANTS", s);
    return false;
  }
  archctl.AABUTL = a.AABUTL;
  archctl.AABUTR = a.AABUTR;
  return true;
}

// L1: the identification words of the geometry tape.
void identificationListing(const gtape::Identification& id) {
  blankLines(2);
  printLine(X(20) + "THE TAPE IDENTIFICATION IS AS FOLLOWS");
  blankLines(1);
  std::string line = X(6);
  for (int k = 1; k <= 10; ++k) line += "ICK=" + I(id.IDRECD(k), 4) + X(2);
  printLine(line);
  blankLines(1);
  printLine(X(6) + "TAPE PROBT=" + I(id.problem, 5) + X(6) + "IOC PROBN=" + I(rcb.problem, 5));
  blankLines(2);
}

// L2: the job identification page.
void jobIdentificationPage() {
  printLine("1" + X(1) + text(rcb.damnam) + X(10) + text(rcb.study) + X(10) + I(rcb.caseNumber, 3) + X(10) +
            text(rcb.runDate).substr(0, 8));
  blankLines(1);
  std::string digits = X(1);
  for (int k = 1; k <= kControlDigits; ++k) digits += I(IOC(k), 1);
  printLine(digits);
}

// F: a job card of the wrong kind (or beyond the tables).
void cardInputFault() {
  rcb.status = 0;
  blankLines(2);
  printLine(" AN ERROR IN CARD INPUT HAS BEEN DETECTED BY SR407.");
}

// A value of a job or temperature card as the job listings show it (F of
// listedWidth columns with listedDecimals decimals): false, with the line
// naming the card, the field and the value as punched, when no dam can
// have it (the field cannot hold it).
bool jobValueShown(float listed, int listedWidth, int listedDecimals, const Card& card, int first, int width,
                   const char* what, const std::string& cardName) {
  if (fitsListingField(listed, listedWidth, listedDecimals)) return true;
  blankLines(2);
  printLine(" " + beyondAnyDam(what, cardName, card, first, width));
  return false;
}

// A material constant of job card 4-4 as the card gives it (a modulus in
// million psi): false, with the line naming the field and the value as
// punched, when no concrete or rock can have it.
bool jobMaterialPossible(Material kind, float value, const Card& card, int first, int width, const char* what) {
  const std::string refusal = impossibleMaterial(kind, value, what, "4-4", card, first, width);
  if (refusal.empty()) return true;
  blankLines(2);
  printLine(" " + refusal);
  return false;
}

// The elevations of a job card 2-4 as the water-surface lines list them.
bool jobElevationsShown(const Card& card, float wsel, float grtel, float tofcon) {
  return jobValueShown(wsel, 7, 1, card, 45, 8, "RESERVOIR WATER SURFACE ELEVATION", "2-4") &&
         jobValueShown(grtel, 7, 1, card, 53, 8, "GROUT ELEVATION", "2-4") &&
         jobValueShown(tofcon, 7, 1, card, 61, 8, "ELEVATION OF THE TOP OF CONCRETE", "2-4");
}

// The next job card, which must be of the given format and link 4; an end
// card is left for the run driver. False (reason code and failure written)
// on a wrong card.
bool takeJobCard(int32_t format, int32_t formatReason, int32_t linkReason, Card& card) {
  card = deck().read();
  if (endOfProblemCards(card)) deck().backspace();
  if (readIntOr(card, 1, 1, -1) != format) {
    rcb.reason = formatReason;
    cardInputFault();
    return false;
  }
  if (readIntOr(card, 5, 1, -1) != 4) {
    rcb.reason = linkReason;
    cardInputFault();
    return false;
  }
  return true;
}

// Job card 2-4 of the first job. False (failure written) on a wrong card.
bool readFirstJobCard() {
  Card card;
  if (!takeJobCard(2, 9, 10, card)) return false;
  int32_t arches = readInt(card, 69, 2);
  if (arches > kMaxArches || arches < 0) {
    // More arches than the job's tables hold.
    rcb.reason = 9;
    cardInputFault();
    return false;
  }
  rcb.itemp2 = readInt(card, 6, 1);
  rcb.itemp3 = readInt(card, 7, 1);
  rcb.itemp5 = readInt(card, 8, 1);
  rcb.caseNumber = readInt(card, 9, 2);
  rcb.damnam.setView(card.cols(11, 30).data(), 30);
  rcb.study.setView(card.cols(41, 4).data(), 4);
  WSEL = readReal(card, 45, 8, 2);
  GRTEL = readReal(card, 53, 8, 2);
  TOFCON = readReal(card, 61, 8, 2);
  NOAT = arches;
  (void)readInt(card, 77, 4);  // IROBT, not used
  if (!jobElevationsShown(card, WSEL, GRTEL, TOFCON)) {
    rcb.reason = 9;
    cardInputFault();
    return false;
  }
  return true;
}

// L4: the shape and load description cards are out of order.
void outOfOrderTable(int32_t expected, int32_t format, int32_t number) {
  blankLines(3);
  printLine(X(10) +
            "APPARENTLY SHAPE AND LOAD DESCRIPTION CARDS WERE INCLUDED IN THE INPUT DECK- BUT ARE OUT OF ORDER");
  printLine(X(35) + "THE FOLLOWING DATA SHOULD CLARIFY THE SITUATION");
  blankLines(1);
  printLine(X(44) + "EXPECTED   OBTAINED");
  printLine(X(33) + "FORMAT NO." + X(5) + "5" + X(9) + I(format, 1));
  printLine("CARD NO." + X(6) + I(expected, 1) + X(9) + I(number, 1));
}

// Job card 4-4 and the shape and load description cards after it.
bool readSecondJobCard(ArchControlWords& archctl, const SharedWords& shared) {
  Card card;
  if (!takeJobCard(4, 13, 14, card)) return false;
  rcb.ianal = readInt(card, 6, 1);
  rcb.isym = readInt(card, 7, 1);
  rcb.ec = readReal(card, 11, 12, 8);
  rcb.zmuc = readReal(card, 23, 6, 3);
  rcb.rockModulus = readReal(card, 29, 12, 8);
  rcb.rockPoisson = readReal(card, 41, 6, 3);
  rcb.c = readReal(card, 47, 7, 3);
  const float concreteModulus = rcb.ec, rockModulus = rcb.rockModulus;  // million psi
  rcb.ec = rcb.ec * kMillionPsi;
  rcb.rockModulus = rcb.rockModulus * kMillionPsi;
  rcb.c = rcb.c / 1000000.0f;
  for (auto [value, first, what] : {std::tuple{rcb.ec, 11, "MODULUS OF ELASTICITY OF THE CONCRETE"},
                                    std::tuple{rcb.rockModulus, 29, "MODULUS OF ELASTICITY OF THE ROCK"}}) {
    if (std::isfinite(value)) continue;
    blankLines(2);
    printLine(" " + modulusTooLarge(what, "4-4", card, first, 12));
    rcb.reason = 13;
    cardInputFault();
    return false;
  }
  // The constants as the other links list them (the modulus in million psi,
  // the expansion coefficient in millionths); a rock modulus that stands for
  // a rigid foundation is listed as such. The card has no defaults: a blank
  // modulus is refused with the moduli no concrete or rock can have, the
  // rock's only where the rock does not vary by elevation (it is not used
  // there).
  const bool rockUsed = shared.variableRockModulus != 1;
  if (!jobValueShown(rcb.ec / kMillionPsi, 4, 1, card, 11, 12, "MODULUS OF ELASTICITY OF THE CONCRETE", "4-4") ||
      !jobValueShown(rcb.zmuc, 5, 2, card, 23, 6, "POISSONS RATIO OF THE CONCRETE", "4-4") ||
      (!rigidFoundation(rcb.rockModulus) &&
       !jobValueShown(rcb.rockModulus / kMillionPsi, 4, 1, card, 29, 12, "MODULUS OF ELASTICITY OF THE ROCK", "4-4")) ||
      !jobValueShown(rcb.rockPoisson, 5, 2, card, 41, 6, "POISSONS RATIO OF THE ROCK", "4-4") ||
      !jobValueShown(rcb.c * 1.0e6f, 4, 1, card, 47, 7, "COEFFICIENT OF THERMAL EXPANSION", "4-4") ||
      !jobMaterialPossible(Material::Modulus, concreteModulus, card, 11, 12, "MODULUS OF ELASTICITY OF THE CONCRETE") ||
      !jobMaterialPossible(Material::PoissonsRatio, rcb.zmuc, card, 23, 6, "POISSONS RATIO OF THE CONCRETE") ||
      (rockUsed &&
       !jobMaterialPossible(Material::Modulus, rockModulus, card, 29, 12, "MODULUS OF ELASTICITY OF THE ROCK")) ||
      !jobMaterialPossible(Material::PoissonsRatio, rcb.rockPoisson, card, 41, 6, "POISSONS RATIO OF THE ROCK")) {
    rcb.reason = 13;
    cardInputFault();
    return false;
  }

  // Shape and load description cards follow when the next card is of
  // format 5; the card looked at is read again by the next reader.
  Card next = deck().read();
  deck().backspace();
  if (readIntOr(next, 1, 1, -1) != 5) return true;
  for (int32_t k = 1; k <= kShapeCards; ++k) {
    Card shape = deck().read();
    if (endOfProblemCards(shape)) deck().backspace();
    int32_t f = readIntOr(shape, 1, 1, -1);
    int32_t n = readIntOr(shape, 4, 1, -1);
    if (f != 5 || n != k) {
      outOfOrderTable(k, f, n);
      cardInputFault();
      return false;
    }
    archctl.LOASHA(k).setView(shape.cols(11, 66).data(), 66);
  }
  return true;
}

// Steps common to both job inputs before the job header record.
void setTemperatureOptions() {
  rcb.icomm(4) = rcb.itemp2 + rcb.itemp3 + rcb.itemp5;
  if (rcb.icomm(4) == 0) rcb.itemp2 = 1;
  // ICOMM(2) is carried to later links without a use in this link: it is
  // given the defined value 0.
  rcb.icomm(2) = 0;
}

void finishFirstJob(ArchControlWords& archctl) {
  setTemperatureOptions();
  ultape::writeJobHeader(unitLoadTape(archctl), jobHeaderRecord(archctl));
  // The count of jobs is the geometry tape's, set once per problem: each
  // later job's control card takes the count as it stands.
  if (!archctl.jobCountSet) {
    if (MLTLDS != 0) IOC(59) = MLTLDS + 1;
    if (ISTAGE != 0) IOC(59) = ISTAGE;
    archctl.jobCountSet = true;
  }
  IOC(6) = ISTAGE;
  IOC(7) = MLTLDS;
}

}  // namespace

void DS0407(ArchControlWords& archctl, const SharedWords& shared) {
  rcb.prognm.set(kArchTitle);
  archctl.WORD(1).set("LEFT ");
  archctl.WORD(2).set("RIGHT");
  UDATE(rcb.runDate.c);
  archctl.trouble = 0;
  // The geometry tape's digits; 0 when no tape is read.
  MLTLDS = 0;
  ISTAGE = 0;

  bool tape = IOC(20) < 2;
  bool readJobCard = true;
  if (tape) {
    Tape& geo = geometryTape(archctl);
    geo.rewind();
    gtape::Identification id;
    TapeStatus s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
    if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
      tapeRecordFault("IDENTIFICATION", s);
      return;
    }
    if (s == TapeStatus::Foreign) {
      if (IOC(54) >= 2 || (IOC(54) == 1 && IOC(56) == 0)) {
        identificationListing(id);
      } else {
        rcb.status = 0;
        blankLines(2);
        printLine(
            " ICK414(I), I=1, 10 DOES NOT SUM UP TO 4140, SINCE TAPE SHOULD HAVE BEEN PREPARED BY DUR2 THIS "
            "RUN IS BEING HALTED");
        return;
      }
    }
    if (id.problem != rcb.problem) {
      bool rejected = true;
      if (id.problem != gtape::kAbandoned) {
        identificationListing(id);
        rejected = IOC(58) == 0;
      }
      if (rejected) {
        // The tape belongs to another problem, or to an abandoned one.
        rcb.status = 2;
        rcb.problem = gtape::kAbandoned;
        finishFirstJob(archctl);
        return;
      }
    }
    gtape::ArchGeneral g;
    s = gtape::readArchGeneral(geo, g);
    if (s != TapeStatus::Ok) {
      tapeRecordFault("HEADER", s);
      return;
    }
    gtape::takeArchGeneral(g, gtape::kArchGeneralForFirstJob);
    if (NOAT > kMaxArches || NOAT < 0) {
      tapeRecordFault("HEADER", TapeStatus::OverLimit);
      return;
    }
    IOC(6) = ISTAGE;
    IOC(7) = MLTLDS;
    readJobCard = IOC(1) != 0;
  }

  if (readJobCard && !readFirstJobCard()) return;
  if (IOC(14) != 0) jobIdentificationPage();
  if (IOC(2) != 0 && !readSecondJobCard(archctl, shared)) return;
  if (IOC(15) != 0) {
    printLine(X(1) + "EC=" + E(rcb.ec, 12, 5) + X(5) + "C=" + E(rcb.c, 12, 5) + X(5) + "MUC=" + F(rcb.zmuc, 5, 2) +
              X(5) + "PROBLEM NUMBER=" + I(rcb.problem, 5));
  }
  if (tape && !readAbutments(archctl)) return;
  rcb.status = 1;
  finishFirstJob(archctl);
}

namespace {

// Outcome of reading a further job's cards.
enum class NextJob { Ready, WrongCard, DeckEnded, Refused };

// Job card 2-4 of a further job; cards of format 0 are passed over.
NextJob readNextJobCard() {
  for (;;) {
    Card card = deck().read();
    if (endOfProblemCards(card)) {
      deck().backspace();
      return NextJob::DeckEnded;
    }
    int32_t format = readIntOr(card, 1, 1, -1);
    if (format == 0) continue;
    if (format != 2 || readIntOr(card, 5, 1, -1) != 4) return NextJob::WrongCard;
    rcb.itemp2 = readInt(card, 6, 1);
    rcb.itemp3 = readInt(card, 7, 1);
    rcb.itemp5 = readInt(card, 8, 1);
    rcb.caseNumber = readInt(card, 9, 2);
    rcb.damnam.setView(card.cols(11, 30).data(), 30);
    rcb.study.setView(card.cols(41, 4).data(), 4);
    WSEL = readReal(card, 45, 8, 2);
    float grte = readReal(card, 53, 8, 2);
    float top = readReal(card, 61, 8, 2);
    int32_t numar = readInt(card, 69, 2);
    rcb.problem = readInt(card, 77, 4);
    if (!jobElevationsShown(card, WSEL, grte, top)) return NextJob::Refused;
    // A zero field keeps the geometry tape's value.
    if (grte != 0.0f) GRTEL = grte;
    if (top != 0.0f) TOFCON = top;
    if (numar != 0) NOAT = numar;
    return NextJob::Ready;
  }
}

// Reads one arch temperature card per arch into STL02, STL03 (by arch
// number) and counts what is wrong with them in the trouble indicator.
// Returns false when the listing of the loads is due, or (refused set)
// when a card holds a value no arch can have.
bool readArchTemperatures(ArchControlWords& archctl, int32_t& lastFormat, float& lastElevation, bool& refused) {
  const int32_t n = NOAT;
  int32_t k = 1;
  while (k <= n) {
    Card card = deck().read();
    bool ended = endOfProblemCards(card);
    if (ended) deck().backspace();
    int32_t format = ended ? 0 : readIntOr(card, 1, 1, -1);
    lastFormat = format;
    if (format != 7) ++archctl.trouble;
    if (format == 0) {
      // The card read is listed with its own elevation.
      float e = 0.0f;
      if (!ended && tryReadReal(card.cols(11, 8), 2, e)) lastElevation = e;
      // The cards end early: the arches left take the loads of the last
      // arch read (the first arch keeps what it holds).
      for (int32_t j = k; j <= n; ++j) {
        if (j > 1) {
          archctl.STL02(j) = archctl.STL02(j - 1);
          archctl.STL03(j) = archctl.STL03(j - 1);
        }
        ++archctl.trouble;
      }
      return false;
    }
    lastElevation = readReal(card, 11, 8, 2);
    archctl.STL02(k) = readReal(card, 50, 6, 2);
    archctl.STL03(k) = readReal(card, 56, 6, 2);
    // As the arch listing shows them.
    const std::string name = "7-1 FOR ELEVATION" + F(lastElevation, 10, 2);
    refused = !jobValueShown(lastElevation, 7, 1, card, 11, 8, "ELEVATION", "7-1") ||
              !jobValueShown(archctl.STL02(k), 5, 1, card, 50, 6, "UNIFORM TEMPERATURE LOAD", name) ||
              !jobValueShown(archctl.STL03(k), 5, 1, card, 56, 6, "LINEAR TEMPERATURE LOAD", name);
    if (refused) return false;
    if (readIntOr(card, 5, 2, -1) == 10) ++k;
  }

  if (lastElevation != static_cast<float>(GRTEL)) ++archctl.trouble;
  // The cards up to the end card of the job (9898 or more in 77-80).
  for (;;) {
    Card card = deck().read();
    if (endOfProblemCards(card)) {
      deck().backspace();
      break;
    }
    if (readIntOr(card, 77, 4, -1) >= 9898) break;
    if (lastElevation <= static_cast<float>(GRTEL)) {
      blankLines(2);
      printLine(" AN UNEXPECTED CARD WAS READ, ITS PROBLEM NO.WAS=," + I(readIntOr(card, 77, 4, -1), 5));
      ++archctl.trouble;
    }
  }
  return archctl.trouble == 0;
}

void troubleListing(const ArchControlWords& archctl, int32_t lastFormat, float lastElevation) {
  DPAGE(-56);
  printLine(" THE LAST CARD READ WAS FORMAT " + I(lastFormat, 1) + ", FOR ELEVATION" + F(lastElevation, 8, 2) +
            ". THE WATER SURFACE IS AT ELEVATION" + F(WSEL, 8, 2));
  blankLines(1);
  printLine(" AND THE DAM IS GROUTED TO ELEVATION" + F(GRTEL, 8, 2) + "***THE TROUBLE INDICATOR IS SET TO" +
            I(archctl.trouble, 3) + "***");
  blankLines(2);
  for (int32_t k = 1; k <= NOAT; ++k) {
    printLine(X(10) + "ARCH NO." + I(k, 3) + "  TL02=" + F(archctl.STL02(k), 6, 2) +
              "  TL03=" + F(archctl.STL03(k), 6, 2));
    blankLines(1);
  }
  blankLines(2);
  printLine(" ALTHOUGH THERE SEEMS TO BE SOME PROBLEM WITH THE DATA, THE STUDY WILL BE CONTINUED IF POSSIBLE.");
  blankLines(1);
}

}  // namespace

void DS0408(ArchControlWords& archctl) {
  Tape& geo = geometryTape(archctl);
  geo.rewind();
  gtape::Identification id;
  gtape::ArchGeneral g;
  // The first job took the tape whatever its identification words.
  TapeStatus s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
  if (s == TapeStatus::Ok || s == TapeStatus::Foreign) s = gtape::readArchGeneral(geo, g);
  if (s != TapeStatus::Ok) {
    tapeRecordFault("HEADER", s);
    return;
  }
  // The first job's header words up to UCOST; ICOMM and COMM stay.
  gtape::takeArchGeneral(g, gtape::kArchGeneralForFurtherJob);
  rcb.ianal = 0;

  for (;;) {
    NextJob next = readNextJobCard();
    if (next == NextJob::DeckEnded) {
      // No further job stands in the deck.
      rcb.status = 0;
      return;
    }
    if (next == NextJob::WrongCard) {
      // One job fewer; the cards up to the next one with a blank column 1
      // are passed over and the job goes on with the data in hand.
      IOC(59) -= 1;
      for (;;) {
        Card card = deck().read();
        if (endOfProblemCards(card)) {
          deck().backspace();
          rcb.status = 0;
          return;
        }
        if (readIntOr(card, 1, 1, -1) == 0) {
          rcb.problem = readIntOr(card, 77, 4, -1);
          break;
        }
      }
      rcb.status = 1;
    } else if (next == NextJob::Refused) {
      rcb.problem = gtape::kAbandoned;
      rcb.status = 0;
      return;
    } else if (NOAT > kMaxArches || NOAT < 0) {
      // More arches than the job's tables hold: the problem is abandoned.
      blankLines(2);
      printLine(" AN ERROR IN CARD INPUT HAS BEEN DETECTED BY SR408.");
      rcb.problem = gtape::kAbandoned;
      rcb.status = 0;
      return;
    } else {
      IOC(17) = IOC(18);
      archctl.trouble = 0;
      rcb.status = 1;
      if (rcb.itemp5 != 1) {
        int32_t lastFormat = 0;
        float lastElevation = 0.0f;
        bool refused = false;
        if (!readArchTemperatures(archctl, lastFormat, lastElevation, refused)) {
          if (refused) {
            rcb.problem = gtape::kAbandoned;
            rcb.status = 0;
            return;
          }
          troubleListing(archctl, lastFormat, lastElevation);
        }
      }
    }

    ultape::writeJobHeader(unitLoadTape(archctl), jobHeaderRecord(archctl));
    if (rcb.problem < gtape::kAbandoned) {
      readAbutments(archctl);
      return;
    }
    if (rcb.problem == gtape::kAbandoned) {
      rcb.status = 0;
      return;
    }
  }
}

}  // namespace korva::link4
