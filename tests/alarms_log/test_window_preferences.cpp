// The preferences window under the offscreen platform, with a folder chooser
// that answers as the test says; the real chooser is only built, never shown.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "alarms_log/window_preferences.h"
#include "settings_fixture.h"

namespace {

class PreferencesWindow : public SettingsFolders {
 protected:
  // Deletes the window only if it is still alive: the QPointer reads null once the window has been
  // destroyed, and deleting null does nothing, so tests that closed it already pass through here
  // safely.
  void TearDown() override {
    delete window.data();
    SettingsFolders::TearDown();
  }
  // Each call builds a fresh window whose message sink collects into messages and whose chooser
  // records the folder it was started from and returns whatever answer holds at the moment of the
  // click, so a test sets answer before clicking.
  WindowPreferences* open() {
    window = new WindowPreferences(
        datalog, [this](const QString& text) { messages << text; },
        [this](QWidget*, const QString& initial) {
          chooserStartedIn << initial;
          return answer;
        });
    window->show();
    return window;
  }
  // The deferred-delete pass runs any deleteLater the close scheduled, so the null check proves
  // that closing the window also destroys it.
  void closeWith(const std::function<void()>& how) {
    how();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
  // Returns the raw bytes of the stored log-folder file, so tests can compare the trailing newline
  // exactly.
  QByteArray logFolderFile() const { return readFile(resourceFile("Log_Folder.txt")); }

  DatalogState datalog;
  QPointer<WindowPreferences> window;
  QStringList messages;
  // Left empty, the chooser reports a cancelled choice.
  std::optional<QString> answer;
  // Holds one entry per chooser call, in call order.
  QStringList chooserStartedIn;
};

TEST_F(PreferencesWindow, Layout) {
  open();
  EXPECT_EQ(window->windowTitle(), QString("Preferences"));
  EXPECT_EQ(window->size(), QSize(600, 324));
  // A fixed-size window keeps its minimum and maximum sizes equal.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());

  QPushButton* ok = window->PushButton1();
  QLineEdit* field = window->TextField_Log_Path();
  QPushButton* choose = window->PushButton2();
  QLabel* label = window->Label1();
  ASSERT_TRUE(ok && field && choose && label);
  EXPECT_EQ(ok->geometry(), QRect(231, 281, 138, 23));
  EXPECT_EQ(ok->text(), QString("OK"));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(field->geometry(), QRect(20, 77, 378, 22));
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_TRUE(field->alignment() & Qt::AlignRight);
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(choose->geometry(), QRect(436, 78, 136, 20));
  EXPECT_EQ(choose->text(), QString("Folder Selection"));
  EXPECT_EQ(label->geometry(), QRect(20, 53, 378, 20));
  EXPECT_EQ(label->text(), QString("Dossier d'enregistrement des logs :"));
  // The focus chain runs from OK to the field to the folder button.
  EXPECT_EQ(ok->nextInFocusChain(), field);
  EXPECT_EQ(field->nextInFocusChain(), choose);
}

TEST_F(PreferencesWindow, WithoutAStoredFolderTheFieldShowsDocuments) {
  open();
  EXPECT_EQ(window->TextField_Log_Path()->text(), QDir::toNativeSeparators(documents.path()));
  // Opening and closing untouched stores that path.
  closeWith([this] { window->PushButton1()->click(); });
  EXPECT_EQ(logFolderFile(), QDir::toNativeSeparators(documents.path()).toUtf8() + "\n");
}

TEST_F(PreferencesWindow, AChosenFolderIsStoredHoweverTheWindowCloses) {
  const QString stored = QDir::toNativeSeparators(documents.filePath("stored"));
  // Each pass closes one of three ways, and the same stored result is expected after each.
  const std::vector<std::pair<const char*, std::function<void(WindowPreferences*)>>> closes = {
      {"OK", [](WindowPreferences* w) { w->PushButton1()->click(); }},
      {"title bar", [](WindowPreferences* w) { w->close(); }},
      {"Escape", [](WindowPreferences* w) { w->reject(); }},
  };
  for (const auto& [how, close] : closes) {
    SCOPED_TRACE(how);
    // Rewriting the file at the start of each pass gives every close the same starting folder,
    // whatever the previous pass stored.
    writeFile(resourceFile("Log_Folder.txt"), stored.toUtf8() + "\n");
    open();
    EXPECT_EQ(window->TextField_Log_Path()->text(), stored);
    // A path longer than the field's typing limit is shown and stored whole.
    answer = "/media/operator/usb-stick/hydro-site-north/generator-2/datalogs/2024/spring-campaign";
    window->PushButton2()->click();
    // takeLast removes the entry, so the next pass again finds only its own call; the chooser
    // starts from the field's current text.
    EXPECT_EQ(chooserStartedIn.takeLast(), stored);  // the current log folder
    EXPECT_EQ(window->TextField_Log_Path()->text(), *answer);
    closeWith([&] { close(window); });
    EXPECT_EQ(logFolderFile(), answer->toUtf8() + "\n");
    // The datalog follows at its next read, not before.
    EXPECT_EQ(datalog.LogFolder, stored);
  }
  // No message means every pass wrote the file.
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PreferencesWindow, CancellingEmptiesTheFieldAndClosingStoresAnEmptyLine) {
  open();
  answer = std::nullopt;
  window->PushButton2()->click();
  EXPECT_EQ(window->TextField_Log_Path()->text(), QString());
  closeWith([this] { window->close(); });
  EXPECT_EQ(logFolderFile(), QByteArray("\n"));
}

TEST_F(PreferencesWindow, AFileThatCannotBeWrittenIsToldOnce) {
  // With the file made unwritable, closing must produce exactly one message, not one per attempt.
  blockFile(resourceFile("Log_Folder.txt"));
  open();
  closeWith([this] { window->close(); });
  EXPECT_EQ(messages.size(), 1);
}

TEST(LogFolderChooser, TextsPositionAndInitialFolder) {
  QTemporaryDir initial;
  // The chooser is only built and returned, so the unique_ptr owns and deletes it.
  std::unique_ptr<QFileDialog> chooser(CreateLogFolderChooser(nullptr, initial.path()));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(chooser->windowTitle(), QString("Title bar text"));
  EXPECT_EQ(chooser->labelText(QFileDialog::Accept), QString("Select Folder"));
  EXPECT_EQ(chooser->labelText(QFileDialog::Reject), QString("Cancel Button"));
  EXPECT_EQ(chooser->labelText(QFileDialog::LookIn), QString("Select Log Folder"));
  EXPECT_EQ(chooser->pos(), QPoint(50, 50));
  EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
  // Both sides are canonicalised because the temporary path may pass through a symbolic link.
  EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(initial.path()).canonicalPath());
}

}  // namespace
