/*
 * Tests Timer's run modes, period handling and firing, both by hand through fire() and from the
 * event loop, and the replaceable source behind NowMs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/clock.h"
#include "platform/timer.h"

TEST(Timer, OnceStopsItselfWhenFired) {
  // fire() runs the action at once, and a Once timer is Stopped afterwards.
  Timer t(200, TimerRunMode::Once);
  int runs = 0;
  t.setAction([&] { ++runs; });
  t.fire();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.runMode(), TimerRunMode::Stopped);
}

TEST(Timer, RepeatingKeepsRunning) {
  Timer t(10);
  EXPECT_EQ(t.runMode(), TimerRunMode::Stopped);
  t.setRunMode(TimerRunMode::Repeating);
  int runs = 0;
  t.setAction([&] { ++runs; });
  t.fire();
  t.fire();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(t.runMode(), TimerRunMode::Repeating);
}

TEST(Timer, ModesAndPeriods) {
  // Negative periods, given at construction or later, become 0.
  Timer t(-3);
  EXPECT_EQ(t.period(), 0);
  t.setPeriod(150);
  EXPECT_EQ(t.period(), 150);
  t.setPeriod(-5);
  EXPECT_EQ(t.period(), 0);

  t.reset();  // a stopped timer stays stopped
  EXPECT_EQ(t.runMode(), TimerRunMode::Stopped);

  t.setRunMode(TimerRunMode::Once);
  EXPECT_EQ(t.runMode(), TimerRunMode::Once);
  EXPECT_EQ(static_cast<int>(TimerRunMode::Stopped), 0);
  EXPECT_EQ(static_cast<int>(TimerRunMode::Once), 1);
  EXPECT_EQ(static_cast<int>(TimerRunMode::Repeating), 2);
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
  Timer once(0, TimerRunMode::Once);
  int onceRuns = 0;
  once.setAction([&] { ++onceRuns; });

  Timer repeating(0, TimerRunMode::Repeating);
  int repeatRuns = 0;
  repeating.setAction([&] {
    // The action stops its own timer on the third run, so the count must end at 3.
    if (++repeatRuns == 3) repeating.setRunMode(TimerRunMode::Stopped);
  });

  Timer stopped(0, TimerRunMode::Once);
  int stoppedRuns = 0;
  stopped.setAction([&] { ++stoppedRuns; });
  // Stopped before the loop ever runs, this Once timer must never fire.
  stopped.setRunMode(TimerRunMode::Stopped);

  spin([&] { return onceRuns > 0 && repeatRuns >= 3; });
  // One more pass after the condition holds would catch a stray extra run.
  QCoreApplication::processEvents();
  EXPECT_EQ(onceRuns, 1);
  EXPECT_EQ(once.runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(repeatRuns, 3);
  EXPECT_EQ(stoppedRuns, 0);
}

TEST(Clock, SourceCanBeReplacedAndRestored) {
  const int64_t before = NowMs();
  SetNowMsSource([] { return int64_t{42}; });
  EXPECT_EQ(NowMs(), 42);
  // A null source puts back the real clock, which must not read earlier than before the swap.
  SetNowMsSource(nullptr);
  const int64_t after = NowMs();
  EXPECT_GE(after, before);
  EXPECT_GE(NowMs(), after);
}
