// The receive state machine: finding headers, staying in step, the raw-stream
// lines, dispatch of good frames and the reception timer.
#include <gtest/gtest.h>

#include "link_fixture.h"

using frames::hex;
using frames::toHex;

namespace {

// A converter frame whose six values are all zero; its expected checksum is shown as 33 in the
// CRC-error line.
QByteArray zeroConverter() { return frames::converterFrame(0, 0, 0, 0, 0, 0); }
// A 20-byte converter frame whose first value, 123, is decoded as U_in 12.3.
QByteArray someConverter() { return frames::converterFrame(123, 240, 25, 300, 100, 120); }
// An 11-byte pitch-unit frame that begins 00 12 10 07.
QByteArray someHPU() { return frames::hpuFrame(250, 0xFF, 0xF0, 0x01); }

// 31 data bytes 01..1F: a full parameter block that holds no data header.
QByteArray parameterBlock(int count = 31) {
  QByteArray d;
  for (int i = 1; i <= count; ++i) d.append(static_cast<char>(i));
  return d;
}

}  // namespace

// Adds nothing to LinkTest; each test gets a fresh receiver, port, view and timers.
class Receiver : public LinkTest {};

TEST_F(Receiver, FourWaitingBytesAreNotTakenUntilAFifth) {
  // The same check runs from the starting search state and again after synchronise() has put the
  // receiver in step.
  for (bool synchronised : {false, true}) {
    SCOPED_TRACE(synchronised ? "state 1" : "state 0");
    if (synchronised) synchronise();
    const RS485State statut = state.link.StatutRS485;
    const QByteArray f = someConverter();
    const int shows = view.converterShows;

    // Four header bytes alone leave the state as it was, stay in the port and write no raw line,
    // so a header is taken only once a fifth byte is waiting.
    feedAndPass(f.left(4));
    EXPECT_EQ(state.link.StatutRS485, statut);
    EXPECT_EQ(serial.bytesAvailable(), 4);
    EXPECT_TRUE(view.rawText.isEmpty());

    // The other 16 bytes complete the 20-byte frame, which is read and dispatched in this single
    // pass.
    feedAndPass(f.mid(4));
    EXPECT_EQ(view.converterShows, shows + 1);
    EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
    EXPECT_EQ(serial.bytesAvailable(), 0);
  }
}

TEST_F(Receiver, SearchDiscardsWhatIsNoHeader) {
  // A header start that has not fully arrived is discarded with the rest.
  feedAndPass(hex("55 66 77 00 01"));
  // Bytes thrown away while searching go on a single " junk1: " line, each byte written as hex
  // with a leading space.
  EXPECT_EQ(lines(), QStringList{" junk1:  55 66 77 00 01"});
  EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
  EXPECT_EQ(serial.bytesAvailable(), 0);

  // Bytes in front of a header go on their own line; the header waits for the next pass.
  feedAndPass(hex("7F") + someHPU());
  EXPECT_EQ(lines().first(), " junk2:  7F");
  EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
  // All 11 bytes of the pitch-unit frame are still unread; only the 7F byte was consumed.
  EXPECT_EQ(serial.bytesAvailable(), 11);
  EXPECT_EQ(view.hpuShows, 0);
  // A direct call stands in for one more timer pass.
  engine.Update_RS485_State_Machine();
  EXPECT_EQ(view.hpuShows, 1);
  EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
  // With the raw-stream tab off, a good frame adds no line.
  EXPECT_EQ(lines().size(), 2);
}

