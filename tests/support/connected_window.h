// The whole main window over a real port: its device list holds only the
// slave side of a pseudo-terminal, and the window is shown and connected to
// it as a user would (the port list's tick, then the connect button).
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "main_window/window_main.h"
#include "support/fake_serial_devices.h"
#include "support/pty_port.h"

// Use as ASSERT_NO_FATAL_FAILURE(OpenConnectedWindow(pty, window)).
inline void OpenConnectedWindow(PtyPort& pty, WindowMain*& window, const QString& description = QString()) {
  ASSERT_TRUE(pty.ok());
  auto list = std::make_unique<FakeSerialDevices>();
  list->devices.push_back({pty.slavePath(), description});
  window = new WindowMain(nullptr, std::move(list));
  window->show();
  window->PortListUpdater()->fire();
  ASSERT_TRUE(window->ConnectButton()->isEnabled());
  window->ConnectButton()->click();
  ASSERT_FALSE(window->SerialPortsPopupMenu()->isEnabled()) << "not connected";
}
