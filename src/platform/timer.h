// A timer with the three run modes the program works with (stopped, once,
// repeating), a period, a reset of its count and one action. Handlers set the
// run mode and period; tests read them back and call fire() directly.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

enum class TimerRunMode : int { Stopped = 0, Once = 1, Repeating = 2 };

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(int periodMs = 1000, TimerRunMode runMode = TimerRunMode::Stopped, QObject* parent = nullptr);

  TimerRunMode runMode() const { return runMode_; }
  // Setting the mode a running timer already has leaves its count alone, so a
  // burst of "keep running" requests does not postpone the next tick forever.
  void setRunMode(TimerRunMode mode);

  int period() const { return period_; }
  // A new period restarts the count of a running timer. Periods below 0 count as 0.
  void setPeriod(int ms);

  // Restarts the count of a running timer; a stopped timer stays stopped.
  void reset();

  void setAction(std::function<void()> action) { action_ = std::move(action); }

  // What happens when the period has run out: a one-shot timer stops itself,
  // then the action runs. Tests call this instead of waiting.
  void fire();

 private:
  void apply();

  QTimer timer_;
  std::function<void()> action_;
  int period_ = 1000;
  TimerRunMode runMode_ = TimerRunMode::Stopped;
};
