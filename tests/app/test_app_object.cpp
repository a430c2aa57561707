#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "app/app.h"
#include "main_window/main_menu_bar.h"
#include "app/unhandled_error.h"
#include "app/stderr_capture.h"

TEST(App, IsTheApplicationObjectWithItsVersionData) {
  App* app = AppInstance();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app, qApp);
  EXPECT_EQ(app->MajorVersion(), 2);
  EXPECT_EQ(app->MinorVersion(), 3);
  EXPECT_EQ(app->BugVersion(), 3);
  EXPECT_EQ(app->NonReleaseVersion(), 0);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->Copyright(), QStringLiteral("Fendrel developers"));
  EXPECT_EQ(app->applicationVersion(), QStringLiteral("2.3.3"));
  EXPECT_TRUE(app->ShortVersion().isEmpty());
  EXPECT_TRUE(app->PackageInfo().isEmpty());
  // The named texts are reached through the application class.
  EXPECT_EQ(App::kFileQuit(), QStringLiteral("E&xit"));
}

TEST(App, HoldsTheOneMenuBar) {
  ASSERT_NE(AppInstance()->MenuBar(), nullptr);
  EXPECT_EQ(AppInstance()->MenuBar(), MainMenuBarInstance());
}

TEST(App, BuildDateIsTheBuildMomentInLocalTime) {
  const QDateTime built = App::BuildDate();
  EXPECT_EQ(built.date(), QDate(2024, 10, 27));
  EXPECT_EQ(built.time(), QTime(12, 15, 0));
  EXPECT_EQ(built.timeSpec(), Qt::LocalTime);
}

namespace {
class Throwing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("sensor value out of range");
    return QObject::event(e);
  }
};
}  // namespace

// An exception that escapes a handler is reported and the event loop ends with
// a failure status; no display is usable offscreen, so the report goes to stderr.
TEST(App, ErrorEscapingAHandlerIsReportedAndEndsTheLoopWithFailure) {
  Throwing target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  StderrCapture err;
  const int status = QCoreApplication::exec();
  const QByteArray text = err.text();
  EXPECT_EQ(status, kUnhandledErrorStatus);
  EXPECT_NE(status, 0);
  EXPECT_TRUE(text.contains("sensor value out of range")) << text.constData();
  EXPECT_TRUE(text.contains("must close")) << text.constData();
}

TEST(UnhandledErrorReport, ShowsTheErrorInAMessageBoxWhenAsked) {
  QString shown;
  QTimer closer;
  // The box is modal: close it from inside its own event loop once it is up.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      shown = box->text();
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      EXPECT_TRUE(box->isModal());
      box->accept();
    }
  });
  closer.start(0);
  StderrCapture err;
  ShowUnhandledErrorReport(QStringLiteral("index 41 out of range"), true);
  closer.stop();
  EXPECT_TRUE(shown.contains(QStringLiteral("index 41 out of range"))) << shown.toStdString();
  EXPECT_TRUE(err.text().contains("index 41 out of range"));
}

TEST(UnhandledErrorReport, NamesAnErrorWithoutDescription) {
  EXPECT_TRUE(UnhandledErrorText(QString()).contains(QStringLiteral("unknown error")));
  EXPECT_FALSE(DisplayUsable());  // offscreen: nobody could close a box
}
