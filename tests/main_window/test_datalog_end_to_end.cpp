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
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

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

TEST_F(DatalogEndToEnd, LogsWhatTheWindowShowsBlanksSilentDevicesAndReportsAFailureOnce) {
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

  // A folder in the file's place: one message, the box unticked once it is dismissed.
  const QString path = logFile();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkpath(path));
  QSet<QMessageBox*> boxes;
  QString text;
  bool tickedWhileShown = false;
  QElapsedTimer openFor;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      if (!boxes.contains(box)) {
        boxes.insert(box);
        text = box->text();
        tickedWhileShown = window->CheckBoxLog()->isChecked();
        openFor.start();
      }
      // Left open over several ticks of the log timer.
      if (openFor.elapsed() > 1200) box->accept();
    }
  });
  watcher.start(20);
  ASSERT_TRUE(RunEventsUntil([&] { return !window->CheckBoxLog()->isChecked(); }, 4000));
  watcher.stop();
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(text, kLogFailureMessage);
  EXPECT_TRUE(tickedWhileShown);

  // Logging stays off until the user ticks the box again.
  ASSERT_TRUE(QDir(path).removeRecursively());
  RunEvents(700);
  EXPECT_FALSE(QFile::exists(path));
  window->CheckBoxLog()->setChecked(true);
  ASSERT_TRUE(RunEventsUntil([&] { return lines().size() == 3; }, 1500));
  EXPECT_EQ(lines()[1], QStringLiteral("  time  ;  U_in[V]; U_out[V]; I_out[A]; P_out[W]; RPM; Temp[0C];"));
}

}  // namespace
