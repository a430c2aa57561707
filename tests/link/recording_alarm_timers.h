// Alarm timers that record what the link asked of them, in order: "blink",
// "uin on", "uin off".
#pragma once

#include <string>
#include <vector>

#include "link/alarm_timers.h"

class RecordingAlarmTimers : public AlarmTimers {
 public:
  void blink() override { calls.push_back("blink"); }
  void inputVoltageAlarm(bool active) override { calls.push_back(active ? "uin on" : "uin off"); }
  std::vector<std::string> calls;
};
