/*
 * Maps each interface text to a static accessor holding its built-in English wording. Every
 * accessor hands its fixed key, the caller's language and that wording to lookup, so the result
 * never depends on key or language. Multi-line texts are single strings joined with '\n', and
 * table texts separate their columns with '\t' for callers to split.
 */
#include "model/app_texts.h"

// Texts are UTF-8 in this file.

QString AppTexts::lookup(const char* key, const QString& language, const QString& builtIn) {
  // The program ships no translation: whatever the key and language, the
  // built-in text is the answer.
  Q_UNUSED(key);
  Q_UNUSED(language);
  return builtIn;
}

QString AppTexts::kFileQuitShortcut(const QString& language) {
  return lookup("App.kFileQuitShortcut", language, QStringLiteral(""));
}

// In Qt menus and buttons '&' marks the following letter as the mnemonic and is not drawn, so
// "E&xit" shows as "Exit" with the x as its key.
QString AppTexts::kFileQuit(const QString& language) {
  return lookup("App.kFileQuit", language, QStringLiteral("E&xit"));
}

QString AppTexts::kEditClear(const QString& language) {
  return lookup("App.kEditClear", language, QStringLiteral("&Delete"));
}

// Each measurement label carries its unit in square brackets after the name, so callers show it as
// one string.
QString AppTexts::kInputVoltage(const QString& language) {
  return lookup("App.kInputVoltage", language, QStringLiteral("Hydro Voltage [V]"));
}

QString AppTexts::kOutputVoltage(const QString& language) {
  return lookup("App.kOutputVoltage", language, QStringLiteral("Output Voltage [V]"));
}

QString AppTexts::kOutputCurrent(const QString& language) {
  return lookup("App.kOutputCurrent", language, QStringLiteral("Output Current [A]"));
}

// The degree sign is a single character; the file is UTF-8, so QStringLiteral stores it as one
// UTF-16 unit.
QString AppTexts::kCVTemp(const QString& language) {
  return lookup("App.kCVTemp", language, QStringLiteral("Converter Temp. [°C]"));
}

QString AppTexts::kOutputPower(const QString& language) {
  return lookup("App.kOutputPower", language, QStringLiteral("Output Power [W]"));
}

QString AppTexts::kPressure(const QString& language) {
  return lookup("App.kPressure", language, QStringLiteral("Oil Pressure [Bar]"));
}

QString AppTexts::kPitchCorr(const QString& language) {
  return lookup("App.kPitchCorr", language, QStringLiteral("Pitch correction"));
}

QString AppTexts::kValuesTab(const QString& language) {
  return lookup("App.kValuesTab", language, QStringLiteral("Raw stream"));
}

QString AppTexts::kRawDataTab(const QString& language) {
  return lookup("App.kRawDataTab", language, QStringLiteral("Values"));
}

QString AppTexts::kSerialPort(const QString& language) {
  return lookup("App.kSerialPort", language, QStringLiteral("Serial Port :"));
}

// The tip is one string: two lines, an empty line, then the driver note. The first line keeps a
// space before its '\n'.
QString AppTexts::kSerialPortTip(const QString& language) {
  return lookup("App.kSerialPortTip", language,
               QStringLiteral(
      "Localize the serial port number in Windows Configuration Panel > Device Manager > Ports (COM & LPT) \n"
      "It should be one of the USB Serial Ports. If you have multiple USB Serial Ports, unplug and replug the cable to see which one is the target.\n"
      "\n"
      "If a warning sign is on the USB Serial Port icon, you may have to reinstall the drivers from FTDI."));
}

QString AppTexts::kConnectCaption(const QString& language) {
  return lookup("App.kConnectCaption", language, QStringLiteral("Connect"));
}

QString AppTexts::kUnconnectCaption(const QString& language) {
  return lookup("App.kUnconnectCaption", language, QStringLiteral("Disconnect"));
}

// The ellipsis is the single character '…', not three dots, which matters wherever the caption's
// width is measured.
QString AppTexts::kDriverLink(const QString& language) {
  return lookup("App.kDriverLink", language, QStringLiteral("Drivers…"));
}

// The three pitch states are lower-case words, unlike the upper-case PUMP, RELEASE and FEATHER
// captions further down.
QString AppTexts::kPitchInactive(const QString& language) {
  return lookup("App.kPitchInactive", language, QStringLiteral("inactive"));
}

QString AppTexts::kPitchPump(const QString& language) {
  return lookup("App.kPitchPump", language, QStringLiteral("pump active"));
}

