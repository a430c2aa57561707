/*
 * Turns a converter frame into DataConverter values, formats the six caption numbers with their
 * masks, and decides the three alarms against their settings. ConverterCaptionMemo keeps the last
 * texts and reformats only numbers that changed.
 */
#include "link/converter_decoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/numbers.h"

namespace {
// High byte at element i, low byte at i + 1.
int64_t word(const TrameRS485& t, int i) { return t[i] * 256 + t[i + 1]; }

// The numbers the captions show, in label order, and their masks.
std::array<double, 6> captionNumbers(const DataConverter& c) {
  return {c.U_in, c.U_out, c.I_out, c.P_out, c.TempCV, static_cast<double>(std::max(c.RPM1, c.RPM2))};
}
const std::array<QString, 6>& captionMasks() {
  static const std::array<QString, 6> masks = {QStringLiteral("0.00"), QStringLiteral("0.00"),
                                               QStringLiteral("0.00"), QStringLiteral("000"),
                                               QStringLiteral("0.00"), QStringLiteral("0")};
  return masks;
}

// The same double, bit for bit: -0.0 and 0.0 differ, a NaN equals itself.
bool sameNumber(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

DataConverter DecodeConverter(const TrameRS485& t, const DataConverter& previous) {
  DataConverter c = previous;
  c.U_in = word(t, 4) / 10.0;
  const int64_t w = word(t, 6);
  // The output-voltage word picks the frame's scale: 240 reads as 24.0 V in tenths with speeds
  // times 15, 24000 as 24.0 V in thousandths with one speed times 1.5. Any other word keeps the
  // previous output, current, temperature and speeds, while U_in is always replaced.
  if (w > 70 && w < 350) {
    c.U_out = w / 10.0;
    c.I_out = word(t, 8) / 10.0;
    c.TempCV = word(t, 12) / 10.0;
    c.RPM1 = word(t, 14) * 15;
    c.RPM2 = word(t, 16) * 15;
  } else if (w > 7000 && w < 35000) {
    c.U_out = w / 1000.0;
    c.I_out = word(t, 8) / 1000.0;
    c.TempCV = word(t, 12) / 10.0;
    // A speed word of 101 gives 151.5, truncated to 151.
    c.RPM1 = static_cast<int64_t>(std::trunc(word(t, 14) * 1.5));
    c.RPM2 = 0;
  }
  // Recomputed on every frame, from new or kept values alike.
  c.P_out = c.U_out * c.I_out;
  return c;
}

ConverterTexts ConverterCaptions(const DataConverter& c, QChar decimalMark) {
  const std::array<double, 6> numbers = captionNumbers(c);
  ConverterTexts texts;
  for (size_t i = 0; i < texts.size(); ++i)
    texts[i] = FormatMask(numbers[i], captionMasks()[i], decimalMark);
  return texts;
}

const ConverterTexts& ConverterCaptionMemo::captions(const DataConverter& c, QChar decimalMark) {
  // A new decimal mark makes every kept text stale.
  if (decimalMark != mark_) known_.fill(false);
  mark_ = decimalMark;
  const std::array<double, 6> numbers = captionNumbers(c);
  for (size_t i = 0; i < texts_.size(); ++i) {
    // Compared bit for bit, so a kept NaN is reused while a change between 0.0 and -0.0 is
    // reformatted.
    if (known_[i] && sameNumber(numbers[i], numbers_[i])) continue;
    texts_[i] = FormatMask(numbers[i], captionMasks()[i], decimalMark);
    numbers_[i] = numbers[i];
    known_[i] = true;
  }
  return texts_;
}

AlarmDecisions DecideAlarms(const DataConverter& c, const AlarmsSettings& a) {
  const int64_t speed = std::max(c.RPM1, c.RPM2);
  AlarmDecisions d;
  // A stopped rotor also raises the speed alarm once the input voltage exceeds 10 V.
  d.rpm = speed > a.ValeurAlarmeRPM || (speed == 0 && c.U_in > 10.0);
  d.inputVoltage = c.U_in > a.ValeurAlarmeUin;
  d.temp = c.TempCV > a.ValeurAlarmeTemp;
  return d;
}
