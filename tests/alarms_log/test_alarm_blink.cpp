// The alarm blink and the alarm sound: the two timers, what a converter
// frame's alarm tests ask of them and what they do when they fire, over a
// recording view and a sound that records what it was asked to play.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "alarms_log/alarm_blink.h"
#include "support/fake_link_view.h"

namespace {

class RecordingSound : public Sound {
 public:
  void playCopy(int pan, int volume) override { plays.push_back({pan, volume}); }
  std::vector<std::pair<int, int>> plays;
};

class AlarmBlinkTest : public ::testing::Test {
 protected:
  FakeLinkView view;
  AlarmsSettings settings;
  RecordingSound sound;
  bool soundPresent = true;
  AlarmBlink blink{view, settings, [this] { return soundPresent ? &sound : nullptr; }};
  Timer* timer = blink.TimerAlarmSound();
};

}  // namespace

TEST_F(AlarmBlinkTest, TheBlinkClearsAllThreeRectanglesAndStops) {
  EXPECT_EQ(blink.TimerAlarm()->runMode(), TimerRunMode::Once);  // the first blink, at start
  EXPECT_EQ(blink.TimerAlarm()->period(), 200);
  blink.TimerAlarm()->setRunMode(TimerRunMode::Stopped);
  blink.blink();
  EXPECT_EQ(blink.TimerAlarm()->runMode(), TimerRunMode::Once);
  EXPECT_EQ(blink.TimerAlarm()->period(), 200);

  for (AlarmRect rect : {AlarmRect::RPM, AlarmRect::InputVoltage, AlarmRect::Temp}) view.fills[rect] = kAlarmColor;
  blink.TimerAlarm_Action();
  for (AlarmRect rect : {AlarmRect::RPM, AlarmRect::InputVoltage, AlarmRect::Temp})
    EXPECT_EQ(view.fills[rect], kAlarmClearColor) << static_cast<int>(rect);
  EXPECT_EQ(blink.TimerAlarm()->runMode(), TimerRunMode::Stopped);
}

// Sound timer before a frame, the frame's input-voltage alarm and the volume:
// the run mode and period the frame leaves.
TEST_F(AlarmBlinkTest, TheInputVoltageAlarmStartsAndStopsTheSound) {
  constexpr TimerRunMode S = TimerRunMode::Stopped, O = TimerRunMode::Once, P = TimerRunMode::Repeating;
  struct Case {
    const char* name;
    TimerRunMode before;
    bool alarm;
    int64_t volume;
    TimerRunMode after;
    int period;
  };
  const Case cases[] = {
      {"alarm starts the count", S, true, 100, O, 777},
      {"volume 0 starts nothing", S, true, 0, S, 777},
      {"waiting: not restarted", O, true, 100, O, 777},
      {"sounding: goes on", P, true, 100, P, 777},
      {"sounding at volume 0: goes on", P, true, 0, P, 777},
      {"end while waiting", O, false, 100, S, 15000},
      {"end while sounding", P, false, 100, S, 15000},
      {"no alarm", S, false, 100, S, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.VolumeAlarmeHydro = c.volume;
    timer->setRunMode(c.before);
    timer->setPeriod(777);
    blink.inputVoltageAlarm(c.alarm);
    EXPECT_EQ(timer->runMode(), c.after);
    EXPECT_EQ(timer->period(), c.period);
  }
  EXPECT_TRUE(sound.plays.empty());
}

TEST_F(AlarmBlinkTest, SoundFirst15sAfterTheAlarmThenEvery10s) {
  EXPECT_EQ(timer->runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(timer->period(), 15000);
  blink.inputVoltageAlarm(true);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Once);
  EXPECT_EQ(timer->period(), 15000);

  blink.TimerAlarmSound_Action();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer->period(), 10000);
  ASSERT_EQ(sound.plays.size(), 1u);
  EXPECT_EQ(sound.plays[0], std::make_pair(0, 100));

  // Later alarmed frames leave it alone; a new volume applies at the next firing.
  blink.inputVoltageAlarm(true);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  settings.VolumeAlarmeHydro = 37;
  blink.TimerAlarmSound_Action();
  ASSERT_EQ(sound.plays.size(), 2u);
  EXPECT_EQ(sound.plays[1], std::make_pair(0, 37));
  EXPECT_EQ(timer->period(), 10000);

  // A frame without the alarm ends it.
  blink.inputVoltageAlarm(false);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(timer->period(), 15000);
}

TEST_F(AlarmBlinkTest, WithoutASoundTheTimerStillRepeats) {
  soundPresent = false;
  timer->setRunMode(TimerRunMode::Once);
  blink.TimerAlarmSound_Action();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer->period(), 10000);
  EXPECT_TRUE(sound.plays.empty());

  AlarmBlink noSource(view, settings, nullptr);
  noSource.TimerAlarmSound()->setRunMode(TimerRunMode::Once);
  noSource.TimerAlarmSound_Action();
  EXPECT_EQ(noSource.TimerAlarmSound()->runMode(), TimerRunMode::Repeating);
}
