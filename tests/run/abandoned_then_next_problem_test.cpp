// A problem abandoned on a wrong card or a foreign tape record, and the next
// problem of the deck: the first ends with its own message and the closing
// lines of a problem, the second lists exactly what it lists when run alone.
// Through the real engine on the example dam run twice, the first copy
// damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

using namespace korva::test;

namespace {

using Cards = std::vector<std::string>;

// The cards of a deck (the example when none is named), without their line
// ends, widened to 80 columns.
Cards cardsOf(const char* deck) {
  Cards cards;
  for (std::string l : splitLines(deck ? readDeck(deck) : exampleDeck())) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    l.resize(80, ' ');
    cards.push_back(l);
  }
  return cards;
}

std::string& cardOf(Cards& cards, const char* start) {
  for (std::string& c : cards)
    if (c.rfind(start, 0) == 0) return c;
  ADD_FAILURE() << "no card " << start;
  return cards.front();
}

// The damaged copy asks for a further problem (master card column 20) and
// ends with the end of a problem; the example itself follows.
std::string twoProblems(const Cards& first) {
  std::string deck;
  for (std::string c : first) {
    if (c.rfind("MASTERIO", 0) == 0) c[19] = '2';
    if (c.rfind("*ENDFILE", 0) == 0) c = "*END";
    deck += c + "\n";
  }
  return deck + exampleDeck();
}

// The listing from the echo of the n-th master card on (n from 1), and
// the listing before it.
std::string fromMasterCard(const std::string& listing, int n) {
  size_t at = 0;
  for (int k = 0; k < n; ++k) {
    at = listing.find("\n MASTERIO", k == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "";
  }
  return listing.substr(at + 1);
}

// The first line where two masked listings differ; empty when they agree.
std::string firstDifference(const std::string& got, const std::string& want) {
  const std::vector<std::string> g = splitLines(got), w = splitLines(want);
  for (size_t k = 0; k < std::max(g.size(), w.size()); ++k) {
    const std::string a = k < g.size() ? g[k] : "<end>", b = k < w.size() ? w[k] : "<end>";
    if (a != b) return "line " + std::to_string(k + 1) + "\n  got:  [" + a + "]\n  want: [" + b + "]";
  }
  return "";
}

struct Damage {
  const char* what;
  std::function<void(Cards&)> change;
  const char* message;         // the first problem's last message
  const char* deck = nullptr;  // the first problem's deck, tests/decks/<deck>; the example when none
};

// The width card of cantilever 23 in the dynamic mode's deck, columns 13-24.
std::function<void(Cards&)> width(const char* columns) {
  return [columns](Cards& c) { cardOf(c, "20        23").replace(12, 12, columns); };
}

TEST(AbandonedThenNextProblem, TheNextProblemListsWhatItListsAlone) {
  const Damage damages[] = {
      // Link 4 reads card 1-3, whose digit 3 would make a stand-alone arch
      // run that ends the program when link 4 ends.
      {"card 1-4 left out, digit 3 of card 1-3 set",
       [](Cards& c) {
         cardOf(c, "1   3")[12] = '1';
         const std::string card = cardOf(c, "1   4");
         std::erase(c, card);
       },
       " CONTROL CARD LINK 4 NOT FOUND."},
      {"card 1-4 of format 2 with its digit 3 set",
       [](Cards& c) {
         std::string& card = cardOf(c, "1   4");
         card[0] = '2';
         card[12] = '1';
       },
       " THE IOC CARD WAS EXPECTED, BUT FORMAT  2 WAS READ. THIS JOB WILL THEREFORE BE TERMINATED."},
      // Link 3 reads the second card 1-4, whose digits 58 and 59 (columns
      // 68 and 69) would stop the run at the end of link 3 or pass over
      // the problem's cards to a further problem of link 3.
      {"card 1-4 punched twice",
       [](Cards& c) {
         const std::string card = cardOf(c, "1   4");
         c.insert(std::find(c.begin(), c.end(), card), card);
       },
       " EXECUTION OF PROBLEM NUMBER    0 HAS BEEN TERMINATED DUE TO REASON 28"},
      {"card 1-3 of format 2 with its digit 58 set",
       [](Cards& c) {
         std::string& card = cardOf(c, "1   3");
         card[0] = '2';
         card[67] = '1';
       },
       " EXECUTION OF PROBLEM NUMBER    0 HAS BEEN TERMINATED DUE TO REASON  3"},
      // Digit 42 of card 1-3 at 0: link 5 meets a record of the arch part
      // where the cantilever part's control record belongs; its ten
      // identification words are reals whose sum leaves 32 bits.
      {"link 5 meets the arch part for the cantilever part", [](Cards& c) { cardOf(c, "1   3")[51] = '0'; },
       " STOP NO 3 LINK 5 SUBROUTINE 2. THIS TAPE IS NOT TAPE 545."},
      // A width that its unit-load deflections would be divided by.
      {"a width of 0.0000", width("      0.0000"),
       " CANTILEVER 23: THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO.   35), 0.0000, IS NOT ABOVE ZERO.",
       "dynamic.dat"},
      {"a blank width", width("            "),
       " CANTILEVER 23: THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO.   35), BLANK, IS NOT ABOVE ZERO.",
       "dynamic.dat"},
      {"a negative width", width("     -5.0000"),
       " CANTILEVER 23: THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO.   35), -5.0000, IS NOT ABOVE ZERO.",
       "dynamic.dat"},
      // A third additional loading condition, whose arch job repeats the
      // last one, without its condition card: link 3 refuses it after the
      // second condition has put its words in the run control block, and
      // names the main loading's problem.
      {"a third loading condition without its condition card",
       [](Cards& c) {
         cardOf(c, "3   0")[22] = '3';
         const auto job =
             std::find_if(c.rbegin(), c.rend(), [](const std::string& x) { return x.rfind("2   4", 0) == 0; });
         const auto end =
             std::find_if(job.base(), c.end(), [](const std::string& x) { return x.compare(76, 4, "9999") == 0; });
         const Cards repeated(job.base() - 1, end + 1);
         c.insert(end + 1, repeated.begin(), repeated.end());
       },
       " EXECUTION OF PROBLEM NUMBER    0 HAS BEEN TERMINATED DUE TO REASON", "link3_loading_conditions.dat"},
  };

  const std::string alone = maskListing(fromMasterCard(runEngine(exampleDeck()).listing, 1));
  ASSERT_FALSE(alone.empty());
  for (const Damage& d : damages) {
    Cards first = cardsOf(d.deck);
    d.change(first);
    EngineRun r = runEngine(twoProblems(first));
    EXPECT_EQ(r.status, 0) << d.what << "\n" << r.console;
    const std::string second = fromMasterCard(r.listing, 2);
    const std::string one = r.listing.substr(0, r.listing.size() - second.size());
    const size_t message = one.find(d.message);
    ASSERT_NE(message, std::string::npos) << d.what;
    EXPECT_NE(one.find(" EXECUTION TIME FOR THIS PROBLEM WAS ABOUT", message), std::string::npos) << d.what;
    // No link after the refusal works on: link 6 lists no coefficient sums.
    EXPECT_EQ(one.find("THE SUM OF THE COEFFICIENTS", message), std::string::npos) << d.what;
    EXPECT_EQ(firstDifference(maskListing(second), alone), "") << d.what;
  }
}

}  // namespace
