// Decoding of the converter and pitch-unit frames, the alarm tests and the
// routines that mark a silent unit.
#include <gtest/gtest.h>

#include <limits>

#include "link_fixture.h"

class Decoding : public LinkTest {
 protected:
  void setPrevious() {
    DataConverter& c = state.converter;
    c.U_out = 1.0;
    c.I_out = 2.0;
    c.TempCV = 3.0;
    c.RPM1 = 4;
    c.RPM2 = 5;
  }
};

TEST_F(Decoding, ConverterVariantWindows) {
  enum Variant { Neither, V1, V2 };
  struct Case {
    int w;
    Variant v;
  };
  const Case cases[] = {{70, Neither},   {71, V1},   {349, V1},       {350, Neither},
                        {7000, Neither}, {7001, V2}, {34999, V2},     {35000, Neither}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    setPrevious();
    view.fills.clear();
    const int shows = view.converterShows;
    view.converterVisible = false;
    load(frames::converterFrame(123, c.w, 25, 456, 1001, 120));
    engine.refreshDataConverter();

    const DataConverter& d = state.converter;
    EXPECT_DOUBLE_EQ(d.U_in, 12.3);
    switch (c.v) {
      case Neither:
        EXPECT_EQ(d.U_out, 1.0);
        EXPECT_EQ(d.I_out, 2.0);
        EXPECT_EQ(d.TempCV, 3.0);
        EXPECT_EQ(d.RPM1, 4);
        EXPECT_EQ(d.RPM2, 5);
        break;
      case V1:
        EXPECT_DOUBLE_EQ(d.U_out, c.w / 10.0);
        EXPECT_DOUBLE_EQ(d.I_out, 2.5);
        EXPECT_DOUBLE_EQ(d.TempCV, 45.6);
        EXPECT_EQ(d.RPM1, 15015);
        EXPECT_EQ(d.RPM2, 1800);
        break;
      case V2:
        EXPECT_DOUBLE_EQ(d.U_out, c.w / 1000.0);
        EXPECT_DOUBLE_EQ(d.I_out, 0.025);
        EXPECT_DOUBLE_EQ(d.TempCV, 45.6);
        EXPECT_EQ(d.RPM1, 1501);  // 1501.5 truncated
        EXPECT_EQ(d.RPM2, 0);
        break;
    }
    EXPECT_DOUBLE_EQ(d.P_out, d.U_out * d.I_out);
    EXPECT_EQ(view.converterShows, shows + 1);
    EXPECT_TRUE(view.converterVisible);
    EXPECT_EQ(view.converterTexts[0], "12.30");
    EXPECT_EQ(view.fills.size(), 3u);  // the alarm tests ran
  }
}

TEST_F(Decoding, ConverterLabels) {
  struct Case {
    const char* name;
    QByteArray frame;
    ConverterTexts texts;
    int64_t rpm1, rpm2;
  };
  const Case cases[] = {
      {"V1 larger second speed", frames::converterFrame(480, 240, 100, 305, 100, 120),
       {"48.00", "24.00", "10.00", "240", "30.50", "1800"}, 1500, 1800},
      {"V2", frames::converterFrame(123, 24000, 2500, 456, 1001, 999),
       {"12.30", "24.00", "2.50", "060", "45.60", "1501"}, 1501, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.frame);
    engine.refreshDataConverter();
    EXPECT_EQ(view.converterTexts, c.texts);
    EXPECT_EQ(state.converter.RPM1, c.rpm1);
    EXPECT_EQ(state.converter.RPM2, c.rpm2);
  }
  EXPECT_DOUBLE_EQ(state.converter.P_out, 60.0);
}

