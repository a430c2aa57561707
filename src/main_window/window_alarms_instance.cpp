#include "main_window/window_alarms_instance.h"

#include <QPointer>

#include "main_window/window_main.h"

WindowAlarms* WindowAlarmsInstance() {
  // Cleared when the closed window is deleted, so the next opening starts afresh.
  static QPointer<WindowAlarms> current;
  if (!current) {
    WindowMain* main = WindowMainInstance();
    current = new WindowAlarms(main->state.alarms, {}, main);
  }
  return current;
}
