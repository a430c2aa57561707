// The alarm blink and the alarm sound: the handlers of TimerAlarm and
// TimerAlarmSound, which the alarm tests of each converter frame arm.
#include <algorithm>
#include <climits>

#include "main_window/window_main.h"
#include "platform/sound.h"

// Turns the three rectangles off, whichever alarms are active: a lasting
// alarm lights them again on its next frame, so they blink.
void WindowMain::TimerAlarm_Action() {
  setAlarmFill(AlarmRect::RPM, kAlarmClearColor);
  setAlarmFill(AlarmRect::InputVoltage, kAlarmClearColor);
  setAlarmFill(AlarmRect::Temp, kAlarmClearColor);
  TimerAlarm()->setRunMode(kTimerStopped);
}

// First sound 15 s after the input-voltage alarm began, then every 10 s until
// a frame without that alarm stops the timer.
void WindowMain::TimerAlarmSound_Action() {
  Timer* timer = TimerAlarmSound();
  timer->setRunMode(kTimerRepeating);
  timer->setPeriod(10000);
  // Without a readable sound file the timer goes on repeating silently.
  Sound* sound = alarmSoundSource_ ? alarmSoundSource_() : nullptr;
  if (!sound) return;
  const int64_t volume = std::clamp<int64_t>(state.alarms.VolumeAlarmeHydro, INT_MIN, INT_MAX);
  sound->playCopy(0, static_cast<int>(volume));
}
