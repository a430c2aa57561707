// The version label's text, and the moment the program was built.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

// Seconds from 1 January 1904, 00:00:00, to the build: 27 October 2024, 12:15:00.
constexpr int64_t kBuildSeconds = 3812876100;

// The build moment in local time.
QDateTime BuildDate();

// What the label shows of the application's version data.
struct VersionData {
  QString Copyright;
  int64_t MajorVersion = 0;
  int64_t MinorVersion = 0;
  int64_t BugVersion = 0;
};

// Who wrote the program, after the copyright on the label's first line.
QString AuthorCredit();

// Two lines: the copyright and the author credit, then the version number and
// the build date in the locale's short date format.
QString VersionLabelText(const VersionData& version, const QDateTime& built,
                         const QLocale& locale = QLocale::system());
