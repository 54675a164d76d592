// Card images and their fixed-column fields.
#include <gtest/gtest.h>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_stop.h"
#include "test_support.h"

using namespace korva;

// The last case makes an 81-character line: Y lands in column 80 and Z, in column 81, is lost. A
// field that starts in column 79 and asks for five columns therefore gets only two characters.
TEST(CardImage, LinesAreBlankFilledAndLoseTheirLineEnd) {
  Card a = Card::fromLine("1    ABC\r\n");
  Card b = Card::fromLine("1    ABC");
  EXPECT_EQ(a.line(), b.line());
  EXPECT_EQ(a.line().size(), 80u);
  EXPECT_EQ(a.cols(6, 5), "ABC  ");
  Card longer = Card::fromLine(std::string(79, 'X') + "YZ");
  EXPECT_EQ(longer.cols(80, 1), "Y");
  EXPECT_EQ(longer.cols(79, 5), "XY");  // a field is cut at column 80
}

struct IntCase {
  const char* field;
  int32_t value;
};

// In " - 1 " the blank before the sign adds nothing, the one after it is a leading zero and the
// last one a units digit, so the result is -10. A number punched one column too far left grows
// tenfold.
TEST(CardFields, IntegersReadWithBlanksAsZeros) {
  const IntCase cases[] = {
      {"    3", 3},
      {"3    ", 30000},  // left-justified: blanks count as zeros
      {"     ", 0},
      {"  -12", -12},
      {" - 1 ", -10},
      {"+0042", 42},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    // The preset -99 is no case's expected value, so a read that reports success without storing a
    // result fails the comparison.
    int32_t v = -99;
    ASSERT_TRUE(tryReadInt(c.field, v)) << c.field;
    EXPECT_EQ(v, c.value) << "[" << c.field << "]";
  }
  int32_t v;
  // 2147483648 is one above the largest 32-bit integer: it must be refused, not wrapped to a
  // negative value.
  for (const char* bad : {"  1.5", " ABC ", "1-2  ", "2147483648", "  *  "}) EXPECT_FALSE(tryReadInt(bad, v)) << bad;
}

struct RealCase {
  const char* field;
  int decimals;
  float value;
};

// Without a point the digits are divided by ten to the implied decimals: 1234567 with 5 gives
// 12.34567, and a trailing blank makes it 12345670, hence 123.4567. Blanks count in the exponent
// too, so "E+1 " means 10 and not 1.
TEST(CardFields, RealsTakeImpliedDecimalsAndExponents) {
  const RealCase cases[] = {
      {"   1234567", 5, 12.34567f}, {"  1234567 ", 5, 123.4567f},  // the trailing blank is a digit
      {"  12.5    ", 5, 12.5f},                                    // a point overrides the implied decimals
      {"          ", 2, 0.0f},      {"     -3.25", 0, -3.25f},    {"   1.5E+03", 0, 1500.0f},
      {"   1.5E 03", 0, 1500.0f},   {"    1.5+03", 0, 1500.0f},  // a sign alone starts the exponent
      {"   2.0D-01", 0, 0.2f},      {"   1.5E+1 ", 0, 1.5e10f},  // an exponent must end in the last column
      {"        25", 1, 2.5f},
  };
  for (const auto& c : cases) {
    float v = -99.0f;
    ASSERT_TRUE(tryReadReal(c.field, c.decimals, v)) << c.field;
    EXPECT_FLOAT_EQ(v, c.value) << "[" << c.field << "]";
  }
  float v;
  for (const char* bad : {" 12,5     ", "  ABC     ", " 1.2.3    ", " 1.0E+99  ", "   1.5E+X "})
    EXPECT_FALSE(tryReadReal(bad, 0, v)) << bad;
}

TEST(CardFields, AFieldThatIsNotANumberStopsTheRunNamingCardAndColumns) {
  test::resetEngine();
  setCardSource("DAM.DAT");
  // The 7 is the card number the stop message must show; the letters fill columns 11 to 20, the
  // field read below.
  Card c = Card::fromLine("3    0    ABCDEFGHIJ", 7);
  try {
    (void)readReal(c, 11, 10, 2);
    FAIL() << "no stop";
  } catch (const RunStopped& s) {
    EXPECT_NE(s.message.find("COLUMNS 11-20"), std::string::npos) << s.message;
    EXPECT_NE(s.message.find("CARD NO.    7"), std::string::npos) << s.message;
    EXPECT_NE(s.message.find("DAM.DAT"), std::string::npos) << s.message;
  }
}

// Reading past the end first yields a blank card with endOfCopy set, so a caller must test that
// flag: the blanks alone would read as zeros.
TEST(CardUnitReading, LookBackAndReadingPastTheEnd) {
  test::resetEngine();
  CardUnit u("THE DECK WORKING COPY");
  u.write(Card::fromLine("A"));
  u.write(Card::fromLine("B"));
  u.rewind();
  EXPECT_EQ(u.read().cols(1, 1), "A");
  u.backspace();
  EXPECT_EQ(u.read().cols(1, 1), "A");
  EXPECT_EQ(u.read().cols(1, 1), "B");
  Card end = u.read();
  EXPECT_TRUE(end.endOfCopy);
  EXPECT_EQ(end.cols(1, 80), std::string(80, ' '));
  u.backspace();  // stepping back over the end stays at the end
  EXPECT_TRUE(u.read().endOfCopy);
  // A reader that never meets its ending card is stopped, not left looping.
  EXPECT_THROW(
      {
        for (int k = 0; k < 10 * CardUnit::kMaxReadsPastEnd; ++k) u.read();
      },
      RunStopped);
}

// After one read the next write takes the second card's place and drops the third, leaving "1" and
// "X".
TEST(CardUnitReading, WritingInTheMiddleEndsTheUnitThere) {
  CardUnit u;
  for (const char* s : {"1", "2", "3"}) u.write(Card::fromLine(s));
  u.rewind();
  u.read();
  u.write(Card::fromLine("X"));
  EXPECT_EQ(u.size(), 2u);
}

TEST(CardFields, TheCaseFilesFieldsAreReadWithBlanksIgnored) {
  const Card c = Card::fromLine("1 2  1.5 3 12");
  EXPECT_EQ(korva::readIntBlanksIgnored(c, 1, 3), 12);
  // The same three columns give 102 here, because the inner blank counts as a zero instead of
  // closing up.
  EXPECT_EQ(korva::readInt(c, 1, 3), 102);
  EXPECT_EQ(korva::readRealBlanksIgnored(c, 4, 5, 2), 1.5f);
  EXPECT_EQ(korva::readRealBlanksIgnored(c, 10, 4, 1), 31.2f);  // "3 12": 312 with one implied decimal
  EXPECT_EQ(korva::readIntBlanksIgnored(c, 20, 5), 0);          // a blank field
}
