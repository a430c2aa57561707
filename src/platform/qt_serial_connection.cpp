#include "platform/qt_serial_connection.h"

#include <QMetaObject>

QtSerialConnection::QtSerialConnection() {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] {
    if (onDataReceived) onDataReceived();
  });
  QObject::connect(&port_, &QSerialPort::errorOccurred,
                   [this](QSerialPort::SerialPortError e) { onErrorOccurred(e); });
}

QtSerialConnection::~QtSerialConnection() {
  onDataReceived = nullptr;
  onError = nullptr;
  port_.close();
}

void QtSerialConnection::setPortName(const QString& name) { port_.setPortName(name); }
QString QtSerialConnection::portName() const { return port_.portName(); }

bool QtSerialConnection::open(QString* error) {
  close();
  ++session_;
  faulted_ = false;
  if (port_.portName().isEmpty()) {
    if (error) *error = QStringLiteral("No device");
    return false;
  }
  // Whatever goes wrong from here to the end of open() is told by the result.
  opening_ = true;
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  const bool ok = port_.open(QIODevice::ReadWrite);
  if (ok) {
    // The lines can only be set on an open port. Ports without modem lines
    // refuse both; the bus adapter does not need them.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
  } else if (error) {
    *error = port_.errorString();
  }
  port_.clearError();
  opening_ = false;
  return ok;
}

void QtSerialConnection::close() {
  if (!port_.isOpen()) return;
  port_.close();
  ++session_;
  port_.clearError();
}

bool QtSerialConnection::isOpen() const { return port_.isOpen(); }

int64_t QtSerialConnection::bytesAvailable() const { return port_.isOpen() ? port_.bytesAvailable() : 0; }

QByteArray QtSerialConnection::peekAll() const {
  if (!port_.isOpen()) return QByteArray();
  return port_.peek(port_.bytesAvailable());
}

int QtSerialConnection::takeByte() {
  if (!port_.isOpen()) return -1;
  char c = 0;
  if (port_.read(&c, 1) != 1) return -1;
  return static_cast<unsigned char>(c);
}

void QtSerialConnection::write(const QByteArray& bytes) {
  if (port_.isOpen()) port_.write(bytes);
}

void QtSerialConnection::onErrorOccurred(QSerialPort::SerialPortError e) {
  if (e == QSerialPort::NoError || opening_) return;
  // The refusal of a modem-line request or query (ENOTTY): not a fault.
  if (e == QSerialPort::UnsupportedOperationError) return;
  if (faulted_) return;
  faulted_ = true;
  const QString text = port_.errorString();
  const uint64_t session = session_;
  QMetaObject::invokeMethod(
      &port_,
      [this, session, text] {
        if (session == session_ && onError) onError(text);
      },
      Qt::QueuedConnection);
}
