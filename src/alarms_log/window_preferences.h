// The preferences window (the datalog folder), shown modally from Edit >
// Settings: the folder's path in a read-only field, a button that runs the
// folder chooser, and Log_Folder.txt written however the window is closed.
// A closed window is gone: the next opening builds a new one.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "alarms_log/settings_files.h"
#include "model/window_main_state.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks the user for a folder, starting in initialFolder: the chosen folder's
// native path, or nothing when cancelled.
using FolderChooser = std::function<std::optional<QString>(QWidget* parent, const QString& initialFolder)>;

// The system's folder chooser with the window's texts and position, not yet shown.
QFileDialog* CreateLogFolderChooser(QWidget* parent, const QString& initialFolder);
// Runs that chooser modally.
std::optional<QString> ChooseLogFolder(QWidget* parent, const QString& initialFolder);

class WindowPreferences : public QDialog {
  Q_OBJECT
 public:
  // datalog: the main window's datalog state, whose LogFolder is shown.
  // showMessage: tells the user that the file could not be written; a
  // message box over this window when empty. chooser: ChooseLogFolder when empty.
  explicit WindowPreferences(DatalogState& datalog, SettingsMessage showMessage = {}, FolderChooser chooser = {},
                             QWidget* parent = nullptr);
  ~WindowPreferences() override;

  void Layout();
  void CreateControls();
  void _CreateControls0();

  QPushButton* PushButton1() const { return pushButton1_; }
  QLineEdit* TextField_Log_Path() const { return textFieldLogPath_; }
  QPushButton* PushButton2() const { return pushButton2_; }
  QLabel* Label1() const { return label1_; }

  void PushButton1_Action();
  void TextField_Log_Path_Open();
  void PushButton2_Action();
  void Event_Open();
  void Event_Close();
  void writeLogPathFile();

  // Every way of closing (OK, the title bar, Escape) ends here.
  void done(int result) override;

 private:
  DatalogState& datalog_;
  SettingsMessage showMessage_;
  FolderChooser chooser_;
  QPushButton* pushButton1_ = nullptr;
  QLineEdit* textFieldLogPath_ = nullptr;
  QPushButton* pushButton2_ = nullptr;
  QLabel* label1_ = nullptr;
};
