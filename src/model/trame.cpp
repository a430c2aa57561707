/*
 * Sums a frame's bytes into its checksum and writes it, high byte first, into the two elements the
 * length byte places last.
 */
#include "model/trame.h"

int64_t TrameChecksum(const TrameRS485& trame, int count) {
  int64_t s = 0;
  for (int i = 0; i < count && i < kTrameCapacity; ++i) s += trame[i];
  return s % 65535;
}

int64_t SealTrame(TrameRS485& trame) {
  const int64_t size = trame[3] + 4;
  const int64_t c = TrameChecksum(trame, static_cast<int>(size - 2));
  trame[size - 2] = (c >> 8) & 255;
  trame[size - 1] = c & 255;
  return size;
}
