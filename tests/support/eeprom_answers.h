// Parameter blocks as the pitch unit sends them in an EEPROM read answer,
// written out here byte by byte so that they can check the decoding.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <map>

namespace eeprom_answers {

// Addresses 29 to 46 and the width of each value in the block.
inline int widthOf(int address) {
  switch (address) {
    case 29: case 32: case 39: case 40: case 41: case 42: case 43:
      return 1;
    default:
      return 2;
  }
}

// The 31 data bytes: the values by address (29 to 46), then the software version.
inline QByteArray block(const std::map<int, int>& values, int version = 0x0203) {
  QByteArray out;
  for (int a = 29; a <= 46; ++a) {
    const int v = values.count(a) ? values.at(a) : 0;
    if (widthOf(a) == 2) out.append(static_cast<char>((v >> 8) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
  }
  out.append(static_cast<char>((version >> 8) & 0xFF));
  out.append(static_cast<char>(version & 0xFF));
  return out;
}

// The unit's values when they are the table's defaults; board number 7.
inline std::map<int, int> defaults() {
  return {{29, 0},   {30, 800}, {31, 50}, {32, 50}, {33, 500}, {34, 200},  {35, 900},   {36, 1800}, {37, 550},
          {38, 200}, {39, 20},  {40, 2},  {41, 8},  {42, 30},  {43, 80},   {44, 4000},  {45, 15000}, {46, 7}};
}

}  // namespace eeprom_answers
