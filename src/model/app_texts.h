// The program's 28 named texts. Each is looked up by its key ("App." and its
// name) and language; no translation ships, so every lookup yields the
// built-in text.
#pragma once

#include <QString>

class AppTexts {
 public:
  static QString kFileQuitShortcut(const QString& language = QString());
  static QString kFileQuit(const QString& language = QString());
  static QString kEditClear(const QString& language = QString());
  static QString kInputVoltage(const QString& language = QString());
  static QString kOutputVoltage(const QString& language = QString());
  static QString kOutputCurrent(const QString& language = QString());
  static QString kCVTemp(const QString& language = QString());
  static QString kOutputPower(const QString& language = QString());
  static QString kPressure(const QString& language = QString());
  static QString kPitchCorr(const QString& language = QString());
  // Each of the two tab names holds the other tab's word ("Raw stream" and
  // "Values"): translations are keyed by these names, so they stay as they are.
  static QString kValuesTab(const QString& language = QString());
  static QString kRawDataTab(const QString& language = QString());
  static QString kSerialPort(const QString& language = QString());
  static QString kSerialPortTip(const QString& language = QString());
  static QString kConnectCaption(const QString& language = QString());
  static QString kUnconnectCaption(const QString& language = QString());
  static QString kDriverLink(const QString& language = QString());
  static QString kPitchInactive(const QString& language = QString());
  static QString kPitchPump(const QString& language = QString());
  static QString kPitchRelease(const QString& language = QString());
  static QString kEEPROMHPU(const QString& language = QString());
  static QString kLogHelptag(const QString& language = QString());
  static QString kAlarmsTab(const QString& language = QString());
  static QString kAlarmsTitle(const QString& language = QString());
  static QString kPump(const QString& language = QString());
  static QString kRelease(const QString& language = QString());
  static QString kDrapeau(const QString& language = QString());
  static QString kLogPath(const QString& language = QString());

  // The lookup behind every accessor: the text stored for key and language,
  // else the built-in text.
  static QString lookup(const char* key, const QString& language, const QString& builtIn);
};