TEST_F(Decoding, PitchUnitTexts) {
  struct Case {
    int mode, pitch;
    const char* modeText;
    const char* pitchText;
  };
  // Each row starts from what the row before left.
  const Case cases[] = {
      {0x01, 0xFF, "", ""},  // unknown bytes before any text: still empty
      {0x00, 0x00, "Manuel", "inactive"},
      {0xFF, 0xF0, "Auto", "pump active"},
      {0x01, 0xFF, "Auto", "pump active"},
      {0x00, 0x0F, "Manuel", "release"},
      {0x7F, 0x10, "Manuel", "release"},
  };
  int repaints = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.mode).arg(c.pitch).toStdString());
    view.hpuVisible = view.gaugeVisible = view.buttonsVisible = false;
    load(frames::hpuFrame(1234, c.mode, c.pitch, 0x01));
    engine.refreshDataHPU();
    EXPECT_EQ(state.hpu.ModeHPU, c.modeText);
    EXPECT_EQ(state.hpu.Pitch, c.pitchText);
    EXPECT_EQ(view.mode, c.modeText);
    EXPECT_EQ(view.pitch, c.pitchText);
    EXPECT_EQ(view.pression, "12.34");
    EXPECT_TRUE(view.hpuVisible);
    EXPECT_TRUE(view.gaugeVisible);
    EXPECT_TRUE(view.buttonsVisible);
    EXPECT_EQ(view.gaugeRepaints, ++repaints);
  }
}

TEST_F(Decoding, PressureWordFFFF) {
  load(frames::hpuFrame(0xFFFF, 0, 0, 0));
  engine.refreshDataHPU();
  EXPECT_DOUBLE_EQ(state.hpu.Pression, 655.35);
  EXPECT_EQ(view.pression, "655.35");
}

