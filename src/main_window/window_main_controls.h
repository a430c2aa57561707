// The main window's controls and timers, kept as they are created so that
// each is reached by a member of its own name.
#pragma once

// Holds one raw pointer per control and timer of the main window, all null until _CreateControls0
// and _CreateControls1 fill them in creation order; the two alarm timers are instead taken from
// the alarm blink once it is made. Views hold a reference to this struct rather than copies of its
// pointers, so a view built before the controls, such as the port view, sees each pointer as soon
// as it is set.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class PaintCanvas;
class Timer;

struct WindowMainControls {
  QTabWidget* TabPanel1 = nullptr;
  QFrame* Rect_AlertTemp = nullptr;
  QLabel* LabelValue_T = nullptr;
  QLabel* LabelName_T = nullptr;
  QFrame* Rect_AlertInputVoltage = nullptr;
  QLabel* LabelValue_Uin = nullptr;
  QLabel* LabelName_Uin = nullptr;
  QFrame* Rect_AlertRPM = nullptr;
  QLabel* LabelValue_RPM = nullptr;
  QLabel* LabelName_RPM = nullptr;
  QPlainTextEdit* TextArea1 = nullptr;
  QLabel* LabelName_Uout = nullptr;
  QLabel* LabelName_Iout = nullptr;
  QLabel* LabelName_Pout = nullptr;
  QLabel* LabelValue_Uout = nullptr;
  QLabel* LabelValue_Iout = nullptr;
  QLabel* LabelValue_Pout = nullptr;
  QLabel* LabelName_Pression = nullptr;
  QLabel* LabelName_ModeHPU = nullptr;
  QLabel* LabelName_Pitch = nullptr;
  QLabel* LabelValue_Pression = nullptr;
  QLabel* LabelValue_ModeHPU = nullptr;
  QLabel* LabelValue_Pitch = nullptr;
  PaintCanvas* CanvasProp = nullptr;
  QPushButton* ReleaseButton = nullptr;
  QPushButton* PompeButton = nullptr;
  QLineEdit* Textfield_timer_emission = nullptr;
  QLabel* Label2 = nullptr;
  PaintCanvas* CanvasLogo = nullptr;
  // Set by createTimer with a 500 ms repeating period; its action, attached in setupHandlers,
  // refreshes the port list.
  Timer* PortListUpdater = nullptr;
  QComboBox* SerialPortsPopupMenu = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* ConnectButton = nullptr;
  QCheckBox* CheckBoxLog = nullptr;
  Timer* TimerLog = nullptr;
  Timer* TimerEmissionRS485 = nullptr;
  Timer* TimerResetError = nullptr;
  Timer* TimerAlarm = nullptr;  // the alarm blink's
  QLabel* Label_Version = nullptr;
  Timer* TimerReceptionRS485 = nullptr;
  Timer* TimerAlarmSound = nullptr;  // the alarm blink's
};
