// The main window: the program's hub. It owns the shared state, the serial
// connection, the timers and the link, and shows the live values.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "alarms_log/alarm_blink.h"
#include "alarms_log/datalog.h"
#include "link/link_engine.h"
#include "link/serial_port_panel.h"
#include "main_window/window_main_controls.h"
#include "main_window/window_main_datalog_view.h"
#include "main_window/window_main_views.h"
#include "model/window_main_state.h"
#include "platform/registry.h"
#include "platform/serial_connection.h"
#include "platform/serial_devices.h"
#include "platform/timer.h"

class QAction;
class QPainter;
class PagePlacement;
class Sound;

class WindowMain : public QMainWindow {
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

  // The controls, by their names.
  QTabWidget* TabPanel1() const { return c_.TabPanel1; }
  QFrame* Rect_AlertTemp() const { return c_.Rect_AlertTemp; }
  QLabel* LabelValue_T() const { return c_.LabelValue_T; }
  QLabel* LabelName_T() const { return c_.LabelName_T; }
  QFrame* Rect_AlertInputVoltage() const { return c_.Rect_AlertInputVoltage; }
  QLabel* LabelValue_Uin() const { return c_.LabelValue_Uin; }
  QLabel* LabelName_Uin() const { return c_.LabelName_Uin; }
  QFrame* Rect_AlertRPM() const { return c_.Rect_AlertRPM; }
  QLabel* LabelValue_RPM() const { return c_.LabelValue_RPM; }
  QLabel* LabelName_RPM() const { return c_.LabelName_RPM; }
  QPlainTextEdit* TextArea1() const { return c_.TextArea1; }
  QLabel* LabelName_Uout() const { return c_.LabelName_Uout; }
  QLabel* LabelName_Iout() const { return c_.LabelName_Iout; }
  QLabel* LabelName_Pout() const { return c_.LabelName_Pout; }
  QLabel* LabelValue_Uout() const { return c_.LabelValue_Uout; }
  QLabel* LabelValue_Iout() const { return c_.LabelValue_Iout; }
  QLabel* LabelValue_Pout() const { return c_.LabelValue_Pout; }
  QLabel* LabelName_Pression() const { return c_.LabelName_Pression; }
  QLabel* LabelName_ModeHPU() const { return c_.LabelName_ModeHPU; }
  QLabel* LabelName_Pitch() const { return c_.LabelName_Pitch; }
  QLabel* LabelValue_Pression() const { return c_.LabelValue_Pression; }
  QLabel* LabelValue_ModeHPU() const { return c_.LabelValue_ModeHPU; }
  QLabel* LabelValue_Pitch() const { return c_.LabelValue_Pitch; }
  QWidget* CanvasProp() const { return c_.CanvasProp; }
  QPushButton* ReleaseButton() const { return c_.ReleaseButton; }
  QPushButton* PompeButton() const { return c_.PompeButton; }
  QLineEdit* Textfield_timer_emission() const { return c_.Textfield_timer_emission; }
  QLabel* Label2() const { return c_.Label2; }
  QWidget* CanvasLogo() const { return c_.CanvasLogo; }
  Timer* PortListUpdater() const { return c_.PortListUpdater; }
  QComboBox* SerialPortsPopupMenu() const { return c_.SerialPortsPopupMenu; }
  QLabel* Label1() const { return c_.Label1; }
  QPushButton* ConnectButton() const { return c_.ConnectButton; }
  QCheckBox* CheckBoxLog() const { return c_.CheckBoxLog; }
  Timer* TimerLog() const { return c_.TimerLog; }
  Timer* TimerEmissionRS485() const { return c_.TimerEmissionRS485; }
  Timer* TimerResetError() const { return c_.TimerResetError; }
  Timer* TimerAlarm() const { return c_.TimerAlarm; }
  QLabel* Label_Version() const { return c_.Label_Version; }
  SerialConnection* SerialConnection1() const { return serial_.get(); }
  Timer* TimerReceptionRS485() const { return c_.TimerReceptionRS485; }
  Timer* TimerAlarmSound() const { return c_.TimerAlarmSound; }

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
  void setAlarmSoundSource(std::function<Sound*()> source) { alarmBlink_->setSoundSource(std::move(source)); }

  // The pitch gauge and the logo paint their canvases; the version label gets
  // its text once, as it is created.
  void CanvasProp_Paint(QWidget* canvas, QPainter& g);
  void CanvasLogo_Paint(QWidget* canvas, QPainter& g);
  void Label_Version_Open(QLabel* label);

  // Datalog, data watchdog and settings files.
  void TimerLog_Action();
  void checkDataTimeout();
  void readAlarmsFile();
  void writeAlarmsFile();
  void readLogPathFile();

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

 protected:
  // Label1's mouse events: the driver link.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The connect button is the window's default button: Enter presses it while it is enabled.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAction* menuItem(const char* name) const;
  Timer* createTimer(const char* name, int periodMs, TimerRunMode runMode);

  WindowMainControls c_;
  std::unique_ptr<SerialConnection> serial_;
  std::unique_ptr<SerialDevices> devices_;
  std::unique_ptr<Registry> registry_;
  WindowMainLinkView linkView_{c_};
  WindowMainPortView portView_;
  std::unique_ptr<LinkEngine> link_;
  std::unique_ptr<SerialPortPanel> ports_;
  std::unique_ptr<AlarmBlink> alarmBlink_;
  std::unique_ptr<WindowMainDatalogView> datalogView_;
  std::unique_ptr<Datalog> datalog_;

  // Controls on the tab pages keep their window-content positions through these.
  PagePlacement* valuesPage_ = nullptr;
  PagePlacement* rawStreamPage_ = nullptr;
};

// The single main window; the first call creates it. A call made while the
// window is being built returns that window.
WindowMain* WindowMainInstance();
