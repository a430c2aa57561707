// The single request buffer and the transmit slot after each converter frame.
#include <gtest/gtest.h>

#include "link_fixture.h"

using frames::toHex;

class Transmit : public LinkTest {
 protected:
  void converterFrame() { feedAndPass(frames::converterFrame(123, 240, 25, 300, 100, 120)); }
};

TEST_F(Transmit, PumpPressGoesOutInTheNextSlot) {
  engine.PompeButton_Action();
  converterFrame();
  ASSERT_EQ(emission.runMode(), kTimerRepeating);
  EXPECT_TRUE(serial.written.isEmpty());

  emission.fire();
  EXPECT_EQ(toHex(serial.written), "12 11 48 02 00 6D");
  EXPECT_EQ(lines(), QStringList{" j'emets une trame  "});
  EXPECT_FALSE(state.emission.emissionRequest);
  EXPECT_EQ(emission.runMode(), kTimerStopped);
}

TEST_F(Transmit, LastRequestWinsAndGoesOutOnce) {
  struct Case {
    const char* name;
    void (LinkEngine::*first)();
    void (LinkEngine::*second)();
    const char* sent;
  };
  const Case cases[] = {
      {"pump then release", &LinkEngine::PompeButton_Action, &LinkEngine::ReleaseButton_Action, "12 11 4A 02 00 6F"},
      {"pump twice", &LinkEngine::PompeButton_Action, &LinkEngine::PompeButton_Action, "12 11 48 02 00 6D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serial.written.clear();
    markLines();
    (engine.*c.first)();
    (engine.*c.second)();
    converterFrame();
    emission.fire();
    EXPECT_EQ(toHex(serial.written), c.sent);

    // The next slot has nothing to send.
    converterFrame();
    emission.fire();
    EXPECT_EQ(toHex(serial.written), c.sent);
    EXPECT_EQ(newLines(), QStringList{" j'emets une trame  "});
  }
}

TEST_F(Transmit, EmptySlotWritesNothing) {
  converterFrame();
  emission.fire();
  EXPECT_TRUE(serial.written.isEmpty());
  EXPECT_TRUE(view.rawText.isEmpty());
  EXPECT_EQ(emission.runMode(), kTimerStopped);
}

TEST_F(Transmit, NoSlotWithoutConverterFrames) {
  engine.PompeButton_Action();
  for (int i = 0; i < 3; ++i) feedAndPass(frames::hpuFrame(100 + i, 0, 0, 1));
  EXPECT_EQ(view.hpuShows, 3);
  EXPECT_EQ(emission.runMode(), kTimerStopped);
  EXPECT_TRUE(serial.written.isEmpty());
  EXPECT_TRUE(state.emission.emissionRequest);
}

TEST_F(Transmit, RequestRaisedAfterTheFrameGoesOutAsItself) {
  converterFrame();
  ASSERT_EQ(toHex(state.emission.strbufferEmission), "00 00 00 00");
  engine.lectureEEPROM_HPU();
  emission.fire();
  EXPECT_EQ(toHex(serial.written), "12 11 4C 02 00 71");
}

TEST_F(Transmit, SlotLineIsAddedWhateverTheTab) {
  view.rawTab = true;
  engine.ReleaseButton_Action();
  converterFrame();
  emission.fire();
  ASSERT_EQ(lines().size(), 2);
  EXPECT_EQ(lines().first(), " j'emets une trame  ");
}
