// The main window's side of the serial port: the handlers bound to the port
// list, the driver link, the connect button, the serial errors and their
// timers, and the controls they change.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "app/main_menu_bar.h"
#include "main_window/window_main.h"

void WindowMain::PortListUpdater_Action() { ports_->PortListUpdater_Action(); }
void WindowMain::SerialPortsPopupMenu_Change() { ports_->SerialPortsPopupMenu_Change(); }
bool WindowMain::Label1_MouseDown(int x, int y) { return ports_->Label1_MouseDown(x, y); }
void WindowMain::Label1_MouseEnter() { ports_->Label1_MouseEnter(); }
void WindowMain::Label1_MouseExit() { ports_->Label1_MouseExit(); }
void WindowMain::ConnectButton_Action() { ports_->ConnectButton_Action(); }
void WindowMain::SerialConnection1_Error(const QString& error) { ports_->SerialConnection1_Error(error); }
void WindowMain::TimerResetError_Action() { ports_->TimerResetError_Action(); }
QString WindowMain::GetSerialPortFriendlyName(const QString& portName) const {
  return ports_->GetSerialPortFriendlyName(portName);
}

bool WindowMain::eventFilter(QObject* watched, QEvent* event) {
  if (ports_ && watched == Label1()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        return Label1_MouseDown(p.x(), p.y());
      }
      case QEvent::Enter:
        Label1_MouseEnter();
        break;
      case QEvent::Leave:
        Label1_MouseExit();
        break;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- PortView ----

int WindowMain::portRowCount() const { return SerialPortsPopupMenu()->count(); }
void WindowMain::removeAllPortRows() { SerialPortsPopupMenu()->clear(); }
void WindowMain::addPortRow(const QString& text) { SerialPortsPopupMenu()->addItem(text); }
QString WindowMain::portRowText(int row) const { return SerialPortsPopupMenu()->itemText(row); }
int WindowMain::selectedPortRow() const { return SerialPortsPopupMenu()->currentIndex(); }
void WindowMain::setSelectedPortRow(int row) { SerialPortsPopupMenu()->setCurrentIndex(row); }
bool WindowMain::portListEnabled() const { return SerialPortsPopupMenu()->isEnabled(); }
void WindowMain::setPortListEnabled(bool enabled) { SerialPortsPopupMenu()->setEnabled(enabled); }
void WindowMain::setConnectEnabled(bool enabled) { ConnectButton()->setEnabled(enabled); }
void WindowMain::setConnectCaption(const QString& caption) { ConnectButton()->setText(caption); }
void WindowMain::pressConnectButton() { ConnectButton()->click(); }
void WindowMain::setLogCheckBoxEnabled(bool enabled) { CheckBoxLog()->setEnabled(enabled); }
void WindowMain::setHPUMenuEnabled(bool enabled) {
  if (auto* bar = qobject_cast<MainMenuBar*>(menuWidget())) bar->setTitleEnabled(HPUMenu(), enabled);
}
void WindowMain::setHPUEEPROMEnabled(bool enabled) {
  if (QAction* a = HPUEEPROM()) a->setEnabled(enabled);
}
void WindowMain::setLabel1Text(const QString& text) { Label1()->setText(text); }
void WindowMain::setLabel1TextColor(uint32_t rgb) {
  // Black is the label's ordinary text: the palette's, so a dark palette stays readable.
  if ((rgb & 0xFFFFFF) == 0) {
    Label1()->setPalette(QPalette());
    return;
  }
  QPalette p = Label1()->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(rgb & 0xFFFFFF));
  Label1()->setPalette(p);
}
void WindowMain::showMessage(const QString& text) { QMessageBox::information(this, windowTitle(), text); }
void WindowMain::beep() { QApplication::beep(); }
void WindowMain::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }
