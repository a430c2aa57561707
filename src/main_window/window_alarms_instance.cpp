/*
 * Keeps one alarm settings window, made over the main window's alarm settings and parented to the
 * main window.
 */
#include "main_window/window_alarms_instance.h"

#include "main_window/single_window.h"
#include "main_window/window_main.h"

WindowAlarms* WindowAlarmsInstance() {
  static SingleWindow<WindowAlarms> window([] {
    WindowMain* main = WindowMainInstance();
    return new WindowAlarms(main->state.alarms, {}, main);
  });
  return window.get();
}
