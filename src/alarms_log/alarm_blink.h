// The alarm rectangles' blink and the alarm sound: the two timers TimerAlarm
// and TimerAlarmSound with their periods, what the alarm tests of a converter
// frame do to them, and what they do when they fire.
#pragma once

#include <QObject>
#include <functional>

#include "link/alarm_timers.h"
#include "link/link_view.h"
#include "model/window_main_state.h"
#include "platform/sound.h"
#include "platform/timer.h"

class AlarmBlink final : public AlarmTimers {
 public:
  // soundSource: where the sound comes from at each play; it may give nullptr
  // when there is none. timerParent: the object the two timers are found under.
  AlarmBlink(LinkView& view, const AlarmsSettings& settings, std::function<Sound*()> soundSource,
             QObject* timerParent = nullptr);

  // Made set to fire once, 200 ms from now: the rectangles' first blink.
  Timer* TimerAlarm() { return &timerAlarm_; }
  Timer* TimerAlarmSound() { return &timerAlarmSound_; }

  void blink() override;
  // The sound's count starts with the alarm and is not restarted while it
  // lasts; the alarm's end stops it. A volume of 0 starts nothing.
  void inputVoltageAlarm(bool active) override;

  // Turns the three rectangles off, whichever alarms are active: a lasting
  // alarm lights them again on its next frame, so they blink.
  void TimerAlarm_Action();
  // First sound 15 s after the input-voltage alarm began, then every 10 s
  // until a frame without that alarm stops the timer.
  void TimerAlarmSound_Action();

 private:
  LinkView& view_;
  const AlarmsSettings& settings_;
  std::function<Sound*()> soundSource_;
  Timer timerAlarm_;
  Timer timerAlarmSound_;
};
