// What the link shows on the main window: raw stream, live values, the pitch
// unit's controls and the alarm rectangles, in the order the link asks.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "main_window/window_main.h"

// True only when the current tab index equals kRawStreamTab.
bool WindowMain::rawStreamTabShown() const { return TabPanel1()->currentIndex() == kRawStreamTab; }

// Returns the field's text as typed; parsing is left to the caller.
QString WindowMain::emissionDelayText() const { return Textfield_timer_emission()->text(); }

// The link keeps the text short, so replacing it whole stays cheap.
void WindowMain::rawStreamChanged(const QString& text) { TextArea1()->setPlainText(text); }

void WindowMain::showConverterValues(const ConverterTexts& texts) {
  QLabel* const labels[] = {LabelValue_Uin(), LabelValue_Uout(), LabelValue_Iout(),
                            LabelValue_Pout(), LabelValue_T(),    LabelValue_RPM()};
  // show() is called on every label at each call, whether or not it is already visible.
  for (QLabel* label : labels) label->show();
  // texts may hold at most six entries, in label order Uin, Uout, Iout, Pout, T, RPM; labels past
  // texts.size() keep their old text.
  for (size_t i = 0; i < texts.size(); ++i) labels[i]->setText(texts[i]);
}

void WindowMain::hideConverterValues() {
  for (QLabel* label : {LabelValue_Uin(), LabelValue_Uout(), LabelValue_Iout(), LabelValue_Pout(), LabelValue_T(),
                        LabelValue_RPM()})
    label->hide();
}

void WindowMain::showHPUValues(const QString& pression, const QString& pitch, const QString& mode) {
  for (QLabel* label : {LabelValue_Pression(), LabelValue_Pitch(), LabelValue_ModeHPU(), LabelName_Pression(),
                        LabelName_Pitch(), LabelName_ModeHPU()})
    label->show();
  // Texts are set after the labels are shown; the name labels only get their visibility here, no
  // text.
  LabelValue_Pression()->setText(pression);
  LabelValue_Pitch()->setText(pitch);
  LabelValue_ModeHPU()->setText(mode);
}

void WindowMain::showGauge() {
  // A repaint is requested on every call, so the gauge is redrawn with each frame the link
  // reports.
  CanvasProp()->update();
  CanvasProp()->show();
}

void WindowMain::showPumpButtons(const QString& pumpCaption, const QString& releaseCaption) {
  PompeButton()->setText(pumpCaption);
  ReleaseButton()->setText(releaseCaption);
  PompeButton()->show();
  ReleaseButton()->show();
}

void WindowMain::hideHPUValues() {
  // The casts give the initializer list a single element type, QWidget*, since its entries are
  // labels, a canvas and buttons.
  for (QWidget* w : {static_cast<QWidget*>(LabelValue_Pression()), static_cast<QWidget*>(LabelValue_Pitch()),
                     static_cast<QWidget*>(LabelValue_ModeHPU()), static_cast<QWidget*>(LabelName_Pression()),
                     static_cast<QWidget*>(LabelName_Pitch()), static_cast<QWidget*>(LabelName_ModeHPU()),
                     CanvasProp(), static_cast<QWidget*>(PompeButton()), static_cast<QWidget*>(ReleaseButton())})
    w->hide();
}

void WindowMain::setAlarmFill(AlarmRect rect, uint32_t color) {
  QFrame* target = nullptr;
  switch (rect) {
    case AlarmRect::RPM:
      target = Rect_AlertRPM();
      break;
    case AlarmRect::InputVoltage:
      target = Rect_AlertInputVoltage();
      break;
    case AlarmRect::Temp:
      target = Rect_AlertTemp();
      break;
  }
  // Copies the current palette and changes only the Window role, keeping the frame's other
  // colours; setPalette runs even when the colour is unchanged.
  QPalette palette = target->palette();
  palette.setColor(QPalette::Window, ColorFromAARRGGBB(color));
  target->setPalette(palette);
}
