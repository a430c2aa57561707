/*
 * Checks the number helpers against tables of cases. FormatMask and FormatWholeMask render a
 * double or a 64-bit integer through a mask with a chosen decimal mark. TextToDouble,
 * TextToDoubleOrHex, TextToNumber and TextToWholeNumber read the leading number of a text. The
 * readers are tied together: in the usable-number table, TextToDouble must give what TextToNumber
 * gives, or 0 where that gives nothing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "platform/numbers.h"

TEST(Numbers, Masks) {
  struct Case {
    double value;
    const char* mask;
    char mark;
    const char* text;
  };
  // Zeros before the mark set the fewest integer digits and those after it set the decimals. A
  // wider value is never cut, so 1800 under "0" stays "1800". The sign goes before the padding, so
  // -1 under "00.000" is "-01.000".
  const Case cases[] = {
      {60.0, "000", '.', "060"},
      {-1.0, "00.000", '.', "-01.000"},
      {1800, "0", '.', "1800"},
      {1234567, "0", '.', "1234567"},
      {24.0, "0.00", '.', "24.00"},
      {655.35, "0.00", '.', "655.35"},
      {12.3, "0.00", ',', "12,30"},
      {5, "00", '.', "05"},
      {34, "00", '.', "34"},
      {0, "00", '.', "00"},
      {-1, "0", '.', "-1"},
      // A negative value that shows as zero has no minus sign.
      {-0.001, "0.00", '.', "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FormatMask(c.value, c.mask, QLatin1Char(c.mark)), c.text) << c.value;
  }
  // Tests run with the C locale: a point.
  EXPECT_EQ(FormatMask(2.5, "0.00"), "2.50");
}

TEST(Numbers, TextToNumbers) {
  struct Case {
    const char* text;
    double plain;  // TextToDouble
    double hex;    // TextToDoubleOrHex
  };
  // Both readers skip leading spaces, take a comma as the decimal mark and stop at the first
  // character that no longer fits, so "1.2.3" is 1.2 and "2e" is 2. Only the second reads "&h"
  // hex, in upper or lower case, up to the first non-hex digit. So "&h3A98" is 3*4096 + 10*256 +
  // 9*16 + 8 = 15000, and "&h1G" is 1.
  const Case cases[] = {
      {"150", 150, 150},
      {"  12.5", 12.5, 12.5},
      {"1,5", 1.5, 1.5},
      {"-3", -3, -3},
      {"+7", 7, 7},
      {"12abc", 12, 12},
      {"1.2.3", 1.2, 1.2},
      {"1e3", 1000, 1000},
      {"2e", 2, 2},
      {".5", 0.5, 0.5},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {"&h1D", 0, 29},
      {"&H1d", 0, 29},
      {"&h3A98", 0, 15000},
      {"&hFFFF", 0, 65535},
      {" &h10 rest", 0, 16},
      {"&h1G", 0, 1},
      {"&h", 0, 0},
      {"&hG", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.plain);
    EXPECT_DOUBLE_EQ(TextToDoubleOrHex(c.text), c.hex);
  }
}

// What the settings, the alarm cells and the delay field take from a text:
// nothing when there is no number a double or, for whole numbers, 64 bits hold.
TEST(Numbers, UsableNumbers) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // A million nines overflow any double, while a million zeros before a 7 still read as 7, so the
  // length of the text alone decides nothing.
  const QString nines(1 << 20, QLatin1Char('9'));
  const QString zeros(1 << 20, QLatin1Char('0'));
  struct Case {
    QString text;
    std::optional<double> number;
    std::optional<int64_t> whole;
  };
  // Whole numbers are cut toward zero after any exponent is applied: "-2.7" gives -2, "-0.5" gives
  // 0, and "25e-1" is 2.5, which gives 2. Overflow gives nothing; underflow gives 0.
  const std::vector<Case> cases = {
      {"150", 150.0, 150},
      {"3500.9", 3500.9, 3500},
      {"-2.7", -2.7, -2},
      {"-0.5", -0.5, 0},
      {" 12,75", 12.75, 12},
      {".5", 0.5, 0},
      {"-,5", -0.5, 0},
      {"2000 ms", 2000.0, 2000},
      {"1.5e3", 1500.0, 1500},
      {"25e-1", 2.5, 2},
      {"", {}, {}},
      {"  ", {}, {}},
      {"abc", {}, {}},
      {"-", {}, {}},
      {".", {}, {}},
      {"+.x", {}, {}},
      {"nan", {}, {}},
      {"inf", {}, {}},
      {"-inf", {}, {}},
      // Beyond a double.
      {"1e400", {}, {}},
      {"-1e400", {}, {}},
      {"1e99999999999999999999", {}, {}},
      {nines, {}, {}},
      {"-" + nines, {}, {}},
      {"0." + QString(5000, QLatin1Char('9')), 1.0, 0},
      // Too small for a double: 0.
      {"1e-400", 0.0, 0},
      {"1e-99999999999999999999", 0.0, 0},
      {"0e99999999999999999999", 0.0, 0},
      {zeros + "7", 7.0, 7},
      // The 64-bit range, exactly.
      {"1e18", 1e18, 1000000000000000000},
      {"1e19", 1e19, {}},
      {"9223372036854775807", 9223372036854775807.0, kMax},
      {"9223372036854775807.99", 9223372036854775807.0, kMax},
      {"922337203685477580.75e1", 9223372036854775807.0, kMax},
      {"9223372036854775808", 9223372036854775808.0, {}},
      {"-9223372036854775808", -9223372036854775808.0, kMin},
      {"-9223372036854775808.9", -9223372036854775808.0, kMin},
      {"-9223372036854775809", -9223372036854775809.0, {}},
      {"9007199254740993", 9007199254740992.0, 9007199254740993},  // no double holds 2^53 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    EXPECT_EQ(TextToNumber(c.text), c.number);
    // The whole number keeps digits a double cannot. "9007199254740993" stays exact though its
    // double is 9007199254740992, and "9223372036854775807.99" still fits 64 bits although its
    // double is 2^63.
    EXPECT_EQ(TextToWholeNumber(c.text), c.whole);
    EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.number.value_or(0.0));
  }
}

TEST(Numbers, WholeNumbersWithMasks) {
  struct Case {
    int64_t value;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {-3, "000", "-003"},
      {42, "0.00", "42.00"},
      {std::numeric_limits<int64_t>::max(), "0", "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "0", "-9223372036854775808"},
      {9007199254740993, "0", "9007199254740993"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWholeMask(c.value, c.mask, QLatin1Char('.')), c.text) << c.value;
  EXPECT_EQ(FormatWholeMask(7, "0.0", QLatin1Char(',')), "7,0");
}
