// The next cantilever: the reservoir, grout, tail-water and ice elevations
// placed among its arch elevations, the counts above them, the base checks
// and the refusal of what link 3's tables cannot hold or its later steps
// cannot divide by.
#include <gtest/gtest.h>

#include <string>

#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "common/card_unit.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

// Eleven elevations 1000 to 1100, 10 ft apart, the reservoir below the top
// and the grout at the top.
Synthetic plain() {
  // At index k counted from 1 at the base the elevation is 1000 + 10(k - 1), so 1050 is index 6
  // and five elevations stand above it. The counts expected below follow from this.
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 11);
  return c;
}

// These words are set afresh for every working, since DC0307 may rewrite GRTEL: a grout at 1200
// comes back as 1100. A test that wants other values overwrites them after this call and before
// DC0307.
void problemWords() {
  WSEL = 1090.0f;
  GRTEL = 1100.0f;
  TOFCON = 1100.0f;
}

// The next cantilever of the plain dam under concentrated unit loading,
// with the width card given (card number `number` in the deck).
void withWidthCard(Work& w, const std::string& card, int number = 0) {
  // The order matters: the reset comes first, then the tape, the problem words and the card, and
  // DC0307 last, which leaves its verdict in rcb.status and its results in w.
  resetLink3(w);
  writeCantilevers({plain()});
  problemWords();
  // With this digit set DC0307 reads a width card. The tests that leave it alone put no card in
  // the deck.
  IPRTC3(53) = 1;
  CardUnit& deck = units::cards(units::kWorkingCopy);
  deck.write(Card::fromLine(card, number));
  // Without the rewind DC0307 would start reading behind the card just written.
  deck.rewind();
  DC0307(w, test::problem().crackSections);
}

}  // namespace

class NextCantilever : public Link3Test {};

// One DC0307 call per row on a freshly written plain dam. NAWS and NAUG count elevations from the
// top down, so water at 1085 leaves 1090 and 1100 above it and NAWS is 2.
TEST_F(NextCantilever, PlacesTheSurfacesAmongTheArchElevations) {
  struct Case {
    const char* name;
    float wsel, grtel;
    int32_t status, NAWS, NAUG;
    float grtelAfter;
    const char* line;  // a listing line it must show, or ""
  };
  // Limits are tried from both sides: 49.9 and 50 ft of water over the top, grout 0.5 and 0.51 ft
  // from an arch. Water over the top gives NAWS 1, where water exactly at the top gives 0. Grout
  // moved to 1050 has 1060 to 1100 above it, NAUG 5; grout at the base gives 11, the base itself
  // being counted.
  const Case cases[] = {
      {"water at an elevation", 1090.0f, 1100.0f, 1, 1, 0, 1100.0f, ""},
      {"water between two", 1085.0f, 1100.0f, 1, 2, 0, 1100.0f, ""},
      {"water at the top", 1100.0f, 1100.0f, 1, 0, 0, 1100.0f, ""},
      {"water below the base", 990.0f, 1100.0f, 1, 11, 0, 1100.0f, ""},
      {"water 49.9 ft over the top: a warning", 1149.9f, 1100.0f, 1, 1, 0, 1100.0f, "FEET ABOVE THE TOP OF THE DAM."},
      {"water 50 ft over the top: refused", 1150.0f, 1100.0f, 4, 1, 0, 1100.0f, "IT DOES NOT SEEM REASONABLE"},
      {"grout 0.5 ft below an arch: moved up", 1090.0f, 1049.5f, 1, 1, 5, 1050.0f, "IT IS BEING REDEFINED"},
      {"grout 0.5 ft above an arch: moved down", 1090.0f, 1050.5f, 1, 1, 5, 1050.0f, "IT IS BEING REDEFINED"},
      {"grout 0.51 ft off: the run stops", 1090.0f, 1050.51f, 4, 1, 0, 1050.51f, "THIS RUN WILL BE TERMINATED"},
      {"grout over the top", 1090.0f, 1200.0f, 1, 1, 0, 1100.0f, "IT WILL BE REDEFINED TO THE TOP"},
      {"grout at the base", 1090.0f, 1000.0f, 1, 1, 11, 1000.0f, "CONSIDERED TO BE UNADJUSTED"},
  };
  for (const Case& c : cases) {
    start();
    writeCantilevers({plain()});
    problemWords();
    WSEL = c.wsel;
    GRTEL = c.grtel;
    DC0307(w, tables().crackSections);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    EXPECT_EQ(w.cant.NAWS, c.NAWS) << c.name;
    // NAUG is compared only when the cantilever is accepted; the 0 in a refused row is a filler.
    // NAWS is compared in every row, the refused ones included.
    if (c.status == 1) {
      EXPECT_EQ(w.cant.NAUG, c.NAUG) << c.name;
    }
    EXPECT_EQ(static_cast<float>(GRTEL), c.grtelAfter) << c.name;
    if (*c.line) {
      EXPECT_TRUE(listed(c.line)) << c.name;
    }
  }
}

