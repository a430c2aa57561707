#include "platform/qt_serial_connection.h"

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
  if (port_.isOpen()) port_.close();
  // Errors raised while opening are answered by the caller through the result,
  // not as serial errors of a running connection.
  opening_ = true;
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  const bool ok = !port_.portName().isEmpty() && port_.open(QIODevice::ReadWrite);
  if (ok) {
    // Adapters without modem lines (and pseudo-terminals) refuse these; that
    // is not a fault of the port.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
  }
  opening_ = false;
  if (!ok) {
    if (error) *error = port_.portName().isEmpty() ? QStringLiteral("no device") : port_.errorString();
    port_.clearError();
    return false;
  }
  port_.clearError();
  return true;
}

void QtSerialConnection::close() {
  if (port_.isOpen()) port_.close();
}

bool QtSerialConnection::isOpen() const { return port_.isOpen(); }
int64_t QtSerialConnection::bytesAvailable() const { return port_.bytesAvailable(); }
QByteArray QtSerialConnection::peekAll() const {
  return const_cast<QSerialPort&>(port_).peek(port_.bytesAvailable());
}

int QtSerialConnection::takeByte() {
  char c = 0;
  if (port_.read(&c, 1) != 1) return -1;
  return static_cast<unsigned char>(c);
}

void QtSerialConnection::write(const QByteArray& bytes) {
  if (port_.isOpen()) port_.write(bytes);
}

void QtSerialConnection::onErrorOccurred(QSerialPort::SerialPortError e) {
  if (e == QSerialPort::NoError || opening_) return;
  // A port without modem lines answers the DTR/RTS requests with this; it is
  // not a fault of the connection.
  if (e == QSerialPort::UnsupportedOperationError) {
    port_.clearError();
    return;
  }
  const QString text = port_.errorString();
  port_.clearError();
  if (onError) onError(text);
}
