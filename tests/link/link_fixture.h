// The link engine over an in-memory port, a recording view, its two timers
// and a record of what it asked of the alarm timers, with a clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "link/link_engine.h"
#include "platform/clock.h"
#include "recording_alarm_timers.h"
#include "support/fake_link_view.h"
#include "support/fake_serial_connection.h"
#include "support/frames.h"
#include "support/qt_print.h"

class LinkTest : public ::testing::Test {
 protected:
  LinkTest() {
    serial.onDataReceived = [this] { engine.SerialConnection1_DataReceived(); };
    reception.setAction([this] { engine.TimerReceptionRS485_Action(); });
    emission.setAction([this] { engine.requests().TimerEmissionRS485_Action(); });
    SetNowMsSource([this] { return now; });
  }
  ~LinkTest() override { SetNowMsSource(nullptr); }

  // Feeds the bytes and runs one pass.
  void feedAndPass(const QByteArray& bytes) {
    serial.feed(bytes);
    engine.Update_RS485_State_Machine();
  }

  // Brings the receiver in step with the stream: one good frame from state 0.
  void synchronise() {
    feedAndPass(frames::hpuFrame(100, 0x00, 0x00, 0x01));
    ASSERT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
  }

  // The raw-stream lines, newest first.
  QStringList lines() const {
    QStringList l = view.rawText.split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }

  // The lines written since markLines(), newest first.
  void markLines() { linesMark_ = view.rawLines; }
  QStringList newLines() const { return lines().mid(0, view.rawLines - linesMark_); }

  // Places a frame in TrameBuffer as the receiver would have read it.
  void load(const QByteArray& frame) {
    for (int i = 0; i < frame.size(); ++i) state.link.TrameBuffer[i] = static_cast<unsigned char>(frame[i]);
  }

  int64_t now = 1000;
  WindowMainState state;
  FakeSerialConnection serial;
  FakeLinkView view;
  Timer reception{10};
  Timer emission{150};
  RecordingAlarmTimers alarms;
  LinkEngine engine{state, serial, view, LinkTimers{&reception, &emission}, alarms};

 private:
  int linesMark_ = 0;
};
