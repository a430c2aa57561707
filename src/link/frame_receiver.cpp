/*
 * Turns the bytes waiting on the serial port into one checked frame in LinkState's TrameBuffer,
 * doing the work of one receive state per call. searchHeader resynchronises by dropping bytes up
 * to the first known four-byte header. waitHeader reads the next header straight away. waitBody
 * waits until the whole size declared by byte 3 has arrived. checkFrame compares the two trailing
 * checksum bytes and classifies the frame by its first bytes. The steps share StatutRS485 and
 * TrameBufferSize: each step leaves the next state for the following one to read.
 */
#include "link/frame_receiver.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

// Appends a byte as two upper-case hexadecimal digits.
void appendHex2(QString& out, int64_t b) {
  // Each four-bit half indexes the table, high half first: 0xA7 gives "A" then "7". Only the low
  // eight bits reach the output.
  static const char kDigits[] = "0123456789ABCDEF";
  out += QLatin1Char(kDigits[(b >> 4) & 0xF]);
  out += QLatin1Char(kDigits[b & 0xF]);
}

// 1-based position of the header in the bytes, 0 when absent.
int findHeader(const QByteArray& bytes, const std::array<uint8_t, 4>& header) {
  // The header is copied into a char array so that indexOf matches its four bytes as one sequence.
  // A miss gives -1 and becomes 0, and a match at offset 0 becomes 1.
  const char h[4] = {static_cast<char>(header[0]), static_cast<char>(header[1]), static_cast<char>(header[2]),
                     static_cast<char>(header[3])};
  return static_cast<int>(bytes.indexOf(QByteArrayView(h, 4))) + 1;
}

// Compares the first count elements of the frame with the given bytes. It is a template so that
// both the four-byte headers and the three-int answer prefixes can be passed.
template <typename Array>
bool startsWith(const TrameRS485& t, const Array& header, int count) {
  for (int i = 0; i < count; ++i)
    if (t[i] != header[i]) return false;
  return true;
}

}  // namespace

FrameReceiver::FrameReceiver(LinkState& state, SerialConnection& serial, RawStream& raw,
                             std::function<bool()> rawStreamShown)
    : s_(state), serial_(serial), raw_(raw), rawStreamShown_(std::move(rawStreamShown)) {}

// A negative result from takeByte becomes 0, so a failed read is stored as a zero byte rather than
// as a negative element.
int FrameReceiver::take() {
  const int b = serial_.takeByte();
  return b < 0 ? 0 : b;
}

// Every waiting byte, taken and listed.
QString FrameReceiver::takeAll() {
  QString list;
  // Each byte gets a leading space, so 0x01 then 0xFF give " 01 FF".
  while (serial_.bytesAvailable() > 0) {
    list += QLatin1Char(' ');
    appendHex2(list, take());
  }
  return list;
}

void FrameReceiver::searchHeader() {
  // Acts only when more than four bytes are waiting. With fewer, the state stays as it is and a
  // later pass tries again.
  if (serial_.bytesAvailable() <= 4) return;
  const QByteArray waiting = serial_.peekAll();
  // The waiting bytes are only peeked here; they are taken below once it is known whether they are
  // junk or a header.
  const int posConverter = findHeader(waiting, kHeaderConverter);
  const int posHPU = findHeader(waiting, kHeaderHPU);
  int pos = 0;
  // The earlier of the two headers wins. When only one is found, its position is used: a converter
  // header at 5 with no HPU header gives 5.
  if (posConverter != 0 && posHPU != 0) pos = std::min(posConverter, posHPU);
  else pos = posConverter != 0 ? posConverter : posHPU;

  // With no header anywhere, every waiting byte is taken and listed, including any partial header
  // at the end of the buffer.
  if (pos == 0) {
    raw_.addLine(QStringLiteral(" junk1: ") + takeAll());
  } else if (pos >= 2) {
    QString list;
    for (int i = 0; i < pos - 1; ++i) {
      list += QLatin1Char(' ');
      appendHex2(list, take());
    }
    raw_.addLine(QStringLiteral(" junk2: ") + list);
  } else {
    // For a header at the start, its four bytes are read and byte 3, the length, sets the frame
    // size: a length of 10 gives 14 bytes in all.
    TrameRS485& t = s_.TrameBuffer;
    for (int i = 0; i < 4; ++i) t[i] = take();
    s_.TrameBufferSize = t[3] + 4;
    s_.StatutRS485 = RS485State::WaitBody;
  }
}