TEST_F(Decoding, ButtonCaptions) {
  struct Case {
    int captionByte;
    int64_t calage;
    const char* pump;
    const char* release;
  };
  const Case cases[] = {
      {0, 0, "FEATHER", "STOP"},
      {0, 1, "PUMP", "RELEASE"},
      {1, 0, "PUMP", "RELEASE"},
      {0xFF, 0, "PUMP", "RELEASE"},
      {1, -1, "FEATHER", "STOP"},  // the sum is what counts
      // A stored mode anywhere in the 64-bit range: the sum is decided without overflowing.
      {0, std::numeric_limits<int64_t>::max(), "PUMP", "RELEASE"},
      {0xFF, std::numeric_limits<int64_t>::max(), "PUMP", "RELEASE"},
      {0, std::numeric_limits<int64_t>::min(), "PUMP", "RELEASE"},
      {0xFF, std::numeric_limits<int64_t>::min(), "PUMP", "RELEASE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.captionByte).arg(c.calage).toStdString());
    state.alarms.ValeurModeCalage = c.calage;
    view.pumpCaption = view.releaseCaption = "?";
    feedAndPass(frames::hpuFrame(0, 0, 0, c.captionByte));
    EXPECT_EQ(view.pumpCaption, c.pump);
    EXPECT_EQ(view.releaseCaption, c.release);
  }
}

TEST_F(Decoding, SilentConverter) {
  load(frames::converterFrame(600, 240, 100, 305, 100, 120));  // U_in 60 V: sound alarm
  engine.refreshDataConverter();
  ASSERT_EQ(alarmSound.runMode(), TimerRunMode::Once);
  const ConverterTexts shown = view.converterTexts;
  const auto fills = view.fills;

  for (int tick = 0; tick < 2; ++tick) {
    engine.stopDataConverter();
    const DataConverter& d = state.converter;
    for (double v : {d.U_in, d.U_out, d.I_out, d.P_out, d.TempCV}) EXPECT_EQ(v, -1.0);
    EXPECT_EQ(d.RPM1, -1);
    EXPECT_EQ(d.RPM2, -1);
    EXPECT_FALSE(view.converterVisible);
    EXPECT_EQ(view.converterTexts, shown);
    EXPECT_EQ(view.fills, fills);
    EXPECT_EQ(alarmSound.runMode(), TimerRunMode::Once);
  }
}

TEST_F(Decoding, SilentPitchUnit) {
  load(frames::hpuFrame(250, 0, 0, 0));
  engine.refreshDataHPU();
  state.hpu.presenceHPU = true;
  engine.stopDataHPU();
  EXPECT_EQ(state.hpu.Pression, -1.0);
  EXPECT_EQ(state.hpu.ModeHPU, " ");
  EXPECT_EQ(state.hpu.Pitch, " ");
  EXPECT_FALSE(state.hpu.presenceHPU);
  EXPECT_FALSE(view.hpuVisible);
  EXPECT_FALSE(view.gaugeVisible);
  EXPECT_FALSE(view.buttonsVisible);
}

class Alarms : public LinkTest {};

TEST_F(Alarms, ThresholdsAreStrict) {
  constexpr uint32_t R = kAlarmColor, C = kAlarmClearColor;
  constexpr TimerRunMode S = TimerRunMode::Stopped, O = TimerRunMode::Once, P = TimerRunMode::Repeating;
  struct Case {
    const char* name;
    int64_t rpm1, rpm2;
    double uin, temp;
    int64_t volume;
    TimerRunMode soundBefore;
    uint32_t rpmFill, uinFill, tempFill;
    TimerRunMode alarmMode, soundMode;
    int soundPeriod;
  };
  const Case cases[] = {
      {"speed at limit", 3000, 0, 20.0, 20.0, 100, S, C, C, C, S, S, 15000},
      {"speed above", 3001, 0, 20.0, 20.0, 100, S, R, C, C, O, S, 15000},
      {"second speed above", 10, 3001, 20.0, 20.0, 100, S, R, C, C, O, S, 15000},
      {"stopped at 10.0 V", 0, 0, 10.0, 20.0, 100, S, C, C, C, S, S, 15000},
      {"stopped at 10.1 V", 0, 0, 10.1, 20.0, 100, S, R, C, C, O, S, 15000},
      {"1 rpm at 40 V", 1, 0, 40.0, 20.0, 100, S, C, C, C, S, S, 15000},
      {"input at limit stops sound", 1500, 0, 53.0, 20.0, 100, O, C, C, C, S, S, 15000},
      {"input above starts sound", 1500, 0, 53.1, 20.0, 100, S, C, R, C, O, O, 777},
      {"input above, volume 0", 1500, 0, 53.1, 20.0, 0, S, C, R, C, O, S, 777},
      {"input above, sound once", 1500, 0, 53.1, 20.0, 100, O, C, R, C, O, O, 777},
      {"input above, sound repeating", 1500, 0, 53.1, 20.0, 100, P, C, R, C, O, P, 777},
      {"temperature at limit", 1500, 0, 20.0, 80.0, 100, S, C, C, C, S, S, 15000},
      {"temperature above", 1500, 0, 20.0, 80.1, 100, S, C, C, R, O, S, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.converter.RPM1 = c.rpm1;
    state.converter.RPM2 = c.rpm2;
    state.converter.U_in = c.uin;
    state.converter.TempCV = c.temp;
    state.alarms.VolumeAlarmeHydro = c.volume;
    view.fills.clear();
    alarm.setRunMode(TimerRunMode::Stopped);
    alarmSound.setRunMode(c.soundBefore);
    alarmSound.setPeriod(777);

    engine.checkAlarms();
    EXPECT_EQ(view.fills[AlarmRect::RPM], c.rpmFill);
    EXPECT_EQ(view.fills[AlarmRect::InputVoltage], c.uinFill);
    EXPECT_EQ(view.fills[AlarmRect::Temp], c.tempFill);
    EXPECT_EQ(alarm.runMode(), c.alarmMode);
    EXPECT_EQ(alarmSound.runMode(), c.soundMode);
    EXPECT_EQ(alarmSound.period(), c.soundPeriod);
  }
}

TEST_F(Alarms, SpeedThresholdFollowsTheSetting) {
  // Through a whole frame: V1 speed word 100 gives 1500 rpm.
  for (int64_t limit : {1500, 1499}) {
    SCOPED_TRACE(limit);
    state.alarms.ValeurAlarmeRPM = limit;
    load(frames::converterFrame(200, 240, 10, 200, 100, 0));
    engine.refreshDataConverter();
    EXPECT_EQ(view.fills[AlarmRect::RPM], limit == 1500 ? kAlarmClearColor : kAlarmColor);
  }
}
