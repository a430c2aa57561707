/*
 * Reports an error that nothing caught. The text always goes to standard error, and also to a
 * critical message box when a widget application exists and the platform can show windows.
 */
#include "app/unhandled_error.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

QString UnhandledErrorText(const QString& what) {
  const QString detail = what.isEmpty() ? QStringLiteral("an unknown error") : what;
  return QStringLiteral("Fendrel met an error it could not handle and must close.\n\n%1").arg(detail);
}

bool DisplayUsable() {
  // No dialog is shown without a QApplication, nor on the offscreen or minimal platforms, where
  // nobody could see one.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void ShowUnhandledErrorReport(const QString& what, bool withDialog) {
  const QString text = UnhandledErrorText(what);
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  // Flushed at once, since the process ends soon after the report.
  std::fflush(stderr);
  if (withDialog && qobject_cast<QApplication*>(QCoreApplication::instance()))
    QMessageBox::critical(nullptr, QStringLiteral("Fendrel"), text);
}

void ReportUnhandledError(const QString& what) { ShowUnhandledErrorReport(what, DisplayUsable()); }
