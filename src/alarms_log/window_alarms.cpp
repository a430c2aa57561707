#include "alarms_log/window_alarms.h"

#include "platform/center_on_screen.h"

#include "model/app_texts.h"

namespace {
WindowAlarms* g_windowAlarms = nullptr;
}

WindowAlarms* WindowAlarmsInstance() {
  if (!g_windowAlarms) new WindowAlarms();
  return g_windowAlarms;
}

WindowAlarms::WindowAlarms() {
  g_windowAlarms = this;
  Layout();
}

WindowAlarms::~WindowAlarms() {
  if (g_windowAlarms == this) g_windowAlarms = nullptr;
}

void WindowAlarms::Layout() {
  setWindowTitle(AppTexts::kAlarmsTitle());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(600, 324);
  setAttribute(Qt::WA_DeleteOnClose);
  CenterOnMainScreen(this);
}
