// The format-19 cards as link 3's crack-card reader takes them: format
// number in columns 1-2, cantilever in 9-10, five ten-column fields with
// four implied decimals from column 11.
#include "crack/crack_cards.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/card.h"

namespace korva::link10 {
namespace {

struct ReadBack {
  int32_t format = 0, cantilever = 0;
  std::array<float, 5> values{};  // elevation, two depths, two stresses
};

// Link 3's reading of a crack data card.
ReadBack readAsLinkThree(const std::string& text) {
  const Card card = Card::fromLine(text);
  ReadBack r;
  r.format = readInt(card, 1, 2);
  r.cantilever = readInt(card, 9, 2);
  for (int k = 0; k < 5; ++k) r.values[static_cast<size_t>(k)] = readReal(card, 11 + 10 * k, 10, 4);
  return r;
}

TEST(CrackCards, LinkThreeReadsBackWhatWasWritten) {
  // Elevations of up to three decimals come back exactly; a stress that
  // does not fit F10.4 is written in exponent form in the same columns.
  struct Case {
    float elevation, du, dd, su, sd;
    float suBack;
  };
  const Case cases[] = {
      {1000.0f, 2.5f, 0.0f, -100.0f, 300.0f, -100.0f},
      {987.125f, 0.3333f, 1.25f, -45.5f, -12.25f, -45.5f},
      {1234.567f, 12.0f, 0.5f, -12345.678f, 99999.0f, -12350.0f},
      {0.001f, 0.0f, 7.0f, 150000.0f, 2.0f, 150000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    const std::string card = crackDataCard(22, c.elevation, c.du, c.dd, c.su, c.sd, 3);
    ASSERT_EQ(card.size(), 80u);
    EXPECT_EQ(card[4], '3');
    EXPECT_EQ(card.substr(78), " 3");
    EXPECT_EQ(card.find('*'), std::string::npos) << card;
    const ReadBack r = readAsLinkThree(card);
    EXPECT_EQ(r.format, 19);
    EXPECT_EQ(r.cantilever, 22);
    EXPECT_EQ(r.values[0], c.elevation);
    EXPECT_FLOAT_EQ(r.values[1], c.du);
    EXPECT_FLOAT_EQ(r.values[2], c.dd);
    EXPECT_FLOAT_EQ(r.values[3], c.suBack);
  }
  EXPECT_EQ(crackDataCard(20, 740.0f, 2.5f, 0.0f, -100.0f, 300.0f, 1),
            "19  3   20   740.000    2.5000    0.0000 -100.0000  300.0000" + std::string(18, ' ') + " 1");
  EXPECT_EQ(crackDataCard(20, 740.0f, 1.0f, 0.0f, -12345.678f, 300.0f, 1).substr(40, 10), "-.1235E+05");
}

TEST(CrackCards, TheLinkFiveCardReadsAsACrackDataCard) {
  const std::string file = linkFiveCard(19, 1041.5f, 1.25f, 0.125f, 4, false);
  EXPECT_EQ(file, "19  5   19  1041.500   1.25000   0.12500");
  const std::string punch = linkFiveCard(19, 1041.5f, 1.25f, 0.125f, 4, true);
  EXPECT_EQ(punch, file + std::string(38, ' ') + " 4");
  const ReadBack r = readAsLinkThree(punch);
  EXPECT_EQ(r.format, 19);
  EXPECT_EQ(r.cantilever, 19);
  EXPECT_EQ(r.values, (std::array<float, 5>{1041.5f, 1.25f, 0.125f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace korva::link10
