/*
 * Joins the version data, a fixed author credit and the build date into the label's text.
 */
#include "main_window/widgets/version_label.h"

namespace {
// Who wrote the program, after the copyright on the label's first line.
QString AuthorCredit() { return QStringLiteral("Fendrel hydro-generator monitor"); }
}  // namespace

QString VersionLabelText(const VersionData& version, const QDateTime& built, const QLocale& locale) {
  // Only the date of built is used, so the time of day never shows. The version numbers print as
  // plain decimals, so 2, 1 and 0 give "V2.1.0".
  return QStringLiteral("\u00A9 ") + version.Copyright + QStringLiteral("   ") + AuthorCredit() +
         QLatin1Char('\n') + QStringLiteral("build : V") + QString::number(version.MajorVersion) +
         QLatin1Char('.') + QString::number(version.MinorVersion) + QLatin1Char('.') +
         QString::number(version.BugVersion) + QLatin1Char(' ') +
         locale.toString(built.date(), QLocale::ShortFormat);
}