// Status 2 means the cantilever is skipped and the run goes on, status 4 that the problem is given
// up. Tail water or ice half a foot over the top is refused, though the reservoir may stand there
// with only a warning.
TEST_F(NextCantilever, BaseChecksLeaveOutOrUnadjustAndTheTailWaterAndIceMustStayBelowTheTop) {
  struct Case {
    const char* name;
    float tofcon, grtel, twelev, ice;
    int32_t status, IADJ;
    const char* line;
  };
  const Case cases[] = {
      {"base at the top of concrete: left out", 1000.0f, 1100.0f, 1050.0f, 1080.0f, 2, 1, "OMITTED FROM THIS ANALYSIS"},
      {"base at the grout: unadjusted", 1100.0f, 1000.0f, 1050.0f, 1080.0f, 1, 0, "CONSIDERED TO BE UNADJUSTED"},
      {"tail water over the top", 1100.0f, 1100.0f, 1100.5f, 1080.0f, 4, 1, "THE TAIWATER ELEVATION ("},
      {"ice over the top", 1100.0f, 1100.0f, 1050.0f, 1100.5f, 4, 1, "THE ELEVATION OF THE ICE LOADING ("},
  };
  for (const Case& c : cases) {
    start();
    writeCantilevers({plain()});
    problemWords();
    TOFCON = c.tofcon;
    GRTEL = c.grtel;
    // The tail-water and ice elevations are given in every row, so the first two rows also show
    // that acceptable values do not disturb the base checks.
    w.cst.additionalLoads = 1;
    w.prob.ITAIL = 1;
    w.prob.ICE = 1;
    w.prob.TWELEV = c.twelev;
    w.cst.iceElevation = c.ice;
    DC0307(w, tables().crackSections);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    EXPECT_TRUE(listed(c.line)) << c.name;
    // Only the row with the base at the grout gets here. Tail water at 1050 has 1060 to 1100 above
    // it, hence 5; ice at 1080 has 1090 and 1100, hence 2.
    if (c.status == 1) {
      EXPECT_EQ(w.cant.IADJ, c.IADJ) << c.name;
      EXPECT_EQ(w.cant.NATWS, 5) << c.name;
      EXPECT_EQ(w.cant.NAICE, 2) << c.name;
    }
  }
}

TEST_F(NextCantilever, PseudoElevationsAboveTheGroutAreNotLoadPoints) {
  // Elevation 1090 (index 10) is used inside the cantilever only; the grout
  // stands on it. Real elevations 1000 to 1080 and 1100: nine load points
  // at and below the grout, 1100 above it.
  start();
  Synthetic c = plain();
  // A 1 marks a pseudo elevation; the entries run from the base up, so the tenth is 1090.
  c.indic = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  writeCantilevers({c});
  problemWords();
  GRTEL = 1090.0f;
  DC0307(w, tables().crackSections);
  ASSERT_EQ(rcb.status, 1);
  // Eleven elevations less one pseudo elevation make 10 real ones. Taking off the one real
  // elevation above the grout, NAUGRE, leaves 9 load points.
  EXPECT_EQ(w.cant.MREAL, 10);
  EXPECT_EQ(w.cant.NAUG, 1);
  EXPECT_EQ(w.cant.NAUGRE, 1);
  EXPECT_EQ(w.cant.loadPoints(), 9);
  // RELEV is packed without gaps: 1090 takes no place in it, so 1080 and 1100 are neighbours at 9
  // and 10.
  EXPECT_EQ(w.cant.RELEV(10), 1100.0f);
  EXPECT_EQ(w.cant.RELEV(9), 1080.0f);
}

