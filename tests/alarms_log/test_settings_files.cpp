// Alarms_Settings.txt and Log_Folder.txt over a temporary resources folder.
#include <QStringList>
#include <vector>

#include "alarms_log/settings_files.h"
#include "settings_fixture.h"

namespace {

using SettingsFiles = SettingsFolders;

struct Recorder {
  SettingsMessage hook() {
    return [this](const QString& text) { messages << text; };
  }
  QStringList messages;
};

void expectSettings(const AlarmsSettings& s, double uin, int64_t rpm, double temp, double pression, int64_t mode,
                    int64_t volume) {
  EXPECT_DOUBLE_EQ(s.ValeurAlarmeUin, uin);
  EXPECT_EQ(s.ValeurAlarmeRPM, rpm);
  EXPECT_DOUBLE_EQ(s.ValeurAlarmeTemp, temp);
  EXPECT_DOUBLE_EQ(s.ValeurHautePression, pression);
  EXPECT_EQ(s.ValeurModeCalage, mode);
  EXPECT_EQ(s.VolumeAlarmeHydro, volume);
}

TEST_F(SettingsFiles, WithoutTheFileTheDefaultsStay) {
  AlarmsSettings s;
  readAlarmsFile(s);
  expectSettings(s, 53.0, 3000, 80.0, 5.0, 0, 100);
}

// The file always has '.', whatever the screen's decimal mark, and reads back
// each value with its mask's decimals.
TEST_F(SettingsFiles, WriteThenReadGivesEachValueThroughItsMask) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  AlarmsSettings written;
  written.ValeurAlarmeUin = 12.75;
  written.ValeurAlarmeRPM = 3500;
  written.ValeurAlarmeTemp = -4.04;
  written.ValeurHautePression = 4.5;
  written.ValeurModeCalage = 1;
  written.VolumeAlarmeHydro = 250;
  Recorder recorder;
  writeAlarmsFile(written, recorder.hook());
  EXPECT_TRUE(recorder.messages.isEmpty());
  EXPECT_EQ(readFile(resourceFile("Alarms_Settings.txt")), QByteArray("12.8\n3500\n-4.0\n4.5\n1\n250\n"));

  AlarmsSettings read;
  readAlarmsFile(read);
  expectSettings(read, 12.8, 3500, -4.0, 4.5, 1, 250);
}

TEST_F(SettingsFiles, ReadingTable) {
  struct Case {
    const char* content;
    double uin;
    int64_t rpm;
    double temp;
    double pression;
    int64_t mode;
    int64_t volume;
  };
  const std::vector<Case> cases = {
      {"48.5\n2999.9\n70.0\n6.0\n-0.7\n55\n", 48.5, 2999, 70.0, 6.0, 0, 55},    // integers truncate toward zero
      {"48,5\n2500\n70,25\n6\n1\n0\n", 48.5, 2500, 70.25, 6.0, 1, 0},          // a comma reads too
      {"48.5\n2500\n", 48.5, 2500, 80.0, 5.0, 0, 100},                         // missing lines keep their settings
      {"abc\n\n  71.5\n6.0x\n2\n-3\n", 53.0, 3000, 71.5, 6.0, 2, -3},           // no number, empty: kept; no range check
      {"48.5\r\n2500\r\n70\r\n6\r\n1\r\n40\r\n", 48.5, 2500, 70.0, 6.0, 1, 40},  // written elsewhere with CR LF
      {"", 53.0, 3000, 80.0, 5.0, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    writeFile(resourceFile("Alarms_Settings.txt"), c.content);
    AlarmsSettings s;
    readAlarmsFile(s);
    expectSettings(s, c.uin, c.rpm, c.temp, c.pression, c.mode, c.volume);
  }
}

TEST_F(SettingsFiles, ASettingsFileThatCannotBeWrittenIsToldOnceAndNothingElseChanges) {
  blockFile(resourceFile("Alarms_Settings.txt"));
  blockFile(resourceFile("Log_Folder.txt"));
  AlarmsSettings s;
  s.ValeurAlarmeRPM = 4200;
  Recorder recorder;
  writeAlarmsFile(s, recorder.hook());
  ASSERT_EQ(recorder.messages.size(), 1);
  EXPECT_TRUE(recorder.messages[0].contains("Alarms_Settings.txt"));
  writeLogPathFile("/somewhere", recorder.hook());
  ASSERT_EQ(recorder.messages.size(), 2);
  EXPECT_TRUE(recorder.messages[1].contains("Log_Folder.txt"));

  // Unreadable in turn: the values in memory stay.
  readAlarmsFile(s);
  EXPECT_EQ(s.ValeurAlarmeRPM, 4200);
  DatalogState d;
  d.LogFolder = "/earlier";
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, QString("/earlier"));
}

TEST_F(SettingsFiles, LogFolderFile) {
  Recorder recorder;
  const QString path = QDir::toNativeSeparators(documents.filePath("logs"));
  writeLogPathFile(path, recorder.hook());
  EXPECT_EQ(readFile(resourceFile("Log_Folder.txt")), path.toUtf8() + "\n");
  DatalogState d;
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, path);

  // A folder that does not exist is still taken.
  writeLogPathFile("/no/such/folder", recorder.hook());
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, QString("/no/such/folder"));

  // A cancelled choice stores an empty line, which names no folder: Documents.
  writeLogPathFile(QString(), recorder.hook());
  EXPECT_EQ(readFile(resourceFile("Log_Folder.txt")), QByteArray("\n"));
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, documents.path());
  EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(SettingsFiles, AMissingLogFolderFileKeepsTheFolderOrFallsBackToDocuments) {
  DatalogState d;
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, documents.path());
  d.LogFolder = "/chosen/earlier";
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, QString("/chosen/earlier"));
}

TEST_F(SettingsFiles, WithoutAResourcesFolderNothingIsReadOrWrittenAndTheLogStillHasAFolder) {
  withoutResourcesFolder();
  Recorder recorder;
  AlarmsSettings s;
  s.ValeurAlarmeUin = 40.0;
  writeAlarmsFile(s, recorder.hook());
  writeLogPathFile("/x", recorder.hook());
  readAlarmsFile(s);
  EXPECT_DOUBLE_EQ(s.ValeurAlarmeUin, 40.0);
  EXPECT_TRUE(recorder.messages.isEmpty());

  DatalogState d;
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, documents.path());
}

TEST(SettingNumber, ReadsANumberAtTheStartOrNothing) {
  struct Case {
    const char* text;
    std::optional<double> number;
    std::optional<int64_t> integer;
  };
  const std::vector<Case> cases = {
      {"3500.9", 3500.9, 3500}, {"-0.5", -0.5, 0},  {" 12,75", 12.75, 12}, {".5", 0.5, 0},
      {"-,5", -0.5, 0},         {"7 kV", 7.0, 7},   {"", {}, {}},         {"  ", {}, {}},
      {"abc", {}, {}},          {"-", {}, {}},      {".", {}, {}},        {"+.x", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadSettingNumber(c.text), c.number);
    EXPECT_EQ(ReadSettingInteger(c.text), c.integer);
  }
}

}  // namespace
