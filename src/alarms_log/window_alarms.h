// The alarm settings window, shown modally from the Alarmes menu: the six
// alarm settings in a two-column list, read from the settings file when it
// opens, stored and written back however it is closed. A closed window is
// gone: the next opening builds a new one.
#pragma once

#include <QDialog>

#include "alarms_log/settings_files.h"
#include "model/window_main_state.h"

class QPushButton;
class QTableWidget;

class WindowAlarms : public QDialog {
  Q_OBJECT
 public:
  // settings: the settings shown and stored (the main window's).
  // showMessage: tells the user that the file could not be written; a
  // message box over this window when empty.
  explicit WindowAlarms(AlarmsSettings& settings, SettingsMessage showMessage = {}, QWidget* parent = nullptr);
  ~WindowAlarms() override;

  void Layout();
  void CreateControls();
  void _CreateControls0();

  QTableWidget* Listbox_Alarms() const { return listbox_; }
  QPushButton* PushButton1() const { return pushButton1_; }

  bool Listbox_Alarms_CellClick(int row, int column);
  void PushButton1_Action();
  void Event_Open();
  void Event_Close();

  // Every way of closing (OK, the title bar, Escape) ends here.
  void done(int result) override;

 private:
  AlarmsSettings& settings_;
  SettingsMessage showMessage_;
  QTableWidget* listbox_ = nullptr;
  QPushButton* pushButton1_ = nullptr;
};
