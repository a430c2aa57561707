#include "alarms_log/alarm_blink.h"

#include <algorithm>
#include <climits>

AlarmBlink::AlarmBlink(LinkView& view, Timer* alarm, Timer* alarmSound, const AlarmsSettings& settings,
                       std::function<Sound*()> soundSource)
    : view_(view), alarm_(alarm), alarmSound_(alarmSound), settings_(settings), soundSource_(std::move(soundSource)) {}

void AlarmBlink::TimerAlarm_Action() {
  view_.setAlarmFill(AlarmRect::RPM, kAlarmClearColor);
  view_.setAlarmFill(AlarmRect::InputVoltage, kAlarmClearColor);
  view_.setAlarmFill(AlarmRect::Temp, kAlarmClearColor);
  alarm_->setRunMode(TimerRunMode::Stopped);
}

void AlarmBlink::TimerAlarmSound_Action() {
  alarmSound_->setRunMode(TimerRunMode::Repeating);
  alarmSound_->setPeriod(10000);
  // Without a readable sound file the timer goes on repeating silently.
  Sound* sound = soundSource_ ? soundSource_() : nullptr;
  if (!sound) return;
  const int64_t volume = std::clamp<int64_t>(settings_.VolumeAlarmeHydro, INT_MIN, INT_MAX);
  sound->playCopy(0, static_cast<int>(volume));
}
