// The QSerialPort connection on a real pseudo-terminal: line settings, bytes
// both ways, which notices count as errors, and a vanished device.
#include <gtest/gtest.h>
#include <termios.h>

#include "platform/qt_serial_connection.h"
#include "support/pty_port.h"
#include "support/qt_print.h"
#include "support/run_events.h"

namespace {

// Before each test, the fixture opens the connection on the slave side of a fresh pseudo-terminal,
// and the test plays the device through the master end. The handlers count data notices and errors
// and keep the last error text. When closeOnError is set, they close the port from inside the
// error handler.
class QtSerialConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    serial.onDataReceived = [this] { ++dataEvents; };
    serial.onError = [this](const QString& e) {
      ++errors;
      lastError = e;
      if (closeOnError) serial.close();
    };
    serial.setPortName(pty.slavePath());
    QString error;
    ASSERT_TRUE(serial.open(&error)) << error.toStdString();
  }

  PtyPort pty;
  QtSerialConnection serial;
  int dataEvents = 0;
  int errors = 0;
  QString lastError;
  bool closeOnError = false;
};

TEST_F(QtSerialConnectionTest, Opens9600EightNoneOneWithoutFlowControl) {
  // Reads the line settings back from the slave descriptor: 9600 baud both ways, eight data bits,
  // no parity, one stop bit, and neither hardware nor software flow control.
  termios t{};
  ASSERT_EQ(tcgetattr(pty.slaveFd(), &t), 0);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY), 0u);
}

TEST_F(QtSerialConnectionTest, RefusedModemLinesAreNoError) {
  // A pseudo-terminal has no DTR or RTS line: open() asked for both anyway.
  RunEvents(100);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(serial.isOpen());
}

TEST_F(QtSerialConnectionTest, BytesArriveAndGoOut) {
  ASSERT_EQ(pty.writeMaster(QByteArray::fromHex("0001101000ff")), 6);
  ASSERT_TRUE(RunEventsUntil([&] { return serial.bytesAvailable() == 6; }, 2000));
  EXPECT_GE(dataEvents, 1);
  EXPECT_EQ(serial.peekAll(), QByteArray::fromHex("0001101000ff"));
  EXPECT_EQ(serial.bytesAvailable(), 6);  // peeking takes nothing
  for (int expected : {0x00, 0x01, 0x10, 0x10, 0x00, 0xFF}) EXPECT_EQ(serial.takeByte(), expected);
  // An empty buffer gives -1, which no byte can give, since a 0x00 byte comes back as 0.
  EXPECT_EQ(serial.takeByte(), -1);

  serial.write(QByteArray::fromHex("12114802006d"));
  QByteArray out;
  // The master end may hand the bytes back in pieces, so they are gathered until all six are in.
  ASSERT_TRUE(RunEventsUntil([&] { return (out += pty.readMaster()).size() >= 6; }, 2000));
  EXPECT_EQ(out, QByteArray::fromHex("12114802006d"));
  EXPECT_EQ(errors, 0);
}

TEST_F(QtSerialConnectionTest, AVanishedDeviceIsOneError) {
  // Reading a hung-up terminal fails at once, every time it is tried; that is
  // one fault, however long the port is left open.
  pty.closeMaster();
  ASSERT_TRUE(RunEventsUntil([&] { return errors > 0; }, 2000));
  // Running more events after the first error shows that the failing reads add no second error.
  RunEvents(200);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(lastError.isEmpty());
  EXPECT_TRUE(serial.isOpen());  // closing is the handler's choice
}

TEST_F(QtSerialConnectionTest, AReopenedPortReportsItsOwnFault) {
  closeOnError = true;
  pty.closeMaster();
  ASSERT_TRUE(RunEventsUntil([&] { return errors > 0; }, 2000));
  EXPECT_FALSE(serial.isOpen());

  // On a second pseudo-terminal, reading adds no error and its own hang-up adds exactly one, so
  // the one-fault rule starts again with each open.
  PtyPort next;
  ASSERT_TRUE(next.ok());
  serial.setPortName(next.slavePath());
  ASSERT_TRUE(serial.open(nullptr));
  next.writeMaster(QByteArray::fromHex("55"));
  ASSERT_TRUE(RunEventsUntil([&] { return serial.bytesAvailable() == 1; }, 2000));
  EXPECT_EQ(errors, 1);
  next.closeMaster();
  ASSERT_TRUE(RunEventsUntil([&] { return errors > 1; }, 2000));
  RunEvents(50);
  EXPECT_EQ(errors, 2);
}

TEST_F(QtSerialConnectionTest, AClosedPortHasNothingAndWritesNothing) {
  pty.writeMaster(QByteArray::fromHex("0102"));
  ASSERT_TRUE(RunEventsUntil([&] { return serial.bytesAvailable() == 2; }, 2000));
  serial.close();
  serial.close();  // twice is harmless
  EXPECT_FALSE(serial.isOpen());
  // The two bytes read before closing are no longer reported, either as a count or by peeking.
  EXPECT_EQ(serial.bytesAvailable(), 0);
  EXPECT_EQ(serial.peekAll(), QByteArray());
  EXPECT_EQ(serial.takeByte(), -1);
  serial.write(QByteArray::fromHex("0303"));
  RunEvents(50);
  EXPECT_EQ(pty.readMaster(), QByteArray());
  EXPECT_EQ(errors, 0);
}

TEST(QtSerialConnectionOpen, FailuresAreAnsweredByTheResultAlone) {
  QtSerialConnection serial;
  int errors = 0;
  serial.onError = [&](const QString&) { ++errors; };
  QString error;
  // Each failure comes back as false with a message in the given string. The events run afterwards
  // show that onError is not called for it.
  EXPECT_FALSE(serial.open(&error));  // no device chosen
  EXPECT_FALSE(error.isEmpty());

  serial.setPortName(QStringLiteral("/dev/fendrel-no-such-port"));
  error.clear();
  EXPECT_FALSE(serial.open(&error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(serial.isOpen());
  RunEvents(50);
  EXPECT_EQ(errors, 0);
}

}  // namespace
