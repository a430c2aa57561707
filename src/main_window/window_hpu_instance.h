// The EEPROM editor as the HPU > EEPROM command opens it: over the main
// window's request buffer, mailbox and EEPROM request builders.
#pragma once

#include "hpu_editor/window_hpu.h"

// The open EEPROM editor; builds one when none is open.
WindowHPU* WindowHPUInstance();
