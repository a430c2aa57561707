/*
 * Decodes the pitch unit's parameter block from an EEPROM read answer by walking one table that
 * ties each LectEEPROMHPU member to where its bytes sit in the frame. The same table, taken in
 * order, maps an EEPROM address back to its member: index is address minus 29, so reordering the
 * table changes which value each address shows.
 */
#include "hpu_editor/lect_eeprom_hpu.h"

namespace {

// One parameter: the member it fills, the frame element its value starts at, and whether it spans
// one or two bytes.
struct Field {
  int64_t LectEEPROMHPU::*value;
  int firstElement;
  int bytes;
};

// In address order, 29 to 46; the software version (elements 33, 34) is not kept.
constexpr Field kFields[] = {
    {&LectEEPROMHPU::PRE_TypePale, 4, 1},
    {&LectEEPROMHPU::PRE_PressionMax, 5, 2},
    {&LectEEPROMHPU::PRE_PressionMin, 7, 2},
    {&LectEEPROMHPU::PRE_IncrPression, 9, 1},
    {&LectEEPROMHPU::PRE_UaltMax, 10, 2},
    {&LectEEPROMHPU::PRE_UaltMin, 12, 2},
    {&LectEEPROMHPU::PRE_RPMNom, 14, 2},
    {&LectEEPROMHPU::PRE_RPMMax, 16, 2},
    {&LectEEPROMHPU::PRE_Pmax, 18, 2},
    {&LectEEPROMHPU::PRE_Pmin, 20, 2},
    {&LectEEPROMHPU::PRE_Temps_EV_basse_pression, 22, 1},
    {&LectEEPROMHPU::PRE_Temps_EV, 23, 1},
    {&LectEEPROMHPU::PRE_Temps_decollage_joint, 24, 1},
    {&LectEEPROMHPU::PRE_Temps_attente, 25, 1},
    {&LectEEPROMHPU::PRE_PWM_moteur, 26, 1},
    {&LectEEPROMHPU::PRE_Temps_freq_nulle, 27, 2},
    {&LectEEPROMHPU::PRE_Temps_mise_drapeau, 29, 2},
    {&LectEEPROMHPU::SYS_NoCarte, 31, 2},
};

constexpr int64_t kFirstAddress = 29;
// Eighteen entries, so addresses 29 to 46 map to indices 0 to 17.
constexpr int64_t kFieldCount = sizeof(kFields) / sizeof(kFields[0]);

// The receiver stores bytes 0 to 255; masking keeps a value unsigned whatever
// the buffer holds.
int64_t byteAt(const TrameRS485& t, int i) { return t[i] & 0xFF; }

}  // namespace

LectEEPROMHPU decodeLectEEPROMHPU(const TrameRS485& answer) {
  LectEEPROMHPU out;
  for (const Field& f : kFields) {
    const int k = f.firstElement;
    // A two-byte value is high byte first: elements 0x01 and 0xF4 give 1 * 256 + 244 = 500.
    out.*f.value = f.bytes == 1 ? byteAt(answer, k) : byteAt(answer, k) * 256 + byteAt(answer, k + 1);
  }
  return out;
}

int64_t ParameterAtAddress(const LectEEPROMHPU& values, int64_t address) {
  const int64_t i = address - kFirstAddress;
  // Address 28 gives index -1 and address 47 gives index 18; both return -1.
  if (i < 0 || i >= kFieldCount) return -1;
  return values.*kFields[i].value;
}
