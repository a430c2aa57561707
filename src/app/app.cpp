#include "app/app.h"

#include <QDate>
#include <QThread>
#include <QTime>
#include <exception>

#include "main_window/main_menu_bar.h"
#include "platform/shipped_files.h"
#include "app/unhandled_error.h"

namespace {
// Seconds from 1 January 1904, 00:00:00 local time, to the build: 27 October 2024, 12:15:00.
constexpr qint64 kBuildSeconds = 3812876100;
}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App::~App() {
  // The main window normally owns the bar; one it never took goes with the application.
  if (menuBar_ && !menuBar_->parent()) delete menuBar_.data();
}

App* AppInstance() { return qobject_cast<App*>(QCoreApplication::instance()); }

std::unique_ptr<App> CreateApp(int& argc, char** argv) {
  auto app = std::make_unique<App>(argc, argv);
  app->majorVersion_ = 2;
  app->minorVersion_ = 3;
  app->bugVersion_ = 3;
  app->nonReleaseVersion_ = 0;
  app->stageCode_ = 3;
  app->copyright_ = QStringLiteral("Fendrel developers");
  app->shortVersion_ = QString();
  app->packageInfo_ = QString();
  app->setApplicationName(QStringLiteral("Fendrel"));
  app->setApplicationVersion(QStringLiteral("2.3.3"));
  app->setWindowIcon(AppIcon());
  app->menuBar_ = MainMenuBarInstance();
  return app;
}

QDateTime App::BuildDate() {
  // Counted in whole days and seconds of the day, so the result is that wall
  // clock time whatever daylight saving did in between.
  const QDate day = QDate(1904, 1, 1).addDays(kBuildSeconds / 86400);
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(kBuildSeconds % 86400));
  return QDateTime(day, time, Qt::LocalTime);
}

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
