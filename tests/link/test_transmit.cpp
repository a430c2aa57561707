// The single request buffer and the transmit slot after each converter frame.
#include <gtest/gtest.h>

#include <vector>

#include "link_fixture.h"

using frames::toHex;

class Transmit : public LinkTest {
 protected:
  // One converter frame with fixed values, fed and passed through reception; it opens a transmit
  // slot.
  void converterFrame() { feedAndPass(frames::converterFrame(123, 240, 25, 300, 100, 120)); }
};

TEST_F(Transmit, PumpPressGoesOutInTheNextSlot) {
  engine.requests().consignePOMPE_HPU();
  converterFrame();
  // The converter frame starts the emission timer, but nothing is written until it fires.
  ASSERT_EQ(emission.runMode(), TimerRunMode::Repeating);
  EXPECT_TRUE(serial.written.isEmpty());

  emission.fire();
  EXPECT_EQ(toHex(serial.written), "12 11 48 02 00 6D");
  EXPECT_EQ(lines(), QStringList{" j'emets une trame  "});
  EXPECT_FALSE(state.emission.emissionRequest);
  // One firing sends the request, clears the pending flag and stops the timer.
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);
}

TEST_F(Transmit, LastRequestWinsAndGoesOutOnce) {
  struct Case {
    const char* name;
    void (RequestSlot::*first)();
    void (RequestSlot::*second)();
    const char* sent;
  };
  // The second builder overwrites the single buffer, so only its bytes go out, and only once.
  const Case cases[] = {
      {"pump then release", &RequestSlot::consignePOMPE_HPU, &RequestSlot::consigneRELEASE_HPU, "12 11 4A 02 00 6F"},
      {"pump twice", &RequestSlot::consignePOMPE_HPU, &RequestSlot::consignePOMPE_HPU, "12 11 48 02 00 6D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serial.written.clear();
    markLines();
    (engine.requests().*c.first)();
    (engine.requests().*c.second)();
    converterFrame();
    emission.fire();
    EXPECT_EQ(toHex(serial.written), c.sent);

    // The next slot has nothing to send.
    converterFrame();
    emission.fire();
    // The next slot finds no pending request: written is unchanged and only one line has been
    // added.
    EXPECT_EQ(toHex(serial.written), c.sent);
    EXPECT_EQ(newLines(), QStringList{" j'emets une trame  "});
  }
}

TEST_F(Transmit, EmptySlotWritesNothing) {
  converterFrame();
  emission.fire();
  EXPECT_TRUE(serial.written.isEmpty());
  EXPECT_TRUE(view.rawText.isEmpty());
  // An empty slot still stops the timer.
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);
}

TEST_F(Transmit, NoSlotWithoutConverterFrames) {
  engine.requests().consignePOMPE_HPU();
  // Pitch-unit frames are shown but open no slot, so the request stays pending.
  for (int i = 0; i < 3; ++i) feedAndPass(frames::hpuFrame(100 + i, 0, 0, 1));
  EXPECT_EQ(view.hpuShows, 3);
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);
  EXPECT_TRUE(serial.written.isEmpty());
  EXPECT_TRUE(state.emission.emissionRequest);
}

TEST_F(Transmit, RequestRaisedAfterTheFrameGoesOutAsItself) {
  converterFrame();
  // The emission buffer is all zero after a frame with no request.
  ASSERT_EQ(toHex(state.emission.strbufferEmission), "00 00 00 00");
  // Built after the frame but before the timer fires, it goes out in that slot.
  engine.requests().lectureEEPROM_HPU();
  emission.fire();
  EXPECT_EQ(toHex(serial.written), "12 11 4C 02 00 71");
}

// The delay field is read at each converter frame; a text that gives no
// period the timer can run keeps the last one, and the slot still opens.
TEST_F(Transmit, DelayFieldTable) {
  struct Case {
    QString text;
    int period;
  };
  const int kept = 275;
  const std::vector<Case> cases = {
      {"150", 150},
      {"150.9 ms", 150},
      {"2147483647", 2147483647},
      {"-5", 0},  // the timer counts a negative period as none
      {"-0.5", 0},
      {"", kept},
      {"abc", kept},
      {"nan", kept},
      {"inf", kept},
      {"1e30", kept},
      {"2147483648", kept},
      {"9223372036854775807", kept},
      {"-9223372036854775809", kept},
      {"1e400", kept},
      {"-1e400", kept},
      {QString(5000, QLatin1Char('9')), kept},
      {QString(1 << 20, QLatin1Char('9')), kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    // Each row starts from a period of 275, so "kept" means the value from the tick before.
    view.delayText = QString::number(kept);
    converterFrame();
    emission.fire();
    view.delayText = c.text;
    converterFrame();
    // "150.9 ms" is read as 150, and "-5" as 0. Rejected text keeps 275, and the slot opens
    // anyway.
    EXPECT_EQ(emission.period(), c.period);
    EXPECT_EQ(emission.runMode(), TimerRunMode::Repeating);
    emission.fire();
    // Reading the same text again gives the same period, with no drift.
    converterFrame();  // the same text again
    EXPECT_EQ(emission.period(), c.period);
  }
}

TEST_F(Transmit, SlotLineIsAddedWhateverTheTab) {
  // With the raw tab on, the slot line is still added.
  view.rawTab = true;
  engine.requests().consigneRELEASE_HPU();
  converterFrame();
  emission.fire();
  ASSERT_EQ(lines().size(), 2);
  EXPECT_EQ(lines().first(), " j'emets une trame  ");
}
