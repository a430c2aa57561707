#include "alarms_log/settings_files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include "platform/documents_folder.h"
#include "platform/numbers.h"
#include "platform/resources_folder.h"

namespace {

const QString kAlarmsFileName = QStringLiteral("Alarms_Settings.txt");
const QString kLogFolderFileName = QStringLiteral("Log_Folder.txt");

std::optional<QString> resourcesItem(const QString& name) {
  const std::optional<QString> folder = ResourcesFolder();
  if (!folder) return std::nullopt;
  return *folder + QLatin1Char('/') + name;
}

// The file's lines, or nothing when it does not exist or cannot be read.
// Only a regular file is read: opening a named pipe would wait for a writer.
std::optional<QStringList> readLines(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  QStringList lines;
  while (!in.atEnd()) lines << in.readLine();
  return lines;
}

// The whole content in one write, so a failure never leaves the file half
// old and half new without the user being told.
void writeWhole(const QString& path, const QString& content, const SettingsMessage& showMessage) {
  QFile file(path);
  const QByteArray bytes = content.toUtf8();
  // Anything but a regular file in its place is a failure: opening a named
  // pipe for writing would wait for a reader.
  const QFileInfo info(path);
  bool ok = !info.exists() || info.isFile();
  if (ok) ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text | QIODevice::Unbuffered);
  if (ok) ok = file.write(bytes) == bytes.size();
  if (file.isOpen()) {
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
  }
  if (!ok && showMessage) {
    showMessage(QStringLiteral("Unable to write to %1. The settings stay in force until the program is closed.")
                    .arg(QFileInfo(path).absoluteFilePath()));
  }
}

QString line(double value, const char* mask) {
  return FormatMask(value, QLatin1String(mask), QLatin1Char('.')) + QLatin1Char('\n');
}

// Digit for digit, so that any whole setting reads back as it was.
QString wholeLine(int64_t value, const char* mask) {
  return FormatWholeMask(value, QLatin1String(mask), QLatin1Char('.')) + QLatin1Char('\n');
}

}  // namespace

void readAlarmsFile(AlarmsSettings& settings) {
  const std::optional<QString> path = resourcesItem(kAlarmsFileName);
  if (!path) return;
  const std::optional<QStringList> lines = readLines(*path);
  if (!lines) return;
  auto text = [&](int i) { return i < lines->size() ? lines->at(i) : QString(); };
  if (auto v = TextToNumber(text(0))) settings.ValeurAlarmeUin = *v;
  if (auto v = TextToWholeNumber(text(1))) settings.ValeurAlarmeRPM = *v;
  if (auto v = TextToNumber(text(2))) settings.ValeurAlarmeTemp = *v;
  if (auto v = TextToNumber(text(3))) settings.ValeurHautePression = *v;
  if (auto v = TextToWholeNumber(text(4))) settings.ValeurModeCalage = *v;
  if (auto v = TextToWholeNumber(text(5))) settings.VolumeAlarmeHydro = *v;
}

void writeAlarmsFile(const AlarmsSettings& settings, const SettingsMessage& showMessage) {
  const std::optional<QString> path = resourcesItem(kAlarmsFileName);
  if (!path) return;
  const QString content = line(settings.ValeurAlarmeUin, "0.0") + wholeLine(settings.ValeurAlarmeRPM, "0") +
                          line(settings.ValeurAlarmeTemp, "0.0") + line(settings.ValeurHautePression, "0.0") +
                          wholeLine(settings.ValeurModeCalage, "0") + wholeLine(settings.VolumeAlarmeHydro, "0");
  writeWhole(*path, content, showMessage);
}

void readLogPathFile(DatalogState& datalog) {
  if (const std::optional<QString> path = resourcesItem(kLogFolderFileName)) {
    if (const std::optional<QStringList> lines = readLines(*path)) {
      const QString text = lines->isEmpty() ? QString() : lines->first();
      // An empty path names no folder.
      datalog.LogFolder = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
  }
  // Also without a resources folder, so the datalog always has a folder.
  if (!datalog.LogFolder) datalog.LogFolder = DocumentsFolder();
}

void writeLogPathFile(const QString& path, const SettingsMessage& showMessage) {
  const std::optional<QString> file = resourcesItem(kLogFolderFileName);
  if (!file) return;
  writeWhole(*file, path + QLatin1Char('\n'), showMessage);
}
