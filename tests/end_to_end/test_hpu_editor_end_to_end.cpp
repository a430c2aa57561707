// The EEPROM editor as a user works it: the program connected to a real port
// (the slave side of a pseudo-terminal) with the pitch unit played on the bus,
// the editor opened through HPU > EEPROM, a value typed into its table.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "main_window/window_hpu_instance.h"
#include "main_window/window_main.h"
#include "support/bus_simulator.h"
#include "support/connected_window.h"
#include "support/frames.h"
#include "support/pty_port.h"
#include "support/qt_print.h"
#include "support/run_events.h"

namespace {

class EditorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenConnectedWindow(pty, window));
    bus.start();
  }
  void TearDown() override {
    bus.stop();
    delete window;
  }

  // Opens the editor through its menu item and runs body while it is shown
  // modally; then closes it. Returns once the editor has closed.
  void withEditor(const std::function<void(WindowHPU*)>& body) {
    ASSERT_TRUE(window->HPUEEPROM()->isEnabled());
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<WindowHPU*>(QApplication::activeModalWidget());
      ran = editor != nullptr;
      if (editor) {
        body(editor);
        editor->close();
      }
    });
    window->HPUEEPROM()->trigger();
    EXPECT_TRUE(ran) << "the editor did not show modally";
  }

  static bool filled(WindowHPU* editor) {
    return editor->Listbox_EEPROM()->isEnabled() && !editor->Listbox_EEPROM()->item(0, 7)->text().isEmpty();
  }

  // A click on the row's description, then the text typed and Enter pressed.
  static void typeIntoRow(WindowHPU* editor, int row, const QString& text) {
    QTableWidget* list = editor->Listbox_EEPROM();
    QWidget* viewport = list->viewport();
    const QPoint at = list->visualItemRect(list->item(row, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
    auto* cell = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(row, 7)));
    ASSERT_NE(cell, nullptr) << "no editor on the Value cell";
    cell->selectAll();
    for (QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(cell, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
  }

  PtyPort pty;
  WindowMain* window = nullptr;
  BusSimulator bus{pty};
};

const QByteArray kRead = frames::hex("12 11 4C 02 00 71");

TEST_F(EditorEndToEnd, ReadsWritesReadsBackAndReadsAgainOnReopening) {
  withEditor([&](WindowHPU* editor) {
    ASSERT_TRUE(RunEventsUntil([&] { return filled(editor); }, 2000)) << "not filled within two seconds";
    QTableWidget* list = editor->Listbox_EEPROM();
    EXPECT_EQ(list->item(0, 7)->text(), QStringLiteral("0"));
    EXPECT_EQ(list->item(3, 7)->text(), QStringLiteral("500"));
    EXPECT_EQ(list->item(15, 8)->text(), QStringLiteral("80 [s]"));
    EXPECT_TRUE(bus.requests().startsWith(kRead));

    // Let the transfer end (idle step) before typing.
    ASSERT_TRUE(RunEventsUntil([&] { return editor->Timer1()->runMode() == TimerRunMode::Stopped; }, 1500));
    const int before = bus.requests().size();
    typeIntoRow(editor, 3, QStringLiteral("510"));
    ASSERT_TRUE(RunEventsUntil([&] { return !list->isEnabled(); }, 500)) << "the commit did not start a write";
    EXPECT_TRUE(list->item(3, 7)->font().bold());

    ASSERT_TRUE(RunEventsUntil([&] { return list->isEnabled(); }, 4000)) << "no read-back shown";
    EXPECT_EQ(list->item(3, 7)->text(), QStringLiteral("510"));
    EXPECT_EQ(list->item(3, 8)->text(), QStringLiteral("51.0 [V]"));
    EXPECT_FALSE(list->item(3, 7)->font().bold());
    EXPECT_EQ(bus.eepromValue(33), 510);

    // What left after the commit: the write (again on each tick until
    // acknowledged), then the read-back.
    const QByteArray write = frames::hex("12 11 45 05 21 01 FE 01 8D");
    QByteArray after = bus.requests().mid(before);
    ASSERT_TRUE(after.startsWith(write)) << frames::toHex(after).toStdString();
    while (after.startsWith(write)) after.remove(0, write.size());
    EXPECT_TRUE(after.startsWith(kRead)) << frames::toHex(after).toStdString();
  });

  // A new editor reads again and shows what the unit holds.
  RunEvents(300);
  const int before = bus.requests().size();
  withEditor([&](WindowHPU* editor) {
    EXPECT_FALSE(editor->Listbox_EEPROM()->isEnabled());
    EXPECT_TRUE(editor->Listbox_EEPROM()->item(3, 7)->text().isEmpty());
    ASSERT_TRUE(RunEventsUntil([&] { return filled(editor); }, 2000));
    EXPECT_EQ(editor->Listbox_EEPROM()->item(3, 7)->text(), QStringLiteral("510"));
    EXPECT_EQ(editor->Listbox_EEPROM()->item(0, 8)->text(), QStringLiteral("0 [-]"));
    EXPECT_TRUE(bus.requests().mid(before).startsWith(kRead));
  });
}

}  // namespace
