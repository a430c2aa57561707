#include "hpu_editor/window_hpu.h"

#include "platform/center_on_screen.h"

namespace {
WindowHPU* g_windowHPU = nullptr;
}

WindowHPU* WindowHPUInstance() {
  if (!g_windowHPU) new WindowHPU();
  return g_windowHPU;
}

WindowHPU::WindowHPU() {
  g_windowHPU = this;
  Layout();
}

WindowHPU::~WindowHPU() {
  if (g_windowHPU == this) g_windowHPU = nullptr;
}

void WindowHPU::Layout() {
  setWindowTitle(QStringLiteral("HPU EEPROM"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  resize(600, 400);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setAttribute(Qt::WA_DeleteOnClose);
  CenterOnMainScreen(this);
}