QString AppTexts::kPitchRelease(const QString& language) {
  return lookup("App.kPitchRelease", language, QStringLiteral("release"));
}

// A tab-separated table: a header row of nine columns, then 17 parameter rows, one per address.
// Each row ends with two empty fields under Value and Real value. The last row has no trailing
// '\n', so splitting on '\n' gives exactly 18 rows and splitting a row on '\t' gives nine fields.
QString AppTexts::kEEPROMHPU(const QString& language) {
  return lookup("App.kEEPROMHPU", language,
               QStringLiteral(
      "Address\tParameter\tDescribtion\tMin\tMax\tDefault\tUnity\tValue\tReal value\n"
      "29\tTYPE_PALES\tPitch orientation (0 = classic, 1 = reversed)\t0\t1\t0\t-\t\t\n"
      "30\tPRESSION_MAX\tMax pressure\t0\t820\t800\t0.01 bar\t\t\n"
      "31\tPRESSION_MIN\tMin pressure\t0\t820\t50\t0.01 bar\t\t\n"
      "33\tTENSION_ALTERNATEUR_HAUTE\tMax generator voltage\t0\t550\t500\t0.1 V\t\t\n"
      "34\tTENSION_ALTERNATEUR_BASSE\tMin generator voltage\t0\t550\t200\t0.1 V\t\t\n"
      "36\tRPM_ALTERNATEUR_HAUTE\tMax RPM\t0\t5000\t1800\tRPM\t\t\n"
      "35\tRPM_ALTERNATEUR_MIN\tMin RPM\t0\t5000\t900\tRPM\t\t\n"
      "37\tPUISSANCE_ALTERNATEUR_MAX\tMax Power\t0\t600\t550\tW\t\t\n"
      "38\tPUISSANCE_ALTERNATEUR_MIN\tMin Power\t0\t600\t200\tW\t\t\n"
      "32\tINCREMENT_PRESSION\tPressure increment\t1\t200\t50\t0.01 bar\t\t\n"
      "39\tTEMPS_ACTIVATION_EV_TRES_BASSE_PRESSION\tSolenoid aperture time in low pressure\t0\t100\t20\t10 ms\t\t\n"
      "40\tTEMPS_ACTIVATION_EV\tSolenoid aperture time in high pressure\t0\t10\t2\t10 ms\t\t\n"
      "41\tTEMPS_ACTIVATION_EV_DECOLLAGE_JOINT\tSolenoid aperture time after pump event\t0\t20\t8\t10 ms\t\t\n"
      "42\tTEMPS_ATTENTE\tTime between pulses\t0\t100\t30\t10 ms\t\t\n"
      "43\tPWM_MOTEUR_NOMINALE\tMotor PWM\t0\t255\t80\t-\t\t\n"
      "44\tTEMPS_FREQUENCE_NULLE\tDelay time before releasing if RPM=0\t0\t10000\t4000\t20 ms\t\t\n"
      "45\tTEMPO_MISE_DRAPEAU\tFull pumping for feathering before immersion\t0\t65535\t15000\tms\t\t"));
}

QString AppTexts::kLogHelptag(const QString& language) {
  return lookup("App.kLogHelptag", language, QStringLiteral("Datalog recorded in My Documents folder"));
}

// Six rows of label, tab and default value, with no trailing '\n'; the last row's default is 100
// and every other row's is 0.
QString AppTexts::kAlarmsTab(const QString& language) {
  return lookup("App.kAlarmsTab", language,
               QStringLiteral(
      "Max alternator voltage [V]\t0\n"
      "Max RPM\t0\n"
      "Max converter temp. [°C]\t0\n"
      "Max hydraulic pressure[bars]\t0\n"
      "Pitch design mode (0: no pressure=full incidence  ; 1: no pressure = feathered)\t0\n"
      "Overspeed alarm volume (0-100)\t100"));
}

QString AppTexts::kAlarmsTitle(const QString& language) {
  return lookup("App.kAlarmsTitle", language, QStringLiteral("Visual alarms"));
}

QString AppTexts::kPump(const QString& language) {
  return lookup("App.kPump", language, QStringLiteral("PUMP"));
}

QString AppTexts::kRelease(const QString& language) {
  return lookup("App.kRelease", language, QStringLiteral("RELEASE"));
}

QString AppTexts::kDrapeau(const QString& language) {
  return lookup("App.kDrapeau", language, QStringLiteral("FEATHER"));
}

QString AppTexts::kLogPath(const QString& language) {
  return lookup("App.kLogPath", language, QStringLiteral("Dossier d'enregistrement des logs :"));
}
