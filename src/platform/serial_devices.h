// The serial devices the system offers, in the system's order: how many, and
// each one's port name and description.
#pragma once

#include <QString>
#include <QStringList>

class SerialDevices {
 public:
  virtual ~SerialDevices() = default;

  // Reads the system's list afresh and returns how many devices it holds.
  virtual int count() = 0;
  // The port name ("ttyUSB0", "COM3") and the system's description of device
  // index in the list last read by count(); "" when index is outside it.
  // Answering from that list keeps a row and the device it names together
  // even if the system reorders its devices in between.
  virtual QString portName(int index) const = 0;
  virtual QString description(int index) const = 0;
};

// The devices QSerialPortInfo reports, in its order.
class QtSerialDevices : public SerialDevices {
 public:
  int count() override;
  QString portName(int index) const override;
  QString description(int index) const override;

 private:
  QStringList names_;
  QStringList descriptions_;
};
