// An in-memory serial connection: bytes fed in wait to be taken, bytes
// written are kept. Used by tests and benchmarks.
#pragma once

#include "platform/serial_connection.h"

class FakeSerialConnection : public SerialConnection {
 public:
  void setPortName(const QString& name) override { portName_ = name; }
  QString portName() const override { return portName_; }

  bool open(QString* error) override {
    ++openCalls;
    if (!openSucceeds) {
      if (error) *error = QStringLiteral("cannot open");
      return false;
    }
    open_ = true;
    return true;
  }
  void close() override {
    ++closeCalls;
    open_ = false;
  }
  bool isOpen() const override { return open_; }

  int64_t bytesAvailable() const override { return input_.size() - readPos_; }
  QByteArray peekAll() const override { return input_.mid(readPos_); }
  int takeByte() override {
    if (readPos_ >= input_.size()) return -1;
    const int b = static_cast<unsigned char>(input_[static_cast<qsizetype>(readPos_++)]);
    // Drop what was taken now and then so a long stream does not grow memory.
    if (readPos_ > 4096 && readPos_ * 2 > input_.size()) {
      input_.remove(0, readPos_);
      readPos_ = 0;
    }
    return b;
  }
  void write(const QByteArray& bytes) override { written += bytes; }

  // Adds bytes to the input and raises the data-received event.
  void feed(const QByteArray& bytes) {
    input_ += bytes;
    if (onDataReceived) onDataReceived();
  }
  // Adds bytes without raising the event.
  void append(const QByteArray& bytes) { input_ += bytes; }
  void raiseError(const QString& e = QStringLiteral("error")) {
    if (onError) onError(e);
  }

  QByteArray written;
  bool openSucceeds = true;
  int openCalls = 0;
  int closeCalls = 0;

 private:
  QString portName_;
  QByteArray input_;
  int64_t readPos_ = 0;
  bool open_ = false;
};
