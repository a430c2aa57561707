// The version label's text.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "model/version_data.h"

// Two lines: the copyright and the author credit, then the version number and
// the build date in the locale's short date format.
QString VersionLabelText(const VersionData& version, const QDateTime& built,
                         const QLocale& locale = QLocale::system());
