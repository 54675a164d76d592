// Card images and their fixed-column numeric fields.
//
// A card is 80 columns; a shorter line is blank-filled, columns beyond 80 are
// not read, and a CR before the line end is not part of the card. Numeric
// fields are read with every blank counting as a zero: an integer must end
// in its field's last column, a real without a decimal point takes the
// decimals its layout implies, an exponent must end in the field's last
// column.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

struct Card {
  std::array<char, 80> text;
  int number = 0;          // card number in the problem (the echo's "CARD NO."); 0 if none
  bool endOfCopy = false;  // read past the last card of its unit: a blank card
  // The file of input the card is a line of, when it is not the deck ("THE
  // CASE FILE fort.18"); number is then its line number.
  const char* file = nullptr;

  Card() { text.fill(' '); }
  static Card fromLine(std::string_view line, int number = 0);

  // Columns first..first+width-1 (1-based) as text.
  std::string_view cols(int first, int width) const;
  std::string line() const { return std::string(text.data(), 80); }
  bool startsWith(std::string_view s) const { return cols(1, (int)s.size()) == s; }
};

// Where a card came from, for the message of a bad field: the file name.
void setCardSource(const std::string& name);
const std::string& cardSource();

// Strict field readers: a field that is not a number stops the run with one
// message naming the deck, the card number and the columns (run_stop.h).
int32_t readInt(const Card& card, int firstCol, int width);
float readReal(const Card& card, int firstCol, int width, int decimals);

// The end of a problem's cards: a read past the last card of the unit, or
// the "*END" / "*ENDFILE" card itself, which the run driver reads.
inline bool endOfProblemCards(const Card& card) { return card.endOfCopy || card.startsWith("*END"); }

// An identifying field (format or link number) read leniently: a field that
// is not a number gives the fallback, so that a wrong card is reported as a
// wrong card rather than stopping the run.
int32_t readIntOr(const Card& card, int firstCol, int width, int32_t fallback);

// The field as punched, blanks at both ends removed (for a message that
// names a value).
std::string punched(const Card& card, int firstCol, int width);

// The words that refuse a modulus of elasticity given on a card in million
// psi whose conversion to pounds per square foot leaves the range of a real:
// "THE <what> ON CARD <card>, <value as punched> MILLION PSI, IS TOO LARGE
// TO BE CONVERTED TO POUNDS PER SQUARE FOOT."
std::string modulusTooLarge(const std::string& what, const std::string& cardName, const Card& card, int firstCol,
                            int width);

// A value of a card that no dam can have: one so far from the dimensions,
// loads and constants of a dam that the listing field it is shown in (F of
// `width` columns with `decimals` decimals) cannot hold it. Such a value
// would list as asterisks and carry arithmetic near the ends of the range
// of a real into the analysis; its card is refused with the words
// "THE <what> ON CARD <card>, <value as punched>, IS BEYOND THE RANGE OF ANY
// DAM."
bool fitsListingField(float value, int width, int decimals);
std::string beyondAnyDam(const std::string& what, const std::string& cardName, const Card& card, int firstCol,
                         int width);

// The material constants of concrete and rock a card gives: a Poisson's
// ratio outside 0 to 0.5, a negative modulus or unit weight, and a modulus
// below 0.01 million psi (softer than any concrete or rock mass) are no
// material's. The value is as on the card (a modulus in million psi),
// after the default of a blank field. Empty when the value is a
// material's; else the words that refuse it, naming the card, the field
// and the value as punched ("BLANK" for a blank field):
// "THE <what> ON CARD <card>, <value>, IS OUTSIDE 0 TO 0.5, THE RANGE OF
// ANY MATERIAL." / "..., IS NEGATIVE." / "..., IS BELOW 0.01 MILLION PSI,
// SOFTER THAN ANY CONCRETE OR ROCK."
enum class Material { Modulus, PoissonsRatio, UnitWeight };
std::string impossibleMaterial(Material kind, float value, const std::string& what, const std::string& cardName,
                               const Card& card, int firstCol, int width);

// Fields of the units read with blanks ignored (the case file, unit 18,
// and unit 17): every blank of the field is left out before it is read, so
// "1 2" is 12; a blank field is 0. A field that is not a number stops the
// run as above.
int32_t readIntBlanksIgnored(const Card& card, int firstCol, int width);
float readRealBlanksIgnored(const Card& card, int firstCol, int width, int decimals);

// The same without stopping: false when the field is not a number.
bool tryReadInt(std::string_view field, int32_t& out);
bool tryReadReal(std::string_view field, int decimals, float& out);

}  // namespace korva
