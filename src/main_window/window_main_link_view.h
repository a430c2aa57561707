// What the link does to the main window's controls: the LinkView over the
// window's widgets. The window holds one and hands it to the link and the
// alarm blink.
#pragma once

#include <QColor>
#include <cstdint>
#include <memory>

#include "link/link_view.h"
#include "main_window/widgets/raw_stream_display.h"
#include "main_window/window_main_controls.h"
#include "model/window_main_state.h"

// &hAARRGGBB (AA: 00 opaque, FF invisible) as a QColor: the alarm rectangles' fills.
QColor ColorFromAARRGGBB(uint32_t color);

class WindowMainLinkView final : public LinkView {
 public:
  // state: what the gauge paints from.
  WindowMainLinkView(const WindowMainControls& controls, const WindowMainState& state) : c_(controls), s_(state) {}

  bool rawStreamTabShown() const override;
  QString emissionDelayText() const override;
  void rawStreamChanged(const QString& text) override;
  void showConverterValues(const ConverterTexts& texts) override;
  void hideConverterValues() override;
  void showHPUValues(const QString& pression, const QString& pitch, const QString& mode) override;
  void showGauge() override;
  void showPumpButtons(const QString& pumpCaption, const QString& releaseCaption) override;
  void hideHPUValues() override;
  void setAlarmFill(AlarmRect rect, uint32_t color) override;

 private:
  const WindowMainControls& c_;
  const WindowMainState& s_;
  // Made with the first line, once the text area exists.
  std::unique_ptr<RawStreamDisplay> rawDisplay_;
};
