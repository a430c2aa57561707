// The serial connection over QSerialPort: 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control, DTR and RTS off.
//
// Error events: only faults of an open port are reported, each once. What a
// failed open raises is answered by open()'s result alone; Qt's "no error"
// notices and a port's refusal of the modem-line requests (pseudo-terminals
// and some adapters have no DTR/RTS lines) are no faults. A port that has
// failed keeps failing (a vanished device makes every read fail at once, in a
// loop, until the port is closed), so after the first report the rest of that
// port's faults are dropped until it is closed and opened again. The report is
// posted to the event loop rather than made from inside QSerialPort, so the
// handler may close the port and show a modal message box.
#pragma once

#include <QSerialPort>
#include <cstdint>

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

  mutable QSerialPort port_;
  bool opening_ = false;
  // Counts openings and closings, so a report posted for one opening of the
  // port is not delivered to a later one.
  uint64_t session_ = 0;
  // This opening of the port has already reported its fault.
  bool faulted_ = false;
};
