#include <gtest/gtest.h>

#include "platform/numbers.h"

TEST(Numbers, Masks) {
  EXPECT_EQ(FormatMask(60.0, "000", '.'), "060");
  EXPECT_EQ(FormatMask(-1.0, "00.000", '.'), "-01.000");
  EXPECT_EQ(FormatMask(1800, "0", '.'), "1800");
}
