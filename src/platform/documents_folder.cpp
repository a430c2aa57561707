#include "platform/documents_folder.h"

#include <QStandardPaths>

namespace {
std::optional<QString>& overrideFolder() {
  static std::optional<QString> f;
  return f;
}
}  // namespace

QString DocumentsFolder() {
  if (overrideFolder()) return *overrideFolder();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void SetDocumentsFolderForTests(const std::optional<QString>& folder) { overrideFolder() = folder; }
