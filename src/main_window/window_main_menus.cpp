// The main window's menu items and the commands that open the other windows.
#include <QAction>

#include "main_window/window_alarms_instance.h"
#include "main_window/window_preferences_instance.h"
#include "main_window/main_menu_bar.h"
#include "main_window/window_hpu_instance.h"
#include "main_window/window_main.h"

namespace {
// The window's menu bar is the program's one MainMenuBar (set by Layout).
QAction* ItemOf(const QMainWindow& window, QAction* MainMenuItems::*item) {
  // qobject_cast yields null when there is no menu widget or it is of another type, and the lookup
  // then gives null.
  auto* bar = qobject_cast<MainMenuBar*>(window.menuWidget());
  // item is a pointer to a member of MainMenuItems, so one helper serves every accessor below by
  // picking that field from the bar's items.
  return bar ? bar->items().*item : nullptr;
}
}  // namespace

// Each accessor returns null while no MainMenuBar is installed, so callers must test the result
// before use.
QAction* WindowMain::HPUMenu() const { return ItemOf(*this, &MainMenuItems::HPUMenu); }
QAction* WindowMain::HPUEEPROM() const { return ItemOf(*this, &MainMenuItems::HPUEEPROM); }
QAction* WindowMain::AlarmesMenu() const { return ItemOf(*this, &MainMenuItems::AlarmesMenu); }
QAction* WindowMain::Alarmes() const { return ItemOf(*this, &MainMenuItems::Alarmes); }
QAction* WindowMain::EditMenu() const { return ItemOf(*this, &MainMenuItems::EditMenu); }
QAction* WindowMain::EditPreferences() const { return ItemOf(*this, &MainMenuItems::EditPreferences); }
QAction* WindowMain::EditSeparator3() const { return ItemOf(*this, &MainMenuItems::EditSeparator3); }
QAction* WindowMain::EditSelectAll() const { return ItemOf(*this, &MainMenuItems::EditSelectAll); }
QAction* WindowMain::EditSeparator2() const { return ItemOf(*this, &MainMenuItems::EditSeparator2); }
QAction* WindowMain::EditClear() const { return ItemOf(*this, &MainMenuItems::EditClear); }
QAction* WindowMain::EditPaste() const { return ItemOf(*this, &MainMenuItems::EditPaste); }
QAction* WindowMain::EditCopy() const { return ItemOf(*this, &MainMenuItems::EditCopy); }
QAction* WindowMain::EditCut() const { return ItemOf(*this, &MainMenuItems::EditCut); }
QAction* WindowMain::EditSeparator1() const { return ItemOf(*this, &MainMenuItems::EditSeparator1); }
QAction* WindowMain::EditUndo() const { return ItemOf(*this, &MainMenuItems::EditUndo); }
QAction* WindowMain::FileMenu() const { return ItemOf(*this, &MainMenuItems::FileMenu); }
QAction* WindowMain::FileQuit() const { return ItemOf(*this, &MainMenuItems::FileQuit); }

bool WindowMain::_Alarmes_Action() {
  // The result of exec() is ignored; the handler reports true in every case.
  WindowAlarmsInstance()->exec();
  return true;
}

bool WindowMain::_HPUEEPROM_Action() {
  // Same pattern as the alarms item: run the HPU window's exec(), then return true.
  WindowHPUInstance()->exec();
  return true;
}

bool WindowMain::_EditPreferences_Action() {
  // Opens the preferences window through its instance accessor, with the result ignored likewise.
  WindowPreferencesInstance()->exec();
  return true;
}
