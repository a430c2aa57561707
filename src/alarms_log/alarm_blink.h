// The alarm rectangles' blink and the alarm sound: what TimerAlarm and
// TimerAlarmSound do once the alarm tests of a converter frame have armed them.
#pragma once

#include <functional>

#include "link/link_view.h"
#include "model/window_main_state.h"
#include "platform/sound.h"
#include "platform/timer.h"

class AlarmBlink {
 public:
  // soundSource: where the sound comes from at each play; nullptr when it
  // cannot be had.
  AlarmBlink(LinkView& view, Timer* alarm, Timer* alarmSound, const AlarmsSettings& settings,
             std::function<Sound*()> soundSource);

  // Turns the three rectangles off, whichever alarms are active: a lasting
  // alarm lights them again on its next frame, so they blink.
  void TimerAlarm_Action();
  // First sound 15 s after the input-voltage alarm began, then every 10 s
  // until a frame without that alarm stops the timer.
  void TimerAlarmSound_Action();

  void setSoundSource(std::function<Sound*()> source) { soundSource_ = std::move(source); }

 private:
  LinkView& view_;
  Timer* alarm_;
  Timer* alarmSound_;
  const AlarmsSettings& settings_;
  std::function<Sound*()> soundSource_;
};
