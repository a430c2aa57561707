// The port list, the driver link, connecting and disconnecting, and the
// serial error count, over a fake device list, port and window.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "model/app_texts.h"
#include "link/link_view.h"
#include "link/serial_port_panel.h"
#include "support/fake_serial_connection.h"
#include "support/fake_serial_devices.h"
#include "support/qt_print.h"

namespace {

// Every call that changes something is written to one log, so that tests can
// check the order of the effects across the port, the window and the timer.
class Log {
 public:
  // The timer's mode is taken at construction, so the first change after it is reported.
  explicit Log(const Timer& watched) : timer_(watched), lastMode_(watched.runMode()) {}
  void add(const QString& entry) {
    // A "timer N" entry, N being the mode's integer value, goes in before the entry that follows a
    // mode change. This places timer changes among the other effects in the order they happened.
    if (timer_.runMode() != lastMode_) {
      lastMode_ = timer_.runMode();
      entries.append(QStringLiteral("timer %1").arg(static_cast<int>(lastMode_)));
    }
    entries.append(entry);
  }
  // take runs add with an empty entry to flush a pending timer change, then drops that empty
  // entry, returns everything and starts a new log.
  QStringList take() {
    add(QString());  // catches a timer change made last
    entries.removeLast();
    QStringList out = entries;
    entries.clear();
    return out;
  }
  QStringList entries;

 private:
  const Timer& timer_;
  TimerRunMode lastMode_;
};

class LoggingSerial : public FakeSerialConnection {
 public:
  explicit LoggingSerial(Log& log) : log_(log) {}
  void setPortName(const QString& name) override {
    log_.add(QStringLiteral("port ") + name);
    FakeSerialConnection::setPortName(name);
  }
  bool open(QString* error) override {
    log_.add(QStringLiteral("open"));
    // The fake's result is returned unchanged, so openSucceeds decides whether the panel sees a
    // failure.
    return FakeSerialConnection::open(error);
  }
  void close() override {
    log_.add(QStringLiteral("close"));
    FakeSerialConnection::close();
  }

 private:
  Log& log_;
};

// The window's side. The popup raises its change event whenever the selected
// row changes; with qtStyle it also selects the first row added to an empty
// list, as QComboBox does.
class FakePortView : public PortView {
 public:
  explicit FakePortView(Log& log) : log_(log) {}

  int portRowCount() const override { return static_cast<int>(rows.size()); }
  // Clearing also resets the selection to -1. That fires a change event only if a row was
  // selected.
  void removeAllPortRows() override {
    ++removeAllCalls;
    rows.clear();
    select(-1);
  }
  void addPortRow(const QString& text) override {
    rows.append(text);
    if (qtStyle && rows.size() == 1) select(0);
  }
  QString portRowText(int row) const override { return rows.value(row); }
  int selectedPortRow() const override { return selected; }
  // Goes through select, so the panel's change handler runs just as for a user pick.
  void setSelectedPortRow(int row) override { select(row); }
  bool portListEnabled() const override { return listEnabled; }
  void setPortListEnabled(bool on) override {
    log_.add(on ? QStringLiteral("list on") : QStringLiteral("list off"));
    listEnabled = on;
  }
  void setConnectEnabled(bool on) override { connectEnabled = on; }
  void setConnectCaption(const QString& c) override {
    log_.add(QStringLiteral("caption ") + c);
    caption = c;
  }
  // onPress runs ConnectButton_Action. A panel that presses its own button therefore logs "press"
  // followed by the connect or disconnect effects.
  void pressConnectButton() override {
    log_.add(QStringLiteral("press"));
    if (onPress) onPress();
  }
  void setLogCheckBoxEnabled(bool on) override {
    log_.add(on ? QStringLiteral("log on") : QStringLiteral("log off"));
    logEnabled = on;
  }
  void setHPUMenuEnabled(bool on) override {
    log_.add(on ? QStringLiteral("HPUMenu on") : QStringLiteral("HPUMenu off"));
    hpuMenuEnabled = on;
  }
  void setHPUEEPROMEnabled(bool on) override {
    log_.add(on ? QStringLiteral("HPUEEPROM on") : QStringLiteral("HPUEEPROM off"));
    hpuEepromEnabled = on;
  }
  void setLabel1Text(const QString& t) override { labelText = t; }
  void setLabel1TextColor(uint32_t c) override { labelColor = c; }
  void showMessage(const QString& text) override { log_.add(QStringLiteral("message ") + text); }
  void beep() override { log_.add(QStringLiteral("beep")); }
  void openUrl(const QString& url) override { urls.append(url); }

