// The main window: the program's hub. It owns the shared state, the serial
// connection, the timers and the link, and shows the live values.
#pragma once

#include <QMainWindow>
#include <memory>

#include "link/link_engine.h"
#include "main_window/window_main_state.h"
#include "platform/serial_connection.h"
#include "platform/timer.h"

class WindowMain : public QMainWindow, public LinkView {
  Q_OBJECT
 public:
  // serial: the connection to use; a QSerialPort one when none is given.
  explicit WindowMain(std::unique_ptr<SerialConnection> serial = nullptr);
  ~WindowMain() override;

  WindowMainState state;

  LinkEngine& link() { return *link_; }
  SerialConnection& SerialConnection1() { return *serial_; }
  Timer& TimerReceptionRS485() { return timerReception_; }
  Timer& TimerEmissionRS485() { return timerEmission_; }
  Timer& TimerAlarm() { return timerAlarm_; }
  Timer& TimerAlarmSound() { return timerAlarmSound_; }

  // LinkView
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
  std::unique_ptr<SerialConnection> serial_;
  Timer timerReception_{10, kTimerStopped};
  Timer timerEmission_{10, kTimerStopped};
  Timer timerAlarm_{200, kTimerOnce};
  Timer timerAlarmSound_{15000, kTimerStopped};
  std::unique_ptr<LinkEngine> link_;
};

// The single main window; the first call creates it. A call made while the
// window is being built returns that window.
WindowMain* WindowMainInstance();
