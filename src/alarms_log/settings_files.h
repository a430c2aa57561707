// The two settings files in the resources folder: Alarms_Settings.txt (the six
// alarm settings, one a line) and Log_Folder.txt (the datalog folder's path).
// Without a resources folder nothing is read or written. A file that cannot be
// written leaves the values in force in memory and is reported once through
// the given hook.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "model/window_main_state.h"

// Shows the user a message (modal in the program, recorded in tests).
using SettingsMessage = std::function<void(const QString& text)>;

// Fills the settings from the file's lines when it exists; a line that is
// missing or holds no number its setting can take (TextToNumber,
// TextToWholeNumber) keeps that setting's value.
void readAlarmsFile(AlarmsSettings& settings);
// Replaces the file with the six settings through their masks ('.' always).
void writeAlarmsFile(const AlarmsSettings& settings, const SettingsMessage& showMessage);

// Sets LogFolder from the file's line when the file exists, usable or not (the
// datalog reports a folder it cannot write to); whenever no folder is set
// afterwards, the Documents folder is taken, and made when it is missing.
// Only a regular file is read.
void readLogPathFile(DatalogState& datalog);
// Replaces the file with the one line, empty or not.
void writeLogPathFile(const QString& path, const SettingsMessage& showMessage);
