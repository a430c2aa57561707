// The main window: the program's hub. It owns the shared state, the serial
// connection, the timers and the link, and shows the live values.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "link/link_engine.h"
#include "link/serial_port_panel.h"
#include "link/serial_port_view.h"
#include "main_window/window_main_state.h"
#include "platform/registry.h"
#include "platform/serial_connection.h"
#include "platform/serial_devices.h"
#include "platform/timer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class PagePlacement;
class Sound;

class WindowMain : public QMainWindow, public LinkView, public PortView {
  Q_OBJECT
 public:
  // serial: the connection to use; a QSerialPort one when none is given.
  // devices: the serial devices offered in the port list; the system's when none is given.
  explicit WindowMain(std::unique_ptr<SerialConnection> serial = nullptr,
                      std::unique_ptr<SerialDevices> devices = nullptr);
  ~WindowMain() override;

  WindowMainState state;

  LinkEngine& link() { return *link_; }

  // Building the window.
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void AddMenuHandlers();

  // The controls, found by their names.
  QTabWidget* TabPanel1() const;
  QFrame* Rect_AlertTemp() const;
  QLabel* LabelValue_T() const;
  QLabel* LabelName_T() const;
  QFrame* Rect_AlertInputVoltage() const;
  QLabel* LabelValue_Uin() const;
  QLabel* LabelName_Uin() const;
  QFrame* Rect_AlertRPM() const;
  QLabel* LabelValue_RPM() const;
  QLabel* LabelName_RPM() const;
  QPlainTextEdit* TextArea1() const;
  QLabel* LabelName_Uout() const;
  QLabel* LabelName_Iout() const;
  QLabel* LabelName_Pout() const;
  QLabel* LabelValue_Uout() const;
  QLabel* LabelValue_Iout() const;
  QLabel* LabelValue_Pout() const;
  QLabel* LabelName_Pression() const;
  QLabel* LabelName_ModeHPU() const;
  QLabel* LabelName_Pitch() const;
  QLabel* LabelValue_Pression() const;
  QLabel* LabelValue_ModeHPU() const;
  QLabel* LabelValue_Pitch() const;
  QWidget* CanvasProp() const;
  QPushButton* ReleaseButton() const;
  QPushButton* PompeButton() const;
  QLineEdit* Textfield_timer_emission() const;
  QLabel* Label2() const;
  QWidget* CanvasLogo() const;
  Timer* PortListUpdater() const { return portListUpdater_; }
  QComboBox* SerialPortsPopupMenu() const;
  QLabel* Label1() const;
  QPushButton* ConnectButton() const;
  QCheckBox* CheckBoxLog() const;
  Timer* TimerLog() const { return timerLog_; }
  Timer* TimerEmissionRS485() const { return timerEmission_; }
  Timer* TimerResetError() const { return timerResetError_; }
  Timer* TimerAlarm() const { return timerAlarm_; }
  QLabel* Label_Version() const;
  SerialConnection* SerialConnection1() const { return serial_.get(); }
  Timer* TimerReceptionRS485() const { return timerReception_; }
  Timer* TimerAlarmSound() const { return timerAlarmSound_; }

  // Control handlers of the link.
  void ReleaseButton_Action();
  void PompeButton_Action();
  void TimerEmissionRS485_Action();
  void SerialConnection1_DataReceived();
  void TimerReceptionRS485_Action();

  // Serial port: port list, driver link, connection and errors.
  void PortListUpdater_Action();
  void SerialPortsPopupMenu_Change();
  bool Label1_MouseDown(int x, int y);
  void Label1_MouseEnter();
  void Label1_MouseExit();
  void ConnectButton_Action();
  void SerialConnection1_Error(const QString& error);
  void TimerResetError_Action();
  QString GetSerialPortFriendlyName(const QString& portName) const;

  // Alarm blink and sound.
  void TimerAlarm_Action();
  void TimerAlarmSound_Action();
  // Where TimerAlarmSound_Action takes the sound from; the shipped alarm
  // sound unless replaced (tests).
  void setAlarmSoundSource(std::function<Sound*()> source) { alarmSoundSource_ = std::move(source); }

  // The menu items, found by name in the window's menu bar.
  QAction* HPUMenu() const;
  QAction* HPUEEPROM() const;
  QAction* AlarmesMenu() const;
  QAction* Alarmes() const;
  QAction* EditMenu() const;
  QAction* EditPreferences() const;
  QAction* EditSeparator3() const;
  QAction* EditSelectAll() const;
  QAction* EditSeparator2() const;
  QAction* EditClear() const;
  QAction* EditPaste() const;
  QAction* EditCopy() const;
  QAction* EditCut() const;
  QAction* EditSeparator1() const;
  QAction* EditUndo() const;
  QAction* FileMenu() const;
  QAction* FileQuit() const;

  void Event_Close();
  void Event_Open();

  // Menu commands: each shows its window modally and returns true once it has closed.
  bool _Alarmes_Action();
  bool _HPUEEPROM_Action();
  bool _EditPreferences_Action();

  // The link's operations, for the other windows and the watchdog.
  void refreshDataConverter();
  void refreshDataHPU();
  bool checkCRCreception();
  void stopDataHPU();
  void stopDataConverter();
  void lectureEEPROM_HPU();
  void stockAnswerHPU();
  void ecritureEEPROM_HPU(int64_t address, int64_t value);
  void Update_RS485_State_Machine();
  void consignePOMPE_HPU();
  void consigneRELEASE_HPU();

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

  // PortView
  int portRowCount() const override;
  void removeAllPortRows() override;
  void addPortRow(const QString& text) override;
  QString portRowText(int row) const override;
  int selectedPortRow() const override;
  void setSelectedPortRow(int row) override;
  bool portListEnabled() const override;
  void setPortListEnabled(bool enabled) override;
  void setConnectEnabled(bool enabled) override;
  void setConnectCaption(const QString& caption) override;
  void pressConnectButton() override;
  void setLogCheckBoxEnabled(bool enabled) override;
  void setHPUMenuEnabled(bool enabled) override;
  void setHPUEEPROMEnabled(bool enabled) override;
  void setLabel1Text(const QString& text) override;
  void setLabel1TextColor(uint32_t rgb) override;
  void showMessage(const QString& text) override;
  void beep() override;
  void openUrl(const QString& url) override;

 protected:
  // Label1's mouse events: the driver link.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The connect button is the window's default button: Enter presses it while it is enabled.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  template <typename T>
  T* control(const char* name) const;
  QAction* menuItem(const char* name) const;
  Timer* createTimer(const char* name, int periodMs, int runMode);

  std::unique_ptr<SerialConnection> serial_;
  std::unique_ptr<LinkEngine> link_;
  std::function<Sound*()> alarmSoundSource_;
  std::unique_ptr<SerialDevices> devices_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<SerialPortPanel> ports_;

  // Controls on the tab pages keep their window-content positions through these.
  PagePlacement* valuesPage_ = nullptr;
  PagePlacement* rawStreamPage_ = nullptr;

  Timer* portListUpdater_ = nullptr;
  Timer* timerLog_ = nullptr;
  Timer* timerEmission_ = nullptr;
  Timer* timerResetError_ = nullptr;
  Timer* timerAlarm_ = nullptr;
  Timer* timerReception_ = nullptr;
  Timer* timerAlarmSound_ = nullptr;
};

// The single main window; the first call creates it. A call made while the
// window is being built returns that window.
WindowMain* WindowMainInstance();

// &hAARRGGBB (AA: 00 opaque, FF invisible) as a QColor.
QColor ColorFromAARRGGBB(uint32_t color);
