#include "model/version_data.h"

#include <QDate>
#include <QTime>

VersionData ProgramVersionData() {
  VersionData v;
  v.Copyright = QStringLiteral("Fendrel developers");
  v.MajorVersion = 2;
  v.MinorVersion = 3;
  v.BugVersion = 3;
  v.NonReleaseVersion = 0;
  v.StageCode = 3;
  return v;
}

QDateTime BuildDate() {
  // Counted in whole days and seconds of the day, so the result is that wall
  // clock time whatever daylight saving did in between.
  const QDate day = QDate(1904, 1, 1).addDays(kBuildSeconds / 86400);
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(kBuildSeconds % 86400));
  return QDateTime(day, time, Qt::LocalTime);
}
