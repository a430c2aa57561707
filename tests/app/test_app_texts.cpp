/*
 * Checks every named text on the application class against a literal built here, first for three
 * language arguments and then for the exact shape of the three long texts. The helpers build each
 * multi-line text by joining lines with a newline and no trailing one, so the line counts seen by
 * the second test follow from how many pieces each helper joins. namedTexts pairs each name with
 * its accessor and expected text. Both tests read the same App accessors, so a changed text fails
 * in both.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/app.h"

namespace {

using Accessor = QString (*)(const QString&);

// The name appears only in failure messages, since the accessor pointer prints as an address.
struct NamedText {
  const char* name;
  Accessor accessor;
  QString expected;
};

// Puts a newline between lines and none after the last, so n lines give n - 1 newlines.
QString joinLines(const QStringList& lines) { return lines.join(QChar('\n')); }

// Four pieces with an empty third give three newlines and a blank line between the two paragraphs;
// the first line keeps its trailing space.
QString serialPortTip() {
  return joinLines({
      QStringLiteral("Localize the serial port number in Windows Configuration Panel > Device Manager > "
                     "Ports (COM & LPT) "),
      QStringLiteral("It should be one of the USB Serial Ports. If you have multiple USB Serial Ports, "
                     "unplug and replug the cable to see which one is the target."),
      QString(),
      QStringLiteral("If a warning sign is on the USB Serial Port icon, you may have to reinstall the "
                     "drivers from FTDI."),
  });
}

// One header plus seventeen rows gives eighteen lines; rows are kept in their listed order, which
// is not address order (35 follows 36, 32 follows 38).
QString eepromTable() {
  // Address, parameter, description, min, max, default, unit; value and real value start empty.
  const char* rows[][7] = {
      {"29", "TYPE_PALES", "Pitch orientation (0 = classic, 1 = reversed)", "0", "1", "0", "-"},
      {"30", "PRESSION_MAX", "Max pressure", "0", "820", "800", "0.01 bar"},
      {"31", "PRESSION_MIN", "Min pressure", "0", "820", "50", "0.01 bar"},
      {"33", "TENSION_ALTERNATEUR_HAUTE", "Max generator voltage", "0", "550", "500", "0.1 V"},
      {"34", "TENSION_ALTERNATEUR_BASSE", "Min generator voltage", "0", "550", "200", "0.1 V"},
      {"36", "RPM_ALTERNATEUR_HAUTE", "Max RPM", "0", "5000", "1800", "RPM"},
      {"35", "RPM_ALTERNATEUR_MIN", "Min RPM", "0", "5000", "900", "RPM"},
      {"37", "PUISSANCE_ALTERNATEUR_MAX", "Max Power", "0", "600", "550", "W"},
      {"38", "PUISSANCE_ALTERNATEUR_MIN", "Min Power", "0", "600", "200", "W"},
      {"32", "INCREMENT_PRESSION", "Pressure increment", "1", "200", "50", "0.01 bar"},
      {"39", "TEMPS_ACTIVATION_EV_TRES_BASSE_PRESSION", "Solenoid aperture time in low pressure", "0", "100", "20",
       "10 ms"},
      {"40", "TEMPS_ACTIVATION_EV", "Solenoid aperture time in high pressure", "0", "10", "2", "10 ms"},
      {"41", "TEMPS_ACTIVATION_EV_DECOLLAGE_JOINT", "Solenoid aperture time after pump event", "0", "20", "8",
       "10 ms"},
      {"42", "TEMPS_ATTENTE", "Time between pulses", "0", "100", "30", "10 ms"},
      {"43", "PWM_MOTEUR_NOMINALE", "Motor PWM", "0", "255", "80", "-"},
      {"44", "TEMPS_FREQUENCE_NULLE", "Delay time before releasing if RPM=0", "0", "10000", "4000", "20 ms"},
      {"45", "TEMPO_MISE_DRAPEAU", "Full pumping for feathering before immersion", "0", "65535", "15000", "ms"},
  };
  // The header names all nine columns, including the two that the rows leave empty.
  QStringList lines{QStringLiteral("Address\tParameter\tDescribtion\tMin\tMax\tDefault\tUnity\tValue\tReal value")};
  for (const auto& row : rows) {
    QStringList cells;
    // All cells are plain ASCII, so Latin-1 decoding gives the same characters as UTF-8.
    for (const char* cell : row) cells << QString::fromLatin1(cell);
    // Two empty cells make nine cells and eight tabs per row, so every row ends in two tabs.
    cells << QString() << QString();
    lines << cells.join(QChar('\t'));
  }
  return joinLines(lines);
}

// Six pieces give five newlines; the degree sign in the third is one UTF-16 unit but two UTF-8
// bytes, which is why the size checks differ by one.
QString alarmsTable() {
  return joinLines({
      QStringLiteral("Max alternator voltage [V]\t0"),
      QStringLiteral("Max RPM\t0"),
      QString::fromUtf8("Max converter temp. [\u00B0C]\t0"),
      QStringLiteral("Max hydraulic pressure[bars]\t0"),
      QStringLiteral("Pitch design mode (0: no pressure=full incidence  ; 1: no pressure = feathered)\t0"),
      QStringLiteral("Overspeed alarm volume (0-100)\t100"),
  });
}

// Twenty-eight entries, the count asserted in the first test; the quit shortcut is expected to be
// an empty string.
std::vector<NamedText> namedTexts() {
  return {
      {"kFileQuitShortcut", &App::kFileQuitShortcut, QString()},
      {"kFileQuit", &App::kFileQuit, QStringLiteral("E&xit")},
      {"kEditClear", &App::kEditClear, QStringLiteral("&Delete")},
      {"kInputVoltage", &App::kInputVoltage, QStringLiteral("Hydro Voltage [V]")},
      {"kOutputVoltage", &App::kOutputVoltage, QStringLiteral("Output Voltage [V]")},
      {"kOutputCurrent", &App::kOutputCurrent, QStringLiteral("Output Current [A]")},
      {"kCVTemp", &App::kCVTemp, QStringLiteral("Converter Temp. [") + QChar(0x00B0) + QStringLiteral("C]")},
      {"kOutputPower", &App::kOutputPower, QStringLiteral("Output Power [W]")},
      {"kPressure", &App::kPressure, QStringLiteral("Oil Pressure [Bar]")},
      {"kPitchCorr", &App::kPitchCorr, QStringLiteral("Pitch correction")},
      // The two tab names hold each other's word.
      {"kValuesTab", &App::kValuesTab, QStringLiteral("Raw stream")},
      {"kRawDataTab", &App::kRawDataTab, QStringLiteral("Values")},
      {"kSerialPort", &App::kSerialPort, QStringLiteral("Serial Port :")},
      {"kSerialPortTip", &App::kSerialPortTip, serialPortTip()},
      {"kConnectCaption", &App::kConnectCaption, QStringLiteral("Connect")},
      {"kUnconnectCaption", &App::kUnconnectCaption, QStringLiteral("Disconnect")},
      {"kDriverLink", &App::kDriverLink, QStringLiteral("Drivers") + QChar(0x2026)},
      {"kPitchInactive", &App::kPitchInactive, QStringLiteral("inactive")},
      {"kPitchPump", &App::kPitchPump, QStringLiteral("pump active")},
      {"kPitchRelease", &App::kPitchRelease, QStringLiteral("release")},
      {"kEEPROMHPU", &App::kEEPROMHPU, eepromTable()},
      {"kLogHelptag", &App::kLogHelptag, QStringLiteral("Datalog recorded in My Documents folder")},
      {"kAlarmsTab", &App::kAlarmsTab, alarmsTable()},
      {"kAlarmsTitle", &App::kAlarmsTitle, QStringLiteral("Visual alarms")},
      {"kPump", &App::kPump, QStringLiteral("PUMP")},
      {"kRelease", &App::kRelease, QStringLiteral("RELEASE")},
      {"kDrapeau", &App::kDrapeau, QStringLiteral("FEATHER")},
      {"kLogPath", &App::kLogPath, QStringLiteral("Dossier d'enregistrement des logs :")},
  };
}

}  // namespace

TEST(AppTexts, EveryNamedTextIsItsBuiltInTextInAnyLanguage) {
  const std::vector<NamedText> texts = namedTexts();
  // The size guard fails if an entry is added to or dropped from the list.
  ASSERT_EQ(texts.size(), 28u);
  for (const NamedText& t : texts) {
    // An empty code, a plain language and a regional code must all return the same text, so no
    // text depends on the language.
    for (const QString& language : {QString(), QStringLiteral("fr"), QStringLiteral("de-CH")}) {
      const QString got = t.accessor(language);
      // Comparing UTF-8 bytes shows a mismatch in a non-ASCII character such as the degree sign or
      // the ellipsis as differing bytes.
      EXPECT_EQ(got.toUtf8(), t.expected.toUtf8()) << t.name << " in language '" << language.toStdString() << "'";
    }
  }
}

TEST(AppTexts, LongTextsHaveTheirExactShape) {
  const QString tip = App::kSerialPortTip();
  // A fixed length catches a single added or removed space or character that a content check of
  // pieces might miss.
  EXPECT_EQ(tip.size(), 341);
  EXPECT_EQ(tip.count(QChar('\n')), 3);
  EXPECT_FALSE(tip.endsWith(QChar('\n')));

  const QString eeprom = App::kEEPROMHPU();
  EXPECT_EQ(eeprom.size(), 1181);
  // Equal character and byte counts prove the table holds no non-ASCII character.
  EXPECT_EQ(eeprom.toUtf8().size(), 1181);  // plain ASCII
  const QStringList lines = eeprom.split(QChar('\n'));
  ASSERT_EQ(lines.size(), 18);
  for (int i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].split(QChar('\t')).size(), 9) << "line " << i;
    if (i > 0) {
      // The header is skipped because it ends with the last column name, not with empty cells.
      EXPECT_TRUE(lines[i].endsWith(QStringLiteral("\t\t"))) << "line " << i;
    }
  }

  const QString alarms = App::kAlarmsTab();
  EXPECT_EQ(alarms.size(), 213);
  // 214 bytes against 213 characters is exactly the one extra byte of the degree sign.
  EXPECT_EQ(alarms.toUtf8().size(), 214);
  EXPECT_EQ(alarms.count(QChar('\n')), 5);
  EXPECT_FALSE(alarms.endsWith(QChar('\n')));

  EXPECT_EQ(App::kDriverLink().back(), QChar(0x2026));
  EXPECT_TRUE(App::kCVTemp().contains(QChar(0x00B0)));
}