void FrameReceiver::waitHeader() {
  if (serial_.bytesAvailable() <= 4) return;
  TrameRS485& t = s_.TrameBuffer;
  t[0] = take();
  t[1] = take();
  const char* spurious = nullptr;
  // A leading 00 00, FF 00 or FE 00 counts as one spurious byte. The second byte moves down to
  // element 0 and one more is read, so the header still fills elements 0 to 3.
  if (t[0] == 0x00 && t[1] == 0x00) spurious = " 00 en trop ";
  else if (t[0] == 0xFF && t[1] == 0x00) spurious = " FF en trop ";
  else if (t[0] == 0xFE && t[1] == 0x00) spurious = " FE en trop ";
  if (spurious) {
    t[0] = t[1];
    t[1] = take();
    if (rawStreamShown_()) raw_.addLine(QString::fromLatin1(spurious));
  }
  t[2] = take();
  t[3] = take();
  s_.TrameBufferSize = t[3] + 4;
  // The size must fit both the protocol's largest frame and the buffer. Otherwise the machine goes
  // back to header search and every waiting byte is discarded.
  if (s_.TrameBufferSize <= kMaxTrameSize && s_.TrameBufferSize <= kTrameCapacity) {
    s_.StatutRS485 = RS485State::WaitBody;
  } else {
    s_.StatutRS485 = RS485State::SearchHeader;
    raw_.addLine(QStringLiteral(" junk4: ") + takeAll());
  }
}

void FrameReceiver::waitBody() {
  // The body is the size minus the four header bytes. Until all of it is waiting, nothing is taken
  // and the state stays WaitBody.
  if (serial_.bytesAvailable() < s_.TrameBufferSize - 4) return;
  TrameRS485& t = s_.TrameBuffer;
  for (int64_t i = 4; i < s_.TrameBufferSize; ++i) t[i] = take();
  if (rawStreamShown_()) {
    QString dump;
    // Three characters per byte: two digits and a trailing space.
    dump.reserve(static_cast<int>(s_.TrameBufferSize) * 3);
    for (int64_t i = 0; i < s_.TrameBufferSize; ++i) {
      appendHex2(dump, t[i]);
      dump += QLatin1Char(' ');
    }
    raw_.addLine(dump);
  }
  s_.StatutRS485 = RS485State::CheckFrame;
}

FrameKind FrameReceiver::checkFrame() {
  const TrameRS485& t = s_.TrameBuffer;
  if (!checkCRCreception()) {
    // The received checksum sits in the two bytes after the data, high byte first. When those
    // bytes lie outside the buffer, 0 is shown instead.
    const int64_t n = t[3];
    const int64_t received = n + 3 < kTrameCapacity ? t[n + 2] * 256 + t[n + 3] : 0;
    raw_.addLine(QStringLiteral("erreur CRC : ") + FormatMask(static_cast<double>(received), QStringLiteral("00")) +
                 QStringLiteral("au lieu de ") + FormatMask(static_cast<double>(s_.CRC_temp), QStringLiteral("00")));
    s_.StatutRS485 = RS485State::SearchHeader;
    return FrameKind::BadChecksum;
  }
  // Every good frame leads to the emission step, whatever its kind.
  s_.StatutRS485 = RS485State::PrepareEmission;
  static constexpr std::array<int, 3> kEEPROMAnswer = {kAddrBus, kAddrHPU, kFuncEEPROMRead};
  static constexpr std::array<int, 3> kWriteAck = {kAddrBus, kAddrHPU, kFuncEEPROMWriteAck};
  // Converter and HPU frames must match all four header bytes. The EEPROM answer and the write
  // acknowledgement match only their first three, so their length byte may be anything.
  if (startsWith(t, kHeaderConverter, 4)) return FrameKind::Converter;
  if (startsWith(t, kHeaderHPU, 4)) return FrameKind::HPU;
  if (startsWith(t, kEEPROMAnswer, 3)) return FrameKind::EEPROMAnswer;
  if (startsWith(t, kWriteAck, 3)) return FrameKind::WriteAck;
  return FrameKind::Other;
}

bool FrameReceiver::checkCRCreception() {
  const TrameRS485& t = s_.TrameBuffer;
  const int64_t n = t[3];
  // The checksum covers elements 0 to n+1, header and data. A length of 10 checksums 12 elements
  // and expects the result in elements 12 and 13.
  s_.CRC_temp = TrameChecksum(t, static_cast<int>(n + 2));
  // A length that does not fit the buffer never reaches here from the
  // receiver; refuse it rather than read past the frame.
  if (n + 3 >= kTrameCapacity) return false;
  return t[n + 2] * 256 + t[n + 3] == s_.CRC_temp;
}