  std::function<void()> onChange;
  std::function<void()> onPress;
  bool qtStyle = false;
  QStringList rows;
  int selected = -1;
  int changes = 0;
  int removeAllCalls = 0;
  bool listEnabled = true;
  bool connectEnabled = false;
  QString caption = QStringLiteral("Connect");
  bool logEnabled = false;
  bool hpuMenuEnabled = true;
  bool hpuEepromEnabled = true;
  QString labelText = QStringLiteral("Serial Port :");
  uint32_t labelColor = 0x000000;
  QStringList urls;

 private:
  // Picking the row already selected does nothing, so changes counts only real changes.
  void select(int row) {
    if (row == selected) return;
    selected = row;
    ++changes;
    if (onChange) onChange();
  }
  Log& log_;
};

class SerialPortPanelTest : public ::testing::Test {
 protected:
  SerialPortPanelTest() {
    // The lambdas run only after construction, once panel exists; the view calls them from its
    // select.
    view.onChange = [this] { panel.SerialPortsPopupMenu_Change(); };
    view.onPress = [this] { panel.ConnectButton_Action(); };
  }

  // n devices and one refresh tick.
  void refreshWith(int n) {
    devices.setCount(n);
    panel.PortListUpdater_Action();
  }
  // Two devices, the second one selected, connected.
  void connectSecond() {
    refreshWith(2);
    view.setSelectedPortRow(1);
    panel.ConnectButton_Action();
    ASSERT_FALSE(view.listEnabled);
    // Drops the setup's entries, so callers see only what follows.
    log.take();
  }

  WindowMainState state;
  // Declared before log, because Log reads the timer's run mode in its constructor; members are
  // built in declaration order.
  Timer portListUpdater{500, TimerRunMode::Repeating};
  Log log{portListUpdater};
  LoggingSerial serial{log};
  FakeSerialDevices devices;
  FakePortView view{log};
  SerialPortPanel panel{state, serial, devices, view, &portListUpdater};
};

// ---- Port list ----

struct ListCase {
  int before, after;
  int selected;  // -1: none
};

TEST_F(SerialPortPanelTest, RebuildSelectsByWhetherDevicesCameOrWent) {
  // For example, {2, 3, 2}: a third device arrives and the last row, index 2, is selected. {3, 1,
  // 0} loses devices, so the first row is selected.
  const ListCase cases[] = {
      {0, 0, -1},  // nothing at start: nothing to select, connect stays off
      {0, 1, 0},   {0, 2, 1},  {2, 3, 2},  // more devices: the last row
      {3, 2, 0},   {3, 1, 0},             // fewer: the first row
      {1, 0, -1},                         // none left: empty, no row
  };
  // Both popup kinds give the same result, even though the Qt-style one selects row 0 by itself on
  // the first add.
  for (bool qtStyle : {false, true}) {
    for (const ListCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after << (qtStyle ? " (Qt popup)" : ""));
      // A new view and panel for each case, so the starting count comes only from c.before.
      FakePortView v{log};
      v.qtStyle = qtStyle;
      SerialPortPanel p{state, serial, devices, v, &portListUpdater};
      v.onChange = [&] { p.SerialPortsPopupMenu_Change(); };
      devices.setCount(c.before);
      p.PortListUpdater_Action();
      devices.setCount(c.after);
      p.PortListUpdater_Action();

      ASSERT_EQ(v.rows.size(), c.after);
      for (int i = 0; i < c.after; ++i)
        EXPECT_EQ(v.rows[i], QStringLiteral("Adapter %1 (ttyUSB%1)").arg(i));
      EXPECT_EQ(v.selected, c.selected);
      // Connect is enabled exactly when some row is selected.
      EXPECT_EQ(v.connectEnabled, c.selected != -1);
    }
  }
}

