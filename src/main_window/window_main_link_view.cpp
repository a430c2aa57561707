/*
 * Implements LinkView by writing what the link reports onto the main window's widgets in
 * WindowMainControls, and reads back the selected tab and the emission delay text. The view keeps
 * references to the controls and to WindowMainState, so both must outlive it, and the gauge check
 * reads the state live. The show calls skip show() or setPalette when the widget already matches,
 * while the hide calls act every time.
 */
#include "main_window/window_main_link_view.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "link/link_engine.h"
#include "main_window/widgets/paint_canvas.h"
#include "main_window/widgets/pitch_gauge_geometry.h"

// Splits the word into bytes from the top, and AA is transparency, so alpha is 255 minus it:
// 0x80FF0000 gives transparency 128, so red 255, green 0, blue 0 and alpha 127, while 0x00FFFFFF
// gives opaque white.
QColor ColorFromAARRGGBB(uint32_t color) {
  const int transparency = static_cast<int>((color >> 24) & 0xFF);
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF), 255 - transparency);
}

namespace {
// Values are shown again with every frame; most of the time they already are.
void showIfHidden(QWidget* w) {
  if (w->isHidden()) w->show();
}
}  // namespace

// True only while the selected tab's index equals kRawStreamTab; any other tab, or -1 when there
// are no tabs, gives false.
bool WindowMainLinkView::rawStreamTabShown() const { return c_.TabPanel1->currentIndex() == kRawStreamTab; }

QString WindowMainLinkView::emissionDelayText() const { return c_.Textfield_timer_emission->text(); }

// Lines come at the bus's rate: the area catches up at a reader's pace.
void WindowMainLinkView::rawStreamChanged(const QString& text) {
  // The display wraps the text area and this view owns it for its lifetime, so every later call
  // feeds the same one.
  if (!rawDisplay_) rawDisplay_ = std::make_unique<RawStreamDisplay>(c_.TextArea1);
  rawDisplay_->setText(text);
}

void WindowMainLinkView::showConverterValues(const ConverterTexts& texts) {
  QLabel* const labels[] = {c_.LabelValue_Uin, c_.LabelValue_Uout, c_.LabelValue_Iout,
                            c_.LabelValue_Pout, c_.LabelValue_T,    c_.LabelValue_RPM};
  for (QLabel* label : labels) showIfHidden(label);
  // texts may hold at most six entries, matched by position to Uin, Uout, Iout, Pout, T, RPM;
  // labels past texts.size() keep their previous text.
  for (size_t i = 0; i < texts.size(); ++i) labels[i]->setText(texts[i]);
}

void WindowMainLinkView::hideConverterValues() {
  for (QLabel* label : {c_.LabelValue_Uin, c_.LabelValue_Uout, c_.LabelValue_Iout, c_.LabelValue_Pout,
                        c_.LabelValue_T, c_.LabelValue_RPM})
    label->hide();
}

void WindowMainLinkView::showHPUValues(const QString& pression, const QString& pitch, const QString& mode) {
  for (QLabel* label : {c_.LabelValue_Pression, c_.LabelValue_Pitch, c_.LabelValue_ModeHPU, c_.LabelName_Pression,
                        c_.LabelName_Pitch, c_.LabelName_ModeHPU})
    showIfHidden(label);
  c_.LabelValue_Pression->setText(pression);
  c_.LabelValue_Pitch->setText(pitch);
  c_.LabelValue_ModeHPU->setText(mode);
}

void WindowMainLinkView::showGauge() {
  // Each paint moves the needle one smoothing step; once it has settled, a
  // paint would only draw the picture on screen again.
  const AlarmsSettings& a = s_.alarms;
  // Reads, through s_, the same pressure and alarm settings the gauge paint uses, so the settle
  // test compares against what the next paint aims at.
  const double target = GaugeTargetAngle(s_.hpu.Pression, a.ValeurHautePression, a.ValeurModeCalage);
  if (!GaugeNeedleSettled(s_.gauge.filtered_alpha, target)) c_.CanvasProp->update();
  // show() runs whether or not a repaint was asked for, so the canvas reappears after
  // hideHPUValues even when the needle is settled.
  c_.CanvasProp->show();
}

void WindowMainLinkView::showPumpButtons(const QString& pumpCaption, const QString& releaseCaption) {
  c_.PompeButton->setText(pumpCaption);
  c_.ReleaseButton->setText(releaseCaption);
  showIfHidden(c_.PompeButton);
  showIfHidden(c_.ReleaseButton);
}

void WindowMainLinkView::hideHPUValues() {
  for (QWidget* w : std::initializer_list<QWidget*>{c_.LabelValue_Pression, c_.LabelValue_Pitch, c_.LabelValue_ModeHPU,
                                                    c_.LabelName_Pression, c_.LabelName_Pitch, c_.LabelName_ModeHPU,
                                                    c_.CanvasProp, c_.PompeButton, c_.ReleaseButton})
    w->hide();
}

void WindowMainLinkView::setAlarmFill(AlarmRect rect, uint32_t color) {
  QFrame* target = nullptr;
  switch (rect) {
    case AlarmRect::RPM:
      target = c_.Rect_AlertRPM;
      break;
    case AlarmRect::InputVoltage:
      target = c_.Rect_AlertInputVoltage;
      break;
    case AlarmRect::Temp:
      target = c_.Rect_AlertTemp;
      break;
  }
  // Every converter frame sets all three: most of the time to the fill they have.
  const QColor fill = ColorFromAARRGGBB(color);
  // Only the Window role is compared, the one this method writes, so an unchanged fill skips the
  // palette copy and setPalette.
  if (target->palette().color(QPalette::Window) == fill) return;
  QPalette palette = target->palette();
  palette.setColor(QPalette::Window, fill);
  target->setPalette(palette);
}
