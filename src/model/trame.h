// The RS485 frame as the program holds it, the bus constants and the checksum.
//
// Envelope: two address bytes, a function code, a length byte N (the bytes
// that follow it: data plus two checksum bytes), then the data and the
// checksum, high byte first. A frame is N + 4 bytes.
#pragma once

#include <array>
#include <cstdint>

constexpr int kTrameCapacity = 41;
constexpr int kMaxTrameSize = 100;

// One frame, element i holding wire byte i as 0 to 255.
using TrameRS485 = std::array<int64_t, kTrameCapacity>;

constexpr int kAddrBus = 0x00;
constexpr int kAddrConverter = 0x01;
constexpr int kAddrHPU = 0x12;
constexpr int kAddrMonitor = 0x11;

constexpr int kFuncData = 0x10;
constexpr int kFuncEEPROMRead = 0x4C;
constexpr int kFuncEEPROMWriteAck = 0x42;
constexpr int kFuncPump = 0x48;
constexpr int kFuncRelease = 0x4A;
constexpr int kFuncEEPROMWrite = 0x45;

constexpr std::array<uint8_t, 4> kHeaderConverter = {0x00, 0x01, 0x10, 0x10};
constexpr std::array<uint8_t, 4> kHeaderHPU = {0x00, 0x12, 0x10, 0x07};

// Sum of elements 0 .. count-1 modulo 65535 (not 65536).
int64_t TrameChecksum(const TrameRS485& trame, int count);

// Writes the checksum of a frame whose length byte (element 3) is already set
// into its last two elements. Returns the frame length N + 4.
int64_t SealTrame(TrameRS485& trame);
