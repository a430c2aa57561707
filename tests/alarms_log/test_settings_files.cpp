// Alarms_Settings.txt and Log_Folder.txt over a temporary resources folder.
#include <QStringList>
#include <limits>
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

// Whole numbers are written digit for digit, not through a double, so every
// one of them reads back as it was.
TEST_F(SettingsFiles, WholeSettingsReadBackExactlyAcrossTheirRange) {
  AlarmsSettings written;
  written.ValeurAlarmeRPM = std::numeric_limits<int64_t>::min();
  written.ValeurModeCalage = std::numeric_limits<int64_t>::max();
  written.VolumeAlarmeHydro = 9007199254740993;  // 2^53 + 1: no double holds it
  writeAlarmsFile(written, {});
  EXPECT_EQ(readFile(resourceFile("Alarms_Settings.txt")),
            QByteArray("53.0\n-9223372036854775808\n80.0\n5.0\n9223372036854775807\n9007199254740993\n"));
  AlarmsSettings read;
  readAlarmsFile(read);
  expectSettings(read, 53.0, written.ValeurAlarmeRPM, 80.0, 5.0, written.ValeurModeCalage, written.VolumeAlarmeHydro);
}

TEST_F(SettingsFiles, ReadingTable) {
  struct Case {
    QByteArray content;
    double uin;
    int64_t rpm;
    double temp;
    double pression;
    int64_t mode;
    int64_t volume;
  };
  const QByteArray nines(1 << 20, '9');
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const std::vector<Case> cases = {
      {"48.5\n2999.9\n70.0\n6.0\n-0.7\n55\n", 48.5, 2999, 70.0, 6.0, 0, 55},    // integers truncate toward zero
      {"48,5\n2500\n70,25\n6\n1\n0\n", 48.5, 2500, 70.25, 6.0, 1, 0},          // a comma reads too
      {"48.5\n2500\n", 48.5, 2500, 80.0, 5.0, 0, 100},                         // missing lines keep their settings
      {"abc\n\n  71.5\n6.0x\n2\n-3\n", 53.0, 3000, 71.5, 6.0, 2, -3},           // no number, empty: kept; no range check
      {"48.5\r\n2500\r\n70\r\n6\r\n1\r\n40\r\n", 48.5, 2500, 70.0, 6.0, 1, 40},  // written elsewhere with CR LF
      {"", 53.0, 3000, 80.0, 5.0, 0, 100},
      // Numbers a setting cannot hold keep it: not finite, or a whole part outside 64 bits.
      {"1e400\n1e19\n-1e400\nnan\n-9223372036854775809\ninf\n", 53.0, 3000, 80.0, 5.0, 0, 100},
      {nines + "\n" + nines + "\n" + nines + "." + nines + "\n-" + nines + "\n" + nines + "\n" + nines + "\n", 53.0,
       3000, 80.0, 5.0, 0, 100},
      {"1e19\n9223372036854775807\n-9.9e307\n1e-400\n-9223372036854775808.9\n9223372036854775807.5\n", 1e19, kMax,
       -9.9e307, 0.0, kMin, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.left(60).toStdString());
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

TEST_F(SettingsFiles, AMissingDocumentsFolderIsMadeOnlyWhenItIsTheFallback) {
  const QString missing = documents.filePath("Documents");
  SetDocumentsFolderForTests(missing);
  DatalogState d;
  readLogPathFile(d);  // no Log_Folder.txt: a fresh account
  EXPECT_EQ(d.LogFolder, missing);
  EXPECT_TRUE(QFileInfo(missing).isDir());

  ASSERT_TRUE(QDir(missing).removeRecursively());
  writeFile(resourceFile("Log_Folder.txt"), "\n");
  d.LogFolder.reset();
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, missing);
  EXPECT_TRUE(QFileInfo(missing).isDir());

  // A chosen folder that is gone is kept as it is: neither it nor Documents is made.
  ASSERT_TRUE(QDir(missing).removeRecursively());
  const QString gone = documents.filePath("unplugged");
  writeFile(resourceFile("Log_Folder.txt"), gone.toUtf8() + "\n");
  readLogPathFile(d);
  EXPECT_EQ(d.LogFolder, gone);
  EXPECT_FALSE(QFileInfo::exists(gone));
  EXPECT_FALSE(QFileInfo::exists(missing));
}

// Opening a named pipe waits for its other end: a settings file that is one
// is neither read nor written, and writing it is told like any failure.
TEST_F(SettingsFiles, ASettingsFileThatIsANamedPipeIsNotWaitedFor) {
  const QString alarms = resourceFile("Alarms_Settings.txt");
  const QString folder = resourceFile("Log_Folder.txt");
  makeFifo(alarms);
  makeFifo(folder);
  AlarmsSettings s;
  s.ValeurAlarmeRPM = 4200;
  DatalogState d;
  d.LogFolder = "/earlier";
  Recorder recorder;
  EXPECT_TRUE(returnsWithin(2000, alarms, [&] { readAlarmsFile(s); }));
  EXPECT_TRUE(returnsWithin(2000, folder, [&] { readLogPathFile(d); }));
  EXPECT_TRUE(returnsWithin(2000, alarms, [&] { writeAlarmsFile(s, recorder.hook()); }));
  EXPECT_TRUE(returnsWithin(2000, folder, [&] { writeLogPathFile("/x", recorder.hook()); }));
  EXPECT_EQ(s.ValeurAlarmeRPM, 4200);
  EXPECT_EQ(d.LogFolder, QString("/earlier"));
  ASSERT_EQ(recorder.messages.size(), 2);
  EXPECT_TRUE(recorder.messages[0].contains("Alarms_Settings.txt"));
  EXPECT_TRUE(recorder.messages[1].contains("Log_Folder.txt"));
}

}  // namespace
