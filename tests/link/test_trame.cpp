#include <gtest/gtest.h>

#include "link/trame.h"

TEST(Trame, ChecksumIsSumModulo65535) {
  TrameRS485 t{};
  t = {0x12, 0x11, 0x48, 0x02};
  EXPECT_EQ(SealTrame(t), 6);
  EXPECT_EQ(t[4], 0x00);
  EXPECT_EQ(t[5], 0x6D);
}
