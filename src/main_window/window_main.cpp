#include "main_window/window_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "main_window/main_menu_bar.h"
#include "platform/shipped_files.h"
#include "platform/qt_serial_connection.h"

namespace {
WindowMain* g_windowMain = nullptr;
}

WindowMain* WindowMainInstance() {
  if (!g_windowMain) new WindowMain();
  return g_windowMain;
}

WindowMain::WindowMain(std::unique_ptr<SerialConnection> serial, std::unique_ptr<SerialDevices> devices)
    : serial_(std::move(serial)),
      devices_(std::move(devices)),
      portView_(c_, this,
                PortMenuItems{[this](bool enabled) {
                                if (auto* bar = qobject_cast<MainMenuBar*>(menuWidget()))
                                  bar->setTitleEnabled(HPUMenu(), enabled);
                              },
                              [this] { return HPUEEPROM(); }}) {
  // The single instance from here on: code run while the window is built
  // reaches this window, not a second one.
  g_windowMain = this;
  if (!serial_) serial_ = std::make_unique<QtSerialConnection>();
  if (!devices_) devices_ = std::make_unique<QtSerialDevices>();
  registry_ = OpenSystemRegistry();

  Layout();
  CreateControls();
  link_ = std::make_unique<LinkEngine>(
      state, *serial_, linkView_,
      LinkTimers{c_.TimerReceptionRS485, c_.TimerEmissionRS485, c_.TimerAlarm, c_.TimerAlarmSound});
  ports_ = std::make_unique<SerialPortPanel>(state, *serial_, *devices_, portView_, c_.PortListUpdater,
                                             registry_.get());
  alarmBlink_ = std::make_unique<AlarmBlink>(linkView_, c_.TimerAlarm, c_.TimerAlarmSound, state.alarms, AlarmSound);
  datalogView_ = std::make_unique<WindowMainDatalogView>(c_, this, *link_);
  datalog_ = std::make_unique<Datalog>(state.converter, state.hpu, state.datalog, *datalogView_);
  AddMenuHandlers();
  Event_Open();
}

WindowMain::~WindowMain() {
  serial_->onDataReceived = nullptr;
  serial_->onError = nullptr;
  if (g_windowMain == this) g_windowMain = nullptr;
}

void WindowMain::Event_Open() {
  QGuiApplication::setQuitOnLastWindowClosed(true);
  readAlarmsFile();
}

void WindowMain::Event_Close() { SerialConnection1()->close(); }

void WindowMain::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

void WindowMain::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QPushButton* button = ConnectButton();
  // The keypad's Enter comes with the keypad modifier; no other modifier may be held.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain && button && button->isVisible() && button->isEnabled()) {
    button->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// ---- The link's handlers and operations ----

void WindowMain::ReleaseButton_Action() { link_->ReleaseButton_Action(); }
void WindowMain::PompeButton_Action() { link_->PompeButton_Action(); }
void WindowMain::TimerEmissionRS485_Action() { link_->TimerEmissionRS485_Action(); }
void WindowMain::SerialConnection1_DataReceived() { link_->SerialConnection1_DataReceived(); }
void WindowMain::TimerReceptionRS485_Action() { link_->TimerReceptionRS485_Action(); }

void WindowMain::refreshDataConverter() { link_->refreshDataConverter(); }
void WindowMain::refreshDataHPU() { link_->refreshDataHPU(); }
bool WindowMain::checkCRCreception() { return link_->checkCRCreception(); }
void WindowMain::stopDataHPU() { link_->stopDataHPU(); }
void WindowMain::stopDataConverter() { link_->stopDataConverter(); }
void WindowMain::lectureEEPROM_HPU() { link_->lectureEEPROM_HPU(); }
void WindowMain::stockAnswerHPU() { link_->stockAnswerHPU(); }
void WindowMain::ecritureEEPROM_HPU(int64_t address, int64_t value) { link_->ecritureEEPROM_HPU(address, value); }
void WindowMain::Update_RS485_State_Machine() { link_->Update_RS485_State_Machine(); }
void WindowMain::consignePOMPE_HPU() { link_->consignePOMPE_HPU(); }
void WindowMain::consigneRELEASE_HPU() { link_->consigneRELEASE_HPU(); }

void WindowMain::TimerAlarm_Action() { alarmBlink_->TimerAlarm_Action(); }
void WindowMain::TimerAlarmSound_Action() { alarmBlink_->TimerAlarmSound_Action(); }
