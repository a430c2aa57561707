// The main window's menu items and the commands that open the other windows.
#include <QAction>

#include "main_window/window_alarms_instance.h"
#include "main_window/window_preferences_instance.h"
#include "main_window/main_menu_bar.h"
#include "main_window/window_hpu_instance.h"
#include "main_window/window_main.h"

QAction* WindowMain::menuItem(const char* name) const {
  auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
  return bar ? bar->item(QLatin1String(name)) : nullptr;
}

QAction* WindowMain::HPUMenu() const { return menuItem("HPUMenu"); }
QAction* WindowMain::HPUEEPROM() const { return menuItem("HPUEEPROM"); }
QAction* WindowMain::AlarmesMenu() const { return menuItem("AlarmesMenu"); }
QAction* WindowMain::Alarmes() const { return menuItem("Alarmes"); }
QAction* WindowMain::EditMenu() const { return menuItem("EditMenu"); }
QAction* WindowMain::EditPreferences() const { return menuItem("EditPreferences"); }
QAction* WindowMain::EditSeparator3() const { return menuItem("EditSeparator3"); }
QAction* WindowMain::EditSelectAll() const { return menuItem("EditSelectAll"); }
QAction* WindowMain::EditSeparator2() const { return menuItem("EditSeparator2"); }
QAction* WindowMain::EditClear() const { return menuItem("EditClear"); }
QAction* WindowMain::EditPaste() const { return menuItem("EditPaste"); }
QAction* WindowMain::EditCopy() const { return menuItem("EditCopy"); }
QAction* WindowMain::EditCut() const { return menuItem("EditCut"); }
QAction* WindowMain::EditSeparator1() const { return menuItem("EditSeparator1"); }
QAction* WindowMain::EditUndo() const { return menuItem("EditUndo"); }
QAction* WindowMain::FileMenu() const { return menuItem("FileMenu"); }
QAction* WindowMain::FileQuit() const { return menuItem("FileQuit"); }

void WindowMain::AddMenuHandlers() {
  connect(Alarmes(), &QAction::triggered, this, [this] { _Alarmes_Action(); });
  connect(HPUEEPROM(), &QAction::triggered, this, [this] { _HPUEEPROM_Action(); });
  connect(EditPreferences(), &QAction::triggered, this, [this] { _EditPreferences_Action(); });
}

bool WindowMain::_Alarmes_Action() {
  WindowAlarmsInstance()->exec();
  return true;
}

bool WindowMain::_HPUEEPROM_Action() {
  WindowHPUInstance()->exec();
  return true;
}

bool WindowMain::_EditPreferences_Action() {
  WindowPreferencesInstance()->exec();
  return true;
}
