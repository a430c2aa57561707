#include <gtest/gtest.h>

#include "platform/timer.h"

TEST(Timer, OnceStopsItselfWhenFired) {
  Timer t(200, kTimerOnce);
  int runs = 0;
  t.setAction([&] { ++runs; });
  t.fire();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.runMode(), kTimerStopped);
}
