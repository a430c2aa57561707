// The pitch unit's EEPROM editor, shown modally from HPU > EEPROM. A closed
// window is gone: the next opening builds a new one.
#pragma once

#include <QDialog>

class WindowHPU : public QDialog {
  Q_OBJECT
 public:
  WindowHPU();
  ~WindowHPU() override;

  void Layout();
};

// The current EEPROM editor; creates one when none is open.
WindowHPU* WindowHPUInstance();
