#include "link/converter_decoding.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {
int64_t word(const TrameRS485& t, int i) { return t[i] * 256 + t[i + 1]; }
}  // namespace

DataConverter DecodeConverter(const TrameRS485& t, const DataConverter& previous) {
  DataConverter c = previous;
  c.U_in = word(t, 4) / 10.0;
  const int64_t w = word(t, 6);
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
    c.RPM1 = static_cast<int64_t>(std::trunc(word(t, 14) * 1.5));
    c.RPM2 = 0;
  }
  c.P_out = c.U_out * c.I_out;
  return c;
}

ConverterTexts ConverterCaptions(const DataConverter& c) {
  return {FormatMask(c.U_in, QStringLiteral("0.00")),  FormatMask(c.U_out, QStringLiteral("0.00")),
          FormatMask(c.I_out, QStringLiteral("0.00")), FormatMask(c.P_out, QStringLiteral("000")),
          FormatMask(c.TempCV, QStringLiteral("0.00")),
          FormatMask(static_cast<double>(std::max(c.RPM1, c.RPM2)), QStringLiteral("0"))};
}

AlarmDecisions DecideAlarms(const DataConverter& c, const AlarmsSettings& a) {
  const int64_t speed = std::max(c.RPM1, c.RPM2);
  AlarmDecisions d;
  d.rpm = speed > a.ValeurAlarmeRPM || (speed == 0 && c.U_in > 10.0);
  d.inputVoltage = c.U_in > a.ValeurAlarmeUin;
  d.temp = c.TempCV > a.ValeurAlarmeTemp;
  return d;
}
