// The preferences window (the datalog folder), shown modally from Edit >
// Settings. A closed window is gone: the next opening builds a new one.
#pragma once

#include <QDialog>

class WindowPreferences : public QDialog {
  Q_OBJECT
 public:
  WindowPreferences();
  ~WindowPreferences() override;

  void Layout();
};

// The current preferences window; creates one when none is open.
WindowPreferences* WindowPreferencesInstance();
