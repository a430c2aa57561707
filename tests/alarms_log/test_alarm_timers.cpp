// The alarm blink and the alarm sound on the real window, with a sound that
// records what it was asked to play.
#include <QFrame>
#include <vector>

#include "support/frames.h"
#include "main_window/main_window_fixture.h"
#include "platform/sound.h"

namespace {

// Records each (pan, volume) request instead of playing, so tests check how often and how loudly
// the alarm sounded.
class RecordingSound : public Sound {
 public:
  void playCopy(int pan, int volume) override { plays.push_back({pan, volume}); }
  std::vector<std::pair<int, int>> plays;
};

class AlarmTimers : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The source is asked at each firing, so setting soundPresent false later changes what the
    // next firing finds.
    window->setAlarmSoundSource([this] { return soundPresent ? &sound : nullptr; });
  }
  // Alert rectangles show their state through the palette's Window colour; a cleared one is fully
  // transparent, alpha 0.
  QColor fill(QFrame* rect) const { return rect->palette().color(QPalette::Window); }

  RecordingSound sound;
  bool soundPresent = true;
};

}  // namespace

TEST_F(AlarmTimers, BlinkClearsAllThreeRectanglesAndStopsItsTimer) {
  for (QFrame* rect : {window->Rect_AlertRPM(), window->Rect_AlertInputVoltage(), window->Rect_AlertTemp()}) {
    QPalette palette = rect->palette();
    palette.setColor(QPalette::Window, Qt::red);
    rect->setPalette(palette);
  }
  // Set to Once so the check below shows that TimerAlarm_Action, called directly rather than
  // through fire(), stops the timer itself.
  window->TimerAlarm()->setRunMode(TimerRunMode::Once);
  window->TimerAlarm_Action();
  for (QFrame* rect : {window->Rect_AlertRPM(), window->Rect_AlertInputVoltage(), window->Rect_AlertTemp()})
    EXPECT_EQ(fill(rect).alpha(), 0) << rect->objectName().toStdString();
  EXPECT_EQ(window->TimerAlarm()->runMode(), TimerRunMode::Stopped);
}

TEST_F(AlarmTimers, SoundFirst15sAfterTheVoltageAlarmThenEvery10s) {
  // 60.0 V: input-voltage alarm only.
  const QByteArray alarmed = frames::converterFrame(600, 240, 25, 300, 100, 120);
  receive(alarmed);
  Timer* timer = window->TimerAlarmSound();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Once);
  EXPECT_EQ(timer->period(), 15000);

  // fire() first drops the one-shot timer to Stopped, then the action makes it repeat every 10 s
  // and plays at pan 0, volume 100.
  timer->fire();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer->period(), 10000);
  ASSERT_EQ(sound.plays.size(), 1u);
  EXPECT_EQ(sound.plays[0], std::make_pair(0, 100));

  // Later alarmed frames leave it alone; a new volume applies at the next firing.
  receive(alarmed);
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  window->state.alarms.VolumeAlarmeHydro = 37;
  timer->fire();
  ASSERT_EQ(sound.plays.size(), 2u);
  EXPECT_EQ(sound.plays[1], std::make_pair(0, 37));
  EXPECT_EQ(timer->period(), 10000);

  // A frame without the alarm ends it.
  receive(frames::converterFrame(480, 240, 25, 300, 100, 120));
  // Ending the alarm also puts the period back to 15 s for the next alarm.
  EXPECT_EQ(timer->runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(timer->period(), 15000);
}

TEST_F(AlarmTimers, WithoutASoundTheTimerStillRepeats) {
  soundPresent = false;
  Timer* timer = window->TimerAlarmSound();
  // Once stands for a pending first sound, so the firing must reach the repeating stage even with
  // no sound to play.
  timer->setRunMode(TimerRunMode::Once);
  timer->fire();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer->period(), 10000);
  EXPECT_TRUE(sound.plays.empty());

  // With no source at all, the firing still keeps the timer repeating.
  window->setAlarmSoundSource(nullptr);
  timer->fire();
  EXPECT_EQ(timer->runMode(), TimerRunMode::Repeating);
}
