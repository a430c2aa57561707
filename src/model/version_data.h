// The program's version data and build moment: what the application object
// carries and the main window's version label shows.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

struct VersionData {
  QString Copyright;
  int64_t MajorVersion = 0;
  int64_t MinorVersion = 0;
  int64_t BugVersion = 0;
  int64_t NonReleaseVersion = 0;
  int64_t StageCode = 0;  // 3: final release
};

// This program's: the build's version and maker, a final release.
VersionData ProgramVersionData();

// Seconds from 1 January 1904, 00:00:00, to the build: 27 October 2024, 12:15:00.
constexpr int64_t kBuildSeconds = 3812876100;

// The build moment in local time; a new value at each call.
QDateTime BuildDate();
