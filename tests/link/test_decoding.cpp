// Decoding of the converter and pitch-unit frames: the decoders and the alarm
// rules as plain functions (a frame in, values, captions and decisions out),
// then what the link does with a decoded frame (the view and the alarm
// timers) and the routines that mark a silent unit.
#include <gtest/gtest.h>

#include <limits>

#include "link/converter_decoding.h"
#include "link/hpu_decoding.h"
#include "link_fixture.h"

namespace {

// Bytes beyond kTrameCapacity are dropped, and bytes past the frame's end stay zero.
TrameRS485 trameOf(const QByteArray& frame) {
  TrameRS485 t{};
  for (int i = 0; i < frame.size() && i < kTrameCapacity; ++i) t[i] = static_cast<unsigned char>(frame[i]);
  return t;
}

// Sets only the seven fields that the decoders and the alarm rules read; every other field keeps
// its default.
DataConverter converterValues(double uin, double uout, double iout, double pout, double temp, int64_t rpm1,
                              int64_t rpm2) {
  DataConverter v;
  v.U_in = uin;
  v.U_out = uout;
  v.I_out = iout;
  v.P_out = pout;
  v.TempCV = temp;
  v.RPM1 = rpm1;
  v.RPM2 = rpm2;
  return v;
}

}  // namespace

// ---- The decoders and the alarm rules ----

TEST(ConverterDecoding, ProtocolFromTheOutputVoltageWord) {
  // The previous values are chosen to be distinctive, so a case that keeps them cannot be mistaken
  // for a decoded one.
  DataConverter before;
  before.U_out = 1.0;
  before.I_out = 2.0;
  before.TempCV = 3.0;
  before.RPM1 = 4;
  before.RPM2 = 5;
  enum Variant { Neither, V1, V2 };
  struct Case {
    int w;
    Variant v;
  };
  // Each range is probed on both sides of its ends. Tenths accept 71 to 349 and thousandths 7001
  // to 34999, while 70, 350, 7000 and 35000 fit neither.
  const Case cases[] = {{70, Neither},   {71, V1},   {349, V1},   {350, Neither},
                        {7000, Neither}, {7001, V2}, {34999, V2}, {35000, Neither}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    // The remaining words decode as follows. U_in 123 gives 12.3 V in every case. I_out 25 gives
    // 2.5 A in tenths or 0.025 A in thousandths. Temperature 456 gives 45.6. Speed 1001 gives
    // 15015 in tenths or 1501 in thousandths. Speed 120 gives 1800 in tenths or 0 in thousandths.
    const DataConverter d = DecodeConverter(trameOf(frames::converterFrame(123, c.w, 25, 456, 1001, 120)), before);
    EXPECT_DOUBLE_EQ(d.U_in, 12.3);
    switch (c.v) {
      case Neither:  // the previous values stay
        EXPECT_EQ(d.U_out, 1.0);
        EXPECT_EQ(d.I_out, 2.0);
        EXPECT_EQ(d.TempCV, 3.0);
        EXPECT_EQ(d.RPM1, 4);
        EXPECT_EQ(d.RPM2, 5);
        break;
      case V1:  // tenths
        EXPECT_DOUBLE_EQ(d.U_out, c.w / 10.0);
        EXPECT_DOUBLE_EQ(d.I_out, 2.5);
        EXPECT_DOUBLE_EQ(d.TempCV, 45.6);
        EXPECT_EQ(d.RPM1, 15015);
        EXPECT_EQ(d.RPM2, 1800);
        break;
      case V2:  // thousandths
        EXPECT_DOUBLE_EQ(d.U_out, c.w / 1000.0);
        EXPECT_DOUBLE_EQ(d.I_out, 0.025);
        EXPECT_DOUBLE_EQ(d.TempCV, 45.6);
        EXPECT_EQ(d.RPM1, 1501);  // 1501.5 truncated
        EXPECT_EQ(d.RPM2, 0);
        break;
    }
    // Power is U_out × I_out in every case, including the kept 1.0 × 2.0 when neither protocol
    // fits.
    EXPECT_DOUBLE_EQ(d.P_out, d.U_out * d.I_out);
  }
}

