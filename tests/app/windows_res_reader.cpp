/*
 * Reads a compiled Windows .res byte array back into its entries and parses a version resource's
 * data into a tree of keyed blocks. ReadResFile walks the file one entry at a time: a data size
 * and header size, then type and name read by ReadId, then the language, with the data sliced out
 * and the cursor aligned to 4 bytes. ReadVersionBlock hands the whole buffer to ReadBlock, which
 * recurses so each block's own length bounds its key, value and children. Word and Dword read
 * little-endian and return 0 past the end, so reads beyond the data give zeros.
 */
#include "windows_res_reader.h"

namespace {

// Rounds up to a multiple of 4, for example 5 becomes 8 and 8 stays 8.
int Align4(int at) { return (at + 3) & ~3; }

// A type or name field: 0xFFFF then a number, or a zero-terminated UTF-16 text
// (given here as -1, the program's script uses numbers only).
bool ReadId(const QByteArray& file, int& at, int& id) {
  if (Word(file, at) == 0xFFFF) {
    id = Word(file, at + 2);
    at += 4;
    return true;
  }
  while (at + 1 < file.size() && Word(file, at) != 0) at += 2;
  at += 2;
  id = -1;
  return at <= file.size();
}

QString Utf16Text(const QByteArray& data, int& at, int end) {
  QString text;
  // Stops at a zero unit, which is consumed, or when fewer than two bytes remain before end.
  while (at + 1 < end) {
    const uint16_t c = Word(data, at);
    at += 2;
    if (c == 0) break;
    text += QChar(c);
  }
  return text;
}

bool ReadBlock(const QByteArray& data, int at, int end, VersionBlock& block) {
  const int length = Word(data, at);
  const int valueLength = Word(data, at + 2);
  // A block must at least hold its three header words and fit inside its parent.
  if (length < 6 || at + length > end) return false;
  const int blockEnd = at + length;
  block.isText = Word(data, at + 4) == 1;
  int p = at + 6;
  block.key = Utf16Text(data, p, blockEnd);
  p = Align4(p);
  // For text values the length counts UTF-16 units, so 5 units take 10 bytes.
  const int valueBytes = block.isText ? valueLength * 2 : valueLength;
  if (p + valueBytes > blockEnd) return false;
  block.value = data.mid(p, valueBytes);
  p = Align4(p + valueBytes);
  while (p < blockEnd) {
    VersionBlock child;
    if (!ReadBlock(data, p, blockEnd, child)) return false;
    // ReadBlock has already checked that the child's length fits inside blockEnd.
    p = Align4(p + Word(data, p));
    block.children.push_back(std::move(child));
  }
  return true;
}

}  // namespace

uint16_t Word(const QByteArray& data, int at) {
  if (at < 0 || at + 2 > data.size()) return 0;
  return uint16_t(uint8_t(data[at]) | uint8_t(data[at + 1]) << 8);
}

uint32_t Dword(const QByteArray& data, int at) { return Word(data, at) | uint32_t(Word(data, at + 2)) << 16; }

std::optional<std::vector<ResEntry>> ReadResFile(const QByteArray& file) {
  std::vector<ResEntry> entries;
  int at = 0;
  while (at < file.size()) {
    const int start = at;
    const uint32_t dataSize = Dword(file, at);
    const uint32_t headerSize = Dword(file, at + 4);
    // The sum is taken in qint64 so large sizes cannot overflow int; a header of at least 24 bytes
    // also keeps the loop moving forward.
    if (headerSize < 24 || start + qint64(headerSize) + dataSize > file.size()) return std::nullopt;
    ResEntry entry;
    at += 8;
    if (!ReadId(file, at, entry.type) || !ReadId(file, at, entry.name)) return std::nullopt;
    at = Align4(at);
    entry.language = Word(file, at + 6);  // after DataVersion and MemoryFlags
    entry.data = file.mid(start + headerSize, dataSize);
    at = Align4(start + headerSize + dataSize);
    // Drops the empty entry with type 0 and no data.
    if (entry.type != 0 || dataSize != 0) entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<VersionBlock> ReadVersionBlock(const QByteArray& data) {
  VersionBlock root;
  if (!ReadBlock(data, 0, data.size(), root)) return std::nullopt;
  return root;
}

QString VersionBlock::text() const {
  int at = 0;
  return Utf16Text(value, at, value.size());
}

const VersionBlock* VersionBlock::child(const QString& name) const {
  for (const VersionBlock& c : children)
    if (c.key == name) return &c;
  return nullptr;
}
