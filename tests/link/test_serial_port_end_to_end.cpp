// The link over a real port: the QSerialPort connection on a pseudo-terminal,
// the link engine with real timers, and the converter and the pitch unit
// played on the other side at the bus's own pace.
#include <gtest/gtest.h>

#include "link/link_engine.h"
#include "platform/numbers.h"
#include "platform/qt_serial_connection.h"
#include "support/bus_simulator.h"
#include "support/fake_link_view.h"
#include "support/frames.h"
#include "support/pty_port.h"
#include "support/qt_print.h"
#include "support/run_events.h"
#include "recording_alarm_timers.h"

namespace {

class SerialEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    serial.onDataReceived = [this] { engine.SerialConnection1_DataReceived(); };
    reception.setAction([this] { engine.TimerReceptionRS485_Action(); });
    emission.setAction([this] { engine.requests().TimerEmissionRS485_Action(); });
    serial.setPortName(pty.slavePath());
    QString error;
    ASSERT_TRUE(serial.open(&error)) << error.toStdString();
  }

  bool noStreamErrors() const {
    return !view.rawText.contains(QStringLiteral("junk")) && !view.rawText.contains(QStringLiteral("erreur CRC"));
  }

  PtyPort pty;
  QtSerialConnection serial;
  WindowMainState state;
  FakeLinkView view;
  Timer reception{10};
  Timer emission{10};
  RecordingAlarmTimers alarms;
  LinkEngine engine{state, serial, view, LinkTimers{&reception, &emission}, alarms};
};

TEST_F(SerialEndToEndTest, ValuesDecodedAndThePumpRequestGoesOutInTheSlot) {
  BusSimulator::Options options;
  options.converterPeriodMs = 250;
  options.hpuPeriodMs = 400;
  BusSimulator bus(pty, options);
  bus.start();

  ASSERT_TRUE(RunEventsUntil([&] { return view.converterShows >= 2 && view.hpuShows >= 1; }, 2000));
  EXPECT_DOUBLE_EQ(state.converter.U_in, 48.5);
  EXPECT_DOUBLE_EQ(state.converter.U_out, 24.5);
  EXPECT_DOUBLE_EQ(state.converter.I_out, 12.3);
  EXPECT_DOUBLE_EQ(state.converter.TempCV, 45.6);
  EXPECT_EQ(state.converter.RPM1, 1500);
  EXPECT_DOUBLE_EQ(state.hpu.Pression, 2.5);
  EXPECT_EQ(state.hpu.ModeHPU, QStringLiteral("Manuel"));
  EXPECT_TRUE(state.hpu.presenceHPU);
  EXPECT_EQ(bus.requests(), QByteArray());  // nothing asked, nothing sent

  engine.requests().consignePOMPE_HPU();
  ASSERT_TRUE(RunEventsUntil([&] { return bus.requests().size() >= 6; }, 2000));
  RunEvents(600);  // a few more slots: the request goes out once
  bus.stop();

  EXPECT_EQ(bus.requests(), frames::hex("12 11 48 02 00 6D"));
  const BusSimulator::Received& request = bus.received().front();
  const std::optional<int64_t> converter = bus.lastConverterFrameBefore(request.atMs);
  ASSERT_TRUE(converter.has_value());
  const int64_t delay = TextToWholeNumber(view.delayText).value();
  // Sent after the emission delay that followed a converter frame (1 ms for
  // clock granularity), and before the next converter frame would have
  // restarted the delay.
  EXPECT_GE(request.atMs - *converter, delay - 1);
  EXPECT_LT(request.atMs - *converter, options.converterPeriodMs);
  EXPECT_FALSE(state.emission.emissionRequest);

  EXPECT_GE(view.converterShows, bus.framesSent(BusSimulator::Source::Converter) - 1);
  EXPECT_TRUE(noStreamErrors()) << view.rawText.toStdString();
}

TEST_F(SerialEndToEndTest, KeepsUpWithAFullBus) {
  // 48 converter frames a second, the most the bus carries.
  BusSimulator::Options options;
  options.converterPeriodMs = 21;
  options.hpuPeriodMs = 0;
  BusSimulator bus(pty, options);
  bus.start();
  RunEvents(1000);
  bus.stop();
  const int sent = bus.framesSent(BusSimulator::Source::Converter);
  ASSERT_TRUE(RunEventsUntil([&] { return view.converterShows == sent; }, 1000))
      << view.converterShows << " of " << sent;
  EXPECT_GE(sent, 40);
  EXPECT_TRUE(noStreamErrors()) << view.rawText.toStdString();
}

}  // namespace