TEST(ConverterDecoding, CaptionsWithTheirMasksAndTheLargerSpeed) {
  struct Case {
    const char* name;
    double uin, uout, iout, pout, temp;
    int64_t rpm1, rpm2;
    ConverterTexts texts;
  };
  // The power caption is padded to three digits, so 60.0 shows as "060", and the larger speed is
  // shown whichever word holds it.
  const Case cases[] = {
      {"second speed larger", 48.0, 24.125, 5.5, 132.6, 41.2, 1500, 1800,
       {"48.00", "24.13", "5.50", "133", "41.20", "1800"}},
      {"first speed larger, short power", 12.3, 24.0, 2.5, 60.0, 45.6, 1501, 0,
       {"12.30", "24.00", "2.50", "060", "45.60", "1501"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConverterCaptions(converterValues(c.uin, c.uout, c.iout, c.pout, c.temp, c.rpm1, c.rpm2), QLatin1Char('.')),
              c.texts);
  }
}

// The memo formats only what changed: whatever the order in which values and
// the decimal mark come back, it gives what formatting them afresh gives.
TEST(ConverterDecoding, RememberedCaptionsFollowEveryChange) {
  // Starting from `a`, each copy changes one thing: `b` changes one voltage, `c` makes the second
  // speed the larger one, and `silent` carries the -1 marks left by a stopped converter.
  DataConverter a;
  a.U_in = 48.0;
  a.U_out = 24.125;
  a.I_out = 5.5;
  a.P_out = 132.6;
  a.TempCV = 41.2;
  a.RPM1 = 1500;
  DataConverter b = a;  // one value changed
  b.U_in = 48.1;
  DataConverter c = b;  // the larger speed moves to the second one
  c.RPM2 = 1800;
  DataConverter silent = a;  // the marks of a silent converter
  silent.U_in = silent.U_out = silent.I_out = silent.P_out = silent.TempCV = -1.0;
  silent.RPM1 = silent.RPM2 = -1;

  struct Step {
    const DataConverter* values;
    char mark;
  };
  // The steps repeat a value set unchanged, change one value, go back, switch only the decimal
  // mark, and repeat the silent marks. Each step therefore tests a different kind of change
  // against the memo's remembered state.
  const Step steps[] = {{&a, '.'}, {&a, '.'}, {&b, '.'}, {&a, '.'},      {&a, ','},      {&b, ','},
                        {&c, ','}, {&c, '.'}, {&a, '.'}, {&silent, ','}, {&silent, ','}, {&a, ','}};
  // A single memo is shared by all the steps, so each answer depends on what the steps before it
  // left in the memo.
  ConverterCaptionMemo memo;
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step++);
    EXPECT_EQ(memo.captions(*s.values, QLatin1Char(s.mark)), ConverterCaptions(*s.values, QLatin1Char(s.mark)));
  }
}

TEST(AlarmRules, EveryThresholdIsStrict) {
  const AlarmsSettings limits;  // 53.0 V, 3000 rpm, 80.0 °C
  struct Case {
    const char* name;
    int64_t rpm1, rpm2;
    double uin, temp;
    bool rpm, uinAlarm, tempAlarm;
  };
  const Case cases[] = {
      {"all at their limits", 3000, 0, 53.0, 80.0, false, false, false},
      {"speed above", 3001, 0, 20.0, 20.0, true, false, false},
      {"second speed above", 10, 3001, 20.0, 20.0, true, false, false},
      {"stopped at 10.0 V", 0, 0, 10.0, 20.0, false, false, false},
      {"stopped at 10.1 V", 0, 0, 10.1, 20.0, true, false, false},
      {"1 rpm at 40 V", 1, 0, 40.0, 20.0, false, false, false},
      {"input above", 1500, 0, 53.1, 20.0, false, true, false},
      {"temperature above", 1500, 0, 20.0, 80.1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AlarmDecisions d = DecideAlarms(converterValues(c.uin, 0, 0, 0, c.temp, c.rpm1, c.rpm2), limits);
    EXPECT_EQ(d.rpm, c.rpm);
    EXPECT_EQ(d.inputVoltage, c.uinAlarm);
    EXPECT_EQ(d.temp, c.tempAlarm);
  }
}

// Raising U_in, temperature and speed just 0.1 V, 0.1 °C and 1 rpm above the changed limits lights
// all three alarms, and sitting exactly on them lights none. The limits therefore come from the
// settings passed in.
TEST(AlarmRules, ThresholdsFollowTheSettings) {
  AlarmsSettings limits;
  limits.ValeurAlarmeRPM = 1499;
  limits.ValeurAlarmeUin = 40.0;
  limits.ValeurAlarmeTemp = 30.0;
  const AlarmDecisions above = DecideAlarms(converterValues(40.1, 0, 0, 0, 30.1, 1500, 0), limits);
  EXPECT_TRUE(above.rpm && above.inputVoltage && above.temp);
  const AlarmDecisions at = DecideAlarms(converterValues(40.0, 0, 0, 0, 30.0, 1499, 0), limits);
  EXPECT_FALSE(at.rpm || at.inputVoltage || at.temp);
}

// Each decode starts from the previous result h. An unknown byte keeps the last known text, and
// before any known byte the text stays empty.
TEST(HPUDecoding, ModeAndPitchTextsKeepTheLastKnown) {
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
  DataHPU h;
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.mode).arg(c.pitch).toStdString());
    h = DecodeHPU(trameOf(frames::hpuFrame(1234, c.mode, c.pitch, 0x01)), h);
    EXPECT_DOUBLE_EQ(h.Pression, 12.34);
    EXPECT_EQ(h.ModeHPU, c.modeText);
    EXPECT_EQ(h.Pitch, c.pitchText);
  }
  // The largest pressure word, 0xFFFF = 65535, decodes as 655.35.
  EXPECT_DOUBLE_EQ(DecodeHPU(trameOf(frames::hpuFrame(0xFFFF, 0, 0, 0)), h).Pression, 655.35);
}

TEST(HPUDecoding, ButtonCaptionsFromTheDesignByteAndMode) {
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
    const PumpCaptions captions = HPUButtonCaptions(trameOf(frames::hpuFrame(0, 0, 0, c.captionByte)), c.calage);
    EXPECT_EQ(captions.pump, c.pump);
    EXPECT_EQ(captions.release, c.release);
  }
}

// ---- What the link does with a decoded frame ----

class Decoding : public LinkTest {};

// refreshDataConverter decodes the frame that load placed in TrameBuffer. Here 480 gives 48.00 V,
// 240 (tenths) gives 24.00 V, 100 gives 10.00 A, power is 240, 305 gives 30.50 and speed 120 gives
// 1800.
TEST_F(Decoding, ConverterFrameIsShownAndTested) {
  view.converterVisible = false;
  load(frames::converterFrame(480, 240, 100, 305, 100, 120));
  engine.refreshDataConverter();
  EXPECT_DOUBLE_EQ(state.converter.U_in, 48.0);
  EXPECT_EQ(state.converter.RPM2, 1800);
  EXPECT_EQ(view.converterShows, 1);
  EXPECT_TRUE(view.converterVisible);
  EXPECT_EQ(view.converterTexts, (ConverterTexts{"48.00", "24.00", "10.00", "240", "30.50", "1800"}));
  // The three recorded fills come from the alarm check that the refresh runs.
  EXPECT_EQ(view.fills.size(), 3u);  // the alarm tests ran
}

TEST_F(Decoding, PitchUnitFrameIsShownWithTheGaugeAndButtons) {
  struct Case {
    int captionByte;
    int64_t calage;
    const char* pump;
  };
  // Through whole frames: the captions follow the stored pitch design mode.
  const Case cases[] = {{0, 0, "FEATHER"}, {0, 1, "PUMP"}};
  // The gauge must be repainted once per frame, so the expected count grows across the cases.
  int repaints = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pump);
    state.alarms.ValeurModeCalage = c.calage;
    view.hpuVisible = view.gaugeVisible = view.buttonsVisible = false;
    // This frame goes through the whole receive path, from the port through the state machine to
    // the decoder and the view.
    feedAndPass(frames::hpuFrame(1234, 0x00, 0xF0, c.captionByte));
    EXPECT_DOUBLE_EQ(state.hpu.Pression, 12.34);
    EXPECT_EQ(view.pression, "12.34");
    EXPECT_EQ(view.mode, "Manuel");
    EXPECT_EQ(view.pitch, "pump active");
    EXPECT_TRUE(view.hpuVisible);
    EXPECT_TRUE(view.gaugeVisible);
    EXPECT_EQ(view.gaugeRepaints, ++repaints);
    EXPECT_TRUE(view.buttonsVisible);
    EXPECT_EQ(view.pumpCaption, c.pump);
  }
}

