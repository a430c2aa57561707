/*
 * Finds the resources folder beside the running executable, trying "<executable base name>
 * Resources" before plain "Resources"; a folder set by tests wins outright and is never checked
 * for existence.
 */
#include "platform/resources_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
std::optional<QString>& overrideFolder() {
  static std::optional<QString> f;
  return f;
}
}  // namespace

std::optional<QString> ResourcesFolder() {
  if (overrideFolder()) return overrideFolder();
  const QString dir = QCoreApplication::applicationDirPath();
  // completeBaseName drops only the last suffix, so "Monitor.exe" gives "Monitor".
  const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  const QString named = QDir(dir).filePath(exe + QStringLiteral(" Resources"));
  if (QFileInfo(named).isDir()) return named;
  const QString plain = QDir(dir).filePath(QStringLiteral("Resources"));
  if (QFileInfo(plain).isDir()) return plain;
  return std::nullopt;
}

void SetResourcesFolderForTests(const std::optional<QString>& folder) { overrideFolder() = folder; }
