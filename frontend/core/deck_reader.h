// Reading a deck the front end wrote (or one laid out the same way) back
// into the values the forms show. Only the cards the writer produces are
// recognised; every other line is passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korva::front {

struct DeckFace {
  // Rows from the base (row 0) up: elevation, abscissa, slope, circle centre
  // abscissa, centre elevation, radius; texts as the forms show them.
  std::vector<std::vector<std::string>> rows;
};

struct DeckArch {
  std::string procedure, elevation, left, right;
  std::string uniform, linear, leftModulus, rightModulus;
  std::string pcc[4];  // the 9-1 angles of a three-centred deck
};

struct ParsedDeck {
  bool ok = false;
  std::string message;        // the refusal, naming the card and the columns
  bool threeCentred = false;  // refused with the three-centred warning
  std::string damName;
  std::string base, top, rwe, twe, grout;
  bool weightDistribution = false;
  std::string Ec, Nuc, Thec, Wc, ER, Nur;
  bool uniform = false, linear = false, variableModuli = false;
  int centres = 1;
  std::string radius, radiusR;
  DeckFace faces[6];             // in the order of the study's face tables
  std::vector<DeckArch> arches;  // lowest first
};

// The texts are read as the engine reads its fields: a real without a
// decimal point takes the decimals its layout implies.
ParsedDeck parseDeck(const std::string& latin1Text);

// A real field as the engine reads it: blanks count as zero, a value
// without a point takes `decimals` implied decimals. No value when the
// field holds something else.
std::optional<double> engineReal(const std::string& field, int decimals);

}  // namespace korva::front
