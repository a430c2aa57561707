/*
 * Implements the two views the window hands out: the link view writes link reports onto the value
 * labels, gauge canvas, pump buttons and alarm frames, and the port view drives the port combo
 * box, connect button, log check box, Label1 and two menu items. Both hold a reference to
 * WindowMainControls, which must outlive them. The link view builds its raw stream display on
 * first use. The port view reaches menu items only through the PortMenuItems callbacks, so an
 * unset callback makes that call do nothing.
 */
#include "main_window/window_main_views.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "link/link_engine.h"

// Alpha is 255 minus the top byte: 0x00336699 is opaque with red 0x33, green 0x66 and blue 0x99,
// and 0xFF336699 has alpha 0.
QColor ColorFromAARRGGBB(uint32_t color) {
  const int transparency = static_cast<int>((color >> 24) & 0xFF);
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF), 255 - transparency);
}

// ---- The link's view ----

namespace {
// Values are shown again with every frame; most of the time they already are.
void showIfHidden(QWidget* w) {
  if (w->isHidden()) w->show();
}
}  // namespace

bool WindowMainLinkView::rawStreamTabShown() const { return c_.TabPanel1->currentIndex() == kRawStreamTab; }

QString WindowMainLinkView::emissionDelayText() const { return c_.Textfield_timer_emission->text(); }

// Lines come at the bus's rate: the area catches up at a reader's pace.
void WindowMainLinkView::rawStreamChanged(const QString& text) {
  // Created on the first call and owned by the view, so later calls reuse one display over
  // TextArea1.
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
  // A repaint is requested on every call, and show() makes the canvas visible again after
  // hideHPUValues.
  c_.CanvasProp->update();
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
  // An equal Window colour means the frame already has this fill, so the palette copy and
  // setPalette are skipped.
  if (target->palette().color(QPalette::Window) == fill) return;
  QPalette palette = target->palette();
  palette.setColor(QPalette::Window, fill);
  target->setPalette(palette);
}

// ---- The serial-port panel's view ----

int WindowMainPortView::portRowCount() const { return c_.SerialPortsPopupMenu->count(); }
// Clearing leaves the combo box empty, so selectedPortRow returns -1 until addPortRow adds a row,
// which QComboBox then selects.
void WindowMainPortView::removeAllPortRows() { c_.SerialPortsPopupMenu->clear(); }
void WindowMainPortView::addPortRow(const QString& text) { c_.SerialPortsPopupMenu->addItem(text); }
QString WindowMainPortView::portRowText(int row) const { return c_.SerialPortsPopupMenu->itemText(row); }
int WindowMainPortView::selectedPortRow() const { return c_.SerialPortsPopupMenu->currentIndex(); }
void WindowMainPortView::setSelectedPortRow(int row) { c_.SerialPortsPopupMenu->setCurrentIndex(row); }
bool WindowMainPortView::portListEnabled() const { return c_.SerialPortsPopupMenu->isEnabled(); }
void WindowMainPortView::setPortListEnabled(bool enabled) { c_.SerialPortsPopupMenu->setEnabled(enabled); }
void WindowMainPortView::setConnectEnabled(bool enabled) { c_.ConnectButton->setEnabled(enabled); }
void WindowMainPortView::setConnectCaption(const QString& caption) { c_.ConnectButton->setText(caption); }
// click() does nothing while the button is disabled, so setConnectEnabled(false) blocks this path
// too.
void WindowMainPortView::pressConnectButton() { c_.ConnectButton->click(); }
void WindowMainPortView::setLogCheckBoxEnabled(bool enabled) { c_.CheckBoxLog->setEnabled(enabled); }
void WindowMainPortView::setHPUMenuEnabled(bool enabled) {
  // The callback is tested first because calling an empty std::function throws bad_function_call.
  if (menu_.setHPUMenuEnabled) menu_.setHPUMenuEnabled(enabled);
}
void WindowMainPortView::setHPUEEPROMEnabled(bool enabled) {
  // Yields nothing when the callback is unset or returns null, as happens before the menu bar is
  // installed.
  if (QAction* a = menu_.HPUEEPROM ? menu_.HPUEEPROM() : nullptr) a->setEnabled(enabled);
}
void WindowMainPortView::setLabel1Text(const QString& text) { c_.Label1->setText(text); }
void WindowMainPortView::setLabel1TextColor(uint32_t rgb) {
  // Black is the label's ordinary text: the palette's, so a dark palette stays readable.
  if ((rgb & 0xFFFFFF) == 0) {
    // A default-constructed QPalette resets Label1 to the application's palette.
    c_.Label1->setPalette(QPalette());
    return;
  }
  QPalette p = c_.Label1->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(rgb & 0xFFFFFF));
  c_.Label1->setPalette(p);
}
void WindowMainPortView::showMessage(const QString& text) {
  // The box is modal over window_ and titled with the window's own title; the call returns only
  // once it is dismissed.
  QMessageBox::information(window_, window_->windowTitle(), text);
}
void WindowMainPortView::beep() { QApplication::beep(); }
void WindowMainPortView::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }
