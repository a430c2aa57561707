// The decoders and the alarm rules as plain functions: a frame in, values,
// captions and decisions out, with no view and no timer.
#include <gtest/gtest.h>

#include "link/converter_decoding.h"
#include "link/hpu_decoding.h"
#include "support/frames.h"
#include "support/qt_print.h"

namespace {

// Copies the frame's bytes into a zeroed TrameRS485 and stops at whichever ends first, the frame
// or kTrameCapacity, so a short frame leaves trailing zeros and a long one is cut.
TrameRS485 trameOf(const QByteArray& frame) {
  TrameRS485 t{};
  for (int i = 0; i < frame.size() && i < kTrameCapacity; ++i) t[i] = static_cast<unsigned char>(frame[i]);
  return t;
}

// A converter frame with the words U_in, U_out, I_out, (unused), temperature, RPM1, RPM2.
TrameRS485 converter(int uin, int uout, int iout, int temp, int rpm1, int rpm2) {
  // Writes the seven words big-endian from byte 4 onward, high byte first. For example, U_in 480
  // (0x01E0) puts 0x01 in t[4] and 0xE0 in t[5], and the unused fourth word stays zero.
  TrameRS485 t{};
  const int words[] = {uin, uout, iout, 0, temp, rpm1, rpm2};
  for (int i = 0; i < 7; ++i) {
    t[4 + 2 * i] = (words[i] >> 8) & 0xFF;
    t[5 + 2 * i] = words[i] & 0xFF;
  }
  return t;
}

}  // namespace

// The earlier values in `before` are what a frame whose output-voltage word fits neither protocol
// must leave unchanged. Only U_in is decoded in every case.
TEST(ConverterDecoding, ProtocolFromTheOutputVoltageWord) {
  DataConverter before;
  before.U_out = 1.5;
  before.I_out = 2.0;
  before.TempCV = 33.0;
  before.RPM1 = 7;
  before.RPM2 = 8;
  struct Case {
    const char* name;
    TrameRS485 trame;
    double uin, uout, iout, temp;
    int64_t rpm1, rpm2;
    double pout;
  };
  const Case cases[] = {
      {"V1 tenths", converter(480, 240, 55, 412, 100, 120), 48.0, 24.0, 5.5, 41.2, 1500, 1800, 132.0},
      {"V2 thousandths", converter(480, 24000, 5500, 412, 1001, 9), 48.0, 24.0, 5.5, 41.2, 1501, 0, 132.0},
      {"70 fits neither: previous values", converter(480, 70, 55, 412, 100, 120), 48.0, 1.5, 2.0, 33.0, 7, 8, 3.0},
      {"350 fits neither", converter(480, 350, 55, 412, 100, 120), 48.0, 1.5, 2.0, 33.0, 7, 8, 3.0},
      {"7000 fits neither", converter(480, 7000, 55, 412, 100, 120), 48.0, 1.5, 2.0, 33.0, 7, 8, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DataConverter v = DecodeConverter(c.trame, before);
    EXPECT_DOUBLE_EQ(v.U_in, c.uin);
    EXPECT_DOUBLE_EQ(v.U_out, c.uout);
    EXPECT_DOUBLE_EQ(v.I_out, c.iout);
    EXPECT_DOUBLE_EQ(v.TempCV, c.temp);
    EXPECT_EQ(v.RPM1, c.rpm1);
    EXPECT_EQ(v.RPM2, c.rpm2);
    EXPECT_DOUBLE_EQ(v.P_out, c.pout);
  }
}

// 24.125 is rounded to "24.13" and power 132.6 to "133". The speed caption shows the larger of
// RPM1 and RPM2, which is 1800 here.
TEST(ConverterDecoding, CaptionsWithTheirMasksAndTheLargerSpeed) {
  DataConverter v;
  v.U_in = 48.0;
  v.U_out = 24.125;
  v.I_out = 5.5;
  v.P_out = 132.6;
  v.TempCV = 41.2;
  v.RPM1 = 1500;
  v.RPM2 = 1800;
  EXPECT_EQ(ConverterCaptions(v), (ConverterTexts{"48.00", "24.13", "5.50", "133", "41.20", "1800"}));
}

// Each alarm is raised only strictly above its limit, so a value equal to the limit stays quiet.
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
      {"second speed above", 10, 3001, 20.0, 20.0, true, false, false},
      {"stopped at 10.0 V", 0, 0, 10.0, 20.0, false, false, false},
      {"stopped at 10.1 V", 0, 0, 10.1, 20.0, true, false, false},
      {"input above", 1500, 0, 53.1, 20.0, false, true, false},
      {"temperature above", 1500, 0, 20.0, 80.1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataConverter v;
    v.RPM1 = c.rpm1;
    v.RPM2 = c.rpm2;
    v.U_in = c.uin;
    v.TempCV = c.temp;
    const AlarmDecisions d = DecideAlarms(v, limits);
    EXPECT_EQ(d.rpm, c.rpm);
    EXPECT_EQ(d.inputVoltage, c.uinAlarm);
    EXPECT_EQ(d.temp, c.tempAlarm);
  }
}

// Pressure word 321 decodes as 3.21. Mode byte 0x00 reads "Manuel" and 0xFF reads "Auto". Pitch
// byte 0x00 reads "inactive", 0xF0 "pump active" and 0x0F "release". Codes outside these keep the
// texts from `before`.
TEST(HPUDecoding, PressureModePitchAndCaptions) {
  DataHPU before;
  before.ModeHPU = QStringLiteral("Auto");
  before.Pitch = QStringLiteral("kept");
  struct Case {
    const char* name;
    int mode, pitch, design;
    int64_t modeCalage;
    QString modeText, pitchText, pump, release;
  };
  const Case cases[] = {
      {"manual, inactive, classic", 0x00, 0x00, 0x00, 0, "Manuel", "inactive", "FEATHER", "STOP"},
      {"auto, pump, reversed design", 0xFF, 0xF0, 0x01, 0, "Auto", "pump active", "PUMP", "RELEASE"},
      {"release, mode 1", 0x00, 0x0F, 0x00, 1, "Manuel", "release", "PUMP", "RELEASE"},
      {"unknown codes keep the texts", 0x12, 0x34, 0x00, 0, "Auto", "kept", "FEATHER", "STOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrameRS485 t = trameOf(frames::hpuFrame(321, c.mode, c.pitch, c.design));
    const DataHPU h = DecodeHPU(t, before);
    EXPECT_DOUBLE_EQ(h.Pression, 3.21);
    EXPECT_EQ(h.ModeHPU, c.modeText);
    EXPECT_EQ(h.Pitch, c.pitchText);
    // The captions come from the frame's design byte together with the stored mode. Only when both
    // are zero do they read FEATHER and STOP.
    const PumpCaptions captions = HPUButtonCaptions(t, c.modeCalage);
    EXPECT_EQ(captions.pump, c.pump);
    EXPECT_EQ(captions.release, c.release);
  }
}
