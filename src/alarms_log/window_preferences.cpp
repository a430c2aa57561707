#include "alarms_log/window_preferences.h"

#include "platform/center_on_screen.h"

namespace {
WindowPreferences* g_windowPreferences = nullptr;
}

WindowPreferences* WindowPreferencesInstance() {
  if (!g_windowPreferences) new WindowPreferences();
  return g_windowPreferences;
}

WindowPreferences::WindowPreferences() {
  g_windowPreferences = this;
  Layout();
}

WindowPreferences::~WindowPreferences() {
  if (g_windowPreferences == this) g_windowPreferences = nullptr;
}

void WindowPreferences::Layout() {
  setWindowTitle(QStringLiteral("Preferences"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(600, 324);
  setAttribute(Qt::WA_DeleteOnClose);
  CenterOnMainScreen(this);
}
