#include "main_window/widgets/version_label.h"

QString AuthorCredit() { return QStringLiteral("Fendrel hydro-generator monitor"); }

QString VersionLabelText(const VersionData& version, const QDateTime& built, const QLocale& locale) {
  return QStringLiteral("\u00A9 ") + version.Copyright + QStringLiteral("   ") + AuthorCredit() +
         QLatin1Char('\n') + QStringLiteral("build : V") + QString::number(version.MajorVersion) +
         QLatin1Char('.') + QString::number(version.MinorVersion) + QLatin1Char('.') +
         QString::number(version.BugVersion) + QLatin1Char(' ') +
         locale.toString(built.date(), QLocale::ShortFormat);
}
