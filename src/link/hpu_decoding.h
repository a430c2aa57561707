// The pitch unit's data frame turned into values and button captions: pure
// functions, a frame in, results out.
#pragma once

#include <QString>

#include "model/trame.h"
#include "model/window_main_state.h"

// Pressure, mode and pitch state of a pitch-unit frame. A mode or pitch byte
// that is none of the known codes keeps the previous text.
DataHPU DecodeHPU(const TrameRS485& trame, const DataHPU& previous);

// Captions of PompeButton and ReleaseButton: FEATHER and STOP when the unit's
// design byte plus the pitch design mode is 0, else PUMP and RELEASE.
struct PumpCaptions {
  QString pump;
  QString release;
};
PumpCaptions HPUButtonCaptions(const TrameRS485& trame, int64_t ValeurModeCalage);
