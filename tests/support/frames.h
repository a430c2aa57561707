// Wire frames for tests and the bus simulator, built independently of the
// program's own frame code so that they can check it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

namespace frames {

// "12 11 48 02 00 6D" -> the six bytes.
inline QByteArray hex(const QString& text) {
  QByteArray out;
  for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    out.append(static_cast<char>(part.toInt(nullptr, 16)));
  return out;
}

// The bytes as upper-case hex groups separated by spaces, for messages.
inline QString toHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

inline QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v & 0xFF));
  return out;
}

// Sum of the bytes modulo 65535.
inline int checksum(const QByteArray& bytes) {
  int64_t s = 0;
  for (char c : bytes) s += static_cast<unsigned char>(c);
  return static_cast<int>(s % 65535);
}

// Appends the checksum (high byte first) to header and data; the length byte
// must already be in place.
inline QByteArray sealed(QByteArray body) {
  const int c = checksum(body);
  body.append(static_cast<char>((c >> 8) & 0xFF));
  body.append(static_cast<char>(c & 0xFF));
  return body;
}

// A frame from its header bytes 0 to 2 and its data: the length byte N is
// data + 2, the checksum is appended.
inline QByteArray frame(int addr0, int addr1, int function, const QByteArray& data) {
  QByteArray body = bytes({addr0, addr1, function, static_cast<int>(data.size() + 2)});
  body += data;
  return sealed(body);
}

inline void appendWord(QByteArray& out, int word) {
  out.append(static_cast<char>((word >> 8) & 0xFF));
  out.append(static_cast<char>(word & 0xFF));
}

// Converter data frame 00 01 10 10: the words at elements 4, 6, 8, (10 unused), 12, 14, 16.
inline QByteArray converterFrame(int uinWord, int uoutWord, int ioutWord, int tempWord, int rpm1Word,
                                 int rpm2Word) {
  QByteArray data;
  appendWord(data, uinWord);
  appendWord(data, uoutWord);
  appendWord(data, ioutWord);
  appendWord(data, 0);
  appendWord(data, tempWord);
  appendWord(data, rpm1Word);
  appendWord(data, rpm2Word);
  return frame(0x00, 0x01, 0x10, data);
}

// Pitch-unit data frame 00 12 10 07: pressure word, mode byte, pitch action byte, caption byte.
inline QByteArray hpuFrame(int pressureWord, int mode, int pitch, int caption) {
  QByteArray data;
  appendWord(data, pressureWord);
  data.append(static_cast<char>(mode & 0xFF));
  data.append(static_cast<char>(pitch & 0xFF));
  data.append(static_cast<char>(caption & 0xFF));
  return frame(0x00, 0x12, 0x10, data);
}

// EEPROM read answer 00 12 4C N with the given data bytes (31 bytes fill the
// parameter block, N = 33).
inline QByteArray eepromAnswer(const QByteArray& data) { return frame(0x00, 0x12, 0x4C, data); }

// EEPROM write acknowledgement 00 12 42 02 and its checksum.
inline QByteArray writeAck() { return frame(0x00, 0x12, 0x42, QByteArray()); }

}  // namespace frames
