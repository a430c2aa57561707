// The alarm settings window, shown modally from the Alarmes menu. A closed
// window is gone: the next opening builds a new one.
#pragma once

#include <QDialog>

class WindowAlarms : public QDialog {
  Q_OBJECT
 public:
  WindowAlarms();
  ~WindowAlarms() override;

  void Layout();
};

// The current alarm settings window; creates one when none is open.
WindowAlarms* WindowAlarmsInstance();
