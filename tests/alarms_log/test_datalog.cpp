// The datalog and the watchdog behind TimerLog, over a temporary log folder,
// a substituted clock and a substituted local date and time.
#include <sys/resource.h>

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "alarms_log/datalog.h"
#include "platform/clock.h"
#include "settings_fixture.h"

namespace {

// The main window as the datalog sees it. The stops are recorded, not done:
// what they do to the values is the link's, and tested there.
class FakeDatalogView : public DatalogView {
 public:
  QString connectCaption() const override { return caption; }
  bool logCheckBoxTicked() const override { return ticked; }
  void untickLogCheckBox() override { ticked = false; }
  QString selectedPortRowText() const override { return portRow; }
  void showMessage(const QString& text, std::function<void()> dismissed) override {
    messages.push_back({text, ticked});
    dismiss = std::move(dismissed);
  }
  // The user closes the open message.
  void closeMessage() {
    ASSERT_TRUE(dismiss);
    std::function<void()> d = std::move(dismiss);
    dismiss = nullptr;
    d();
  }
  void stopDataConverter() override { stopped("stopDataConverter"); }
  void stopDataHPU() override { stopped("stopDataHPU"); }
  int calls(const char* stop) const { return int(std::count(stops.begin(), stops.end(), stop)); }

  QString caption = "Disconnect";
  bool ticked = true;
  QString portRow = "USB Serial Prt (ttyUSB0)";
  struct Message {
    QString text;
    bool tickedWhileShown;
  };
  std::vector<Message> messages;
  std::function<void()> dismiss;  // set while a message is open
  std::vector<std::string> stops;       // in the order asked for
  std::function<void()> whileStopping;  // runs inside each stop when set

 private:
  void stopped(const char* stop) {
    stops.push_back(stop);
    if (whileStopping) whileStopping();
  }
};

const QByteArray kHeading7 = "LOG BRELLIN\n  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C];\n";
const QByteArray kHeading10 =
    "LOG BRELLIN\n  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C];Mode HPU;Pression (bar);"
    "Correction pitch;\n";

class DatalogTest : public SettingsFolders {
 protected:
  void SetUp() override {
    SettingsFolders::SetUp();
    ASSERT_TRUE(logs.isValid());
    writeFile(resourceFile("Log_Folder.txt"), logs.path().toUtf8() + "\n");
    SetNowMsSource([this] { return nowMs; });
    // Both devices just spoke.
    cv.U_in = 48.25;
    cv.U_out = 47.5;
    cv.I_out = 3.125;
    cv.P_out = 148.44;
    cv.RPM1 = 1450;
    cv.TempCV = 35.04;
    cv.timeLastDataCV = nowMs;
    hpu.Pression = 2.5;
    hpu.ModeHPU = "Auto";
    hpu.Pitch = "Inactive";
    hpu.presenceHPU = false;
    hpu.timeLastDataHPU = nowMs;
  }
  void TearDown() override {
    SetNowMsSource(nullptr);
    SettingsFolders::TearDown();
  }

  QString logFile(const QString& name = "2024_03_09_LogBrellin_rt (ttyUSB0).csv") const {
    return logs.filePath(name);
  }
  void tickAt(const char* time) {
    now = QDateTime(now.date(), QTime::fromString(time, "HH:mm:ss"), Qt::UTC);
    log.TimerLog_Action();
  }

