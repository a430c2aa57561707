// The report of an error that no handler caught.
#pragma once

#include <QString>

// The text shown to the user for an error with this description (may be empty).
QString UnhandledErrorText(const QString& what);

// Whether a message box can reach a user: not on the offscreen or minimal
// platforms, where nobody could ever close it.
bool DisplayUsable();

// Writes the report to stderr, and shows it in a modal message box when
// withDialog is set and a QApplication exists.
void ShowUnhandledErrorReport(const QString& what, bool withDialog);

// ShowUnhandledErrorReport with the dialog whenever the display is usable.
void ReportUnhandledError(const QString& what);
