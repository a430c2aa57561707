#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/clock.h"
#include "platform/timer.h"

TEST(Timer, OnceStopsItselfWhenFired) {
  Timer t(200, kTimerOnce);
  int runs = 0;
  t.setAction([&] { ++runs; });
  t.fire();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.runMode(), kTimerStopped);
}

TEST(Timer, RepeatingKeepsRunning) {
  Timer t(10);
  EXPECT_EQ(t.runMode(), kTimerStopped);
  t.setRunMode(kTimerRepeating);
  int runs = 0;
  t.setAction([&] { ++runs; });
  t.fire();
  t.fire();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(t.runMode(), kTimerRepeating);
}

TEST(Timer, ModesAndPeriods) {
  Timer t(-3);
  EXPECT_EQ(t.period(), 0);
  t.setPeriod(150);
  EXPECT_EQ(t.period(), 150);
  t.setPeriod(-5);
  EXPECT_EQ(t.period(), 0);

  t.reset();  // a stopped timer stays stopped
  EXPECT_EQ(t.runMode(), kTimerStopped);

  t.setRunMode(kTimerOnce);
  EXPECT_EQ(t.runMode(), kTimerOnce);
  EXPECT_EQ(static_cast<int>(kTimerStopped), 0);
  EXPECT_EQ(static_cast<int>(kTimerOnce), 1);
  EXPECT_EQ(static_cast<int>(kTimerRepeating), 2);
}

namespace {

// Runs the event loop until done() holds or a generous deadline passes; the
// timers here have a period of 0, so no time is waited for.
template <typename Done>
void spin(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents();
}

}  // namespace

TEST(Timer, RunsFromTheEventLoop) {
  Timer once(0, kTimerOnce);
  int onceRuns = 0;
  once.setAction([&] { ++onceRuns; });

  Timer repeating(0, kTimerRepeating);
  int repeatRuns = 0;
  repeating.setAction([&] {
    if (++repeatRuns == 3) repeating.setRunMode(kTimerStopped);
  });

  Timer stopped(0, kTimerOnce);
  int stoppedRuns = 0;
  stopped.setAction([&] { ++stoppedRuns; });
  stopped.setRunMode(kTimerStopped);

  spin([&] { return onceRuns > 0 && repeatRuns >= 3; });
  QCoreApplication::processEvents();
  EXPECT_EQ(onceRuns, 1);
  EXPECT_EQ(once.runMode(), kTimerStopped);
  EXPECT_EQ(repeatRuns, 3);
  EXPECT_EQ(stoppedRuns, 0);
}

TEST(Clock, SourceCanBeReplacedAndRestored) {
  const int64_t before = NowMs();
  SetNowMsSource([] { return int64_t{42}; });
  EXPECT_EQ(NowMs(), 42);
  SetNowMsSource(nullptr);
  const int64_t after = NowMs();
  EXPECT_GE(after, before);
  EXPECT_GE(NowMs(), after);
}
