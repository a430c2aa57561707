/*
 * Wraps a precise QTimer whose timeout calls fire(); run mode and period are kept here, and
 * apply() turns them into a single-shot flag and a restart, or a stop.
 */
#include "platform/timer.h"

Timer::Timer(int periodMs, TimerRunMode runMode, QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::fire);
  period_ = periodMs < 0 ? 0 : periodMs;
  setRunMode(runMode);
}

void Timer::setRunMode(TimerRunMode mode) {
  // The same mode on a QTimer that is no longer counting still restarts it.
  if (mode == runMode_ && (mode == TimerRunMode::Stopped || timer_.isActive())) return;
  runMode_ = mode;
  apply();
}

void Timer::setPeriod(int ms) {
  if (ms < 0) ms = 0;
  if (ms == period_) return;
  period_ = ms;
  timer_.setInterval(period_);
}

void Timer::reset() {
  if (runMode_ != TimerRunMode::Stopped) apply();
}

void Timer::fire() {
  // Stopping before the action lets the action set a new run mode that sticks.
  if (runMode_ == TimerRunMode::Once) {
    runMode_ = TimerRunMode::Stopped;
    timer_.stop();
  }
  if (action_) action_();
}

void Timer::apply() {
  if (runMode_ == TimerRunMode::Stopped) {
    timer_.stop();
    return;
  }
  timer_.setSingleShot(runMode_ == TimerRunMode::Once);
  timer_.start(period_);
}
