#include "main_window/window_main.h"

#include "platform/qt_serial_connection.h"

namespace {
WindowMain* g_windowMain = nullptr;
}

WindowMain* WindowMainInstance() {
  if (!g_windowMain) new WindowMain();
  return g_windowMain;
}

WindowMain::WindowMain(std::unique_ptr<SerialConnection> serial) : serial_(std::move(serial)) {
  g_windowMain = this;
  if (!serial_) serial_ = std::make_unique<QtSerialConnection>();
  link_ = std::make_unique<LinkEngine>(
      state, *serial_, *this, LinkTimers{&timerReception_, &timerEmission_, &timerAlarm_, &timerAlarmSound_});
  timerReception_.setAction([this] { link_->TimerReceptionRS485_Action(); });
  timerEmission_.setAction([this] { link_->TimerEmissionRS485_Action(); });
  serial_->onDataReceived = [this] { link_->SerialConnection1_DataReceived(); };
  setWindowTitle(QStringLiteral("Fendrel"));
  setFixedSize(722, 438);
}

WindowMain::~WindowMain() {
  serial_->onDataReceived = nullptr;
  serial_->onError = nullptr;
  if (g_windowMain == this) g_windowMain = nullptr;
}

bool WindowMain::rawStreamTabShown() const { return false; }
QString WindowMain::emissionDelayText() const { return QStringLiteral("150"); }
void WindowMain::rawStreamChanged(const QString&) {}
void WindowMain::showConverterValues(const ConverterTexts&) {}
void WindowMain::hideConverterValues() {}
void WindowMain::showHPUValues(const QString&, const QString&, const QString&) {}
void WindowMain::showGauge() {}
void WindowMain::showPumpButtons(const QString&, const QString&) {}
void WindowMain::hideHPUValues() {}
void WindowMain::setAlarmFill(AlarmRect, uint32_t) {}
