#include <gtest/gtest.h>

#include <limits>

#include "platform/numbers.h"

TEST(Numbers, Masks) {
  struct Case {
    double value;
    const char* mask;
    char mark;
    const char* text;
  };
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

TEST(Numbers, TextToInteger) {
  struct Case {
    const char* text;
    int64_t value;
  };
  const Case cases[] = {
      {"150", 150},
      {"150.9", 150},
      {"-2.7", -2},
      {"2000 ms", 2000},
      {"x", 0},
      {"1e30", std::numeric_limits<int64_t>::max()},
      {"-1e30", std::numeric_limits<int64_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;
}