TEST_F(Receiver, NearerHeaderIsTakenFirstOneFramePerPass) {
  for (bool hpuFirst : {true, false}) {
    SCOPED_TRACE(hpuFirst ? "pitch unit first" : "converter first");
    // The first iteration leaves the receiver in step, so the search state is restored for the
    // second one.
    state.link.StatutRS485 = RS485State::SearchHeader;
    const int conv = view.converterShows, hpu = view.hpuShows;
    // The two junk bytes come before both frames, so each order is tested behind the same junk.
    feedAndPass(hex("33 44") + (hpuFirst ? someHPU() + someConverter() : someConverter() + someHPU()));
    engine.Update_RS485_State_Machine();  // the junk2 pass, then the first frame
    EXPECT_EQ(view.hpuShows - hpu, hpuFirst ? 1 : 0);
    EXPECT_EQ(view.converterShows - conv, hpuFirst ? 0 : 1);
    engine.Update_RS485_State_Machine();
    EXPECT_EQ(view.hpuShows - hpu, 1);
    EXPECT_EQ(view.converterShows - conv, 1);
    // Each pass takes one frame, and after two passes nothing is left in the port.
    EXPECT_EQ(serial.bytesAvailable(), 0);
  }
}

TEST_F(Receiver, OneSpuriousByteBeforeAFrameIsDropped) {
  struct Case {
    const char* prefix;
    bool rawTab;
    const char* line;  // nullptr: no line
  };
  const Case cases[] = {
      {"00", true, " 00 en trop "},
      {"FF", true, " FF en trop "},
      {"FE", true, " FE en trop "},
      {"00", false, nullptr},
      {"FF", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.prefix).arg(c.rawTab).toStdString());
    // Every case starts in step, because a spurious byte is dropped only after a good frame.
    synchronise();
    view.rawTab = c.rawTab;
    // newLines() then reports only the lines written after this mark.
    markLines();
    const int shows = view.converterShows;
    const QByteArray f = someConverter();
    feedAndPass(hex(c.prefix) + f);
    EXPECT_EQ(view.converterShows, shows + 1);
    EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
    if (c.line) {
      // Dump on top, the spurious-byte line below it.
      EXPECT_EQ(newLines(), (QStringList{toHex(f) + " ", c.line}));
    } else {
      EXPECT_TRUE(newLines().isEmpty());
    }
    // The tab is switched off again so the next case starts from the default.
    view.rawTab = false;
  }
}

TEST_F(Receiver, OnlyOneSpuriousByteIsDropped) {
  synchronise();
  feedAndPass(hex("00 00") + zeroConverter());
  // The frame read is 00 00 01 10 ... : 20 bytes with a bad checksum.
  EXPECT_EQ(view.converterShows, 0);
  EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
  // Because the frame is read one byte early, its checksum byte is the real frame's second-to-last
  // byte, which here is 00.
  EXPECT_EQ(lines(), QStringList{"erreur CRC : 00au lieu de 33"});
  // The byte left over is the real frame's last byte.
  EXPECT_EQ(serial.bytesAvailable(), 1);
}

TEST_F(Receiver, OversizedLengthLosesStep) {
  // 0x26 is the smallest length refused, one more than the 0x25 of the longest frame accepted
  // below; 0x61 is far past the limit.
  for (const char* length : {"61", "26"}) {
    SCOPED_TRACE(length);
    synchronise();
    markLines();
    feedAndPass(hex(QString("00 01 10 %1 AA BB CC DD").arg(length)));
    EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
    // The oversized header writes no line of its own, and the four bytes after it go to the junk4
    // line.
    EXPECT_EQ(newLines(), QStringList{" junk4:  AA BB CC DD"});
    EXPECT_EQ(serial.bytesAvailable(), 0);
  }
}

TEST_F(Receiver, LongestFrameThatFitsIsRead) {
  synchronise();
  QByteArray data;
  for (int i = 0; i < 35; ++i) data.append(static_cast<char>(0x80 + i));
  // 4 header bytes, 35 data bytes and 2 checksum bytes make 41, which fills the buffer.
  const QByteArray f = frames::frame(0x00, 0x05, 0x10, data);  // length byte 25: 41 bytes
  ASSERT_EQ(f.size(), 41);
  ASSERT_EQ(f[3], 0x25);
  feedAndPass(f + hex("AB CD EF"));
  EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
  EXPECT_EQ(state.link.TrameBufferSize, 41);
  EXPECT_EQ(state.link.TrameBuffer[40], static_cast<unsigned char>(f[40]));
  // Nothing beyond the frame was taken or written.
  EXPECT_EQ(serial.bytesAvailable(), 3);
  // The checksum is computed over bytes 0 to 38, so the last two bytes are not part of it.
  EXPECT_EQ(state.link.CRC_temp, frames::checksum(f.left(39)));
}

TEST_F(Receiver, EEPROMAnswerIsTakenWhateverItsLengthWhileInStep) {
  for (int count : {0, 31, 35}) {
    SCOPED_TRACE(count);
    synchronise();
    state.eeprom.reponseHPU = false;
    // The 0xEE filler shows exactly how many bytes the answer overwrote.
    state.eeprom.TrameBufferEEPROM.fill(0xEE);
    markLines();
    // Moving the clock forward makes the time-stamp check meaningful on each iteration.
    now += 500;
    const QByteArray f = frames::eepromAnswer(parameterBlock(count));
    feedAndPass(f);
    EXPECT_TRUE(state.eeprom.reponseHPU);
    EXPECT_EQ(newLines(), QStringList{"envoi EEPROM valide"});
    EXPECT_EQ(state.hpu.timeLastDataHPU, now);
    // Exactly f.size() bytes are copied; the rest of the buffer keeps the filler.
    for (int i = 0; i < kTrameCapacity; ++i)
      EXPECT_EQ(state.eeprom.TrameBufferEEPROM[i], i < f.size() ? static_cast<unsigned char>(f[i]) : 0xEE) << i;
    EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);
  }
}

TEST_F(Receiver, EEPROMAnswerIsJunkWhileSearching) {
  const QByteArray f = frames::eepromAnswer(parameterBlock());
  feedAndPass(f);
  EXPECT_FALSE(state.eeprom.reponseHPU);
  // While searching, the whole answer is junk: its header is not one the search looks for.
  EXPECT_EQ(lines(), QStringList{" junk1: " + QString(" ") + toHex(f)});
  EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
}

TEST_F(Receiver, WriteAcknowledgement) {
  synchronise();
  now = 4242;
  feedAndPass(frames::writeAck());
  EXPECT_TRUE(state.eeprom.reponseecritureHPU);
  EXPECT_FALSE(state.eeprom.reponseHPU);
  EXPECT_EQ(lines(), QStringList{"ecriture EEPROM pris en compte"});
  EXPECT_EQ(state.hpu.timeLastDataHPU, 4242);
  EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
}

TEST_F(Receiver, UnknownGoodFrameOnlyRebuildsTheOutgoingBytes) {
  synchronise();
  const int64_t hpuTime = state.hpu.timeLastDataHPU;
  // A pending pump request is what the rebuilt outgoing bytes must reflect.
  engine.requests().consignePOMPE_HPU();
  state.emission.strbufferEmission = "stale";
  now += 100;
  feedAndPass(hex("00 05 10 02 00 17"));
  EXPECT_EQ(state.link.StatutRS485, RS485State::WaitHeader);
  // The "stale" text is replaced by the request's bytes, and the request stays pending.
  EXPECT_EQ(toHex(state.emission.strbufferEmission), "12 11 48 02 00 6D");
  EXPECT_TRUE(state.emission.emissionRequest);
  EXPECT_EQ(view.hpuShows, 1);
  EXPECT_EQ(view.converterShows, 0);
  EXPECT_EQ(state.hpu.timeLastDataHPU, hpuTime);
  EXPECT_FALSE(state.eeprom.reponseHPU);
  EXPECT_FALSE(state.eeprom.reponseecritureHPU);
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);
  EXPECT_TRUE(view.rawText.isEmpty());
}

TEST_F(Receiver, OutgoingBytesBeforeAnyRequestAreFourZeros) {
  EXPECT_TRUE(state.emission.strbufferEmission.isEmpty());
  synchronise();
  // Reaching step with no request pending builds four zero bytes.
  EXPECT_EQ(toHex(state.emission.strbufferEmission), "00 00 00 00");
}

