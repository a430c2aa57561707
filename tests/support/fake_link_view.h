// A LinkView that records what the link showed, hid and coloured.
#pragma once

#include <map>

#include "link/link_view.h"

// Each view call only sets fields or counters, so tests can read what the link asked for.
class FakeLinkView : public LinkView {
 public:
  bool rawTab = false;
  // What emissionDelayText() returns, so tests can set the delay the link reads.
  QString delayText = QStringLiteral("150");
  QString rawText;
  ConverterTexts converterTexts;
  bool converterVisible = true;
  QString pression, pitch, mode;
  bool hpuVisible = false;
  bool gaugeVisible = false;
  // Counts showGauge() calls, which also set gaugeVisible.
  int gaugeRepaints = 0;
  // These captions stay as set here until showPumpButtons() replaces them.
  QString pumpCaption = QStringLiteral("PUMP"), releaseCaption = QStringLiteral("RELEASE");
  bool buttonsVisible = false;
  // Keeps only the last colour set for each rectangle.
  std::map<AlarmRect, uint32_t> fills;
  int converterShows = 0;
  int hpuShows = 0;
  int rawLines = 0;  // lines written to the raw stream

  bool rawStreamTabShown() const override { return rawTab; }
  QString emissionDelayText() const override { return delayText; }
  void rawStreamChanged(const QString& text) override {
    ++rawLines;
    rawText = text;
  }
  void showConverterValues(const ConverterTexts& t) override {
    ++converterShows;
    converterVisible = true;
    converterTexts = t;
  }
  void hideConverterValues() override { converterVisible = false; }
  void showHPUValues(const QString& p, const QString& pi, const QString& m) override {
    ++hpuShows;
    hpuVisible = true;
    pression = p;
    pitch = pi;
    mode = m;
  }
  void showGauge() override {
    ++gaugeRepaints;
    gaugeVisible = true;
  }
  void showPumpButtons(const QString& pump, const QString& release) override {
    pumpCaption = pump;
    releaseCaption = release;
    buttonsVisible = true;
  }
  // Hiding clears all three pitch-unit flags at once and leaves the show counters as they are.
  void hideHPUValues() override { hpuVisible = gaugeVisible = buttonsVisible = false; }
  void setAlarmFill(AlarmRect r, uint32_t c) override { fills[r] = c; }
};
