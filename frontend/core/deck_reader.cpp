/*
 * Turns the card images of a deck back into form texts. parseDeck checks the first line, then
 * walks the rest once, choosing a branch by each line's leading characters; Reader cuts the fixed
 * columns and engineReal converts them. The order of cards matters: the base from 4-0 and the
 * radii from 3-1 and 4-1 are used by the cards after them, and 5-1 rows are appended as they come.
 * A Refusal ends the walk and becomes the message, with ok still false and the fields read so far
 * left filled.
 */
#include "deck_reader.h"

#include <cmath>
#include <stdexcept>

#include "number_formats.h"
#include "text_files.h"

namespace korva::front {

namespace {

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Columns count from 1 and both ends are included: 11 to 19 is nine characters from index 10. A
// line that ends before column a gives an empty text, one that ends inside the range gives what is
// there.
std::string columns(const std::string& line, int a, int b) {
  if (static_cast<int>(line.size()) < a) return {};
  return line.substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a + 1));
}

// Index in faces by the line code of a 5-1 card. Codes 3 and 4 are swapped, as are 5 and 6; entry
// 0 is a filler because codes start at 1.
constexpr int kTableOfCode[7] = {-1, 0, 1, 3, 2, 5, 4};

struct Reader {
  // Held by reference, so a Reader must not outlive its line.
  const std::string& line;
  std::string card;
  std::string raw(int a, int b) const { return trim(columns(line, a, b)); }
  double value(int a, int b, int decimals) const {
    const auto x = engineReal(columns(line, a, b), decimals);
    if (!x)
      throw Refusal("card " + card + ", columns " + std::to_string(a) + "-" + std::to_string(b) + ": \"" + raw(a, b) +
                    "\" is not a number");
    return *x;
  }
  // The field's text as the forms show it: as written when it has a point,
  // else the number the engine reads; empty when blank.
  std::string text(int a, int b, int decimals) const {
    const std::string t = raw(a, b);
    if (t.empty()) return {};
    const double x = value(a, b, decimals);
    return t.find('.') != std::string::npos ? t : general(x);
  }
};

}  // namespace

std::optional<double> engineReal(const std::string& field, int decimals) {
  const std::string t = trim(field);
  if (t.empty()) return 0.0;
  if (t.find_first_of(" \t") != std::string::npos) return std::nullopt;
  const auto x = parseNumber(t);
  if (!x) return std::nullopt;
  if (t.find('.') != std::string::npos) return x;
  const auto e = t.find_first_of("eE");
  // With 3 decimals "12500" is read as 12.5.
  if (e == std::string::npos) return *x / std::pow(10.0, decimals);
  // An exponent form without a point: the mantissa takes the decimals.
  const auto m = parseNumber(t.substr(0, e));
  const auto ex = parseInteger(t.substr(e + 1));
  if (!m || !ex) return std::nullopt;
  // With 3 decimals "1250E1" is 1250 / 1000 * 10 = 12.5.
  return *m / std::pow(10.0, decimals) * std::pow(10.0, static_cast<double>(*ex));
}

