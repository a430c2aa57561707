// A device list that tests edit: `devices` is what the system has now; the
// list read by count() answers the by-index questions, as the real one does.
#pragma once

#include <utility>
#include <vector>

#include "platform/serial_devices.h"

class FakeSerialDevices : public SerialDevices {
 public:
  struct Device {
    QString portName;
    QString description;
  };

  int count() override {
    read_ = devices;
    return static_cast<int>(read_.size());
  }
  QString portName(int index) const override { return inRange(index) ? read_[index].portName : QString(); }
  QString description(int index) const override { return inRange(index) ? read_[index].description : QString(); }

  // n devices named ttyUSB0.. with a description each.
  void setCount(int n) {
    devices.clear();
    for (int i = 0; i < n; ++i)
      devices.push_back({QStringLiteral("ttyUSB%1").arg(i), QStringLiteral("Adapter %1").arg(i)});
  }

  std::vector<Device> devices;

 private:
  bool inRange(int index) const { return index >= 0 && index < static_cast<int>(read_.size()); }
  std::vector<Device> read_;
};