TEST_F(NextCantilever, RefusesWhatTheTablesCannotHoldOrTheLaterStepsCannotDivideBy) {
  struct Case {
    const char* name;
    std::function<void(Synthetic&)> change;
    const char* fault;
  };
  // The area is zero at 1045, midway between two arch elevations, so the points between elevations
  // must be checked too. Fourteen elevations 5 ft apart end at 1065; the grout at 1100 is brought
  // down to that top and all fourteen become load points, one more than the tables hold. Copying
  // one elevation onto the next makes an interval of zero length, which would be a divisor.
  const Case cases[] = {
      {"cantilever number 0", [](Synthetic& c) { c.number = 0; }, "ITS NUMBER IS OUTSIDE 1 TO 33"},
      {"cantilever number 34", [](Synthetic& c) { c.number = 34; }, "ITS NUMBER IS OUTSIDE 1 TO 33"},
      {"a zero area", [](Synthetic& c) { c.t = [](float z) { return z == 1045.0f ? 0.0f : 10.0f; }; },
       "AT ELEVATION  1045.00: THE AREA IS NOT POSITIVE."},
      {"fourteen load points", [](Synthetic& c) { c.elev = elevations(1000.0f, 5.0f, 14); },
       "LOAD POINTS BELOW THE GROUT"},
      {"two equal elevations", [](Synthetic& c) { c.elev[5] = c.elev[4]; }, "THE INTERVAL BELOW THIS ELEVATION"},
  };
  for (const Case& c : cases) {
    start();
    Synthetic s = plain();
    c.change(s);
    writeCantilevers({s});
    problemWords();
    GRTEL = 1100.0f;
    DC0307(w, tables().crackSections);
    EXPECT_EQ(rcb.status, 4) << c.name;
    EXPECT_EQ(rcb.reason, 33) << c.name;
    EXPECT_TRUE(listed(c.fault)) << c.name;
    EXPECT_TRUE(listed("THIS CANTILEVER CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.")) << c.name;
  }

  // Counts the geometry tape carries but the tables do not: an eighteenth
  // elevation, a thirteenth left side cantilever, a twelfth right one; a
  // section without room for its centroid, a zero moment of inertia and a
  // concrete without modulus.
  start();
  // The header is written field by field, number 21 with 18 elevations, and no data record follows
  // it: the count has to be refused from the header alone.
  Tape& geo = units::tape(3);
  RecordOut h;
  h.i(21).i(18).i(1).i(1).r(0.0f).r(0.0f);
  geo.write(h);
  geo.rewind();
  DC0307(w, tables().crackSections);
  EXPECT_EQ(rcb.status, 4);
  EXPECT_TRUE(listed("IT HAS  18 ARCH ELEVATIONS"));

  // Each number is that of the last cantilever written: 20 + 12 = 32 on the left, 19 - 11 = 8 on
  // the right. Numbers from 20 up count as left, those below as right.
  for (int32_t number : {32, 8}) {
    start();
    std::vector<Synthetic> many;
    const int n = number >= 20 ? 13 : 12;
    for (int k = 0; k < n; ++k) {
      Synthetic s = plain();
      s.number = number >= 20 ? 20 + k : 19 - k;
      many.push_back(s);
    }
    writeCantilevers(many);
    problemWords();
    int32_t last = 0;
    // There is no start() between these calls, because the side counts build up in w while the
    // tape moves on to the next cantilever.
    for (int k = 0; k < n; ++k) {
      DC0307(w, tables().crackSections);
      last = rcb.status;
      if (last != 1) break;
    }
    EXPECT_EQ(last, 4) << number;
    EXPECT_TRUE(listed(number >= 20 ? "MORE THAN 12 LEFT CANTILEVERS" : "MORE THAN 11 RIGHT CANTILEVERS"));
  }

  // These faults are put into the finished data record, after the synthetic cantilever has made
  // it. A centroid distance equal to the thickness lies on the face and is already refused. The
  // last change leaves the record alone and clears the modulus in rcb, so it must run after
  // start().
  const std::pair<const char*, std::function<void(gtape::CantileverData&)>> damaged[] = {
      {"THE CENTROID DOES NOT LIE INSIDE THE THICKNESS.", [](gtape::CantileverData& d) { d.ZLG(7) = d.CT(7); }},
      {"THE MOMENT OF INERTIA IS NOT POSITIVE.", [](gtape::CantileverData& d) { d.ZI(3) = 0.0f; }},
      {"THE MODULUS OF ELASTICITY OF THE CONCRETE IS NOT POSITIVE.", [](gtape::CantileverData&) { rcb.ec = 0.0f; }},
  };
  for (const auto& [fault, change] : damaged) {
    start();
    Synthetic s = plain();
    gtape::CantileverData d = s.data();
    change(d);
    Tape& g = units::tape(3);
    ASSERT_TRUE(gtape::writeCantilever(g, s.header(), d));
    g.rewind();
    problemWords();
    DC0307(w, tables().crackSections);
    EXPECT_EQ(rcb.status, 4) << fault;
    EXPECT_EQ(rcb.reason, 33) << fault;
    EXPECT_TRUE(listed(fault)) << fault;
  }
}

