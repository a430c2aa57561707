// The whole window over a real port: QSerialPort opens the slave side of a
// pseudo-terminal (only the device list is the test's), the converter and
// the pitch unit are played on the master side at the bus's own pace.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "main_window/window_main.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "support/bus_simulator.h"
#include "support/connected_window.h"
#include "support/frames.h"
#include "support/pty_port.h"
#include "support/qt_print.h"
#include "support/run_events.h"

namespace {

class WindowEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenConnectedWindow(pty, window)); }
  void TearDown() override { delete window; }

  PtyPort pty;
  WindowMain* window = nullptr;
};

TEST_F(WindowEndToEnd, ShowsTheValuesAndSendsThePumpCommandInTheSlot) {
  BusSimulator::Options options;
  options.converterPeriodMs = 250;
  options.hpuPeriodMs = 400;
  BusSimulator bus(pty, options);
  bus.start();

  ASSERT_TRUE(RunEventsUntil([&] { return window->PompeButton()->isVisible(); }, 3000));
  ASSERT_TRUE(RunEventsUntil([&] { return window->LabelValue_Uin()->text() == QStringLiteral("48.50"); }, 3000));
  EXPECT_EQ(window->LabelValue_Uout()->text(), QStringLiteral("24.50"));
  EXPECT_EQ(window->LabelValue_RPM()->text(), QStringLiteral("1500"));
  EXPECT_EQ(window->LabelValue_Pression()->text(), QStringLiteral("2.50"));
  EXPECT_EQ(window->LabelValue_ModeHPU()->text(), QStringLiteral("Manuel"));
  EXPECT_TRUE(window->CanvasProp()->isVisible());
  EXPECT_TRUE(window->ReleaseButton()->isVisible());

  // When the slot sends, as the program's own clock tells it: the simulator
  // reads the bus late when the machine is busy, so its times only bound
  // the send from above.
  std::optional<int64_t> sentAfterFrameMs;
  Timer* slot = window->TimerEmissionRS485();
  slot->setAction([&] {
    const bool pending = window->state.emission.emissionRequest;
    const int64_t sinceFrame = NowMs() - window->state.converter.timeLastDataCV;
    window->requests().TimerEmissionRS485_Action();
    if (pending && !sentAfterFrameMs) sentAfterFrameMs = sinceFrame;
  });

  window->Textfield_timer_emission()->setText(QStringLiteral("100"));
  window->PompeButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return bus.requests().size() >= 6; }, 2000));
  RunEvents(600);
  bus.stop();
  EXPECT_EQ(bus.requests(), frames::hex("12 11 48 02 00 6D"));
  ASSERT_TRUE(sentAfterFrameMs.has_value());
  // The slot opens the typed delay after the converter frame that armed it.
  EXPECT_GE(*sentAfterFrameMs, 100 - 1);
  const auto& request = bus.received().front();
  const auto converter = bus.lastConverterFrameBefore(request.atMs);
  ASSERT_TRUE(converter.has_value());
}

TEST_F(WindowEndToEnd, AnAdapterPulledOutIsCountedAndDisconnectRecovers) {
  BusSimulator bus(pty);
  bus.start();
  ASSERT_TRUE(RunEventsUntil([&] { return window->state.converter.timeLastDataCV != 0; }, 3000));
  bus.stop();

  pty.closeMaster();
  ASSERT_TRUE(RunEventsUntil([&] { return window->state.link.serial_count_errors == 1; }, 2000));
  EXPECT_FALSE(window->SerialConnection1()->isOpen());
  // Still connected as far as the window is concerned, and still running.
  EXPECT_FALSE(window->SerialPortsPopupMenu()->isEnabled());
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Disconnect"));
  RunEvents(300);
  EXPECT_EQ(window->state.link.serial_count_errors, 1);

  window->ConnectButton()->click();
  EXPECT_TRUE(window->SerialPortsPopupMenu()->isEnabled());
  EXPECT_EQ(window->ConnectButton()->text(), QStringLiteral("Connect"));
  EXPECT_FALSE(window->SerialConnection1()->isOpen());
}

}  // namespace
