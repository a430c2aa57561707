// The main window: the program's hub. It owns the shared state, the controls,
// the serial connection and the units that do the work: the link, the
// serial-port panel, the alarm blink and the datalog. setupHandlers() wires
// every event of the window straight to the unit that handles it.
#pragma once

#include <QMainWindow>
#include <memory>

#include "alarms_log/alarm_blink.h"
#include "alarms_log/datalog.h"
#include "link/link_engine.h"
#include "link/serial_port_panel.h"
#include "main_window/widgets/paint_canvas.h"
#include "main_window/window_main_controls.h"
#include "main_window/window_main_datalog_view.h"
#include "main_window/window_main_link_view.h"
#include "main_window/window_main_port_view.h"
#include "model/window_main_state.h"
#include "platform/registry.h"
#include "platform/serial_connection.h"
#include "platform/serial_devices.h"
#include "platform/timer.h"

class QAction;
class QPainter;
class PagePlacement;

class WindowMain : public QMainWindow {
  Q_OBJECT
 public:
  // serial: the connection to use; a QSerialPort one when none is given.
  // devices: the serial devices offered in the port list; the system's when none is given.
  explicit WindowMain(std::unique_ptr<SerialConnection> serial = nullptr,
                      std::unique_ptr<SerialDevices> devices = nullptr);
  ~WindowMain() override;

  WindowMainState state;

  // The link's request builders, which the EEPROM editor queues its requests with.
  RequestSlot& requests() { return link_->requests(); }

  // Building the window.
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();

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
  PaintCanvas* CanvasProp() const { return c_.CanvasProp; }
  QPushButton* ReleaseButton() const { return c_.ReleaseButton; }
  QPushButton* PompeButton() const { return c_.PompeButton; }
  QLineEdit* Textfield_timer_emission() const { return c_.Textfield_timer_emission; }
  QLabel* Label2() const { return c_.Label2; }
  PaintCanvas* CanvasLogo() const { return c_.CanvasLogo; }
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

  // The pitch gauge and the logo paint their canvases; the version label gets
  // its text once, as it is created.
  void CanvasProp_Paint(QWidget* canvas, QPainter& g);
  void CanvasLogo_Paint(QWidget* canvas, QPainter& g);
  void Label_Version_Open(QLabel* label);

  // The menu items of the window's menu bar.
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

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The connect button is the window's default button: Enter presses it while it is enabled.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Connects every control event, timer, serial callback and menu command of
  // the window to the method that does its work.
  void setupHandlers();
  Timer* createTimer(const char* name, int periodMs, TimerRunMode runMode);

  WindowMainControls c_;
  std::unique_ptr<SerialConnection> serial_;
  std::unique_ptr<SerialDevices> devices_;
  std::unique_ptr<Registry> registry_;
  WindowMainLinkView linkView_{c_, state};
  WindowMainPortView portView_;
  // Made once the controls exist, in this order: the link arms the alarm
  // blink's timers, the datalog's watchdog stops the link's values.
  std::unique_ptr<AlarmBlink> alarmBlink_;
  std::unique_ptr<LinkEngine> link_;
  std::unique_ptr<SerialPortPanel> ports_;
  std::unique_ptr<WindowMainDatalogView> datalogView_;
  std::unique_ptr<Datalog> datalog_;

  // Controls on the tab pages keep their window-content positions through these.
  PagePlacement* valuesPage_ = nullptr;
  PagePlacement* rawStreamPage_ = nullptr;
};

// The single main window; the first call creates it. A call made while the
// window is being built returns that window.
WindowMain* WindowMainInstance();