TEST_F(SerialPortPanelTest, SameCountLeavesTheListAlone) {
  refreshWith(2);
  view.setSelectedPortRow(0);
  const int changes = view.changes;
  // One adapter swapped for another between two ticks goes unnoticed.
  devices.devices[1] = {QStringLiteral("ttyACM0"), QStringLiteral("Other")};
  panel.PortListUpdater_Action();
  // The one rebuild is from refreshWith's first tick.
  EXPECT_EQ(view.removeAllCalls, 1);
  EXPECT_EQ(view.rows, (QStringList{QStringLiteral("Adapter 0 (ttyUSB0)"), QStringLiteral("Adapter 1 (ttyUSB1)")}));
  EXPECT_EQ(view.selected, 0);
  EXPECT_EQ(view.changes, changes);
}

TEST_F(SerialPortPanelTest, UserSelectionDrivesTheConnectButton) {
  refreshWith(2);
  view.setSelectedPortRow(-1);
  EXPECT_FALSE(view.connectEnabled);
  view.setSelectedPortRow(0);
  EXPECT_TRUE(view.connectEnabled);
}

// ---- Connect and disconnect ----

TEST_F(SerialPortPanelTest, ConnectAndDisconnectInOrder) {
  refreshWith(2);
  view.setSelectedPortRow(0);
  log.take();

  panel.ConnectButton_Action();
  // Connect sets the port, opens it, then switches the window over and stops the list timer. The
  // HPU menu is left as it was.
  EXPECT_EQ(log.take(), (QStringList{"port ttyUSB0", "open", "caption Disconnect", "list off", "log on", "timer 0",
                                     "HPUEEPROM on"}));
  EXPECT_TRUE(serial.isOpen());

  panel.ConnectButton_Action();
  // Disconnect closes the port first, then restores the list and timer and turns both HPU menus
  // off.
  EXPECT_EQ(log.take(), (QStringList{"close", "caption Connect", "log off", "list on", "timer 2", "HPUMenu off",
                                     "HPUEEPROM off"}));
  EXPECT_FALSE(serial.isOpen());
}

TEST_F(SerialPortPanelTest, OpenFailureShowsTheMessageAndChangesNothingElse) {
  refreshWith(2);
  view.setSelectedPortRow(1);
  log.take();
  serial.openSucceeds = false;

  panel.ConnectButton_Action();
  // The port name is set and an open is tried; on failure only the message follows.
  EXPECT_EQ(log.take(), (QStringList{"port ttyUSB1", "open", "message The serial connection could not be opened."}));
  EXPECT_TRUE(view.listEnabled);
  EXPECT_EQ(view.caption, QStringLiteral("Connect"));
  EXPECT_FALSE(view.logEnabled);
  EXPECT_EQ(portListUpdater.runMode(), TimerRunMode::Repeating);
  EXPECT_TRUE(view.hpuMenuEnabled);
  EXPECT_TRUE(view.hpuEepromEnabled);
}

TEST_F(SerialPortPanelTest, ARowWithoutADeviceCannotBeOpened) {
  refreshWith(1);
  for (int row : {-1, 1}) {
    // Written directly, bypassing select, so no change event runs. Row 1 is past the single
    // device.
    view.selected = row;  // e.g. the user's pick of a row the list no longer has
    panel.ConnectButton_Action();
    EXPECT_EQ(log.take(), (QStringList{"message The serial connection could not be opened."}));
    // No open is tried for a row without a device.
    EXPECT_EQ(serial.openCalls, 0);
    EXPECT_TRUE(view.listEnabled);
  }
}

TEST_F(SerialPortPanelTest, NoRefreshWhileConnected) {
  connectSecond();
  EXPECT_EQ(portListUpdater.runMode(), TimerRunMode::Stopped);
  panel.ConnectButton_Action();
  EXPECT_EQ(portListUpdater.runMode(), TimerRunMode::Repeating);
  // Restarting keeps the 500 ms period the timer was built with.
  EXPECT_EQ(portListUpdater.period(), 500);
}

