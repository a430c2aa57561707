#include "main_window/window_main_port_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

int WindowMainPortView::portRowCount() const { return c_.SerialPortsPopupMenu->count(); }
void WindowMainPortView::removeAllPortRows() { c_.SerialPortsPopupMenu->clear(); }
void WindowMainPortView::addPortRow(const QString& text) { c_.SerialPortsPopupMenu->addItem(text); }
QString WindowMainPortView::portRowText(int row) const { return c_.SerialPortsPopupMenu->itemText(row); }
int WindowMainPortView::selectedPortRow() const { return c_.SerialPortsPopupMenu->currentIndex(); }
void WindowMainPortView::setSelectedPortRow(int row) { c_.SerialPortsPopupMenu->setCurrentIndex(row); }
bool WindowMainPortView::portListEnabled() const { return c_.SerialPortsPopupMenu->isEnabled(); }
void WindowMainPortView::setPortListEnabled(bool enabled) { c_.SerialPortsPopupMenu->setEnabled(enabled); }
void WindowMainPortView::setConnectEnabled(bool enabled) { c_.ConnectButton->setEnabled(enabled); }
void WindowMainPortView::setConnectCaption(const QString& caption) { c_.ConnectButton->setText(caption); }
void WindowMainPortView::pressConnectButton() { c_.ConnectButton->click(); }
void WindowMainPortView::setLogCheckBoxEnabled(bool enabled) { c_.CheckBoxLog->setEnabled(enabled); }
// Menu titles stay enabled: a menu always opens, and its items are greyed by
// their own flags. Clearing the title's flag would leave the HPU menu shut for
// good, since nothing sets it again.
void WindowMainPortView::setHPUMenuEnabled(bool) {}
void WindowMainPortView::setHPUEEPROMEnabled(bool enabled) {
  if (QAction* a = hpuEEPROM_ ? hpuEEPROM_() : nullptr) a->setEnabled(enabled);
}
void WindowMainPortView::setLabel1Text(const QString& text) { c_.Label1->setText(text); }
void WindowMainPortView::setLabel1TextColor(uint32_t rgb) {
  // Black is the label's ordinary text: the palette's, so a dark palette stays readable.
  if ((rgb & 0xFFFFFF) == 0) {
    c_.Label1->setPalette(QPalette());
    return;
  }
  QPalette p = c_.Label1->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(rgb & 0xFFFFFF));
  c_.Label1->setPalette(p);
}
void WindowMainPortView::showMessage(const QString& text) {
  QMessageBox::information(window_, window_->windowTitle(), text);
}
void WindowMainPortView::beep() { QApplication::beep(); }
void WindowMainPortView::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }
