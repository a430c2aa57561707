// Frame checksum, the checksum test of a received frame, the EEPROM answer
// copy and the request builders.
#include <gtest/gtest.h>

#include <functional>

#include "model/trame.h"
#include "link_fixture.h"

using frames::hex;
using frames::toHex;

TEST(Trame, ChecksumIsSumModulo65535) {
  TrameRS485 t{};
  t = {0x12, 0x11, 0x48, 0x02};
  EXPECT_EQ(SealTrame(t), 6);
  EXPECT_EQ(t[4], 0x00);
  EXPECT_EQ(t[5], 0x6D);

  // The divisor is 65535, not 65536.
  TrameRS485 big{};
  big[0] = 65535;
  big[1] = 7;
  EXPECT_EQ(TrameChecksum(big, 2), 7);
}

class TrameCheck : public LinkTest {
 protected:
  RawStream raw;
  FrameReceiver receiver{state.link, serial, raw, [] { return false; }};
};

TEST_F(TrameCheck, ChecksumTestOfReceivedFrames) {
  struct Case {
    const char* frame;
    bool good;
    int64_t crc;
  };
  const Case cases[] = {
      // Converter frame, 14 zero data bytes.
      {"00 01 10 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 21", true, 0x21},
      {"00 01 10 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 22", false, 0x21},
      // Pitch-unit frame, 5 zero data bytes.
      {"00 12 10 07 00 00 00 00 00 00 29", true, 0x29},
      // FF FF never matches; CRC_temp keeps the plain sum.
      {"00 12 10 07 FF FF FF FF FF FF FF", false, 0x12 + 0x10 + 0x07 + 5 * 0xFF},
      // N = 0: four bytes, the sum of bytes 0 and 1 against bytes 2 and 3.
      // (the length byte 00 is also the low checksum byte).
      {"80 80 01 00", true, 0x100},
      {"07 05 00 00", false, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    state.link.TrameBuffer.fill(0);
    load(hex(c.frame));
    EXPECT_EQ(receiver.checkCRCreception(), c.good);
    EXPECT_EQ(state.link.CRC_temp, c.crc);
  }
}

TEST_F(TrameCheck, StockAnswerCopiesOnlyTheFrameItHolds) {
  state.eeprom.TrameBufferEEPROM.fill(0xAA);
  state.link.TrameBuffer.fill(0x55);
  load(frames::eepromAnswer({}));  // N = 2: 00 12 4C 02 00 60
  engine.stockAnswerHPU();
  const TrameRS485& e = state.eeprom.TrameBufferEEPROM;
  EXPECT_EQ(e[0], 0x00);
  EXPECT_EQ(e[2], 0x4C);
  EXPECT_EQ(e[3], 0x02);
  EXPECT_EQ(e[5], 0x60);
  for (int i = 6; i < kTrameCapacity; ++i) EXPECT_EQ(e[i], 0xAA) << i;
}

class Builders : public LinkTest {
 protected:
  QByteArray built() const {
    QByteArray out;
    for (int64_t i = 0; i < state.emission.TrameBufferEmissionSize; ++i)
      out.append(static_cast<char>(state.emission.TrameBufferEmission[i]));
    return out;
  }
};

TEST_F(Builders, RequestFrames) {
  struct Case {
    const char* name;
    std::function<void(RequestSlot&)> build;
    const char* bytes;
  };
  const Case cases[] = {
      {"pump", [](RequestSlot& r) { r.consignePOMPE_HPU(); }, "12 11 48 02 00 6D"},
      {"release", [](RequestSlot& r) { r.consigneRELEASE_HPU(); }, "12 11 4A 02 00 6F"},
      {"read", [](RequestSlot& r) { r.lectureEEPROM_HPU(); }, "12 11 4C 02 00 71"},
      {"write 29 800", [](RequestSlot& r) { r.ecritureEEPROM_HPU(29, 800); }, "12 11 45 05 1D 03 20 00 AD"},
      {"write 30 800", [](RequestSlot& r) { r.ecritureEEPROM_HPU(30, 800); }, "12 11 45 05 1E 03 20 00 AE"},
      {"write 45 15000", [](RequestSlot& r) { r.ecritureEEPROM_HPU(45, 15000); }, "12 11 45 05 2D 3A 98 01 6C"},
      // Bits above 15 of the value are dropped.
      {"write 29 65536", [](RequestSlot& r) { r.ecritureEEPROM_HPU(29, 65536); }, "12 11 45 05 1D 00 00 00 8A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.emission.emissionRequest = false;
    c.build(engine.requests());
    EXPECT_EQ(toHex(built()), c.bytes);
    EXPECT_TRUE(state.emission.emissionRequest);
  }
}

TEST_F(Builders, ReadAfterWriteSendsSixBytes) {
  engine.requests().ecritureEEPROM_HPU(29, 800);
  engine.requests().lectureEEPROM_HPU();
  EXPECT_EQ(state.emission.TrameBufferEmissionSize, 6);
  // The write request's tail is still there but is not part of the frame.
  EXPECT_EQ(state.emission.TrameBufferEmission[6], 0x20);
  EXPECT_EQ(state.emission.TrameBufferEmission[8], 0xAD);

  feedAndPass(frames::converterFrame(0, 0, 0, 0, 0, 0));
  emission.fire();
  EXPECT_EQ(toHex(serial.written), "12 11 4C 02 00 71");
}
