// The datalog and the watchdog in the whole window over a real port: the bus
// simulator plays the converter and the pitch unit on a pseudo-terminal, the
// resources folder and the log folder are temporary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "alarms_log/datalog.h"
#include "main_window/window_main.h"
#include "platform/documents_folder.h"
#include "platform/numbers.h"
#include "platform/resources_folder.h"
#include "support/bus_simulator.h"
#include "support/connected_window.h"
#include "support/pty_port.h"
#include "support/qt_print.h"
#include "support/run_events.h"

namespace {

class DatalogEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources.isValid() && logs.isValid() && documents.isValid());
    SetResourcesFolderForTests(resources.path());
    SetDocumentsFolderForTests(documents.path());
    QFile folderFile(resources.filePath("Log_Folder.txt"));
    ASSERT_TRUE(folderFile.open(QIODevice::WriteOnly));
    folderFile.write(logs.path().toUtf8() + "\n");
    folderFile.close();

    ASSERT_NO_FATAL_FAILURE(OpenConnectedWindow(pty, window, QStringLiteral("USB RS485")));
    ASSERT_EQ(window->ConnectButton()->text(), QStringLiteral("Disconnect"));
  }
  void TearDown() override {
    delete window;
    SetResourcesFolderForTests(std::nullopt);
    SetDocumentsFolderForTests(std::nullopt);
  }

  QString logFile() const {
    return logs.filePath(DatalogFileName(QDateTime::currentDateTime(), window->SerialPortsPopupMenu()->currentText()));
  }
  QStringList lines() const {
    QFile f(logFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromUtf8(f.readAll()).split('\n');
    l.removeLast();  // after the last line end
    return l;
  }
  QStringList lastFields() const {
    const QStringList l = lines();
    return l.size() > 2 ? l.last().split(';') : QStringList();
  }

  PtyPort pty;
  QTemporaryDir resources, logs, documents;
  WindowMain* window = nullptr;
};

TEST_F(DatalogEndToEnd, LogsWhatTheWindowShowsAndBlanksSilentDevices) {
  BusSimulator::Options options;
  options.converterPeriodMs = 250;
  options.hpuPeriodMs = 400;
  auto bus = std::make_unique<BusSimulator>(pty, options);
  bus->start();

  // Within two seconds: the day's file with its headings and a line of the values shown.
  ASSERT_TRUE(RunEventsUntil(
      [&] { return window->LabelValue_Uin()->isVisible() && lastFields().value(1) == QStringLiteral("48.500"); },
      2000))
      << lines().join('\n').toStdString();
  const QStringList l = lines();
  EXPECT_EQ(l[0], QStringLiteral("LOG BRELLIN"));
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C];")));
  QStringList fields = lastFields();
  const std::pair<int, QLabel*> shown[] = {{1, window->LabelValue_Uin()},  {2, window->LabelValue_Uout()},
                                           {3, window->LabelValue_Iout()}, {4, window->LabelValue_Pout()},
                                           {5, window->LabelValue_RPM()},  {6, window->LabelValue_T()}};
  for (const auto& [field, label] : shown) {
    SCOPED_TRACE(label->objectName().toStdString());
    // The same value, written with the label's own number of decimals.
    const int decimals = label->text().contains('.') ? int(label->text().section('.', 1).size()) : 0;
    const QString mask = decimals ? QStringLiteral("0.") + QString(decimals, '0') : QStringLiteral("0");
    EXPECT_EQ(FormatMask(TextToDouble(fields[field]), mask), label->text());
  }

  // The converter falls silent: after 3 s its values are hidden and logged as -1.
  bus->stop();
  options.converterPeriodMs = 0;
  bus = std::make_unique<BusSimulator>(pty, options);
  bus->start();
  ASSERT_TRUE(RunEventsUntil([&] { return !window->LabelValue_Uin()->isVisible(); }, 4500));
  for (const auto& [field, label] : shown) EXPECT_FALSE(label->isVisible()) << label->objectName().toStdString();
  ASSERT_TRUE(RunEventsUntil([&] { return lastFields().value(1) == QStringLiteral("-01.000"); }, 1500));
  fields = lastFields();
  EXPECT_EQ(fields.mid(1, 6).join(';'), QStringLiteral("-01.000;-01.000;-01.000;-01.0;-01;-01.0"));
  EXPECT_EQ(fields.size(), 11);  // ten fields and the trailing separator: the pitch unit still speaks

  // The pitch unit falls silent too: its part of the window goes, the lines drop to seven fields.
  bus->stop();
  ASSERT_TRUE(RunEventsUntil([&] { return !window->PompeButton()->isVisible(); }, 4500));
  for (QWidget* w : std::initializer_list<QWidget*>{window->LabelValue_Pression(), window->LabelValue_ModeHPU(),
                                                    window->LabelValue_Pitch(), window->CanvasProp(),
                                                    window->ReleaseButton()})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  ASSERT_TRUE(RunEventsUntil([&] { return lastFields().size() == 8; }, 1500));

  // Every line written so far is whole.
  const QStringList written = lines();
  for (int i = 2; i < written.size(); ++i) {
    const int parts = int(written[i].split(';').size());
    EXPECT_TRUE(written[i].endsWith(';') && (parts == 8 || parts == 11)) << written[i].toStdString();
  }
}

