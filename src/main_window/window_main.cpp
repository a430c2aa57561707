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

#include "app/shipped_files.h"
#include "platform/qt_serial_connection.h"

namespace {
WindowMain* g_windowMain = nullptr;
}

WindowMain* WindowMainInstance() {
  if (!g_windowMain) new WindowMain();
  return g_windowMain;
}

QColor ColorFromAARRGGBB(uint32_t color) {
  const int transparency = static_cast<int>((color >> 24) & 0xFF);
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF), 255 - transparency);
}

WindowMain::WindowMain(std::unique_ptr<SerialConnection> serial, std::unique_ptr<SerialDevices> devices)
    : serial_(std::move(serial)), alarmSoundSource_(AlarmSound), devices_(std::move(devices)) {
  // The single instance from here on: code run while the window is built
  // reaches this window, not a second one.
  g_windowMain = this;
  if (!serial_) serial_ = std::make_unique<QtSerialConnection>();
  if (!devices_) devices_ = std::make_unique<QtSerialDevices>();
  registry_ = OpenSystemRegistry();

  Layout();
  CreateControls();
  link_ = std::make_unique<LinkEngine>(
      state, *serial_, *this, LinkTimers{timerReception_, timerEmission_, timerAlarm_, timerAlarmSound_});
  ports_ = std::make_unique<SerialPortPanel>(state, *serial_, *devices_, *this, portListUpdater_, registry_.get());
  AddMenuHandlers();
  Event_Open();
}

WindowMain::~WindowMain() {
  serial_->onDataReceived = nullptr;
  serial_->onError = nullptr;
  if (g_windowMain == this) g_windowMain = nullptr;
}

void WindowMain::Event_Open() { QGuiApplication::setQuitOnLastWindowClosed(true); }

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

// ---- Controls and menu items by name ----

template <typename T>
T* WindowMain::control(const char* name) const {
  return findChild<T*>(QLatin1String(name));
}

QTabWidget* WindowMain::TabPanel1() const { return control<QTabWidget>("TabPanel1"); }
QFrame* WindowMain::Rect_AlertTemp() const { return control<QFrame>("Rect_AlertTemp"); }
QLabel* WindowMain::LabelValue_T() const { return control<QLabel>("LabelValue_T"); }
QLabel* WindowMain::LabelName_T() const { return control<QLabel>("LabelName_T"); }
QFrame* WindowMain::Rect_AlertInputVoltage() const { return control<QFrame>("Rect_AlertInputVoltage"); }
QLabel* WindowMain::LabelValue_Uin() const { return control<QLabel>("LabelValue_Uin"); }
QLabel* WindowMain::LabelName_Uin() const { return control<QLabel>("LabelName_Uin"); }
QFrame* WindowMain::Rect_AlertRPM() const { return control<QFrame>("Rect_AlertRPM"); }
QLabel* WindowMain::LabelValue_RPM() const { return control<QLabel>("LabelValue_RPM"); }
QLabel* WindowMain::LabelName_RPM() const { return control<QLabel>("LabelName_RPM"); }
QPlainTextEdit* WindowMain::TextArea1() const { return control<QPlainTextEdit>("TextArea1"); }
QLabel* WindowMain::LabelName_Uout() const { return control<QLabel>("LabelName_Uout"); }
QLabel* WindowMain::LabelName_Iout() const { return control<QLabel>("LabelName_Iout"); }
QLabel* WindowMain::LabelName_Pout() const { return control<QLabel>("LabelName_Pout"); }
QLabel* WindowMain::LabelValue_Uout() const { return control<QLabel>("LabelValue_Uout"); }
QLabel* WindowMain::LabelValue_Iout() const { return control<QLabel>("LabelValue_Iout"); }
QLabel* WindowMain::LabelValue_Pout() const { return control<QLabel>("LabelValue_Pout"); }
QLabel* WindowMain::LabelName_Pression() const { return control<QLabel>("LabelName_Pression"); }
QLabel* WindowMain::LabelName_ModeHPU() const { return control<QLabel>("LabelName_ModeHPU"); }
QLabel* WindowMain::LabelName_Pitch() const { return control<QLabel>("LabelName_Pitch"); }
QLabel* WindowMain::LabelValue_Pression() const { return control<QLabel>("LabelValue_Pression"); }
QLabel* WindowMain::LabelValue_ModeHPU() const { return control<QLabel>("LabelValue_ModeHPU"); }
QLabel* WindowMain::LabelValue_Pitch() const { return control<QLabel>("LabelValue_Pitch"); }
QWidget* WindowMain::CanvasProp() const { return control<QWidget>("CanvasProp"); }
QPushButton* WindowMain::ReleaseButton() const { return control<QPushButton>("ReleaseButton"); }
QPushButton* WindowMain::PompeButton() const { return control<QPushButton>("PompeButton"); }
QLineEdit* WindowMain::Textfield_timer_emission() const { return control<QLineEdit>("Textfield_timer_emission"); }
QLabel* WindowMain::Label2() const { return control<QLabel>("Label2"); }
QWidget* WindowMain::CanvasLogo() const { return control<QWidget>("CanvasLogo"); }
QComboBox* WindowMain::SerialPortsPopupMenu() const { return control<QComboBox>("SerialPortsPopupMenu"); }
QLabel* WindowMain::Label1() const { return control<QLabel>("Label1"); }
QPushButton* WindowMain::ConnectButton() const { return control<QPushButton>("ConnectButton"); }
QCheckBox* WindowMain::CheckBoxLog() const { return control<QCheckBox>("CheckBoxLog"); }
QLabel* WindowMain::Label_Version() const { return control<QLabel>("Label_Version"); }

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
