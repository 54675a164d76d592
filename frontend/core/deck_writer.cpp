/*
 * Builds the deck as a list of card lines in one pass over the study and joins them with
 * textFileBytes at the end. Card pads each value to its columns, so the fields of a card must be
 * placed from left to right. Table cells are read from unit 0, faces by line code through
 * kTableOfCode, and number turns a cell into a value or a refusal that names it. A Refusal at any
 * point drops all lines: writeDeck then returns the error with ok false and no text.
 */
#include "deck_writer.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "number_formats.h"
#include "text_files.h"

namespace korva::front {

namespace {

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One card image being written left to right.
struct Card {
  std::string name;  // "3-0"
  std::string line;
  Card(std::string n, std::string start) : name(std::move(n)), line(std::move(start)) {}
  // Blanks until the value ends at column `last`; the value must stand in
  // the engine's field first..last.
  void place(const std::string& value, int first, int last) {
    // Columns count from 1: "12.500" ending at column 19 starts at 14, so the line is padded to 13
    // characters.
    const int start = last - static_cast<int>(value.size()) + 1;
    // Refuses a value wider than its field and one whose start is already taken. The second test
    // also keeps the unsigned subtraction below from wrapping round.
    if (start < first || static_cast<int>(line.size()) >= start)
      throw Refusal("card " + name + ", columns " + std::to_string(first) + "-" + std::to_string(last) + ": value " +
                    value + " does not fit");
    line.append(static_cast<size_t>(start - 1) - line.size(), ' ');
    line += value;
  }
};

// The number in a cell; `what` names the cell only when it is refused.
template <typename What>
double number(const std::string& text, What&& what) {
  const auto x = parseNumber(text);
  if (!x) throw Refusal(what() + ": \"" + text + "\" is not a number");
  return *x;
}

std::string fixed3(double x) { return fixed(x, 3); }
std::string fixed2(double x) { return fixed(round2(x), 2); }
std::string short2(double x) { return fixedPrecision(x, 5, 2); }

// Face tables by the engine's line codes 1 to 6.
constexpr int kTableOfCode[7] = {-1, 0, 1, 3, 2, 5, 4};

}  // namespace

DeckText writeDeck(const Study& s, int slot, int centres) {
  DeckText out;
  std::vector<std::string> lines;
  try {
    const bool right = centres >= 2;
    auto abscissa = [&](int code, int row) {
      const int t = kTableOfCode[code];
      return number(s.FaceTables[t].at(0, 1, row), [&] { return "line " + std::to_string(code) + ", abscissa"; });
    };
    // The count serves as the index of the top row: row 0 is the base and the elements are rows 1
    // to the count.
    auto topRow = [&](int code) { return s.FaceRowCounts[kTableOfCode[code]]; };
    const double R = s.Radius[0], Rr = s.RadiusR[0];
    if (s.NbArches < 1 || s.NbArches > kTableRows) throw Refusal("the study has no arches");

    // parseDeck accepts a deck only when its first line begins with these 19 characters.
    lines.push_back("MASTERIO  111011111");
    {
      // Columns 12-40 hold 29 characters of the engine's dam name.
      std::string name = toLatin1(s.DamNames[slot < 0 ? 0 : slot]);
      // In Latin-1 a character is one byte, so the cut falls between whole characters.
      if (name.size() > 29) name.resize(29);
      lines.push_back("1   0      " + fromLatin1(name));
    }
    lines.push_back("2   0     011111101");
    {
      Card c("3-0", "3   0     30");
      // The card's start fills columns 1 to 12, so the marks appended here land by position: the
      // temperatures in 13 and 14, the centres in 20, the variable moduli in 21. One character
      // more or less would shift them all away from where parseDeck looks.
      c.line += s.UniformTemperature ? '1' : '0';
      c.line += s.LinearTemperature ? '1' : '0';
      c.line += '0';
      c.line += s.Twe[0] > s.BaseElevation[0] ? '1' : '0';
      c.line += "000";
      c.line += centres <= 1 ? '0' : centres == 2 ? '1' : '3';
      c.line += s.VariableModuli ? '1' : '0';
      c.line += "00";
      c.place(fixed3(s.Ec[0]), 26, 32);
      c.place(fixed3(s.Nuc[0]), 33, 38);
      c.place(fixed3(s.Thec[0]), 39, 43);
      c.place(fixed3(s.Wc[0]), 45, 51);
      c.place(fixed3(s.ER[0]), 52, 58);
      c.place(fixed3(s.Nur[0]), 59, 64);
      lines.push_back(c.line);
    }
    {
      Card c("4-0", "4   0");
      c.place(fixed3(s.BaseElevation[0]), 11, 19);
      c.place(fixed3(s.TopElevation[0]), 20, 28);
      c.place(fixed3(s.Rwe[0]), 29, 37);
      // Left blank under the same condition that puts 0 in column 16 of card 3-0; the two tests
      // must stay alike.
      if (s.Twe[0] > s.BaseElevation[0]) c.place(fixed3(s.Twe[0]), 38, 46);
      if (s.GroutIndex < 0 || s.GroutIndex >= s.NbArches)
        throw Refusal("card 4-0: the top of grout is not one of the arches");
      // GroutIndex counts against the row order of ArchTable: with 5 arches, index 0 is row 4 and
      // index 4 is row 0.
      const int g = s.NbArches - 1 - s.GroutIndex;
      c.place(fixed3(number(s.ArchTable.at(0, 0, g), [&] { return "arch " + std::to_string(g + 1) + ", elevation"; })),
              47, 55);
      lines.push_back(c.line);
    }
    {
      Card c("3-1", "3   1");
      c.place(fixed3(-abscissa(1, 0)), 11, 18);
      c.place(fixed3(abscissa(2, 0)), 21, 28);
      c.place(fixed3(R - abscissa(3, 0)), 31, 39);
      c.place(fixed3(R - abscissa(4, 0)), 41, 49);
      c.place(fixed3(R), 51, 59);
      c.place("-0.01", 61, 68);
      lines.push_back(c.line);
    }
    if (right) {
      Card c("4-1", "4   1");
      c.place(fixed3(Rr - abscissa(5, 0)), 11, 18);
      c.place(fixed3(Rr - abscissa(6, 0)), 21, 28);
      c.place(fixed3(Rr), 31, 39);
      lines.push_back(c.line);
    }
    for (int code = 1; code <= (right ? 6 : 4); ++code) {
      const Tab3dim& t = s.FaceTables[kTableOfCode[code]];
      for (int j = 1; j <= topRow(code); ++j) {
        Card c("5-1", "5   1 " + std::to_string(code));
        auto what = [&] { return "line " + std::to_string(code) + ", element " + std::to_string(j); };
        c.place(std::to_string(j), 8, 9);
        c.place(fixed3(number(t.at(0, 0, j), [&] { return what() + ", elevation"; })), 11, 20);
        // Last columns for table columns 2 to 5: slope, centre abscissa, centre elevation and
        // radius. Each field is ten wide, so the slope takes 23 to 32; a blank cell leaves its
        // field blank. The abscissa is not on this card: only those of the base and the top reach
        // the deck, on 3-1, 4-1 and 6-1.
        const int ends[4] = {32, 44, 56, 68};
        for (int k = 0; k < 4; ++k) {
          const std::string& cell = t.at(0, 2 + k, j);
          if (trim(cell).empty()) continue;
          c.place(fixed3(number(cell, what)), ends[k] - 9, ends[k]);
        }
        lines.push_back(c.line);
      }
    }
    {
      Card c("6-1", "6   1");
      c.place(fixed3(-abscissa(1, topRow(1))), 11, 19);
      c.place(fixed3(abscissa(2, topRow(2))), 22, 30);
      c.place(fixed3(R - abscissa(3, topRow(3))), 33, 41);
      c.place(fixed3(R - abscissa(4, topRow(4))), 44, 52);
      if (right) {
        c.place(fixed3(Rr - abscissa(5, topRow(5))), 55, 63);
        c.place(fixed3(Rr - abscissa(6, topRow(6))), 66, 74);
      }
      lines.push_back(c.line);
    }
    for (int r = 0; r < s.NbArches; ++r) {
      auto arch = [&] { return "arch " + std::to_string(r + 1) + " (" + s.ArchTable.at(0, 0, r) + ")"; };
      const std::string proc = trim(s.ArchTable.at(0, 1, r));
      // The digits start at column 6, directly after the card's key, so a sixth would run into the
      // elevation field at 11.
      bool digits = !proc.empty() && proc.size() <= 5;
      for (char ch : proc) digits = digits && ch >= '0' && ch <= '9';
      if (!digits) throw Refusal(arch() + ": the procedure control \"" + proc + "\" must be 1 to 5 digits");
      Card c("7-1", "7   1" + proc);
      c.place(fixed3(number(s.ArchTable.at(0, 0, r), [&] { return arch() + ", elevation"; })), 11, 19);
      auto optional = [&](const std::string& cell, int first, int last, bool two, const char* what) {
        // A blank cell leaves its columns blank instead of refusing the deck, and parseDeck
        // returns it as an empty text.
        if (trim(cell).empty()) return;
        const double x = number(cell, [&] { return arch() + ", " + what; });
        c.place(two ? fixed2(x) : fixed3(x), first, last);
      };
      optional(s.ArchTable.at(0, 2, r), 22, 28, false, "left angle");
      optional(s.ArchTable.at(0, 3, r), 29, 35, false, "right angle");
      optional(s.TemperatureTable.at(0, 1, r), 50, 55, true, "uniform temperature");
      optional(s.TemperatureTable.at(0, 2, r), 56, 61, true, "linear temperature");
      optional(s.RockModuliTable.at(0, 1, r), 62, 66, true, "left rock modulus");
      optional(s.RockModuliTable.at(0, 2, r), 67, 71, true, "right rock modulus");
      lines.push_back(c.line);
    }
    if (centres >= 3) {
      lines.push_back("8   1     5 1");
      for (int r = 0; r < s.NbArches; ++r) {
        Card c("9-1", "9   1");
        auto arch = [&] { return "arch " + std::to_string(r + 1); };
        c.place(fixed3(number(s.ArchTable.at(0, 0, r), [&] { return arch() + ", elevation"; })), 11, 19);
        // Four angles from ArchTable columns 4 to 7, in fields of ten columns from 20 to 59.
        const int ends[4] = {29, 39, 49, 59};
        for (int k = 0; k < 4; ++k) {
          const std::string& cell = s.ArchTable.at(0, 4 + k, r);
          if (trim(cell).empty()) continue;
          c.place(short2(number(cell, [&] { return arch() + ", angle"; })), ends[k] - 9, ends[k]);
        }
        lines.push_back(c.line);
      }
    }
    lines.push_back("1   2           1   1 11111    01");
    lines.push_back("1   4     00 00     100000000000          10  0               10100110000000");
    // The fixed part is 63 characters long, which puts the flag in column 64, where parseDeck
    // reads it.
    lines.push_back(std::string("1   3     000000000000000 0010000  00001 001100101010000 00    ") +
                    (s.WeightDistribution ? "1" : "0"));
    lines.push_back("1   5     1     1   11  1     0 000 0   000       2         11111  01");
    lines.push_back("1  10      1             1");
    lines.push_back("*ENDFILE");
  } catch (const Refusal& e) {
    out.error = e.what();
    return out;
  }
  out.ok = true;
  out.text = textFileBytes(lines);
  return out;
}

}  // namespace korva::front
