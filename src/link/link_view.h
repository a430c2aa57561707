// What the link does to the main window's controls, as one small interface:
// the window implements it, tests use a fake.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Colours as &hAARRGGBB, AA being transparency (00 opaque, FF invisible).
constexpr uint32_t kAlarmColor = 0x00FB0106;
constexpr uint32_t kAlarmClearColor = 0xFF000000;
// &cRRGGBB of the value labels and the gauge.
constexpr uint32_t kValueColor = 0x5A91A8;

enum class AlarmRect { RPM, InputVoltage, Temp };

// Texts of LabelValue_Uin, _Uout, _Iout, _Pout, _T, _RPM, in that order.
using ConverterTexts = std::array<QString, 6>;

class LinkView {
 public:
  virtual ~LinkView() = default;

  // TabPanel1 shows its second tab, the raw stream.
  virtual bool rawStreamTabShown() const = 0;
  // Text of Textfield_timer_emission.
  virtual QString emissionDelayText() const = 0;
  // The raw-stream text changed (TextArea1).
  virtual void rawStreamChanged(const QString& text) = 0;

  // Shows the six converter value labels, then sets their texts.
  virtual void showConverterValues(const ConverterTexts& texts) = 0;
  // Hides the six converter value labels; their texts stay.
  virtual void hideConverterValues() = 0;

  // Shows the six pitch-unit labels, then sets the three value texts.
  virtual void showHPUValues(const QString& pression, const QString& pitch, const QString& mode) = 0;
  // Asks the pitch gauge to repaint, then shows it.
  virtual void showGauge() = 0;
  // Sets the captions of PompeButton and ReleaseButton, then shows both.
  virtual void showPumpButtons(const QString& pumpCaption, const QString& releaseCaption) = 0;
  // Hides the pitch-unit labels, the gauge and both buttons.
  virtual void hideHPUValues() = 0;

  virtual void setAlarmFill(AlarmRect rect, uint32_t color) = 0;
};
