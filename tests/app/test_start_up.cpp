// The program's whole run, from start-up to exit status, each in a child process.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "app/app.h"
#include "main_window/main_menu_bar.h"
#include "app/startup.h"
#include "main_window/window_main.h"
#include "platform/resources_folder.h"

namespace {

std::function<void()> g_onceRunning;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "start-up check failed: %s\n", what);
  std::fflush(stderr);
  std::_Exit(3);
}

// Called as the application object is built: queues the test's action, which
// then runs as the event loop's first event.
void QueueTestAction() {
  QTimer::singleShot(0, [] { g_onceRunning(); });
  // A program that does not end fails the test instead of hanging it.
  QTimer::singleShot(60000, [] { Fail("the program did not end"); });
}

WindowMain* OpenedMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<WindowMain*>(w)) return main;
  return nullptr;
}

int RunProgram(std::function<void()> onceRunning) {
  g_onceRunning = std::move(onceRunning);
  // A resources folder holding the shipped icons only.
  static QTemporaryDir resources;
  for (int size : {16, 32, 48, 256}) {
    const QString name = QStringLiteral("AppIcon%1.png").arg(size);
    QFile::copy(QDir(QStringLiteral(FENDREL_SOURCE_RESOURCES)).filePath(name), resources.filePath(name));
  }
  SetResourcesFolderForTests(resources.path());
  qAddPreRoutine(QueueTestAction);
  static char name[] = "Fendrel";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  return RunApplication(argc, argv);
}

void CheckStartedUp() {
  App* app = AppInstance();
  if (!app) Fail("no application object");
  if (app->MajorVersion() != 2 || app->MinorVersion() != 3 || app->BugVersion() != 3 ||
      app->NonReleaseVersion() != 0 || app->StageCode() != 3)
    Fail("version data");
  if (!app->MenuBar() || app->MenuBar() != MainMenuBarInstance()) Fail("application menu bar");
  WindowMain* window = OpenedMainWindow();
  if (!window || !window->isVisible()) Fail("main window not shown");
  if (window->menuWidget() != MainMenuBarInstance()) Fail("main window menu bar");
  if (QApplication::windowIcon().isNull()) Fail("application icon");
  if (window->windowIcon().availableSizes().size() != 4) Fail("main window icon");
}

}  // namespace

TEST(StartUp, FileExitEndsTheProgramWithStatusZero) {
  EXPECT_EXIT(std::exit(RunProgram([] {
                CheckStartedUp();
                MainMenuBarInstance()->items().FileQuit->trigger();
              })),
              ::testing::ExitedWithCode(0), "");
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWithStatusZero) {
  EXPECT_EXIT(std::exit(RunProgram([] {
                WindowMain* window = OpenedMainWindow();
                if (!window) Fail("main window not shown");
                window->close();
              })),
              ::testing::ExitedWithCode(0), "");
}

TEST(StartUp, ErrorNoHandlerCatchesIsReportedThenTheProgramFails) {
  EXPECT_EXIT(std::exit(RunProgram([] { throw std::out_of_range("frame index 41"); })),
              ::testing::ExitedWithCode(kUnhandledErrorStatus), "frame index 41");
}

// A modal window runs its own event loop; the error ends that one and the program's.
TEST(StartUp, ErrorInsideAModalWindowEndsTheProgram) {
  EXPECT_EXIT(std::exit(RunProgram([] {
                QTimer::singleShot(0, [] { throw std::runtime_error("EEPROM answer cut short"); });
                QDialog editor(OpenedMainWindow());
                editor.exec();
              })),
              ::testing::ExitedWithCode(kUnhandledErrorStatus), "EEPROM answer cut short");
}

TEST(StartUp, ErrorOfAnyKindIsReported) {
  EXPECT_EXIT(std::exit(RunProgram([] { throw 42; })), ::testing::ExitedWithCode(kUnhandledErrorStatus),
              "unknown error");
}
