#include "alarms_log/datalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "alarms_log/settings_files.h"
#include "model/app_texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace {

// Whether a log folder can take the file: an absolute path of readable text
// (no control characters, nothing that failed to decode) naming a folder
// that is there. A relative path would follow the working folder.
bool UsableLogFolder(const QString& folder) {
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
  for (const QChar c : folder) {
    if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter) return false;
  }
  return QFileInfo(folder).isDir();
}

}  // namespace

QString DatalogPortTag(const QString& portRowText) {
  QString tag = portRowText.right(12);
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  bool onlyDots = !tag.isEmpty();
  for (QChar& c : tag) {
    if (c != QLatin1Char('.')) onlyDots = false;
    if (forbidden.contains(c) || c.category() == QChar::Other_Control) c = QLatin1Char('_');
  }
  if (onlyDots) tag.fill(QLatin1Char('_'));
  return tag;
}

QString DatalogFileName(const QDateTime& d, const QString& portRowText) {
  const QDate date = d.date();
  return QStringLiteral("%1_%2_%3_LogBrellin_%4.csv")
      .arg(QString::number(date.year()), FormatMask(date.month(), QStringLiteral("00")),
           FormatMask(date.day(), QStringLiteral("00")), DatalogPortTag(portRowText));
}

QString LongTimeText(const QDateTime& d) { return d.toString(QStringLiteral("HH:mm:ss")); }

QString DatalogHeading(bool presenceHPU) {
  QString heading = QStringLiteral("LOG BRELLIN\n  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C]");
  if (presenceHPU) heading += QStringLiteral(";Mode HPU;Pression (bar);Correction pitch");
  return heading + QStringLiteral(";\n");
}

QString DatalogLine(const QString& timeText, const DataConverter& cv, const DataHPU& hpu) {
  const QChar sep = QLatin1Char(';');
  QString line = timeText + sep;
  line += FormatMask(cv.U_in, QStringLiteral("00.000")) + sep;
  line += FormatMask(cv.U_out, QStringLiteral("00.000")) + sep;
  line += FormatMask(cv.I_out, QStringLiteral("00.000")) + sep;
  line += FormatMask(cv.P_out, QStringLiteral("00.0")) + sep;
  line += FormatMask(static_cast<double>(cv.RPM1), QStringLiteral("00")) + sep;
  line += FormatMask(cv.TempCV, QStringLiteral("00.0")) + sep;
  if (hpu.presenceHPU) {
    line += hpu.ModeHPU + sep;
    line += FormatMask(hpu.Pression, QStringLiteral("0.00")) + sep;
    line += hpu.Pitch + sep;
  }
  return line + QLatin1Char('\n');
}

Datalog::Datalog(DataConverter& converter, DataHPU& hpu, DatalogState& state, DatalogView& view,
                 std::function<QDateTime()> localNow)
    : converter_(converter), hpu_(hpu), state_(state), view_(view), localNow_(std::move(localNow)) {}

void Datalog::TimerLog_Action() {
  if (view_.connectCaption() != AppTexts::kUnconnectCaption()) return;
  checkDataTimeout();
  if (!view_.logCheckBoxTicked() || failureShowing_) return;
  writeLog();
}

void Datalog::checkDataTimeout() {
  const int64_t now = NowMs();
  if (now - converter_.timeLastDataCV > kDataTimeout) view_.stopDataConverter();
  if (now - hpu_.timeLastDataHPU > kDataTimeout) view_.stopDataHPU();
}

void Datalog::writeLog() {
  state_.d = localNow_ ? localNow_() : QDateTime::currentDateTime();
  const QString name = DatalogFileName(*state_.d, view_.selectedPortRowText());
  const QString timeText = LongTimeText(*state_.d);
  readLogPathFile(state_);
  // A folder that is gone (a drive taken away, a folder deleted) or a stored
  // path that cannot be one fails like any other write: lines are never lost
  // unseen.
  if (!state_.LogFolder || !UsableLogFolder(*state_.LogFolder)) {
    reportFailure();
    return;
  }
  const QString path = QDir(*state_.LogFolder).filePath(name);

  const QFileInfo info(path);
  const bool create = !info.exists();
  // Appending to a named pipe would wait for a reader and freeze the window.
  if (!create && !info.isFile()) {
    reportFailure();
    return;
  }
  const bool newSecond = timeText != state_.timeStampLastLog;
  QString text;
  if (create) text = DatalogHeading(hpu_.presenceHPU);
  if (newSecond) text += DatalogLine(timeText, converter_, hpu_);
  if (text.isEmpty()) return;
  if (!appendWhole(path, text, create)) {
    reportFailure();
    return;
  }
  if (newSecond) state_.timeStampLastLog = timeText;
}

bool Datalog::appendWhole(const QString& path, const QString& text, bool create) {
  QFile file(path);
  const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered |
                                   (create ? QIODevice::NewOnly : QIODevice::Append);
  if (!file.open(mode)) return false;
  const qint64 before = file.size();
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) == bytes.size()) {
    file.close();
    return file.error() == QFileDevice::NoError;
  }
  // Keep only whole lines: a heading without its file, or a line cut short,
  // would spoil the file for every later line.
  if (create) {
    file.close();
    file.remove();
  } else {
    file.resize(before);
    file.close();
  }
  return false;
}

void Datalog::reportFailure() {
  failureShowing_ = true;
  view_.showMessage(kLogFailureMessage, [this] {
    view_.untickLogCheckBox();
    failureShowing_ = false;
  });
}