TEST_F(SerialPortPanelTest, ReconnectingLeavesTheHPUMenuDisabled) {
  connectSecond();
  // Disconnect then connect: the disconnect turns the HPU menu off, and connecting does not turn
  // it back on.
  panel.ConnectButton_Action();
  panel.ConnectButton_Action();
  EXPECT_FALSE(view.listEnabled);
  EXPECT_TRUE(view.hpuEepromEnabled);
  EXPECT_FALSE(view.hpuMenuEnabled);
}

// ---- Serial errors ----

TEST_F(SerialPortPanelTest, ElevenErrorsCloseThePortTheTwelfthDisconnects) {
  connectSecond();
  // A reset in between starts the count again.
  for (int i = 0; i < 6; ++i) panel.SerialConnection1_Error(QString());
  EXPECT_EQ(state.link.serial_count_errors, 6);
  panel.TimerResetError_Action();
  EXPECT_EQ(state.link.serial_count_errors, 0);
  log.take();

  for (int i = 1; i <= 11; ++i) {
    // Opened directly on the fake, not through the panel; the following take clears the "open"
    // entry.
    serial.open(nullptr);  // the user reopens; each error closes again
    log.take();
    panel.SerialConnection1_Error(QStringLiteral("error"));
    EXPECT_EQ(state.link.serial_count_errors, i);
    EXPECT_EQ(log.take(), QStringList{"close"});
    EXPECT_FALSE(serial.isOpen());
    // The first eleven errors close only the port, and the panel still shows the connected state.
    EXPECT_FALSE(view.listEnabled);  // still counts as connected
    EXPECT_EQ(view.caption, QStringLiteral("Disconnect"));
  }

  panel.SerialConnection1_Error(QStringLiteral("error"));
  // The twelfth error beeps, closes, shows the message and presses the panel's own button. That
  // runs the full disconnect path, with a second close, and the count returns to 0.
  EXPECT_EQ(log.take(), (QStringList{"beep", "close", "message A serial port error occurred.", "press", "close",
                                     "caption Connect", "log off", "list on", "timer 2", "HPUMenu off",
                                     "HPUEEPROM off"}));
  EXPECT_EQ(state.link.serial_count_errors, 0);
}

TEST_F(SerialPortPanelTest, ResetTimerClearsTheCountWhenDisconnectedToo) {
  state.link.serial_count_errors = 7;
  panel.TimerResetError_Action();
  EXPECT_EQ(state.link.serial_count_errors, 0);
}

// ---- Driver link ----

TEST_F(SerialPortPanelTest, DriverLinkHighlightsOnlyWhileNotConnected) {
  // While not connected, entering shows the driver link in kValueColor, and leaving restores the
  // black "Serial Port :".
  panel.Label1_MouseEnter();
  EXPECT_EQ(view.labelText, AppTexts::kDriverLink());
  EXPECT_EQ(view.labelColor, kValueColor);
  panel.Label1_MouseExit();
  EXPECT_EQ(view.labelText, QStringLiteral("Serial Port :"));
  EXPECT_EQ(view.labelColor, 0x000000u);
  // A click opens the driver URL and returns false.
  EXPECT_FALSE(panel.Label1_MouseDown(3, 4));

  connectSecond();
  // While connected, entering leaves the label alone, and so does leaving.
  panel.Label1_MouseEnter();
  EXPECT_EQ(view.labelText, QStringLiteral("Serial Port :"));
  EXPECT_EQ(view.labelColor, 0x000000u);
  view.labelText = AppTexts::kDriverLink();  // entered before connecting
  panel.Label1_MouseExit();
  EXPECT_EQ(view.labelText, AppTexts::kDriverLink());
  EXPECT_FALSE(panel.Label1_MouseDown(0, 0));

  // Both clicks opened the URL, the one made while connected included.
  EXPECT_EQ(view.urls, (QStringList{kDriverDownloadUrl, kDriverDownloadUrl}));
  EXPECT_TRUE(kDriverDownloadUrl.startsWith(QStringLiteral("https://")));
}

}  // namespace
