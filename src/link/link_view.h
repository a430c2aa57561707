// What the link does to the main window's controls, as one small interface:
// the window implements it, tests use a fake.
#pragma once

#include <QString>
#include <cstdint>

#include "link/converter_decoding.h"
#include "model/colors.h"

enum class AlarmRect { RPM, InputVoltage, Temp };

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
