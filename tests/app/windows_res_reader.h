// Reads a compiled Windows resource file (.res) back: its entries, and the
// version resource's tree of blocks, so tests can check what the build made.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct ResEntry {
  int type = 0;  // numeric types only: 3 icon image, 14 icon group, 16 version, 24 manifest
  int name = 0;  // numeric names only
  uint16_t language = 0;
  QByteArray data;
};

// The entries in file order, without the empty entry that starts the file;
// nothing when the file is malformed.
std::optional<std::vector<ResEntry>> ReadResFile(const QByteArray& file);

// One block of a version resource: a key, a value (text for string values,
// bytes otherwise) and the blocks inside it.
struct VersionBlock {
  QString key;
  bool isText = false;
  QByteArray value;
  std::vector<VersionBlock> children;

  QString text() const;  // the value as text, without its terminating zero
  const VersionBlock* child(const QString& name) const;
};

std::optional<VersionBlock> ReadVersionBlock(const QByteArray& data);

// Little-endian reads; 0 past the end.
uint16_t Word(const QByteArray& data, int at);
uint32_t Dword(const QByteArray& data, int at);
