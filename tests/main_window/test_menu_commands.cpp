// The three menu commands: each shows its window modally, returns true once
// it has closed, and the next opening builds a new window.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "main_window/window_alarms_instance.h"
#include "main_window/window_hpu_instance.h"
#include "main_window/window_preferences_instance.h"
#include "main_window_fixture.h"

namespace {

struct Seen {
  QPointer<QWidget> window;
  QString title;
  QSize size;
  bool fixed = false;
  bool modal = false;
};

// Closes the modal window as soon as it shows, noting what it was.
void closeWhenShown(Seen& seen) {
  QTimer::singleShot(0, [&seen] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    seen.window = w;
    seen.title = w->windowTitle();
    seen.size = w->size();
    seen.fixed = w->minimumSize() == w->maximumSize();
    seen.modal = w->isModal();
    w->close();
  });
}

}  // namespace

using MenuCommands = MainWindowTest;

TEST_F(MenuCommands, EachCommandShowsItsWindowModallyAndReturnsWhenItCloses) {
  struct Case {
    std::function<QAction*()> item;
    std::function<bool()> command;
    const char* title;
    QSize size;
    bool fixed;
  };
  WindowMain* w = window;
  const Case cases[] = {
      {[w] { return w->Alarmes(); }, [w] { return w->_Alarmes_Action(); }, "Visual alarms", {600, 324}, true},
      {[w] { return w->HPUEEPROM(); }, [w] { return w->_HPUEEPROM_Action(); }, "HPU EEPROM", {600, 400}, false},
      {[w] { return w->EditPreferences(); }, [w] { return w->_EditPreferences_Action(); }, "Preferences",
       {600, 324}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Through the menu item.
    Seen first;
    closeWhenShown(first);
    c.item()->trigger();
    ASSERT_FALSE(first.title.isEmpty());
    EXPECT_EQ(first.title, QString::fromLatin1(c.title));
    EXPECT_EQ(first.size, c.size);
    EXPECT_EQ(first.fixed, c.fixed);
    EXPECT_TRUE(first.modal);
    EXPECT_TRUE(first.window.isNull());  // closed means gone

    // Directly: true once closed, and a new window each time.
    Seen second;
    closeWhenShown(second);
    EXPECT_TRUE(c.command());
    EXPECT_EQ(second.title, QString::fromLatin1(c.title));
    EXPECT_TRUE(second.window.isNull());
  }
}

TEST(SecondaryWindows, InstanceIsKeptUntilTheWindowCloses) {
  WindowAlarms* alarms = WindowAlarmsInstance();
  EXPECT_EQ(WindowAlarmsInstance(), alarms);
  WindowHPU* hpu = WindowHPUInstance();
  EXPECT_EQ(WindowHPUInstance(), hpu);
  WindowPreferences* preferences = WindowPreferencesInstance();
  EXPECT_EQ(WindowPreferencesInstance(), preferences);

  QPointer<QDialog> gone[] = {alarms, hpu, preferences};
  for (QDialog* d : {static_cast<QDialog*>(alarms), static_cast<QDialog*>(hpu), static_cast<QDialog*>(preferences)}) {
    d->show();
    d->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& d : gone) EXPECT_TRUE(d.isNull());

  WindowAlarms* again = WindowAlarmsInstance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->windowTitle(), QStringLiteral("Visual alarms"));
  delete again;
  // The accessors made the single main window: it goes too, so that later
  // tests start without one.
  delete WindowMainInstance();
}