ParsedDeck parseDeck(const std::string& latin1Text) {
  ParsedDeck d;
  const auto lines = splitLines(latin1Text);
  if (lines.empty() || lines[0].compare(0, 19, "MASTERIO  111011111") != 0) {
    d.message = "Sorry, I don't think this is an KORVA file ";
    return d;
  }
  try {
    double R = 0.0, Rr = 0.0;
    bool rightRadius = false;
    std::string topTexts[6];
    bool topSeen = false;
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.compare(0, 8, "*ENDFILE") == 0) break;
      // Compares only the key's length, so a line shorter than the key just fails to match.
      auto is = [&](const char* key) { return line.compare(0, std::char_traits<char>::length(key), key) == 0; };
      if (is("1   0")) {
        d.damName = fromLatin1(trim(columns(line, 11, 40)));
      } else if (is("4   0")) {
        Reader r{line, "4-0"};
        d.base = r.text(11, 19, 3);
        d.top = r.text(20, 28, 3);
        d.rwe = r.text(29, 37, 3);
        d.twe = r.text(38, 46, 3);
        d.grout = r.text(47, 55, 3);
      } else if (is("1   3")) {
        d.weightDistribution = trim(columns(line, 64, 64)) == "1";
      } else if (is("3   0")) {
        Reader r{line, "3-0"};
        auto orDefault = [&](int a, int b, int dec, const char* def) {
          const std::string t = r.text(a, b, dec);
          // A zero counts as missing here, so a blank and a written 0 both show the default.
          return t.empty() || r.value(a, b, dec) == 0.0 ? std::string(def) : t;
        };
        d.Ec = orDefault(26, 32, 3, "3.0");
        d.Nuc = orDefault(33, 38, 3, "0.2");
        d.Thec = orDefault(39, 44, 2, "5.6");
        d.Wc = orDefault(45, 51, 2, "150");
        d.ER = orDefault(52, 58, 3, "3.0");
        d.Nur = orDefault(59, 64, 3, "0.2");
        d.uniform = columns(line, 13, 13) == "1";
        d.linear = columns(line, 14, 14) == "1";
        const std::string code = columns(line, 20, 20);
        // A missing column, a blank, 0 and 1 pass; any other code is refused. The flag is set
        // before the throw because d is returned as it stands.
        if (code != "0" && code != "1" && code != " " && !code.empty()) {
          d.threeCentred = true;
          throw Refusal("Sorry, this early version of KORVA do not accept this option for 3-centered geometry ");
        }
        d.centres = code == "1" ? 2 : 1;
        d.variableModuli = !(columns(line, 21, 21) == "0" || trim(columns(line, 21, 21)).empty());
      } else if (is("3   1")) {
        Reader r{line, "3-1"};
        R = r.value(51, 60, 4);
        d.radius = r.text(51, 60, 4);
        if (d.radius.empty()) d.radius = "0";
        // Without a 4-1 card the right side is measured from the same radius. Once 4-1 has been
        // read, a later 3-1 must not overwrite its value.
        if (!rightRadius) Rr = R;
        auto& f = d.faces;
        for (auto& face : f)
          if (face.rows.empty()) face.rows.assign(1, std::vector<std::string>(6));
        f[0].rows[0][1] = general(-r.value(11, 20, 5));
        f[1].rows[0][1] = general(r.value(21, 30, 5));
        f[3].rows[0][1] = general(R - r.value(31, 40, 4));
        f[2].rows[0][1] = general(R - r.value(41, 50, 4));
        for (int t = 0; t < 4; ++t) f[t].rows[0][0] = d.base;
      } else if (is("4   1")) {
        Reader r{line, "4-1"};
        Rr = r.value(31, 40, 4);
        rightRadius = true;
        d.radiusR = r.text(31, 40, 4);
        if (d.radiusR.empty()) d.radiusR = "0";
        auto& f = d.faces;
        for (auto& face : f)
          if (face.rows.empty()) face.rows.assign(1, std::vector<std::string>(6));
        f[5].rows[0][1] = general(Rr - r.value(11, 20, 4));
        f[4].rows[0][1] = general(Rr - r.value(21, 30, 4));
        f[4].rows[0][0] = f[5].rows[0][0] = d.base;
      } else if (is("5   1 ") && line.size() >= 7 && line[6] >= '1' && line[6] <= '6') {
        const int code = line[6] - '0';
        Reader r{line, "5-1"};
        DeckFace& face = d.faces[kTableOfCode[code]];
        if (face.rows.empty()) face.rows.assign(1, std::vector<std::string>(6));
        const auto element = parseInteger(columns(line, 8, 9));
        // The base is row 0, so the row count is also the number the next element must carry: 1
        // when only the base is there. Gaps, repeats and elements out of order are refused below.
        const int next = static_cast<int>(face.rows.size());
        if (next > 10) throw Refusal("card 5-1 of line " + std::to_string(code) + ": more than 10 elements");
        if (!element || *element != next)
          throw Refusal("card 5-1 of line " + std::to_string(code) + ", columns 8-9: element \"" +
                        trim(columns(line, 8, 9)) + "\" where element " + std::to_string(next) + " belongs");
        std::vector<std::string> row(6);
        row[0] = r.text(11, 22, 5);
        row[2] = r.text(23, 34, 5);
        const std::string radius = r.text(59, 70, 5);
        // A nonzero radius makes this a circle row: the slope is dropped and a blank centre value
        // becomes 0. Otherwise the circle cells stay empty and the slope stands.
        if (!radius.empty() && r.value(59, 70, 5) != 0.0) {
          row[2].clear();
          row[3] = r.text(35, 46, 5);
          row[4] = r.text(47, 58, 5);
          row[5] = radius;
          if (row[3].empty()) row[3] = "0";
          if (row[4].empty()) row[4] = "0";
        }
        face.rows.push_back(row);
      } else if (is("6   1")) {
        Reader r{line, "6-1"};
        topSeen = true;
        // Held back until the walk is over, when the last row of each face is known. R and Rr are
        // applied now, so 3-1 and 4-1 have to come before this card.
        topTexts[0] = general(-r.value(11, 21, 5));
        topTexts[1] = general(r.value(22, 32, 5));
        topTexts[3] = general(R - r.value(33, 43, 5));
        topTexts[2] = general(R - r.value(44, 54, 5));
        topTexts[5] = general(Rr - r.value(55, 65, 5));
        topTexts[4] = general(Rr - r.value(66, 76, 5));
      } else if (is("7   1")) {
        Reader r{line, "7-1"};
        if (d.arches.size() >= 11) throw Refusal("card 7-1: more than 11 arches");
        DeckArch a;
        a.procedure = trim(columns(line, 6, 10));
        a.elevation = r.text(11, 21, 5);
        a.left = r.text(22, 28, 4);
        a.right = r.text(29, 35, 4);
        a.uniform = r.text(50, 55, 2);
        a.linear = r.text(56, 61, 2);
        a.leftModulus = r.text(62, 66, 2);
        a.rightModulus = r.text(67, 71, 2);
        if (a.elevation.empty()) a.elevation = "0";
        d.arches.push_back(a);
      } else if (is("8   1")) {
        d.threeCentred = true;
        throw Refusal("Sorry, this early version of KORVA do not accept this option for 3-centered geometry ");
      }
    }
    if (topSeen) {
      for (int t = 0; t < 6; ++t) {
        auto& rows = d.faces[t].rows;
        // A face with only its base row has no top; writing here would overwrite the base
        // abscissa.
        if (rows.size() >= 2) rows.back()[1] = topTexts[t];
      }
    }
    // One radius serves both sides when the deck gives no right one.
    if (d.radiusR.empty()) d.radiusR = d.radius;
  } catch (const Refusal& e) {
    d.message = e.what();
    return d;
  }
  d.ok = true;
  return d;
}

}  // namespace korva::front
