#include "app/startup.h"

#include <QPointer>
#include <exception>

#include "app/app.h"
#include "app/unhandled_error.h"
#include "main_window/window_main.h"

std::unique_ptr<App> InitApplication(int& argc, char** argv) {
  // High-DPI scaling is always on in Qt 6, per monitor on Windows as well.
#ifdef Q_OS_WIN
  // Qt 6.4 gives Windows' dark appearance to the window frames only, unless
  // asked to follow it in the palette too; an explicit platform choice wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif
  // Elsewhere the platform theme already hands the system's dark palette to
  // every window and control.
  return CreateApp(argc, argv);
}

WindowMain* OpenMainWindow() {
  WindowMain* window = WindowMainInstance();
  window->show();
  return window;
}

int RunApplication(int& argc, char** argv) {
  std::unique_ptr<App> app;
  QPointer<WindowMain> window;
  int status = 0;
  try {
    app = InitApplication(argc, argv);
    window = OpenMainWindow();
    status = app->exec();
  } catch (const std::exception& e) {
    ReportUnhandledError(QString::fromLocal8Bit(e.what()));
    status = kUnhandledErrorStatus;
  } catch (...) {
    ReportUnhandledError(QString());
    status = kUnhandledErrorStatus;
  }
  // Widgets must go before the application object.
  delete window.data();
  app.reset();
  return status;
}
