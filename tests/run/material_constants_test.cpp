// The material constants of concrete and rock on the cards that give them,
// through the real engine on a small symmetric dam in a V canyon: a rock
// modulus that stands for a rigid foundation runs the whole chain with zero
// abutment constants and is listed as rigid; a Poisson's ratio, modulus or
// unit weight no concrete or rock can have is refused by name and the
// problem abandoned; a blank field keeps its default.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace korva::test;

namespace {

bool contains(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

// Columns first.. of a card replaced by text.
struct Change {
  const char* card;  // the card that begins so
  int occurrence;    // which of those cards
  int first;
  const char* text;
};

std::string changed(const std::string& deck, const std::vector<Change>& changes) {
  std::vector<std::string> lines = splitLines(deck);
  for (const Change& c : changes) {
    int seen = 0;
    for (std::string& l : lines) {
      if (l.rfind(c.card, 0) != 0 || ++seen != c.occurrence) continue;
      l.resize(80, ' ');
      l.replace((size_t)c.first - 1, std::string(c.text).size(), c.text);
      break;
    }
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The dam as the fixture gives it, the design criteria's rock at 2.0
// million psi.
std::string dam() { return readDeck("v_canyon_symmetric.dat"); }

// The same dam with link 4's second job card 4-4 (digit 2 of card 1-4),
// which repeats the constants of card 3-0.
std::string damWithCard44() {
  std::string deck;
  for (std::string l : splitLines(dam())) {
    if (l.rfind("1   4", 0) == 0) {
      l[11] = '1';
      deck += l + "\n";
      l = "4   431   " + std::string("       4.000") + " 0.200" + "       2.000" + " 0.250" + "  5.600";
    }
    deck += l + "\n";
  }
  return deck;
}

// The rock modulus columns of the two cards.
Change rock30(const char* text) { return {"3   0", 1, 52, text}; }
Change rock44(const char* text) { return {"4   431", 1, 29, text}; }

// The cantilevers' adjusted radial deflections in the plot file's radial
// adjustment section, point by point, the base points among them.
std::vector<double> adjustedDeflections(const std::string& plot) {
  std::vector<double> d;
  bool inside = false;
  for (const std::string& l : splitLines(plot)) {
    if (contains(l, "* RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS")) {
      inside = true;
      continue;
    }
    if (inside && l.find('*') != std::string::npos) break;
    std::istringstream in(l);
    std::vector<std::string> t;
    for (std::string s; in >> s;) t.push_back(s);
    if (inside && t.size() >= 3 && t[0].find('.') != std::string::npos) d.push_back(std::stod(t[2]));
  }
  return d;
}

// The listing lines that hold a field of asterisks; the borders of a box
// are no field.
std::set<std::string> asteriskFields(const std::string& listing) {
  std::set<std::string> lines;
  for (const std::string& l : splitLines(listing))
    if (l.find("****") != std::string::npos && l.find_first_not_of("* ") != std::string::npos) lines.insert(l);
  return lines;
}

// The rows of a summary page's table of abutment constants (its item
// number, then its title), up to the first line after them that is not a
// row (a number, then values in exponent form).
std::vector<std::string> constantRows(const std::string& listing, const std::string& item, const std::string& title) {
  std::vector<std::string> rows;
  const std::vector<std::string> lines = splitLines(listing);
  size_t k = 0;
  while (k < lines.size() && !(lines[k].rfind(item, 0) == 0 && contains(lines[k], title))) ++k;
  for (++k; k < lines.size(); ++k) {
    if (!contains(lines[k], "E+") && !contains(lines[k], "E-")) {
      if (!rows.empty()) break;
      continue;
    }
    rows.push_back(lines[k]);
  }
  return rows;
}

bool allZero(const std::vector<std::string>& rows) {
  if (rows.empty()) return false;
  for (const std::string& r : rows) {
    std::istringstream in(r);
    std::string number;
    in >> number;
    for (std::string v; in >> v;)
      if (std::stod(v) != 0.0) return false;
  }
  return true;
}

// 1.0E12 lb/ft2 and more is a rigid foundation: 6944.45 million psi is the
// least a card can give (6944.44 comes to 9.9999934E11 in single precision
// and is not rigid, nor any rock: it is refused). On card 3-0 every link
// takes the rock as rigid; the base of every cantilever stays where it is,
// so every adjusted deflection is smaller than on the stiffest rock the
// listings show, 99.9 million psi. On card 4-4 link 4 alone takes it so.
TEST(MaterialConstants, ARigidFoundationRunsTheWholeChainWithZeroConstants) {
  // The summary pages of links 4 and 3.
  const auto archConstants = [](const EngineRun& r) {
    return constantRows(r.listing, " 11.", "ARCH ABUTMENT CONSTANTS");
  };
  const auto cantileverConstants = [](const EngineRun& r) {
    return constantRows(r.listing, " 12.", "CANTILEVER ABUTMENT CONSTANTS");
  };
  struct Side {
    std::string deck;
    Change rigid, leastRigid, stiffest;
  } sides[] = {
      {dam(), rock30(" 7000.0"), rock30("6944.45"), rock30(" 99.900")},
      {damWithCard44(), rock44("      7000.0"), rock44("     6944.45"), rock44("      99.900")},
  };
  for (const Side& s : sides) {
    const bool onCriteria = s.rigid.card[4] == '0';
    const std::string what = onCriteria ? "card 3-0" : "card 4-4";
    const EngineRun given = runEngine(s.deck);
    const EngineRun rigid = runEngine(changed(s.deck, {s.rigid}));
    const EngineRun least = runEngine(changed(s.deck, {s.leastRigid}));
    const EngineRun stiffest = runEngine(changed(s.deck, {s.stiffest}));
    for (const EngineRun* r : {&rigid, &least, &stiffest}) {
      EXPECT_EQ(r->status, 0) << what;
      EXPECT_FALSE(contains(r->listing, "ABORTED") || contains(r->listing, "TERMINATED")) << what;
      EXPECT_TRUE(contains(r->listing, "TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM")) << what;
      for (const std::string& l : asteriskFields(r->listing))
        EXPECT_TRUE(asteriskFields(given.listing).count(l)) << what << ": " << l;
    }
    // Link 4 lists the rock as rigid and takes zero arch constants.
    EXPECT_TRUE(contains(rigid.listing, "ROCK PROPERTIES,  E= RGD,    MU=0.25")) << what;
    EXPECT_TRUE(allZero(archConstants(rigid))) << what;
    EXPECT_FALSE(allZero(archConstants(stiffest))) << what;
    // The two rigid moduli are one foundation.
    EXPECT_EQ(rigid.plot, least.plot) << what;
    const std::vector<double> d = adjustedDeflections(rigid.plot), soft = adjustedDeflections(stiffest.plot);
    ASSERT_EQ(d.size(), soft.size()) << what;
    ASSERT_FALSE(d.empty()) << what;
    if (onCriteria) {
      EXPECT_TRUE(contains(rigid.listing, "YOUNGS MODULUS OF ELASTICITY= RIGID MILLION POUNDS/SQUARE INCH."));
      EXPECT_TRUE(contains(rigid.plot, "YOUNGS MODULUS OF ELASTICITY= RIGID MILLION POUNDS/SQUARE INCH."));
      EXPECT_TRUE(contains(rigid.listing, "ROCK PROPERTIES,  E= RGD,  MU= 0.25."));
      EXPECT_TRUE(allZero(cantileverConstants(rigid)));
      EXPECT_FALSE(allZero(cantileverConstants(stiffest)));
      int bases = 0;
      for (size_t k = 0; k < d.size(); ++k) {
        EXPECT_LE(std::fabs(d[k]), std::fabs(soft[k])) << k;
        if (d[k] == 0.0) ++bases;
      }
      EXPECT_EQ(bases, 4);  // one base point for each of the four cantilevers
    } else {
      // The cantilevers keep the flexible rock of card 3-0.
      EXPECT_FALSE(allZero(cantileverConstants(rigid)));
      EXPECT_NE(d, soft);
    }
  }
}

// Each value on its card, refused by name with the problem abandoned; the
// rock of 6944.44 million psi is no rock and not rigid.
TEST(MaterialConstants, ImpossibleValuesAreRefusedByName) {
  const char* const link1 = "HAS BEEN ABORTED AT LINK";
  const char* const link3 = "HAS BEEN TERMINATED DUE TO REASON 33";
  const char* const link4 = "AN ERROR IN CARD INPUT HAS BEEN DETECTED BY SR407.";
  const std::string dam44 = damWithCard44(), hand = readDeck("link3_hand_made_cards.dat");
  // Card 1-2 asking for the basic constants card's rock (digit 2) and B/A
  // (digit 3), and the card: five left points, the modulus and Poisson's
  // ratio in columns 11-20.
  const Change basicDigits = {"1   2", 1, 12, "11"};
  std::string withBasic;
  for (const std::string& l : splitLines(dam())) {
    withBasic += l + "\n";
    if (l.rfind("1   2", 0) == 0) withBasic += "4   2 5 00 2.000.250 15.6874 0.0     0.0     0.0     0.0     0.0     0.0\n";
  }
  // The rock by elevation (digit 11 of card 3-0), 2.00 at both abutments of
  // each arch but the one changed.
  std::vector<Change> byElevation = {{"3   0", 1, 21, "1"}};
  for (int k = 1; k <= 5; ++k) byElevation.push_back({"7   1", k, 62, " 2.00 2.00"});
  const auto with = [](std::vector<Change> v, Change c) {
    v.push_back(c);
    return v;
  };
  struct Case {
    const char* what;
    const std::string* deck;
    std::vector<Change> changes;
    const char* message;
    const char* abandoned;
  };
  const std::string plain = dam();
  const Case cases[] = {
      {"rock Poisson's ratio 0.7", &plain, {{"3   0", 1, 59, " 0.700"}},
       "1 THE POISSONS RATIO OF THE ROCK ON CARD 3-0, 0.700, IS OUTSIDE 0 TO 0.5, THE RANGE OF ANY MATERIAL.", link1},
      {"rock Poisson's ratio -0.1", &plain, {{"3   0", 1, 59, "-0.100"}},
       "THE POISSONS RATIO OF THE ROCK ON CARD 3-0, -0.100, IS OUTSIDE 0 TO 0.5", link1},
      {"rock Poisson's ratio 99.99", &plain, {{"3   0", 1, 59, " 99.99"}},
       "THE POISSONS RATIO OF THE ROCK ON CARD 3-0, 99.99, IS OUTSIDE 0 TO 0.5", link1},
      {"concrete Poisson's ratio 0.7", &plain, {{"3   0", 1, 33, " 0.700"}},
       "THE POISSONS RATIO OF THE CONCRETE ON CARD 3-0, 0.700, IS OUTSIDE 0 TO 0.5", link1},
      {"rock modulus -4", &plain, {rock30(" -4.000")},
       "1 THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, -4.000, IS NEGATIVE.", link1},
      {"rock modulus 0.001", &plain, {rock30("  0.001")},
       "1 THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, 0.001, IS BELOW 0.01 MILLION PSI, SOFTER THAN ANY "
       "CONCRETE OR ROCK.",
       link1},
      {"concrete modulus 1.0E-10", &plain, {{"3   0", 1, 26, "1.0E-10"}},
       "THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 3-0, 1.0E-10, IS BELOW 0.01 MILLION PSI", link1},
      {"unit weight -150", &plain, {{"3   0", 1, 45, "-150.00"}},
       "1 THE UNIT WEIGHT OF THE CONCRETE ON CARD 3-0, -150.00, IS NEGATIVE.", link1},
      {"rock modulus 6944.44", &plain, {rock30("6944.44")},
       "1 THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, 6944.44, IS BEYOND THE RANGE OF ANY DAM.", link1},
      {"rock Poisson's ratio 0.7 on card 4-4", &dam44, {{"4   431", 1, 41, " 0.700"}},
       " THE POISSONS RATIO OF THE ROCK ON CARD 4-4, 0.700, IS OUTSIDE 0 TO 0.5", link4},
      {"rock modulus -4 on card 4-4", &dam44, {rock44("      -4.000")},
       " THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 4-4, -4.000, IS NEGATIVE.", link4},
      {"concrete modulus 0.001 on card 4-4", &dam44, {{"4   431", 1, 11, "       0.001"}},
       " THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 4-4, 0.001, IS BELOW 0.01 MILLION PSI", link4},
      // Card 4-4 has no defaults: a blank modulus would be divided by.
      {"blank concrete modulus on card 4-4", &dam44, {{"4   431", 1, 11, "            "}},
       " THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 4-4, BLANK, IS BELOW 0.01 MILLION PSI", link4},
      {"rock modulus 6944.44 on card 4-4", &dam44, {rock44("     6944.44")},
       " THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 4-4, 6944.44, IS BEYOND THE RANGE OF ANY DAM.", link4},
      {"concrete Poisson's ratio -0.1 on card 3-3", &hand, {{"3   3", 1, 37, "-0.100"}},
       "1 THE POISSONS RATIO OF THE CONCRETE ON CARD 3-3, -0.100, IS OUTSIDE 0 TO 0.5", link3},
      {"concrete modulus -4 on card 3-3", &hand, {{"3   3", 1, 27, " -4.000"}},
       "1 THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 3-3, -4.000, IS NEGATIVE.", link3},
      {"unit weight -150 on card 3-3", &hand, {{"3   3", 1, 55, " -150.000"}},
       "1 THE UNIT WEIGHT OF THE CONCRETE ON CARD 3-3, -150.000, IS NEGATIVE.", link3},
      {"rock Poisson's ratio 0.7 on card 4-2", &withBasic, {basicDigits, {"4   2", 1, 16, "0.700"}},
       "1 THE POISSONS RATIO OF THE ROCK ON CARD 4-2, 0.700, IS OUTSIDE 0 TO 0.5", link1},
      {"rock modulus 0.001 on card 4-2", &withBasic, {basicDigits, {"4   2", 1, 11, "0.001"}},
       "1 THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 4-2, 0.001, IS BELOW 0.01 MILLION PSI", link1},
      {"rock modulus -4 by elevation", &plain, with(byElevation, {"7   1", 2, 67, "-4.00"}),
       "1 THE RIGHT MODULUS OF ELASTICITY OF THE ROCK ON CARD 7-1 FOR ELEVATION   1050.00, -4.00, IS NEGATIVE.", link1},
  };
  for (const Case& c : cases) {
    EngineRun r = runEngine(changed(*c.deck, c.changes));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.message)) << c.what;
    EXPECT_TRUE(contains(r.listing, c.abandoned)) << c.what;
  }

  // What the refused values stand beside runs: the basic constants card
  // and the rock by elevation as given, the rock of card 4-2 rigid (its
  // echo, digit 22, says so).
  const std::string rigidBasic = changed(withBasic, {basicDigits, {"1   2", 1, 32, "1"}, {"4   2", 1, 11, "7000."}});
  for (const std::string& deck : {changed(withBasic, {basicDigits}), rigidBasic, changed(plain, byElevation)}) {
    EngineRun r = runEngine(deck);
    EXPECT_FALSE(contains(r.listing, "ABORTED") || contains(r.listing, "TERMINATED")) << deck;
    EXPECT_TRUE(contains(r.listing, "TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM")) << deck;
    if (deck == rigidBasic) {
      EXPECT_TRUE(contains(r.listing, "MODULUS OF ELASTICITY OF ROCK=       RIGID"));
      EXPECT_TRUE(contains(r.listing, "ROCK PROPERTIES,  E= RGD,  MU= 0.25."));
    }
  }
}

// Blank constants of card 3-0 take their defaults, listed as such, and the
// limits themselves are materials: a Poisson's ratio of 0.5 and a modulus
// of 0.01 million psi.
TEST(MaterialConstants, BlankFieldsKeepTheirDefaults) {
  struct Case {
    Change change;
    const char* listed;
  } cases[] = {
      {{"3   0", 1, 26, "       "}, "A.  YOUNGS MODULUS OF ELASTICITY= 3.000 MILLION POUNDS/SQUARE INCH."},
      {rock30("       "), "ROCK PROPERTIES,  E= 3.0,  MU= 0.25."},
      {{"3   0", 1, 59, "      "}, "ROCK PROPERTIES,  E= 2.0,  MU= 0.20."},
      {{"3   0", 1, 59, " 0.500"}, "ROCK PROPERTIES,  E= 2.0,  MU= 0.50."},
      {rock30("  0.010"), "ROCK PROPERTIES,  E= 0.0,  MU= 0.25."},
  };
  for (const Case& c : cases) {
    EngineRun r = runEngine(changed(dam(), {c.change}));
    EXPECT_FALSE(contains(r.listing, "ABORTED") || contains(r.listing, "TERMINATED")) << c.listed;
    EXPECT_TRUE(contains(r.listing, c.listed)) << c.listed;
  }
}

}  // namespace
