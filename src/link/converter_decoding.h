// The converter's data frame turned into values, captions and alarm
// decisions: pure functions, a frame in, results out.
#pragma once

#include <QString>
#include <array>

#include "model/trame.h"
#include "model/window_main_state.h"

// Texts of LabelValue_Uin, _Uout, _Iout, _Pout, _T, _RPM, in that order.
using ConverterTexts = std::array<QString, 6>;

// The values of a converter frame. The output-voltage word tells the protocol
// (V1: tenths, 71 to 349; V2: thousandths, 7001 to 34999); a word that fits
// neither keeps the previous output values, speeds and temperature.
DataConverter DecodeConverter(const TrameRS485& trame, const DataConverter& previous);

// The six value captions with their masks; the speed shown is the larger one.
ConverterTexts ConverterCaptions(const DataConverter& values, QChar decimalMark);

// The captions of the latest values, a caption formatted again only when its
// value or the decimal mark differs from the last call's: at the bus rate most
// frames repeat most values, and formatting six numbers was most of what
// showing a converter frame cost.
class ConverterCaptionMemo {
 public:
  const ConverterTexts& captions(const DataConverter& values, QChar decimalMark);

 private:
  std::array<double, 6> numbers_{};
  std::array<bool, 6> known_{};
  QChar mark_;
  ConverterTexts texts_;
};

// Which alarm rectangles light up for these values; every threshold is strict.
struct AlarmDecisions {
  bool rpm = false;           // too fast, or stopped with voltage on the input
  bool inputVoltage = false;  // also the one that sounds
  bool temp = false;
};
AlarmDecisions DecideAlarms(const DataConverter& values, const AlarmsSettings& settings);
