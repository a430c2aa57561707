// The serial port's part of the main window: the port list and its refresh,
// the driver link on the label beside it, connecting and disconnecting with
// the connect button, and the serial error count. Plain logic over the
// window's state: it reaches the controls through PortView.
#pragma once

#include <QString>
#include <cstdint>

#include "link/port_view.h"
#include "model/window_main_state.h"
#include "platform/registry.h"
#include "platform/serial_connection.h"
#include "platform/serial_devices.h"
#include "platform/timer.h"

// An error that finds more errors than this counted ends the connection.
constexpr int64_t kSerialErrorLimit = 10;

// The adapter chip maker's page of virtual COM port drivers, opened by the
// driver link.
extern const QString kDriverDownloadUrl;

// Texts of the two message boxes.
extern const QString kOpenFailedMessage;
extern const QString kSerialErrorMessage;

class SerialPortPanel {
 public:
  // portListUpdater: the PortListUpdater timer. registry: where friendly
  // names are looked up; without one they come from the device descriptions.
  SerialPortPanel(WindowMainState& state, SerialConnection& serial, SerialDevices& devices, PortView& view,
                  Timer* portListUpdater, Registry* registry = nullptr);

  // Rebuilds the port list when the number of devices changed.
  void PortListUpdater_Action();
  // The connect button can be pressed only while a row is selected.
  void SerialPortsPopupMenu_Change();

  // The driver link. Mouse down opens the driver page; the event is not kept.
  bool Label1_MouseDown(int x, int y);
  void Label1_MouseEnter();
  void Label1_MouseExit();

  void ConnectButton_Action();

  // Counts a serial error; the error's text is not read.
  void SerialConnection1_Error(const QString& error);
  void TimerResetError_Action();

  // The text of the port's row; "" when none is found.
  QString GetSerialPortFriendlyName(const QString& portName) const;

 private:
  void connectPort();
  void disconnectPort();

  WindowMainState& s_;
  SerialConnection& serial_;
  SerialDevices& devices_;
  PortView& view_;
  Timer* portListUpdater_;
  Registry* registry_;
};