TEST_F(Receiver, BadChecksumLineAndResearch) {
  // This sentinel value shows that a frame with a bad checksum decodes nothing.
  state.converter.U_in = 7.5;
  QByteArray bad = zeroConverter();
  // Changing the last byte to 0x22 makes the line report 34 (decimal) against the expected 33.
  bad[19] = 0x22;
  feedAndPass(bad + someConverter());
  EXPECT_EQ(lines(), QStringList{"erreur CRC : 34au lieu de 33"});
  EXPECT_EQ(state.link.StatutRS485, RS485State::SearchHeader);
  EXPECT_EQ(view.converterShows, 0);
  EXPECT_EQ(state.converter.U_in, 7.5);
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);

  // The frame behind the bad one is found by the search.
  engine.Update_RS485_State_Machine();
  EXPECT_EQ(view.converterShows, 1);
  EXPECT_DOUBLE_EQ(state.converter.U_in, 12.3);
}

TEST_F(Receiver, FrameDumpOnlyWithTheRawStreamTab) {
  view.rawTab = true;
  const QByteArray c = someConverter();
  feedAndPass(c);
  ASSERT_EQ(lines().size(), 1);
  EXPECT_EQ(lines().first(), toHex(c) + " ");
  // Three characters per byte (two hex digits and a space) for 20 bytes give 60.
  EXPECT_EQ(lines().first().size(), 60);

  const QByteArray h = someHPU();
  feedAndPass(h);
  EXPECT_TRUE(lines().first().startsWith("00 12 10 07 "));
  EXPECT_EQ(lines().first(), toHex(h) + " ");

  view.rawTab = false;
  feedAndPass(c);
  // With the tab off, the third frame adds no dump.
  EXPECT_EQ(lines().size(), 2);
}

TEST_F(Receiver, OnlyConverterFramesArmTheTransmitSlot) {
  // The delay text becomes the emission timer's period once a converter frame arms it.
  view.delayText = "275";
  feedAndPass(someHPU());
  feedAndPass(frames::eepromAnswer(parameterBlock()));
  feedAndPass(frames::writeAck());
  EXPECT_EQ(emission.runMode(), TimerRunMode::Stopped);

  feedAndPass(someConverter());
  EXPECT_EQ(emission.runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(emission.period(), 275);
}

TEST_F(Receiver, TimeStampsAndPresence) {
  now = 5000;
  feedAndPass(someConverter());
  EXPECT_EQ(state.converter.timeLastDataCV, 5000);
  // A converter frame leaves the pitch-unit time stamp and presence untouched.
  EXPECT_EQ(state.hpu.timeLastDataHPU, 0);
  EXPECT_FALSE(state.hpu.presenceHPU);

  now = 6000;
  feedAndPass(someHPU());
  EXPECT_EQ(state.hpu.timeLastDataHPU, 6000);
  EXPECT_TRUE(state.hpu.presenceHPU);
  EXPECT_EQ(state.converter.timeLastDataCV, 5000);
}

TEST_F(Receiver, ReceptionTimerRunsWhileBytesWait) {
  const QByteArray f = someConverter();
  // Twelve bytes hold the header and part of the body; the timer starts because bytes are waiting.
  serial.feed(f.left(12));
  EXPECT_EQ(reception.runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(serial.bytesAvailable(), 12);  // the event takes no byte

  reception.fire();
  // The first pass takes the header and waits for the body.
  EXPECT_EQ(state.link.StatutRS485, RS485State::WaitBody);
  EXPECT_EQ(reception.runMode(), TimerRunMode::Repeating);  // eight body bytes still wait
  reception.fire();
  EXPECT_EQ(reception.runMode(), TimerRunMode::Repeating);

  // The rest of the frame arrives later (a reconnection leaves the receiver as it was).
  serial.close();
  QString error;
  ASSERT_TRUE(serial.open(&error));
  serial.feed(f.mid(12));
  // The remaining bytes complete the frame; once the port is empty, the reception timer stops.
  reception.fire();
  EXPECT_EQ(view.converterShows, 1);
  EXPECT_DOUBLE_EQ(state.converter.U_in, 12.3);
  EXPECT_EQ(reception.runMode(), TimerRunMode::Stopped);
}
