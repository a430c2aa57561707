/*
 * Resolves the Documents folder from the test override when set, else Qt's standard location, and
 * creates it when the path is not empty.
 */
#include "platform/documents_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace {
std::optional<QString>& overrideFolder() {
  static std::optional<QString> f;
  return f;
}
}  // namespace

QString DocumentsFolder() {
  const QString folder =
      overrideFolder() ? *overrideFolder() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

void SetDocumentsFolderForTests(const std::optional<QString>& folder) { overrideFolder() = folder; }
