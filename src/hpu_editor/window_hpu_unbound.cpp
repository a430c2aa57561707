// The editor opened before the main window lends it its link.
#include "hpu_editor/window_hpu.h"

WindowHPU* WindowHPUInstance() {
  static EmissionRS485 emission;
  static ReponseEEPROM_HPU mailbox;
  static const EepromLink unbound{emission, mailbox, EepromRequests{[] {}, [](int64_t, int64_t) {}}};
  return WindowHPUInstance(unbound);
}
