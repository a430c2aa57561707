// Runs the event loop for real time, for tests over a real pseudo-terminal
// where the port's notifications and the program's timers must run.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs events until done() holds (checked every 2 ms) or ms have passed;
// returns done().
inline bool RunEventsUntil(const std::function<bool()>& done, int ms) {
  if (done()) return true;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  deadline.start(ms);
  poll.start(2);
  loop.exec();
  return done();
}

inline void RunEvents(int ms) {
  RunEventsUntil([] { return false; }, ms);
}
