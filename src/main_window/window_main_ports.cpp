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

