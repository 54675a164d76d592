// The cantilever part as the data-organization link reads it, by its own
// item list: past the arch jobs, the control record, then per cantilever
// its lead record and the records it reads or passes over, ending exactly
// on the closing lead record with nothing left on the tape. The example
// dam, its radial-analysis variant and an earthquake variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever_fixtures.h"
#include "geometry/link1_driver.h"

using namespace korva;
using namespace korva::link3::fixtures;

namespace {

struct Walk {
  std::vector<int32_t> cantilevers;  // numbers of the lead records read, 99 last
  int32_t ianal = 0, itang = 0;
  std::string fault;
};

// Reads n reals of the next record; false when the record is missing or
// holds fewer.
bool reals(Tape& t, int n) {
  RecordIn in;
  if (t.read(in) != TapeRead::Ok) return false;
  std::vector<float> v(static_cast<size_t>(n));
  in.reals(v.data(), n);
  return in.ok();
}

Walk walk(Tape& t) {
  Walk w;
  t.rewind();
  // The arch jobs: 545 headers; 9999 and 9898 jobs are their header alone;
  // a solved job ends with 99999 and one record more.
  for (;;) {
    RecordIn in;
    if (t.read(in) != TapeRead::Ok) return {{}, 0, 0, "arch part"};
    if (in.i() != 545) {
      t.backspace();
      break;
    }
    in.skip(9);
    const int32_t problem = in.i();
    if (problem == 9999 || problem == 9898) continue;
    for (;;) {
      RecordIn r;
      if (t.read(r) != TapeRead::Ok) return {{}, 0, 0, "arch trailer"};
      if (r.i() == 99999) break;
    }
    t.skipRecord();
  }
  RecordIn h;
  if (t.read(h) != TapeRead::Ok) return {{}, 0, 0, "header"};
  h.r();
  h.skip(5);
  w.ianal = h.i();
  h.skip(2);
  h.chars(4);
  h.skip(2);
  w.itang = h.i();
  h.chars(30);
  h.chars(12);
  h.skip(2 + 55 + 55);
  int32_t sum = 0;
  for (int k = 0; k < 10; ++k) sum += h.i();
  h.skip(4);
  h.chars(12);
  h.skip(2);
  if (!h.ok() || sum != 5350) return {{}, 0, 0, "header items"};
  const bool complete = w.ianal == 3;
  for (;;) {
    RecordIn lead;
    if (t.read(lead) != TapeRead::Ok) {
      w.fault = "control record";
      return w;
    }
    const int32_t number = lead.i(), base = lead.i(), adjust = lead.i(), n = lead.i(), m = lead.i();
    (void)base;
    w.cantilevers.push_back(number);
    if (number == 99) break;
    const std::string of = " of cantilever " + std::to_string(number);
    if (adjust == 0) {
      t.skipRecord();
      if (complete) t.skipRecord();
      continue;
    }
    if (!reals(t, 12 * (n + 1))) w.fault = "R1" + of;
    else if (!reals(t, 2 * m * m)) w.fault = "R2" + of;
    else if (complete && !reals(t, 4 * m * m)) w.fault = "R3" + of;
    else if (!reals(t, m + 4 * (n + 1))) w.fault = "R4" + of;
    else if (w.itang != 0 && complete && !reals(t, 2 * m)) w.fault = "R5" + of;
    else if (!reals(t, 13 + 2 * m)) w.fault = "R6" + of;
    else if (complete && !reals(t, m)) w.fault = "R7" + of;
    if (!w.fault.empty()) return w;
  }
  if (!t.atEnd()) w.fault = "records after the closing lead record";
  return w;
}

Walk runDeck(std::string deck) {
  EXPECT_TRUE(test::loadProblem(deck));
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  return walk(units::tape(4));
}

std::string exampleWith(const std::string& card30) {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  const size_t at = deck.find("3   0     3011010000000");
  const size_t end = deck.find('\n', at);
  deck.replace(at, end - at, card30);
  return deck;
}

}  // namespace

TEST(Link5Walk, TheExampleDamsCantileverPartReadsToItsClosingRecord) {
  const std::vector<int32_t> order = {20, 21, 22, 23, 24, 25, 26, 27, 19, 18, 17, 16, 15, 14, 13, 99};
  struct Case {
    const char* name;
    std::string deck;
    int32_t ianal, itang;
  };
  const std::string card = "3   0     3011010000000    4.000 0.2005.600 150.000  2.000 0.250";
  const Case cases[] = {
      {"complete analysis", exampleWith(card), 3, 0},
      {"radial analysis", exampleWith("3   0     2" + card.substr(11)), 2, 0},
      {"earthquake", exampleWith(card + "  0.10"), 3, 1},
  };
  for (const Case& c : cases) {
    const Walk w = runDeck(c.deck);
    EXPECT_EQ(w.fault, "") << c.name;
    EXPECT_EQ(w.ianal, c.ianal) << c.name;
    EXPECT_EQ(w.itang, c.itang) << c.name;
    EXPECT_EQ(w.cantilevers, order) << c.name;
  }
}
