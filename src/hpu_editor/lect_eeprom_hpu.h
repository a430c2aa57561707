// The pitch unit's parameter block as an EEPROM read answer carries it, and
// its decoding from the answer frame.
#pragma once

#include <cstdint>

#include "model/trame.h"

// One value per EEPROM address 29 to 45, then the board number (shown at
// address 46). -1 until an answer has been decoded.
struct LectEEPROMHPU {
  int64_t PRE_TypePale = -1;
  int64_t PRE_PressionMax = -1;
  int64_t PRE_PressionMin = -1;
  int64_t PRE_IncrPression = -1;
  int64_t PRE_UaltMax = -1;
  int64_t PRE_UaltMin = -1;
  int64_t PRE_RPMNom = -1;
  int64_t PRE_RPMMax = -1;
  int64_t PRE_Pmax = -1;
  int64_t PRE_Pmin = -1;
  int64_t PRE_Temps_EV_basse_pression = -1;
  int64_t PRE_Temps_EV = -1;
  int64_t PRE_Temps_decollage_joint = -1;
  int64_t PRE_Temps_attente = -1;
  int64_t PRE_PWM_moteur = -1;
  int64_t PRE_Temps_freq_nulle = -1;
  int64_t PRE_Temps_mise_drapeau = -1;
  int64_t SYS_NoCarte = -1;
};

// Reads elements 4 to 32 of the answer whatever its length byte says: a short
// answer leaves the later elements as an earlier answer left them. Two-byte
// values are high byte first and unsigned.
LectEEPROMHPU decodeLectEEPROMHPU(const TrameRS485& answer);

// The value shown for an EEPROM address (29 to 46); -1 for any other.
int64_t ParameterAtAddress(const LectEEPROMHPU& values, int64_t address);