TEST_F(Decoding, SilentConverter) {
  // This first frame raises the input-voltage alarm, so the silent converter is checked while that
  // alarm's sound is on.
  load(frames::converterFrame(600, 240, 100, 305, 100, 120));  // U_in 60 V: sound alarm
  engine.refreshDataConverter();
  const ConverterTexts shown = view.converterTexts;
  const auto fills = view.fills;
  alarms.calls.clear();

  // The second pass checks that marking the converter silent again changes nothing further.
  for (int tick = 0; tick < 2; ++tick) {
    engine.stopDataConverter();
    const DataConverter& d = state.converter;
    for (double v : {d.U_in, d.U_out, d.I_out, d.P_out, d.TempCV}) EXPECT_EQ(v, -1.0);
    EXPECT_EQ(d.RPM1, -1);
    EXPECT_EQ(d.RPM2, -1);
    EXPECT_FALSE(view.converterVisible);
    // stopDataConverter only hides the converter. It leaves the last captions and alarm fills, and
    // it makes no alarm-timer call, so the sound keeps going.
    EXPECT_EQ(view.converterTexts, shown);
    EXPECT_EQ(view.fills, fills);
    EXPECT_TRUE(alarms.calls.empty());  // the sound goes on
  }
}

TEST_F(Decoding, SilentPitchUnit) {
  load(frames::hpuFrame(250, 0, 0, 0));
  engine.refreshDataHPU();
  state.hpu.presenceHPU = true;
  engine.stopDataHPU();
  EXPECT_EQ(state.hpu.Pression, -1.0);
  // A silent pitch unit is marked with pressure -1.0 and single-space texts, is flagged absent,
  // and has its panel, gauge and buttons hidden.
  EXPECT_EQ(state.hpu.ModeHPU, " ");
  EXPECT_EQ(state.hpu.Pitch, " ");
  EXPECT_FALSE(state.hpu.presenceHPU);
  EXPECT_FALSE(view.hpuVisible);
  EXPECT_FALSE(view.gaugeVisible);
  EXPECT_FALSE(view.buttonsVisible);
}

class Alarms : public LinkTest {};

// Each lit rectangle arms the blink; every frame tells the sound whether the
// input-voltage alarm is on.
TEST_F(Alarms, LitRectanglesBlinkAndTheInputVoltageAlarmDrivesTheSound) {
  constexpr uint32_t R = kAlarmColor, C = kAlarmClearColor;
  using Calls = std::vector<std::string>;
  struct Case {
    const char* name;
    int64_t rpm;
    double uin, temp;
    uint32_t rpmFill, uinFill, tempFill;
    Calls calls;
  };
  // The expected calls fix this order: a blink for the speed rectangle if lit, a blink for the
  // input-voltage one if lit, then always "uin on" or "uin off", then a blink for the temperature
  // one if lit.
  const Case cases[] = {
      {"none", 1500, 20.0, 20.0, C, C, C, {"uin off"}},
      {"speed", 3001, 20.0, 20.0, R, C, C, {"blink", "uin off"}},
      {"input voltage", 1500, 53.1, 20.0, C, R, C, {"blink", "uin on"}},
      {"temperature", 1500, 20.0, 80.1, C, C, R, {"uin off", "blink"}},
      {"all three", 3001, 53.1, 80.1, R, R, R, {"blink", "blink", "uin on", "blink"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.converter.RPM1 = c.rpm;
    state.converter.U_in = c.uin;
    state.converter.TempCV = c.temp;
    view.fills.clear();
    alarms.calls.clear();
    engine.checkAlarms();
    EXPECT_EQ(view.fills[AlarmRect::RPM], c.rpmFill);
    EXPECT_EQ(view.fills[AlarmRect::InputVoltage], c.uinFill);
    EXPECT_EQ(view.fills[AlarmRect::Temp], c.tempFill);
    EXPECT_EQ(alarms.calls, c.calls);
  }

  // The limits are the window's settings.
  state.alarms.ValeurAlarmeUin = 19.0;
  // 20.0 V is above the lowered 19.0 V limit, so the rectangle lights, which shows that
  // checkAlarms reads its limits from state.alarms.
  state.converter.U_in = 20.0;
  engine.checkAlarms();
  EXPECT_EQ(view.fills[AlarmRect::InputVoltage], R);
}