  QTemporaryDir logs;
  int64_t nowMs = 100000;
  QDateTime now{QDate(2024, 3, 9), QTime(14, 5, 7), Qt::UTC};
  DataConverter cv;
  DataHPU hpu;
  DatalogState state;
  FakeDatalogView view;
  Datalog log{cv, hpu, state, view, [this] { return now; }};
};

TEST(DatalogNames, FileNameAndPortTag) {
  struct Case {
    QDate date;
    const char* row;
    const char* name;
  };
  const std::vector<Case> cases = {
      {{2024, 3, 9}, "USB Serial Port (COM3)", "2024_03_09_LogBrellin_ Port (COM3).csv"},  // rightmost 12
      {{2025, 12, 31}, "COM3", "2025_12_31_LogBrellin_COM3.csv"},                        // shorter: whole
      {{2024, 1, 5}, "", "2024_01_05_LogBrellin_.csv"},                                  // no row
      {{987, 1, 5}, "ttyS0", "987_01_05_LogBrellin_ttyS0.csv"},                           // no leading zeros
      {{2024, 1, 5}, "x/../../../etc", "2024_01_05_LogBrellin_.._.._.._etc.csv"},
      {{2024, 1, 5}, "a\\b:c*d?e\"f<g>h|i", "2024_01_05_LogBrellin__d_e_f_g_h_i.csv"},
      {{2024, 1, 5}, "tab\there\n", "2024_01_05_LogBrellin_tab_here_.csv"},
      {{2024, 1, 5}, "..", "2024_01_05_LogBrellin___.csv"},
      {{2024, 1, 5}, "name .", "2024_01_05_LogBrellin_name ..csv"},
      {{2024, 1, 5}, "...", "2024_01_05_LogBrellin____.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(DatalogFileName(QDateTime(c.date, QTime(12, 0), Qt::UTC), c.row), QString(c.name));
  }
}

TEST_F(DatalogTest, ANewFileGetsItsHeadingAndFirstLineInTheSameTick) {
  log.TimerLog_Action();
  EXPECT_EQ(readFile(logFile()), kHeading7 + "14:05:07;48.250;47.500;03.125;148.4;1450;35.0;\n");
  EXPECT_EQ(state.timeStampLastLog, QString("14:05:07"));
  EXPECT_EQ(state.d, now);
  EXPECT_EQ(state.LogFolder, logs.path());
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(DatalogTest, WithThePitchUnitTheHeadingAndLinesHaveTenFields) {
  hpu.presenceHPU = true;
  log.TimerLog_Action();
  EXPECT_EQ(readFile(logFile()), kHeading10 + "14:05:07;48.250;47.500;03.125;148.4;1450;35.0;Auto;2.50;Inactive;\n");
}

// The heading of an existing file is never rewritten; each line has the
// fields of its own moment.
TEST_F(DatalogTest, HeadingKeepsTheColumnsOfTheFilesCreation) {
  log.TimerLog_Action();
  hpu.presenceHPU = true;
  tickAt("14:05:08");
  EXPECT_EQ(readFile(logFile()), kHeading7 + "14:05:07;48.250;47.500;03.125;148.4;1450;35.0;\n" +
                                     "14:05:08;48.250;47.500;03.125;148.4;1450;35.0;Auto;2.50;Inactive;\n");
}

TEST_F(DatalogTest, OneLinePerDistinctTimeText) {
  tickAt("14:05:07");
  tickAt("14:05:07");
  tickAt("14:05:09");  // 14:05:08 was skipped by a late tick: no line for it
  tickAt("14:05:09");
  const QList<QByteArray> lines = readFile(logFile()).split('\n');
  ASSERT_EQ(lines.size(), 5);  // two headings, two lines, the empty rest
  EXPECT_TRUE(lines[2].startsWith("14:05:07;"));
  EXPECT_TRUE(lines[3].startsWith("14:05:09;"));
}

TEST_F(DatalogTest, ANewDayOrANewPortStartsANewFile) {
  tickAt("23:59:59");
  now = QDateTime(QDate(2024, 3, 10), QTime(0, 0, 0), Qt::UTC);
  log.TimerLog_Action();
  EXPECT_EQ(readFile(logFile("2024_03_10_LogBrellin_rt (ttyUSB0).csv")),
            kHeading7 + "00:00:00;48.250;47.500;03.125;148.4;1450;35.0;\n");
  view.portRow = "COM7";
  tickAt("00:00:01");
  EXPECT_EQ(readFile(logFile("2024_03_10_LogBrellin_COM7.csv")),
            kHeading7 + "00:00:01;48.250;47.500;03.125;148.4;1450;35.0;\n");
  // The first file kept its one line.
  EXPECT_EQ(readFile(logFile()).count('\n'), 3);
}

// The file of a new day whose first tick falls in the second of the last line
// gets its heading now and its first line at the next second.
TEST_F(DatalogTest, ANewFileInTheSecondOfTheLastLineGetsOnlyItsHeading) {
  state.timeStampLastLog = "14:05:07";
  log.TimerLog_Action();
  EXPECT_EQ(readFile(logFile()), kHeading7);
  tickAt("14:05:08");
  EXPECT_EQ(readFile(logFile()), kHeading7 + "14:05:08;48.250;47.500;03.125;148.4;1450;35.0;\n");
}

TEST_F(DatalogTest, WatchdogBlanksADeviceSilentForMoreThan3000Ms) {
  struct Case {
    int64_t cvAge, hpuAge;
    std::vector<std::string> stops;
  };
  const std::vector<Case> cases = {
      {3000, 3000, {}},
      {3001, 3000, {"stopDataConverter"}},
      {3000, 3001, {"stopDataHPU"}},
      {9000, 9000, {"stopDataConverter", "stopDataHPU"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cvAge << " " << c.hpuAge);
    view.stops.clear();
    cv.timeLastDataCV = nowMs - c.cvAge;
    hpu.timeLastDataHPU = nowMs - c.hpuAge;
    log.checkDataTimeout();
    EXPECT_EQ(view.stops, c.stops);
  }
}

// The watchdog runs first: the line of the same tick holds what the stop left.
TEST_F(DatalogTest, ASilentConverterIsStoppedBeforeTheLineIsWritten) {
  hpu.presenceHPU = true;
  nowMs += 3001;
  hpu.timeLastDataHPU = nowMs;
  view.whileStopping = [this] {
    EXPECT_FALSE(QFileInfo::exists(logFile()));
    cv.U_in = 12.5;
  };
  log.TimerLog_Action();
  EXPECT_EQ(view.stops, std::vector<std::string>{"stopDataConverter"});
  EXPECT_EQ(readFile(logFile()), kHeading10 + "14:05:07;12.500;47.500;03.125;148.4;1450;35.0;Auto;2.50;Inactive;\n");
  // Still silent: stopped again on every tick.
  view.whileStopping = nullptr;
  tickAt("14:05:07");
  EXPECT_EQ(view.calls("stopDataConverter"), 2);
}

// A stopped converter's values (-1, as the link leaves them) are logged
// through the masks.
TEST(DatalogLines, AStoppedConverterIsLoggedAsMinusOneThroughItsMasks) {
  DataConverter cv;
  cv.U_in = cv.U_out = cv.I_out = cv.P_out = cv.TempCV = -1.0;
  cv.RPM1 = cv.RPM2 = -1;
  DataHPU hpu;
  hpu.presenceHPU = true;
  hpu.Pression = 2.5;
  hpu.ModeHPU = "Auto";
  hpu.Pitch = "Inactive";
  EXPECT_EQ(DatalogLine("14:05:07", cv, hpu),
            QString("14:05:07;-01.000;-01.000;-01.000;-01.0;-01;-01.0;Auto;2.50;Inactive;\n"));
}

TEST_F(DatalogTest, DisconnectedNothingRunsAndUntickedOnlyTheWatchdog) {
  nowMs += 5000;
  view.caption = "Connect";
  log.TimerLog_Action();
  EXPECT_TRUE(view.stops.empty());

  view.caption = "Disconnect";
  view.ticked = false;
  log.TimerLog_Action();
  EXPECT_EQ(view.stops, (std::vector<std::string>{"stopDataConverter", "stopDataHPU"}));
  EXPECT_TRUE(QDir(logs.path()).isEmpty());
  EXPECT_FALSE(state.d.has_value());
}

TEST_F(DatalogTest, TheLogFolderFollowsTheFileOnEveryTick) {
  log.TimerLog_Action();
  QTemporaryDir other;
  writeFile(resourceFile("Log_Folder.txt"), other.path().toUtf8() + "\n");
  tickAt("14:05:08");
  EXPECT_EQ(readFile(other.filePath("2024_03_09_LogBrellin_rt (ttyUSB0).csv")),
            kHeading7 + "14:05:08;48.250;47.500;03.125;148.4;1450;35.0;\n");
}

// A stored folder that cannot take the file fails like any other write: one
// message, "Log" unticked once it is closed, nothing written anywhere, and no
// fall back to Documents behind the user's back.
TEST_F(DatalogTest, AStoredFolderThatCannotTakeTheLogIsAWriteFailure) {
  // Folders of the names those texts read as: only their text makes them unusable.
  ASSERT_TRUE(QDir().mkpath(logs.filePath("tab\there")));
  ASSERT_TRUE(QDir().mkpath(logs.filePath(QString(2, QChar::ReplacementCharacter))));
  writeFile(logs.filePath("a file"), "x");
  struct Case {
    const char* what;
    QByteArray line;
  };
  const std::vector<Case> cases = {
      {"gone", logs.filePath("unplugged").toUtf8()},
      {"a file", logs.filePath("a file").toUtf8()},
      // Would follow the working folder into the log folder.
      {"relative", QDir::current().relativeFilePath(logs.path()).toUtf8()},
      {"control character", logs.filePath("tab\there").toUtf8()},
      {"not valid text", logs.path().toUtf8() + "/\xff\xfe"},
      {"binary", QByteArray("\x00\x01\x7f/", 4) + logs.path().toUtf8()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(resourceFile("Log_Folder.txt"), c.line + "\n");
    view.messages.clear();
    view.ticked = true;
    log.TimerLog_Action();
    ASSERT_LE(view.messages.size(), 1u);
    EXPECT_EQ(view.messages.empty() ? QString() : view.messages[0].text, kLogFailureMessage);
    if (view.dismiss) view.closeMessage();
    EXPECT_FALSE(view.ticked);
    EXPECT_EQ(state.timeStampLastLog, QString("00:00:00"));
    EXPECT_TRUE(QDir(logs.path()).entryList({"*.csv"}).isEmpty());
    EXPECT_TRUE(QDir(documents.path()).isEmpty());
  }
}

// A folder deleted while logging runs: told at the next tick, not recreated.
TEST_F(DatalogTest, AFolderThatGoesWhileLoggingIsAWriteFailure) {
  const QString folder = logs.filePath("stick");
  ASSERT_TRUE(QDir().mkpath(folder));
  writeFile(resourceFile("Log_Folder.txt"), folder.toUtf8() + "\n");
  log.TimerLog_Action();
  ASSERT_TRUE(QDir(folder).removeRecursively());
  tickAt("14:05:08");
  ASSERT_EQ(view.messages.size(), 1u);
  view.closeMessage();
  EXPECT_FALSE(view.ticked);
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QDir(documents.path()).isEmpty());
  EXPECT_EQ(state.timeStampLastLog, QString("14:05:07"));
}

// Appending to a named pipe would wait for a reader.
TEST_F(DatalogTest, ALogFileThatIsANamedPipeIsAWriteFailure) {
  makeFifo(logFile());
  EXPECT_TRUE(returnsWithin(2000, logFile(), [&] { log.TimerLog_Action(); }));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, kLogFailureMessage);
}

// The Documents folder is made when it is missing, as on a fresh account.
TEST_F(DatalogTest, WithoutAResourcesFolderTheLogGoesToDocuments) {
  withoutResourcesFolder();
  const QString missing = documents.filePath("Documents");
  SetDocumentsFolderForTests(missing);
  log.TimerLog_Action();
  EXPECT_EQ(readFile(QDir(missing).filePath("2024_03_09_LogBrellin_rt (ttyUSB0).csv")),
            kHeading7 + "14:05:07;48.250;47.500;03.125;148.4;1450;35.0;\n");
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(DatalogTest, ScreenDecimalMarkInTheLog) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  log.TimerLog_Action();
  EXPECT_EQ(readFile(logFile()), kHeading7 + "14:05:07;48,250;47,500;03,125;148,4;1450;35,0;\n");
}

// One message, the check box unticked only after it closes; the ticks that
// run while it is open still run the watchdog, but neither write nor open
// another message.
TEST_F(DatalogTest, AFileThatCannotBeOpenedIsToldOnceThenLoggingStops) {
  blockFile(logFile());
  nowMs += 4000;
  log.TimerLog_Action();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text,
            QString("Unable to write to Log file. Make sure another instance of the app is not opened"));
  EXPECT_TRUE(view.messages[0].tickedWhileShown);

  QDir(logFile()).removeRecursively();  // the way is free again, but the failure is still being told
  tickAt("14:05:08");
  tickAt("14:05:09");
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_TRUE(view.ticked);
  EXPECT_EQ(view.calls("stopDataConverter"), 3);
  EXPECT_FALSE(QFileInfo::exists(logFile()));
  view.closeMessage();
  EXPECT_FALSE(view.ticked);
  EXPECT_EQ(state.timeStampLastLog, QString("00:00:00"));

  // Off until the user ticks it again; then the line of the current second.
  tickAt("14:05:10");
  EXPECT_FALSE(QFileInfo::exists(logFile()));
  view.ticked = true;
  tickAt("14:05:10");
  EXPECT_EQ(readFile(logFile()), kHeading7 + "14:05:10;48.250;47.500;03.125;148.4;1450;35.0;\n");
}

// A write that stops half-way (the file size limit stands in for a full disk)
// leaves the file with whole lines only.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(DatalogTest, AFailedWriteLeavesOnlyWholeLines) {
  log.TimerLog_Action();
  const QByteArray before = readFile(logFile());
  {
    FileSizeLimit limit(before.size() + 10);
    tickAt("14:05:08");
  }
  ASSERT_EQ(view.messages.size(), 1u);
  view.closeMessage();
  EXPECT_EQ(readFile(logFile()), before);
  EXPECT_EQ(state.timeStampLastLog, QString("14:05:07"));

  view.ticked = true;
  tickAt("14:05:09");
  EXPECT_EQ(readFile(logFile()), before + "14:05:09;48.250;47.500;03.125;148.4;1450;35.0;\n");

  // A new file cut short is removed, so the next one starts with its heading.
  view.portRow = "COM9";
  {
    FileSizeLimit limit(20);
    tickAt("14:05:10");
  }
  ASSERT_EQ(view.messages.size(), 2u);
  view.closeMessage();
  EXPECT_FALSE(QFileInfo::exists(logFile("2024_03_09_LogBrellin_COM9.csv")));
  view.ticked = true;
  tickAt("14:05:10");
  EXPECT_EQ(readFile(logFile("2024_03_09_LogBrellin_COM9.csv")),
            kHeading7 + "14:05:10;48.250;47.500;03.125;148.4;1450;35.0;\n");
}

}  // namespace