// Reason 32 stands for a tape that cannot be read as expected, against 33 for a cantilever that
// was read but cannot be worked.
TEST_F(NextCantilever, AGeometryTapeThatEndsOrIsShortIsReported) {
  start();
  Tape& geo = units::tape(3);
  geo.clear();
  DC0307(w, tables().crackSections);
  EXPECT_EQ(rcb.status, 4);
  EXPECT_EQ(rcb.reason, 32);
  EXPECT_TRUE(listed("THE GEOMETRY TAPE ENDS WHERE THE NEXT CANTILEVER HEADER RECORD SHOULD STAND."));

  start();
  Synthetic s = plain();
  // A good header gets the reading past the first step, so that the two-number record behind it is
  // what fails.
  gtape::writeCantileverHeader(units::tape(3), s.header());
  RecordOut part;
  part.r(10.0f).r(10.0f);
  units::tape(3).write(part);
  units::tape(3).rewind();
  DC0307(w, tables().crackSections);
  EXPECT_EQ(rcb.status, 4);
  EXPECT_EQ(rcb.reason, 32);
  EXPECT_TRUE(listed("THE CANTILEVER DATA RECORD ON THE GEOMETRY TAPE IS SHORT."));
}

// The format number is checked before the cantilever number, and both must fit before the width is
// taken. A card without a format number, such as *END, is reported as -1.
TEST_F(NextCantilever, TheWidthCardMustBeThisCantilevers) {
  struct Case {
    const char* card;
    int32_t status;
    const char* line;
  };
  const Case cases[] = {
      {"20        20      2.5000", 1, "THE EFFECTIVE WIDTH FOR CANTILEVER 20 IS      2.5000 FEET."},
      {"21        20      2.5000", 4, "THE FORMAT NO. SHOULD BE 20  21 WAS READ."},
      {"20        21      2.5000", 4, "CANTILEVER NO. 20 WAS EXPECTED.  CANTILEVER NO. 21 WAS READ."},
      {"*END", 4, "THE FORMAT NO. SHOULD BE 20  -1 WAS READ."},
  };
  for (const Case& c : cases) {
    withWidthCard(w, c.card);
    EXPECT_EQ(rcb.status, c.status) << c.card;
    EXPECT_TRUE(listed(c.line)) << c.card;
    if (c.status == 1) {
      EXPECT_EQ(w.cant.width, 2.5f);
      // Cantilever 20 has the side sign -1 under concentrated unit loading.
      EXPECT_EQ(w.cant.sideSign, -1.0f);
    }
  }
}

TEST_F(NextCantilever, AWidthNotAboveZeroIsRefusedOnItsCard) {
  // The unit-load deflections are divided by the width: a width that lists
  // as 0.0000 or below is refused, naming the cantilever and the card.
  struct Case {
    const char* width;  // columns 13-24
    const char* given;  // as the refusal names it
  };
  // The last two widths are positive, yet with four decimals they would list as 0.0000, so a plain
  // test against zero would let them through. The refusal quotes them as punched, and an empty
  // field as BLANK.
  const Case cases[] = {
      {"      0.0000", "0.0000"}, {"            ", "BLANK"}, {"     -2.5000", "-2.5000"},
      {"       1E-38", "1E-38"},  {"     0.00004", "0.00004"},
  };
  for (const Case& c : cases) {
    // The text before the width fills columns 1 to 12, so the width lands in 13 to 24. The card
    // number 41 is there to be found again in the message.
    withWidthCard(w, std::string("20        20") + c.width, 41);
    EXPECT_EQ(rcb.status, 4) << c.width;
    EXPECT_TRUE(listed(std::string(" CANTILEVER 20: THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO.   41), ") +
                       c.given + ", IS NOT ABOVE ZERO."))
        << c.width;
    // The refusal must come before the line that announces an accepted width.
    EXPECT_FALSE(listed("THE EFFECTIVE WIDTH FOR CANTILEVER")) << c.width;
  }
  // The least width its field lists is taken.
  withWidthCard(w, "20        20      0.0001");
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("THE EFFECTIVE WIDTH FOR CANTILEVER 20 IS      0.0001 FEET."));
}
