// The serial connection the link reads and writes: one port at a time, bytes
// waiting, a peek at all of them, taking one, writing, and two events.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class SerialConnection {
 public:
  virtual ~SerialConnection() = default;

  // The device to open next, by the system's port name ("" for none).
  virtual void setPortName(const QString& name) = 0;
  virtual QString portName() const = 0;

  // Opens the port with the line settings of the bus; false, with a reason in
  // *error, when it cannot be opened.
  virtual bool open(QString* error) = 0;
  // Closing a port that is not open does nothing.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  virtual int64_t bytesAvailable() const = 0;
  // All waiting bytes, none taken.
  virtual QByteArray peekAll() const = 0;
  // Takes one waiting byte (0 to 255); -1 when none is waiting.
  virtual int takeByte() = 0;
  virtual void write(const QByteArray& bytes) = 0;

  std::function<void()> onDataReceived;
  std::function<void(const QString& error)> onError;
};
