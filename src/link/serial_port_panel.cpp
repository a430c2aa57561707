#include "link/serial_port_panel.h"

#include "model/app_texts.h"
#include "link/link_view.h"
#include "link/serial_port_names.h"

const QString kDriverDownloadUrl = QStringLiteral("https://ftdichip.com/drivers/vcp-drivers/");
const QString kOpenFailedMessage = QStringLiteral("The serial connection could not be opened.");
const QString kSerialErrorMessage = QStringLiteral("A serial port error occurred.");

namespace {
constexpr uint32_t kBlack = 0x000000;
}

SerialPortPanel::SerialPortPanel(WindowMainState& state, SerialConnection& serial, SerialDevices& devices,
                                 PortView& view, Timer* portListUpdater, Registry* registry)
    : s_(state),
      serial_(serial),
      devices_(devices),
      view_(view),
      portListUpdater_(portListUpdater),
      registry_(registry) {}

// ---- Port list ----

void SerialPortPanel::PortListUpdater_Action() {
  // Only the number of devices is compared: a device swapped for another
  // between two ticks is not noticed.
  const int rows = view_.portRowCount();
  if (devices_.count() == rows) return;

  view_.removeAllPortRows();
  for (int i = 0; i < devices_.count(); ++i) view_.addPortRow(GetSerialPortFriendlyName(devices_.portName(i)));

  // A device was unplugged: back to the first row; one was plugged in: it is
  // most likely the last row, so take that.
  const int added = view_.portRowCount();
  if (added == 0) view_.setSelectedPortRow(-1);
  else if (devices_.count() < rows) view_.setSelectedPortRow(0);
  else view_.setSelectedPortRow(added - 1);
}

void SerialPortPanel::SerialPortsPopupMenu_Change() { view_.setConnectEnabled(view_.selectedPortRow() != -1); }

QString SerialPortPanel::GetSerialPortFriendlyName(const QString& portName) const {
  if (registry_) return RegistryFriendlyName(*registry_, portName);
  // The description of the device the list last read under that name.
  QString description;
  for (int i = 0; !devices_.portName(i).isEmpty(); ++i) {
    if (devices_.portName(i) == portName) {
      description = devices_.description(i);
      break;
    }
  }
  return DescribedFriendlyName(description, portName);
}

// ---- Driver link ----

bool SerialPortPanel::Label1_MouseDown(int, int) {
  view_.openUrl(kDriverDownloadUrl);
  return false;
}

void SerialPortPanel::Label1_MouseEnter() {
  if (!view_.portListEnabled()) return;
  view_.setLabel1Text(AppTexts::kDriverLink());
  view_.setLabel1TextColor(kValueColor);
}

void SerialPortPanel::Label1_MouseExit() {
  if (!view_.portListEnabled()) return;
  view_.setLabel1Text(AppTexts::kSerialPort());
  view_.setLabel1TextColor(kBlack);
}

// ---- Connection ----

void SerialPortPanel::ConnectButton_Action() {
  // Connected exactly while the port list is disabled.
  if (view_.portListEnabled()) connectPort();
  else disconnectPort();
}

void SerialPortPanel::connectPort() {
  // The row's device as the list was last read; a row that matches no device
  // any more cannot be opened.
  const QString portName = devices_.portName(view_.selectedPortRow());
  if (portName.isEmpty()) {
    view_.showMessage(kOpenFailedMessage);
    return;
  }
  serial_.setPortName(portName);
  QString error;
  if (!serial_.open(&error)) {
    view_.showMessage(kOpenFailedMessage);
    return;
  }
  view_.setConnectCaption(AppTexts::kUnconnectCaption());
  view_.setPortListEnabled(false);
  view_.setLogCheckBoxEnabled(true);
  if (portListUpdater_) portListUpdater_->setRunMode(TimerRunMode::Stopped);
  // HPUMenu is left as it is.
  view_.setHPUEEPROMEnabled(true);
}

void SerialPortPanel::disconnectPort() {
  serial_.close();
  view_.setConnectCaption(AppTexts::kConnectCaption());
  view_.setLogCheckBoxEnabled(false);
  view_.setPortListEnabled(true);
  if (portListUpdater_) portListUpdater_->setRunMode(TimerRunMode::Repeating);
  view_.setHPUMenuEnabled(false);
  view_.setHPUEEPROMEnabled(false);
}

// ---- Serial errors ----

void SerialPortPanel::SerialConnection1_Error(const QString&) {
  int64_t& count = s_.link.serial_count_errors;
  if (count > kSerialErrorLimit) {
    view_.beep();
    serial_.close();
    view_.showMessage(kSerialErrorMessage);
    // The list is still disabled, so this disconnects.
    view_.pressConnectButton();
    count = 0;
  } else {
    ++count;
    serial_.close();
  }
}

void SerialPortPanel::TimerResetError_Action() { s_.link.serial_count_errors = 0; }
