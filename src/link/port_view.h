// What the serial-port handlers do to the main window's controls, as one
// small interface: the window implements it over its widgets, tests use a fake.
#pragma once

#include <QString>
#include <cstdint>

class PortView {
 public:
  virtual ~PortView() = default;

  // SerialPortsPopupMenu: its rows and the selected row (-1 for none).
  virtual int portRowCount() const = 0;
  virtual void removeAllPortRows() = 0;
  virtual void addPortRow(const QString& text) = 0;
  virtual QString portRowText(int row) const = 0;
  virtual int selectedPortRow() const = 0;
  // The popup raises its change event (SerialPortsPopupMenu_Change) whenever
  // its selected row changes: when set here, when rows are removed or added
  // and the selection moves as a result, and when the user picks a row. The
  // connect button is enabled nowhere else.
  virtual void setSelectedPortRow(int row) = 0;
  // Disabled while connected; the handlers read the connection state from it.
  virtual bool portListEnabled() const = 0;
  virtual void setPortListEnabled(bool enabled) = 0;

  // ConnectButton.
  virtual void setConnectEnabled(bool enabled) = 0;
  virtual void setConnectCaption(const QString& caption) = 0;
  // A click made by the program: runs ConnectButton_Action.
  virtual void pressConnectButton() = 0;

  virtual void setLogCheckBoxEnabled(bool enabled) = 0;  // CheckBoxLog
  virtual void setHPUMenuEnabled(bool enabled) = 0;      // menu item HPUMenu
  virtual void setHPUEEPROMEnabled(bool enabled) = 0;    // menu item HPUEEPROM

  // Label1, the driver link. Colours as &cRRGGBB.
  virtual void setLabel1Text(const QString& text) = 0;
  virtual void setLabel1TextColor(uint32_t rgb) = 0;

  // A modal message box with one text; returns once it is closed.
  virtual void showMessage(const QString& text) = 0;
  virtual void beep() = 0;
  // Opens the page in the default browser.
  virtual void openUrl(const QString& url) = 0;
};
