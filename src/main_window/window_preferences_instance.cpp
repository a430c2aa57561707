#include "main_window/window_preferences_instance.h"

#include <QPointer>

#include "main_window/window_main.h"

WindowPreferences* WindowPreferencesInstance() {
  // Cleared when the closed window is deleted, so the next opening starts afresh.
  static QPointer<WindowPreferences> current;
  if (!current) {
    WindowMain* main = WindowMainInstance();
    current = new WindowPreferences(main->state.datalog, {}, {}, main);
  }
  return current;
}
