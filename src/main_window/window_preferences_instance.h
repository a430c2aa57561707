// The preferences window's single instance, built over the main window's
// datalog state.
#pragma once

#include "alarms_log/window_preferences.h"

// The current preferences window; creates one when none is open.
WindowPreferences* WindowPreferencesInstance();
