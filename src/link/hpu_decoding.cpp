/*
 * Decodes a pitch-unit frame from fixed positions. Bytes 4 and 5 give the pressure in hundredths,
 * byte 6 the mode, byte 7 the pitch state, and byte 8 decides the button captions.
 */
#include "link/hpu_decoding.h"

#include <limits>

#include "model/app_texts.h"

DataHPU DecodeHPU(const TrameRS485& t, const DataHPU& previous) {
  DataHPU h = previous;
  // Bytes 0x04 and 0xD2 give 1234 / 100 = 12.34.
  h.Pression = (t[4] * 256 + t[5]) / 100.0;
  if (t[6] == 0x00) h.ModeHPU = QStringLiteral("Manuel");
  else if (t[6] == 0xFF) h.ModeHPU = QStringLiteral("Auto");
  if (t[7] == 0x00) h.Pitch = AppTexts::kPitchInactive();
  else if (t[7] == 0xF0) h.Pitch = AppTexts::kPitchPump();
  else if (t[7] == 0x0F) h.Pitch = AppTexts::kPitchRelease();
  return h;
}

PumpCaptions HPUButtonCaptions(const TrameRS485& t, int64_t ValeurModeCalage) {
  // Whether element 8 + ValeurModeCalage is 0, decided without adding: a
  // stored mode may lie anywhere in the 64-bit range.
  const bool sumIsZero = ValeurModeCalage != std::numeric_limits<int64_t>::min() && t[8] == -ValeurModeCalage;
  if (sumIsZero) return {AppTexts::kDrapeau(), QStringLiteral("STOP")};
  return {AppTexts::kPump(), AppTexts::kRelease()};
}
