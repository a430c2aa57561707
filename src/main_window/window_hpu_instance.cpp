/*
 * Keeps one EEPROM editor, built on first use from the main window's emission buffer, its EEPROM
 * mailbox and two request functions.
 */
#include "main_window/window_hpu_instance.h"

#include "main_window/single_window.h"
#include "main_window/window_main.h"

WindowHPU* WindowHPUInstance() {
  static SingleWindow<WindowHPU> window([] {
    WindowMain* main = WindowMainInstance();
    RequestSlot* requests = &main->requests();
    // Both functions call through the captured request-slot pointer, so the main window's request
    // slot must outlive the editor.
    EepromRequests builders{[requests] { requests->lectureEEPROM_HPU(); },
                            [requests](int64_t address, int64_t value) { requests->ecritureEEPROM_HPU(address, value); }};
    return new WindowHPU(EepromLink{main->state.emission, main->state.eeprom, std::move(builders)});
  });
  return window.get();
}
