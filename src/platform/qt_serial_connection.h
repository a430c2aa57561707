// The serial connection over QSerialPort: 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control, DTR and RTS off.
#pragma once

#include <QSerialPort>

#include "platform/serial_connection.h"

class QtSerialConnection : public SerialConnection {
 public:
  QtSerialConnection();
  ~QtSerialConnection() override;

  void setPortName(const QString& name) override;
  QString portName() const override;
  bool open(QString* error) override;
  void close() override;
  bool isOpen() const override;
  int64_t bytesAvailable() const override;
  QByteArray peekAll() const override;
  int takeByte() override;
  void write(const QByteArray& bytes) override;

 private:
  void onErrorOccurred(QSerialPort::SerialPortError error);

  QSerialPort port_;
  bool opening_ = false;
};