// The failure message stays open over several ticks of the real TimerLog: the
// watchdog goes on hiding a unit that falls silent meanwhile, nothing is
// written and no second message opens; "Log" is unticked once it is closed.
TEST_F(DatalogEndToEnd, TheWatchdogRunsWhileTheFailureMessageIsOpen) {
  BusSimulator::Options options;
  options.converterPeriodMs = 250;
  options.hpuPeriodMs = 400;
  auto bus = std::make_unique<BusSimulator>(pty, options);
  bus->start();
  ASSERT_TRUE(RunEventsUntil([&] { return window->LabelValue_Uin()->isVisible() && lines().size() > 2; }, 2000));

  // The converter falls silent, and a folder in the file's place makes the next tick fail.
  bus->stop();
  options.converterPeriodMs = 0;
  bus = std::make_unique<BusSimulator>(pty, options);
  bus->start();
  const QString path = logFile();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkpath(path));

  const QLabel* converterValues[] = {window->LabelValue_Uin(),  window->LabelValue_Uout(), window->LabelValue_Iout(),
                                     window->LabelValue_Pout(), window->LabelValue_RPM(),  window->LabelValue_T()};
  // Watched from a timer of the test's own, which also runs inside a nested
  // event loop: a message that held the test's loop is still seen, and closed
  // after 6 s at the latest.
  QSet<QMessageBox*> seen;
  QPointer<QMessageBox> box;
  QString text;
  int mostOpenAtOnce = 0;
  bool modal = false, hiddenWhileOpen = false, untickedWhileOpen = false, writtenWhileOpen = false;
  QElapsedTimer openFor, hiddenFor;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* b = qobject_cast<QMessageBox*>(w);
      if (!b || !b->isVisible()) continue;
      ++open;
      if (seen.contains(b)) continue;
      seen.insert(b);
      box = b;
      text = b->text();
      modal = QApplication::activeModalWidget() == b;
      openFor.start();
      QDir(path).removeRecursively();  // the way is free again: still nothing may be written
    }
    mostOpenAtOnce = std::max(mostOpenAtOnce, open);
    if (!box || !box->isVisible()) return;
    untickedWhileOpen = untickedWhileOpen || !window->CheckBoxLog()->isChecked();
    writtenWhileOpen = writtenWhileOpen || QFile::exists(path);
    const auto visible = [](const QLabel* l) { return l->isVisible(); };
    if (!hiddenWhileOpen && std::none_of(std::begin(converterValues), std::end(converterValues), visible)) {
      hiddenWhileOpen = true;
      hiddenFor.start();
    }
    // Left open for a few more ticks once the values are gone.
    if ((hiddenWhileOpen && hiddenFor.elapsed() > 1200) || openFor.elapsed() > 6000) box->accept();
  });
  watcher.start(20);
  ASSERT_TRUE(RunEventsUntil([&] { return !seen.isEmpty() && (!box || !box->isVisible()); }, 8000)) << "the message did not close";
  watcher.stop();
  EXPECT_EQ(seen.size(), 1);
  EXPECT_EQ(mostOpenAtOnce, 1);
  EXPECT_EQ(text, kLogFailureMessage);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(hiddenWhileOpen) << "the watchdog stood still while the message was open";
  EXPECT_FALSE(untickedWhileOpen);
  EXPECT_FALSE(writtenWhileOpen);
  ASSERT_TRUE(RunEventsUntil([&] { return !window->CheckBoxLog()->isChecked(); }, 500));

  // Logging stays off until the user ticks the box again.
  RunEvents(700);
  EXPECT_FALSE(QFile::exists(path));
  window->CheckBoxLog()->setChecked(true);
  ASSERT_TRUE(RunEventsUntil([&] { return lines().size() == 3; }, 1500));
  EXPECT_TRUE(
      lines()[1].startsWith(QStringLiteral("  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C];")));
  EXPECT_TRUE(lines()[2].contains(QStringLiteral(";-01.000;-01.000;-01.000;-01.0;-01;-01.0;")));
}

}  // namespace
