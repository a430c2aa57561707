#include "model/version_data.h"

#include <QDate>
#include <QTime>

#include "model/version_config.h"

VersionData ProgramVersionData() {
  VersionData v;
  v.Copyright = QString::fromUtf8(kMakerName);
  v.MajorVersion = kVersionMajor;
  v.MinorVersion = kVersionMinor;
  v.BugVersion = kVersionPatch;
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
