// A main window over an in-memory serial connection, built afresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPlainTextEdit>
#include <memory>

#include "main_window/window_main.h"
#include "support/fake_serial_connection.h"
#include "support/fake_serial_devices.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<FakeSerialConnection>();
    serial = fake.get();
    auto fakeDevices = std::make_unique<FakeSerialDevices>();
    devices = fakeDevices.get();
    window = new WindowMain(std::move(fake), std::move(fakeDevices));
  }
  // The window is the global instance while it lives; deleting it clears that.
  void TearDown() override { delete window; }

  // Feeds bytes as the port would and runs the reception timer until it stops.
  void receive(const QByteArray& bytes) {
    serial->feed(bytes);
    for (int i = 0; i < 100 && window->TimerReceptionRS485()->runMode() != TimerRunMode::Stopped; ++i)
      window->TimerReceptionRS485()->fire();
  }

  // Brings TextArea1 up to date with the raw stream, as its refresh timer does.
  void refreshRawStream() {
    if (auto* timer = window->TextArea1()->findChild<Timer*>(QStringLiteral("TextArea1Refresh"))) timer->fire();
  }

  WindowMain* window = nullptr;
  FakeSerialConnection* serial = nullptr;
  FakeSerialDevices* devices = nullptr;
};
