// The application object: Qt's application with the program's named texts,
// its version data and its menu bar. One per process, reached through AppInstance.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <memory>

#include "model/app_texts.h"
#include "main_window/main_menu_bar.h"

class App;

// The status the process ends with after an error that nothing caught.
constexpr int kUnhandledErrorStatus = 1;

// Creates the application object: version data, then its menu bar.
std::unique_ptr<App> CreateApp(int& argc, char** argv);

class App : public QApplication, public AppTexts {
  Q_OBJECT
 public:
  App(int& argc, char** argv);
  ~App() override;

  // Version data, set once by CreateApp.
  int MajorVersion() const { return majorVersion_; }
  int MinorVersion() const { return minorVersion_; }
  int BugVersion() const { return bugVersion_; }
  int NonReleaseVersion() const { return nonReleaseVersion_; }
  int StageCode() const { return stageCode_; }  // 3: final release
  QString Copyright() const { return copyright_; }
  QString ShortVersion() const { return shortVersion_; }
  QString PackageInfo() const { return packageInfo_; }

  // The moment the program was built, local time.
  static QDateTime BuildDate();

  MainMenuBar* MenuBar() const { return menuBar_; }

  // Every event goes through here: an exception that escapes a handler is
  // reported and ends the event loop with kUnhandledErrorStatus.
  bool notify(QObject* receiver, QEvent* event) override;

  // Reports an error that nothing caught and ends the event loop. Only the
  // first such error is reported; the program is ending by then.
  void endAfterUnhandledError(const QString& what);

 private:
  friend std::unique_ptr<App> CreateApp(int& argc, char** argv);

  int majorVersion_ = 0;
  int minorVersion_ = 0;
  int bugVersion_ = 0;
  int nonReleaseVersion_ = 0;
  int stageCode_ = 0;
  QString copyright_;
  QString shortVersion_;
  QString packageInfo_;
  QPointer<MainMenuBar> menuBar_;
  bool ending_ = false;
};

// The application object; nullptr while none exists (or when the running
// application is a plain QApplication).
App* AppInstance();
