#include "main_window/window_hpu_instance.h"

#include "main_window/window_main.h"

WindowHPU* WindowHPUInstance() {
  if (WindowHPU* open = WindowHPU::current()) return open;
  WindowMain* main = WindowMainInstance();
  EepromRequests requests{[main] { main->lectureEEPROM_HPU(); },
                          [main](int64_t address, int64_t value) { main->ecritureEEPROM_HPU(address, value); }};
  return new WindowHPU(EepromLink{main->state.emission, main->state.eeprom, std::move(requests)});
}
