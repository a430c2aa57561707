// The alarm settings window's single instance, built over the main window's
// alarm settings.
#pragma once

#include "alarms_log/window_alarms.h"

// The current alarm settings window; creates one when none is open.
WindowAlarms* WindowAlarmsInstance();
