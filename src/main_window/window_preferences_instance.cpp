/*
 * Hands out the one preferences window; its builder passes the main window's datalog state, two
 * empty arguments and the main window itself.
 */
#include "main_window/window_preferences_instance.h"

#include "main_window/single_window.h"
#include "main_window/window_main.h"

WindowPreferences* WindowPreferencesInstance() {
  static SingleWindow<WindowPreferences> window([] {
    WindowMain* main = WindowMainInstance();
    return new WindowPreferences(main->state.datalog, {}, {}, main);
  });
  return window.get();
}
