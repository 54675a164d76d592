// Design criteria cards 3-0 and 4-0 (DC0002): analysis options, concrete
// and rock constants with their defaults, the governing elevations, the
// design-criteria list on the listing and the plot file, the control-data
// section of the plot file and the shape and load description cards.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"

namespace korva::link1 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// A line of the list on the listing and the plot file.
void both(const std::string& s) {
  printLine(s);
  units::plot().line(s);
}

// A shape and load description card: format 5 in column 1.
bool isDescriptionCard(const Card& card) {
  int32_t format = 0;
  return !card.endOfCopy && tryReadInt(card.cols(1, 1), format) && format == 5;
}

// "  1.     " ... " 19.     ": the item number and five blanks.
std::string item(int n) { return I(n, 3) + "." + X(5); }

// One real as a free-form (list-directed) item: nine significant digits.
std::string freeReal(float v) {
  float a = std::fabs(v);
  if (a == 0.0f) return " " + F(0.0, 12, 8) + X(4);
  if (a >= 0.1f && a < 1.0e8f) {
    int before = a < 1.0f ? 0 : (int)std::floor(std::log10(a)) + 1;
    if (before < 1) before = 1;
    if (before > 9) before = 9;
    std::string s = F(v, 12, 9 - before);
    if (s.find('*') != std::string::npos) s = F(v, 12, 9 - before - 1);
    return " " + s + X(4);
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%15.8E", (double)v);
  return " " + std::string(buf);
}

// The rock modulus of card 3-0 is the problem's only where it is listed:
// a constant rock outside the dynamic mode, which takes the rock as rigid.
bool rockListed() { return IVARER != 1 && rdb.io(13) == 0; }

// The material constants of card 3-0 after the defaults of blank fields,
// the moduli in million psi as on the card: one no concrete or rock can
// have is refused.
bool materialsPossible(const Card& card, float concreteModulus, float rockModulus) {
  return materialPossible(Material::Modulus, concreteModulus, card, 26, 7, "MODULUS OF ELASTICITY OF THE CONCRETE",
                          "3-0") &&
         materialPossible(Material::PoissonsRatio, rcb.zmuc, card, 33, 6, "POISSONS RATIO OF THE CONCRETE", "3-0") &&
         materialPossible(Material::UnitWeight, UWC, card, 45, 7, "UNIT WEIGHT OF THE CONCRETE", "3-0") &&
         (!rockListed() ||
          materialPossible(Material::Modulus, rockModulus, card, 52, 7, "MODULUS OF ELASTICITY OF THE ROCK", "3-0")) &&
         materialPossible(Material::PoissonsRatio, rcb.rockPoisson, card, 59, 6, "POISSONS RATIO OF THE ROCK", "3-0");
}

// The constants of card 3-0 as the listings show them (the cantilever
// link's summary sheet, whose fields are the narrowest): a value no
// concrete or rock can have is refused on the card. A rock modulus that
// stands for a rigid foundation is listed as such.
bool criteriaShown(const Card& card) {
  return cardValueShown(rcb.ec / kMillionPsi, 4, 1, card, 26, 7, "MODULUS OF ELASTICITY OF THE CONCRETE", "3-0") &&
         cardValueShown(rcb.zmuc, 5, 2, card, 33, 6, "POISSONS RATIO OF THE CONCRETE", "3-0") &&
         cardValueShown(rcb.c * 1.0e6f, 4, 1, card, 39, 6, "COEFFICIENT OF THERMAL EXPANSION", "3-0") &&
         cardValueShown(UWC, 6, 1, card, 45, 7, "UNIT WEIGHT OF THE CONCRETE", "3-0") &&
         (!rockListed() || rigidFoundation(rcb.rockModulus) ||
          cardValueShown(rcb.rockModulus / kMillionPsi, 4, 1, card, 52, 7, "MODULUS OF ELASTICITY OF THE ROCK",
                         "3-0")) &&
         cardValueShown(rcb.rockPoisson, 5, 2, card, 59, 6, "POISSONS RATIO OF THE ROCK", "3-0") &&
         cardValueShown(ZLMDA, 5, 2, card, 65, 5, "EARTHQUAKE ACCELERATION", "3-0") &&
         cardValueShown(groutingTemperature, 6, 2, card, 70, 6, "GROUTING TEMPERATURE", "3-0");
}

// Card 3-0: analysis type, symmetry, load options, concrete and rock
// constants, with the defaults of blank constants in the engine's units.
// False (message, status word 99) for a card of another format or link.
bool readCard30(SharedWords& shared) {
  Card card = nextCard();
  const int32_t format = idField(card, 1, 1);
  const int32_t link = idField(card, 5, 1);
  if (format != 3 || link != 0) {
    keepProblemNumber(card);
    if (format != 3)
      printLine("1 A CARD WITH FORMAT NUMBER" + I(format, 3) + " WAS READ, INSTEAD OF 3, WHICH WAS EXPECTED.");
    else printLine("1 A CARD WITH LINK NUMBER" + I(link, 3) + " WAS READ INSTEAD OF 0, WHICH WAS EXPECTED.");
    rcb.status = 99;
    return false;
  }
  rcb.ianal = readInt(card, 11, 1);
  rcb.isym = readInt(card, 12, 1);
  rcb.itemp2 = readInt(card, 13, 1);
  rcb.itemp3 = readInt(card, 14, 1);
  rcb.itemp5 = readInt(card, 15, 1);
  ITAIL = readInt(card, 16, 1);
  ISILT = readInt(card, 17, 1);
  ICE = readInt(card, 18, 1);
  temperatureCurve = readInt(card, 19, 1);
  linesOfCentresCode = readInt(card, 20, 1);
  IVARER = readInt(card, 21, 1);
  stageConstructionDigit = readInt(card, 22, 1);
  optionDigit13 = readInt(card, 23, 1);
  IDYNEQ = readInt(card, 24, 1);
  rcb.icomm(8) = readInt(card, 25, 1);
  rcb.ec = readReal(card, 26, 7, 3);
  rcb.zmuc = readReal(card, 33, 6, 3);
  rcb.c = readReal(card, 39, 6, 2);
  UWC = readReal(card, 45, 7, 2);
  rcb.rockModulus = readReal(card, 52, 7, 3);
  rcb.rockPoisson = readReal(card, 59, 6, 3);
  ZLMDA = readReal(card, 65, 5, 2);
  groutingTemperature = readReal(card, 70, 6, 2);
  rcb.problem = readInt(card, 77, 4);

  // Defaults for blank constants, then the engine's internal units.
  if (rcb.ec == 0.0f) rcb.ec = 3.0f;
  if (rcb.zmuc == 0.0f) rcb.zmuc = 0.2f;
  if (rcb.c == 0.0f) rcb.c = 5.6f;
  if (UWC == 0.0f) UWC = 150.0f;
  if (rcb.rockModulus == 0.0f) rcb.rockModulus = 3.0f;
  if (rcb.rockPoisson == 0.0f) rcb.rockPoisson = 0.2f;
  const float concreteModulus = rcb.ec, rockModulus = rcb.rockModulus;
  rcb.ec = rcb.ec * kMillionPsi;
  rcb.c = rcb.c / 1000000.0f;
  rcb.rockModulus = rcb.rockModulus * kMillionPsi;
  if (rdb.io(13) != 0) rcb.rockModulus = 1.0e13f;  // dynamic mode: rigid foundation
  if (!modulusConverts(rcb.ec, card, 26, 7, "MODULUS OF ELASTICITY OF THE CONCRETE", "3-0") ||
      !modulusConverts(rcb.rockModulus, card, 52, 7, "MODULUS OF ELASTICITY OF THE ROCK", "3-0")) {
    rcb.status = 99;
    return false;
  }
  if (!criteriaShown(card) || !materialsPossible(card, concreteModulus, rockModulus)) {
    rcb.status = 99;
    return false;
  }

  // The flag copies are this problem's: a stage-construction study or a
  // variable rock modulus earlier in the run does not carry over.
  shared.stageConstruction = stageConstructionDigit;
  shared.variableRockModulus = IVARER == 1 ? 1 : 0;
  return true;
}

// Items 1 to 12 of the design criteria, starting page 1 of the problem.
void listCard30() {
  // The list starts page 1 of the problem.
  DPAGE(0);
  DPAGE(-54);
  printLine("");
  printLine("");
  printLine(X(53) + "DESIGN CRITERIA");
  printLine("");
  printLine("");

  if (rcb.ianal < 2) both(item(1) + "DATA WILL BE PREPARED FOR A CROWN ADJUSTMENT.");
  else if (rcb.ianal == 2) both(item(1) + "DATA WILL BE PREPARED FOR A RADIAL ADJUSTMENT.");
  else both(item(1) + "DATA WILL BE PREPARED FOR A COMPLETE ADJUSTMENT.");
  both("");

  if (rcb.isym != 0) both(item(2) + "THE SHAPE WILL BE CONSIDERED SYMMETRIC.");
  else both(item(2) + "THE SHAPE WILL BE CONSIDERED NONSYMMETRIC.");
  both("");

  if (rcb.itemp2 != 0) {
    both(item(3) + "TEMPERATURE LOADING IS UNIFORM ACROSS THE ARCH.");
    both("");
  }
  if (rcb.itemp3 != 0) {
    both(X(8) + " PLUS A LINEAR VARIATION FROM FACE TO FACE.");
    both("");
  }
  if (rcb.itemp5 != 0) {
    both(item(3) +
         " TEMPERATURE LOADING IS VARIABLE BY SECTION, AND THE LOAD IN EACH SECTION LINEARLY VARIABLE FROM FACE TO "
         "FACE ");
  }

  if (temperatureCurve != 0) both(item(4) + "UNIFORM TEMPERATURE LOADING WILL BE COMPUTED FROM A CURVE.");
  else both(item(4) + "TEMPERATURE LOADING IS PRESENTED IN TABULAR FORM (SEE TABLE ON PAGE 1, LINK 1 OUTPUT).");
  both("");

  printLine(item(5) + "THE GROUTING TEMPERATURE=" + F(groutingTemperature, 6, 2) + " DEGREES FAHRENHEIT.");
  printLine("");

  if (ISILT + ITAIL + ICE == 0) {
    both(item(6) + "THE EFFECTS OF TAILWATER, UPLIFT, SILT AND ICE LOADING, IF ANY, ARE NOT INCLUDED.");
    both("");
  }
  if (ITAIL != 0) {
    both(item(6) + "TAILWATER LOADING WILL BE APPLIED.");
    both("");
  }
  if (ISILT != 0) {
    both(item(6) + "SILT LOADING WILL BE APPLIED.");
    both("");
  }
  if (ICE != 0) {
    both(item(6) + "ICE LOADING WILL BE APPLIED.");
    both("");
  }

  if (ZLMDA == 0.0f && IDYNEQ == 0 && rcb.icomm(8) == 0 && rdb.io(13) == 0) {
    both(item(7) + "NO EARTHQUAKE LOADING WILL BE APPLIED.");
    both("");
  }
  if (ZLMDA != 0.0f) {
    both(item(7) + "EARTHQUAKE LOADING (EQUIVALENT STATIC LOAD) WILL BE APPLIED." + "   USING" + F(ZLMDA, 5, 2) +
         " THE ACCELERATION OF GRAVITY.");
    both("");
  }
  if (IDYNEQ != 0) {
    both(item(7) + "RESONANCE METHOD OF EARTHQUAKE LOADING WILL BE APPLIED.");
    both("");
  }
  if (rcb.icomm(8) != 0) {
    both(item(7) + "A TIME DEPENDENT EARTHQUAKE MODE WILL BE PROCESSED.");
    both("");
  }

  if (linesOfCentresCode != 0) both(item(8) + "FOUR LINES OF CENTERS WILL BE USED TO DESCRIBE THE DAM.");
  else both(item(8) + "TWO LINES OF CENTERS WILL BE USED TO DESCRIBE" + " THE DAM.");
  both("");

  if (IVARER != 0) {
    both(item(9) + "MODULUS OF ELASTICITY OF THE ROCK IS VARIABLE.");
    both("");
  } else {
    both(item(9) + "MODULUS OF ELASTICITY OF THE ROCK IS CONSTANTFROM TOP TO BOTTOM OF THE DAM./");
  }

  if (stageConstructionDigit != 0) both(item(10) + "THIS IS A STAGE CONSTRUCTION STUDY.");
  else both(item(10) + "EFFECTS OF THE CONSTRUCTION PROGRAM ARE NOT INCLUDED IN THIS STUDY.");
  both("");

  const std::string sub = X(9);
  both(item(11) + "PHYSICAL PROPERTIES OF THE CONCRETE");
  both("");
  both(sub + "A." + X(2) + "YOUNGS MODULUS OF ELASTICITY=" + F(rcb.ec / kMillionPsi, 6, 3) +
       " MILLION POUNDS/SQUARE INCH.");
  both(sub + "B." + X(2) + "POISSONS RATIO=" + F(rcb.zmuc, 6, 3) + ".");
  both(sub + "C." + X(2) + "COEFFICIENT OF THERMAL EXPANSION," + F(rcb.c, 12, 9) + " FOOT/FOOT/DEGREE FAHRENHEIT.");
  both(sub + "D." + X(2) + "UNIT WEIGHT OF CONCRETE=" + F(UWC, 7, 2) + " POUNDS/CUBIC FOOT.");
  both("");

  both(item(12) + "PHYSICAL PROPERTIES OF THE ABUTMENT ROCK");
  both("");
  if (IVARER == 1) {
    both(sub + "A." + X(2) + "YOUNGS MODULUS OF ELASTICITY IS BEING CONSIDERED VARIABLE BY ELEVATION IN THIS STUDY.");
  } else {
    both(sub + "A." + X(2) + "YOUNGS MODULUS OF ELASTICITY=" +
         rockModulusField(rcb.rockModulus, rcb.rockModulus / kMillionPsi, 6, 3) + " MILLION POUNDS/SQUARE INCH.");
  }
  both(sub + "B." + X(2) + "POISSONS RATIO=" + F(rcb.rockPoisson, 6, 3) + ".");
  both("");
}

// Card 4-0: the elevations, with their defaults. False (message, status
// word 99) for a card of another format or link.
bool readCard40() {
  Card card = nextCard();
  const int32_t format = idField(card, 1, 1);
  const int32_t link = idField(card, 5, 1);
  if (format != 4 || link != 0) {
    if (format != 4)
      printLine("1 A CARD WITH FORMAT NUMBER" + I(format, 3) + " WAS READ, INSTEAD OF 4, WHICH WAS EXPECTED.");
    else printLine("1 A CARD WITH LINK NUMBER" + I(link, 3) + " WAS READ, INSTEAD OF 0, WHICH WAS EXPECTED.");
    rcb.status = 99;
    return false;
  }
  BASEL = readReal(card, 11, 9, 3);
  topElevation = readReal(card, 20, 9, 3);
  WSEL = readReal(card, 29, 9, 3);
  TWELEV = readReal(card, 38, 9, 3);
  GRTEL = readReal(card, 47, 9, 3);
  TOFCON = readReal(card, 56, 9, 3);
  BOFCON = readReal(card, 65, 9, 3);
  if (TWELEV == 0.0f) TWELEV = static_cast<float>(BASEL);
  if (GRTEL == 0.0f) GRTEL = static_cast<float>(topElevation);
  if (TOFCON == 0.0f) TOFCON = static_cast<float>(topElevation);
  if (BOFCON == 0.0f) BOFCON = static_cast<float>(BASEL);
  // The elevations as the listings show them (F7.1 at the narrowest, as
  // the cantilever link lists the water surfaces): one no dam can have is
  // refused on the card.
  const struct {
    float value;
    int first;
    const char* what;
  } elevations[] = {{static_cast<float>(BASEL), 11, "BASE ELEVATION OF THE DAM"},
                    {static_cast<float>(topElevation), 20, "TOP ELEVATION OF THE DAM"},
                    {static_cast<float>(WSEL), 29, "RESERVOIR WATER SURFACE ELEVATION"},
                    {static_cast<float>(TWELEV), 38, "TAILWATER SURFACE ELEVATION"},
                    {static_cast<float>(GRTEL), 47, "GROUT ELEVATION"},
                    {static_cast<float>(TOFCON), 56, "ELEVATION OF THE TOP OF CONCRETE"},
                    {static_cast<float>(BOFCON), 65, "ELEVATION OF THE BOTTOM OF CONCRETE"}};
  for (const auto& e : elevations) {
    if (!cardValueShown(e.value, 7, 1, card, e.first, 9, e.what, "4-0")) {
      rcb.status = 99;
      return false;
    }
  }
  return true;
}

// Items 13 to 19: the elevations.
void listCard40() {
  both(item(13) + "THE BASE ELEVATION OF THE DAM IS" + F(BASEL, 9, 3) + ".");
  both("");
  both(item(14) + "THE TOP ELEVATION OF THE DAM (AS DEFINED ON THE PLANE OF CENTERS) IS" + F(topElevation, 9, 3) + ".");
  both("");
  both(item(15) + "THE RESERVOIR WATER SURFACE ELEVATION IS" + F(WSEL, 9, 3) + ".");
  both("");
  both(item(16) + "THE TAILWATER SURFACE ELEVATION IS" + F(TWELEV, 9, 3) + ".");
  both("");
  both(item(17) + "THE DAM IS GROUTED TO ELEVATION" + F(GRTEL, 9, 3) + ".");
  both("");
  both(item(18) + "THE ELEVATION OF TOP OF CONCRETE IS" + F(TOFCON, 9, 3) + ".");
  both("");
  both(item(19) + "THE ELEVATION OF BOTTOM OF CONCRETE IS" + F(BOFCON, 9, 3) + ".");
  both("");
}

// Control data for the programs that read the plot file.
void writePlotControlData() {
  units::plot().line(" **CONTROL DATA");
  units::plot().line(freeReal(BASEL) + freeReal(topElevation) + freeReal(WSEL) + freeReal(TWELEV));
}

// Shape and load description cards (format 5), at most four.
void readDescriptionCards(SharedWords& shared) {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  Card card = deck.read();
  deck.backspace();
  if (isDescriptionCard(card)) {
    for (int n = 0; n < 4; ++n) {
      card = deck.read();
      if (!isDescriptionCard(card)) {
        deck.backspace();
        break;
      }
      int32_t line = readInt(card, 4, 1);
      if (line < 1) line = 1;
      if (line > 4) line = 4;
      for (int w = 1; w <= 8; ++w) {
        auto t = card.cols(15 + 8 * (w - 1), 4);
        shared.LOASHA(line, w).setView(t.data(), t.size());
      }
      std::string last = std::string(card.cols(75, 2)) + "  ";
      shared.LOASHA(line, 9).setView(last.data(), last.size());
    }
  }
}

}  // namespace

void DC0002(SharedWords& shared) {
  if (!readCard30(shared)) return;
  listCard30();
  if (!readCard40()) return;
  listCard40();
  writePlotControlData();
  readDescriptionCards(shared);
  rcb.status = 0;
}

}  // namespace korva::link1
