// What the alarm tests of a converter frame ask of the blink and sound timers.
// The unit that owns those timers (and their periods) implements it; the link
// sits below it and only says what happened.
#pragma once

class AlarmTimers {
 public:
  virtual ~AlarmTimers() = default;

  // An alarm lit its rectangle: the blink turns it off again shortly.
  virtual void blink() = 0;
  // Whether this frame has the input-voltage alarm, which starts and stops the alarm sound.
  virtual void inputVoltageAlarm(bool active) = 0;
};
