/*
 * Runs the alarm rectangles' blink and the input-voltage alarm sound on two timers. blink re-arms
 * the 200 ms one-shot timer, and TimerAlarm_Action clears all three rectangles. inputVoltageAlarm
 * starts the sound timer once, 15 s out, only from Stopped and with a volume above 0, or it stops
 * the timer. TimerAlarmSound_Action then switches the timer to repeat every 10 s.
 */
#include "alarms_log/alarm_blink.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int kBlinkMs = 200;
constexpr int kFirstSoundMs = 15000;
constexpr int kSoundRepeatMs = 10000;
}  // namespace

AlarmBlink::AlarmBlink(LinkView& view, const AlarmsSettings& settings, std::function<Sound*()> soundSource,
                       QObject* timerParent)
    : view_(view),
      settings_(settings),
      soundSource_(std::move(soundSource)),
      timerAlarm_(kBlinkMs, TimerRunMode::Once, timerParent),
      timerAlarmSound_(kFirstSoundMs, TimerRunMode::Stopped, timerParent) {
  timerAlarm_.setObjectName(QStringLiteral("TimerAlarm"));
  timerAlarmSound_.setObjectName(QStringLiteral("TimerAlarmSound"));
}

void AlarmBlink::blink() { timerAlarm_.setRunMode(TimerRunMode::Once); }

void AlarmBlink::inputVoltageAlarm(bool active) {
  if (active) {
    if (timerAlarmSound_.runMode() == TimerRunMode::Stopped && settings_.VolumeAlarmeHydro > 0)
      timerAlarmSound_.setRunMode(TimerRunMode::Once);
  } else {
    timerAlarmSound_.setRunMode(TimerRunMode::Stopped);
    // TimerAlarmSound_Action left the period at 10 s, so a later alarm would sound early without
    // this reset to 15 s.
    timerAlarmSound_.setPeriod(kFirstSoundMs);
  }
}

void AlarmBlink::TimerAlarm_Action() {
  view_.setAlarmFill(AlarmRect::RPM, kAlarmClearColor);
  view_.setAlarmFill(AlarmRect::InputVoltage, kAlarmClearColor);
  view_.setAlarmFill(AlarmRect::Temp, kAlarmClearColor);
  timerAlarm_.setRunMode(TimerRunMode::Stopped);
}

void AlarmBlink::TimerAlarmSound_Action() {
  timerAlarmSound_.setRunMode(TimerRunMode::Repeating);
  timerAlarmSound_.setPeriod(kSoundRepeatMs);
  // Without a readable sound file the timer goes on repeating silently.
  Sound* sound = soundSource_ ? soundSource_() : nullptr;
  if (!sound) return;
  // Keeps the stored volume in int range before the narrowing cast.
  const int64_t volume = std::clamp<int64_t>(settings_.VolumeAlarmeHydro, INT_MIN, INT_MAX);
  sound->playCopy(0, static_cast<int>(volume));
}
