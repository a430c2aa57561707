// The serial port's controls on the real window: the port list, the connect
// button with its menu and check box effects, the driver link and serial errors.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "main_window/main_menu_bar.h"
#include "main_window_fixture.h"
#include "support/qt_print.h"

namespace {

// Closes the modal box a handler is about to show, and keeps its text.
QString closeNextModal() {
  // Static, so the deferred lambda can still write to it after this function has returned.
  static QString text;
  text.clear();
  // A zero-delay timer runs only once an event loop turns, which is inside the modal box's own
  // loop, so the box is active by then; with no modal box active nothing is closed.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      if (auto* label = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) text = label->text();
      w->close();
    }
  });
  return QString();
}

}  // namespace

class MainWindowPorts : public MainWindowTest {
 protected:
  // Firing the updater rebuilds the list at once instead of waiting for its period.
  void plug(int n) {
    devices->setCount(n);
    window->PortListUpdater()->fire();
  }
  // The port list is greyed exactly while connected, so its state stands for the connection.
  bool connected() const { return !window->SerialPortsPopupMenu()->isEnabled(); }
};

TEST_F(MainWindowPorts, PortListFollowsTheDevicesAndEnablesConnect) {
  EXPECT_FALSE(window->ConnectButton()->isEnabled());
  plug(2);
  QComboBox* list = window->SerialPortsPopupMenu();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(0), QStringLiteral("Adapter 0 (ttyUSB0)"));
  // With two devices the last one is selected; dropping to one selects index 0, and none gives -1
  // and greys the connect button.
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_TRUE(window->ConnectButton()->isEnabled());

  plug(1);
  EXPECT_EQ(list->currentIndex(), 0);
  plug(0);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_FALSE(window->ConnectButton()->isEnabled());
}

TEST_F(MainWindowPorts, ConnectAndDisconnectChangeTheControlsTogether) {
  plug(1);
  // Two rounds prove that a disconnect restores everything a second connect needs.
  for (int round = 0; round < 2; ++round) {
    window->ConnectButton()->click();
    ASSERT_TRUE(connected());
    EXPECT_TRUE(serial->isOpen());
    EXPECT_EQ(serial->portName(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Disconnect"));
    EXPECT_TRUE(window->CheckBoxLog()->isEnabled());
    EXPECT_TRUE(window->CheckBoxLog()->isChecked());
    // While connected the port list is not refreshed; disconnecting restarts it as a repeating
    // timer.
    EXPECT_EQ(window->PortListUpdater()->runMode(), TimerRunMode::Stopped);
    EXPECT_TRUE(window->HPUEEPROM()->isEnabled());

    window->ConnectButton()->click();
    EXPECT_FALSE(connected());
    EXPECT_FALSE(serial->isOpen());
    EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Connect"));
    EXPECT_FALSE(window->CheckBoxLog()->isEnabled());
    EXPECT_EQ(window->PortListUpdater()->runMode(), TimerRunMode::Repeating);
    EXPECT_FALSE(window->HPUEEPROM()->isEnabled());
  }
}

TEST_F(MainWindowPorts, HPUEepromOpensThroughTheMenuBarAfterAReconnect) {
  plug(1);
  window->show();
  QApplication::setActiveWindow(window);
  auto* bar = qobject_cast<MainMenuBar*>(window->menuWidget());
  ASSERT_NE(bar, nullptr);
  QAction* title = window->HPUMenu();
  QMenu* menu = title->menu();
  // Activating the title action opens its menu; the menu is hidden again so each check starts
  // closed.
  auto menuOpens = [&] {
    bar->setActiveAction(title);
    const bool shown = menu->isVisible();
    menu->hide();
    return shown;
  };

  // Connecting then disconnecting checks the menu after a reconnect cycle, not just from the
  // initial state.
  window->ConnectButton()->click();
  window->ConnectButton()->click();
  ASSERT_FALSE(connected());
  // Disconnected: the menu still opens, its item is greyed.
  EXPECT_TRUE(menuOpens());
  EXPECT_FALSE(window->HPUEEPROM()->isEnabled());

  window->ConnectButton()->click();
  ASSERT_TRUE(connected());
  ASSERT_TRUE(window->HPUEEPROM()->isEnabled());

  // Choose HPU > EEPROM as a user does: open the menu, pick the item, press Enter.
  QString shown;
  // Queued before the key press, so it runs inside the dialog's loop, records its title and closes
  // it.
  QTimer::singleShot(0, [&shown] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      shown = w->windowTitle();
      w->close();
    }
  });
  bar->setActiveAction(title);
  ASSERT_TRUE(menu->isVisible());
  menu->setActiveAction(window->HPUEEPROM());
  // Return on the menu's active item triggers that action, which opens the EEPROM window modally.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(menu, &enter);
  EXPECT_EQ(shown, QStringLiteral("HPU EEPROM"));
}

TEST_F(MainWindowPorts, AFailedOpenLeavesTheWindowDisconnected) {
  plug(1);
  serial->openSucceeds = false;
  // The failed open shows a message box; it is closed as soon as it appears so the click returns.
  closeNextModal();
  window->ConnectButton()->click();
  EXPECT_FALSE(connected());
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Connect"));
  EXPECT_FALSE(window->CheckBoxLog()->isEnabled());
  EXPECT_EQ(window->PortListUpdater()->runMode(), TimerRunMode::Repeating);
}

TEST_F(MainWindowPorts, DriverLinkChangesOnlyWhileDisconnected) {
  QLabel* label = window->Label1();
  // Hovering the label is simulated by sending enter and leave events straight to it.
  auto enter = [&] {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(label, &e);
  };
  auto leave = [&] {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(label, &e);
  };
  enter();
  EXPECT_EQ(label->text(), QStringLiteral("Drivers\u2026"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x5A, 0x91, 0xA8));
  leave();
  EXPECT_EQ(label->text(), QStringLiteral("Serial Port :"));
  // Back to the palette's own text colour.
  EXPECT_EQ(label->palette().color(QPalette::WindowText), window->palette().color(QPalette::WindowText));

  // Once connected, hovering leaves the caption unchanged.
  plug(1);
  window->ConnectButton()->click();
  enter();
  EXPECT_EQ(label->text(), QStringLiteral("Serial Port :"));
}

TEST_F(MainWindowPorts, SerialErrorsCloseThePortAndTheTwelfthDisconnects) {
  plug(1);
  window->ConnectButton()->click();
  // Each of the first eleven errors counts up and closes the port, yet the window stays in its
  // connected state.
  for (int i = 1; i <= 11; ++i) {
    serial->raiseError();
    EXPECT_EQ(window->state.link.serial_count_errors, i);
    EXPECT_FALSE(serial->isOpen());
    EXPECT_TRUE(connected()) << "error " << i;
  }
  // The twelfth error shows a box before disconnecting, so it is closed as soon as it appears.
  closeNextModal();
  serial->raiseError();
  EXPECT_FALSE(connected());
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Connect"));
  // Disconnecting on the twelfth error also zeroes the count, so a later connection starts from
  // zero.
  EXPECT_EQ(window->state.link.serial_count_errors, 0);

  // The reset timer zeroes any count it finds, here 7.
  window->state.link.serial_count_errors = 7;
  window->TimerResetError()->fire();
  EXPECT_EQ(window->state.link.serial_count_errors, 0);
}
