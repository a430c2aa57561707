#include "app/app.h"

#include <QThread>
#include <exception>

#include "main_window/main_menu_bar.h"
#include "model/version_config.h"
#include "model/version_data.h"
#include "platform/shipped_files.h"
#include "app/unhandled_error.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App::~App() {
  // The main window normally owns the bar; one it never took goes with the application.
  if (menuBar_ && !menuBar_->parent()) delete menuBar_.data();
}

App* AppInstance() { return qobject_cast<App*>(QCoreApplication::instance()); }

std::unique_ptr<App> CreateApp(int& argc, char** argv) {
  auto app = std::make_unique<App>(argc, argv);
  const VersionData version = ProgramVersionData();
  app->majorVersion_ = int(version.MajorVersion);
  app->minorVersion_ = int(version.MinorVersion);
  app->bugVersion_ = int(version.BugVersion);
  app->nonReleaseVersion_ = int(version.NonReleaseVersion);
  app->stageCode_ = int(version.StageCode);
  app->copyright_ = version.Copyright;
  app->shortVersion_ = QString();
  app->packageInfo_ = QString();
  app->setApplicationName(QStringLiteral("Fendrel"));
  app->setApplicationVersion(QString::fromLatin1(kVersionText));
  app->setWindowIcon(AppIcon());
  app->menuBar_ = MainMenuBarInstance();
  return app;
}

QDateTime App::BuildDate() { return ::BuildDate(); }

bool App::notify(QObject* receiver, QEvent* event) {
  // The program's handlers all run on this thread; Qt's own worker threads
  // keep Qt's own handling.
  if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    endAfterUnhandledError(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    endAfterUnhandledError(QString());
  }
  return false;
}

void App::endAfterUnhandledError(const QString& what) {
  if (ending_) return;
  ending_ = true;
  // The report comes first: an event loop started after exit() would return at once.
  ReportUnhandledError(what);
  exit(kUnhandledErrorStatus);
}
