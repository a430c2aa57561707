#include "main_window/version_label.h"

#include <QDate>
#include <QTime>

QDateTime BuildDate() {
  // Counted in whole days and seconds of the day, so the result is that wall
  // clock time whatever daylight saving did in between.
  const QDate day = QDate(1904, 1, 1).addDays(kBuildSeconds / 86400);
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(kBuildSeconds % 86400));
  return QDateTime(day, time, Qt::LocalTime);
}

QString AuthorCredit() { return QStringLiteral("Fendrel hydro-generator monitor"); }

QString VersionLabelText(const VersionData& version, const QDateTime& built, const QLocale& locale) {
  return QStringLiteral("\u00A9 ") + version.Copyright + QStringLiteral("   ") + AuthorCredit() +
         QLatin1Char('\n') + QStringLiteral("build : V") + QString::number(version.MajorVersion) +
         QLatin1Char('.') + QString::number(version.MinorVersion) + QLatin1Char('.') +
         QString::number(version.BugVersion) + QLatin1Char(' ') +
         locale.toString(built.date(), QLocale::ShortFormat);
}
