// The EEPROM editor window over the main window's request buffer and mailbox:
// its layout, the opening read, the filled table, the click that opens a
// "Value" cell and the commit that writes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <optional>
#include <QtTest/qtestspontaneevent.h>  // header only: marks an event as the platform's

#include "hpu_editor/eeprom_table.h"
#include "hpu_editor/window_hpu.h"
#include "platform/fitting_font.h"
#include "support/eeprom_answers.h"
#include "support/frames.h"
#include "support/run_events.h"
#include "support/larger_app_font.h"

class EditorWindow : public ::testing::Test {
 protected:
  void SetUp() override { window = make(); }
  void TearDown() override { delete window.data(); }

  WindowHPU* make() {
    return new WindowHPU(link, [this](const QString& text) { messages << text; });
  }

  // The unit's answer as the receiver leaves it in the mailbox.
  void answer(const std::map<int, int>& values = eeprom_answers::defaults()) {
    const QByteArray f = frames::eepromAnswer(eeprom_answers::block(values));
    for (int i = 0; i < f.size(); ++i) state.eeprom.TrameBufferEEPROM[i] = static_cast<unsigned char>(f[i]);
    state.eeprom.reponseHPU = true;
  }
  // Opens the editor and shows the unit's default values.
  void openFilled() {
    window->show();
    answer();
    window->Timer1()->fire();
    ASSERT_TRUE(list()->isEnabled());
    window->Timer1()->fire();  // idle step
    requests.clear();
  }

  QTableWidget* list() const { return window->Listbox_EEPROM(); }
  QString cell(int row, int column) const { return list()->item(row, column)->text(); }
  // Delivers an event as the platform's own input, as Qt Test does: a press
  // then moves the focus as a real one does.
  static void deliver(QWidget* to, QEvent* event) {
    QSpontaneKeyEvent::setSpontaneous(event);
    QCoreApplication::instance()->notify(to, event);
  }
  // A press and release at the centre of a cell, as the list's viewport gets them.
  void clickCell(int row, int column) const {
    const QPoint at = list()->visualItemRect(list()->item(row, column)).center();
    const QPoint global = list()->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    deliver(list()->viewport(), &press);
    deliver(list()->viewport(), &release);
  }
  QLineEdit* valueEditor(int row) const {
    return qobject_cast<QLineEdit*>(list()->indexWidget(list()->model()->index(row, 7)));
  }
  // Replaces the editor's text key by key, as the user types it.
  static void type(QLineEdit* editor, const QString& text) {
    editor->selectAll();
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      deliver(editor, &press);
      deliver(editor, &release);
    }
  }
  bool bold(int row, int column) const { return list()->item(row, column)->font().bold(); }
  static void runQueued() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

  WindowMainState state;
  QStringList requests;
  QStringList messages;
  EepromLink link{state.emission, state.eeprom,
                  EepromRequests{[this] { requests << QStringLiteral("read"); },
                                 [this](int64_t address, int64_t value) {
                                   requests << QStringLiteral("write %1 %2").arg(address).arg(value);
                                 }}};
  QPointer<WindowHPU> window;
};

TEST_F(EditorWindow, WindowAndControlsAsLaidOut) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("HPU EEPROM"));
  EXPECT_EQ(window->size(), QSize(600, 400));
  EXPECT_EQ(window->minimumSize(), QSize(64, 64));
  EXPECT_EQ(window->maximumSize(), QSize(32000, 32000));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(QRect(window->pos(), window->size()).center(), screen.center());

  QTableWidget* l = list();
  EXPECT_EQ(l->objectName(), QStringLiteral("Listbox_EEPROM"));
  EXPECT_EQ(l->geometry(), QRect(20, 20, 560, 328));
  EXPECT_FALSE(l->isEnabled());
  EXPECT_EQ(l->columnCount(), 9);
  EXPECT_EQ(l->rowCount(), 17);
  EXPECT_EQ(l->horizontalHeaderItem(2)->text(), QStringLiteral("Describtion"));
  EXPECT_EQ(l->horizontalHeaderItem(7)->text(), QStringLiteral("Value"));
  EXPECT_EQ(l->horizontalHeaderItem(8)->text(), QStringLiteral("Real value"));
  EXPECT_EQ(l->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(l->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(l->horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
  EXPECT_EQ(l->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(cell(0, 2), QStringLiteral("Pitch orientation (0 = classic, 1 = reversed)"));
  EXPECT_EQ(cell(0, 7), QString());

  QProgressBar* bar = window->ProgressBar1();
  EXPECT_EQ(bar->objectName(), QStringLiteral("ProgressBar1"));
  EXPECT_EQ(bar->geometry(), QRect(213, 360, 174, 20));
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(window->Timer1()->period(), 1000);
  EXPECT_EQ(window->Timer1()->runMode(), TimerRunMode::Stopped);

  // Only three columns show, at 65, 10 and 25 percent of the list's width,
  // and resizing the window leaves the list and the bar as they are.
  window->show();
  window->resize(900, 700);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(l->isColumnHidden(c), c != 2 && c != 7 && c != 8) << c;
  const int width = l->viewport()->width();
  EXPECT_NEAR(l->columnWidth(2), width * 0.65, 1);
  EXPECT_NEAR(l->columnWidth(7), width * 0.10, 1);
  EXPECT_NEAR(l->columnWidth(8), width * 0.25, 1);
  EXPECT_EQ(l->geometry(), QRect(20, 20, 560, 328));
  EXPECT_EQ(bar->geometry(), QRect(213, 360, 174, 20));
}

TEST_F(EditorWindow, OpeningReadsAndShowsTheValues) {
  window->show();
  EXPECT_EQ(requests, QStringList{"read"});
  EXPECT_EQ(window->Timer1()->runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(window->ProgressBar1()->value(), 0);
  EXPECT_FALSE(list()->isEnabled());

  answer();
  window->Timer1()->fire();
  EXPECT_EQ(window->ProgressBar1()->value(), 100);
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_EQ(cell(0, 7), QStringLiteral("0"));
  EXPECT_EQ(cell(0, 8), QStringLiteral("0 [-]"));
  EXPECT_EQ(cell(15, 2), QStringLiteral("Delay time before releasing if RPM=0"));
  EXPECT_EQ(cell(15, 7), QStringLiteral("4000"));
  EXPECT_EQ(cell(15, 8), QStringLiteral("80 [s]"));
  EXPECT_EQ(cell(5, 7), QStringLiteral("1800"));  // address 36
  EXPECT_EQ(cell(6, 7), QStringLiteral("900"));   // address 35
  EXPECT_EQ(window->parameters().PRE_RPMNom, 900);

  window->Timer1()->fire();
  EXPECT_EQ(window->ProgressBar1()->value(), 0);
  EXPECT_EQ(window->Timer1()->runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(requests, QStringList{"read"});
}

// A click anywhere in a row opens its "Value" cell; the committed text is written.
TEST_F(EditorWindow, ClickOpensTheValueCellAndCommitWritesIt) {
  openFilled();
  clickCell(3, 2);
  QLineEdit* editor = valueEditor(3);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("500"));
  type(editor, QStringLiteral("12.7"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &enter);
  runQueued();

  EXPECT_EQ(requests, QStringList{"write 33 12"});
  EXPECT_TRUE(state.emission.emissionRequest);
  for (int c : {2, 7, 8}) EXPECT_TRUE(bold(3, c)) << c;
  EXPECT_FALSE(bold(4, 7));
  EXPECT_EQ(cell(3, 7), QStringLiteral("12.7"));
  EXPECT_FALSE(list()->isEnabled());
  EXPECT_EQ(window->transfer().Statut_EEPROM(), EepromState::WritePending);
  EXPECT_EQ(window->Timer1()->runMode(), TimerRunMode::Repeating);

  // Acknowledged, read back: the row shows the unit's value, plain again.
  state.eeprom.reponseecritureHPU = true;
  window->Timer1()->fire();
  EXPECT_EQ(window->ProgressBar1()->value(), 50);
  std::map<int, int> after = eeprom_answers::defaults();
  after[33] = 12;
  answer(after);
  window->Timer1()->fire();
  EXPECT_EQ(cell(3, 7), QStringLiteral("12"));
  EXPECT_EQ(cell(3, 8), QStringLiteral("1.2 [V]"));
  for (int c : {2, 7, 8}) EXPECT_FALSE(bold(3, c)) << c;
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_EQ(requests, (QStringList{"write 33 12", "read"}));
}

// A value typed into one row, then a quick tap on another (a touchpad tap:
// press and release at once): the tap ends the first editor, which commits,
// and opens the second; the commit's write then disables the list, which ends
// the second editor too. Only the typed value is written: an untouched text
// is no edit, and nothing typed into the second editor before the write
// started replaces it.
TEST_F(EditorWindow, TapOnAnotherRowWritesOnlyTheValueTyped) {
  struct Case {
    const char* typedIntoA;  // "": A's editor opened, left as it was
    const char* typedIntoB;  // typed at once after the tap, before the commit is handled
    bool written;
  };
  const Case cases[] = {{"48", "", true}, {"48", "9", true}, {"", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typedIntoA) + "/" + c.typedIntoB);
    delete window.data();
    window = make();
    openFilled();
    window->activateWindow();
    ASSERT_TRUE(RunEventsUntil([&] { return window->isActiveWindow(); }, 1000));

    clickCell(2, 2);  // row A, address 31, holds 50
    QLineEdit* editor = valueEditor(2);
    ASSERT_NE(editor, nullptr);
    if (*c.typedIntoA) type(editor, QString::fromLatin1(c.typedIntoA));
    bool tapped = false;
    QTimer::singleShot(0, [&] {
      clickCell(3, 2);  // row B, address 33, holds 500
      if (QLineEdit* b = valueEditor(3); b && *c.typedIntoB) type(b, QString::fromLatin1(c.typedIntoB));
      tapped = true;
    });
    ASSERT_TRUE(RunEventsUntil([&] { return tapped; }, 1000));
    QCoreApplication::processEvents();
    runQueued();

    for (int col : {2, 7, 8}) EXPECT_FALSE(bold(3, col)) << col;
    EXPECT_EQ(cell(3, 7), QStringLiteral("500"));
    if (!c.written) {
      EXPECT_TRUE(requests.isEmpty());
      EXPECT_TRUE(list()->isEnabled());
      EXPECT_FALSE(bold(2, 7));
      EXPECT_EQ(cell(2, 7), QStringLiteral("50"));
      continue;
    }
    EXPECT_EQ(requests, QStringList{"write 31 48"});
    EXPECT_FALSE(list()->isEnabled());
    for (int col : {2, 7, 8}) EXPECT_TRUE(bold(2, col)) << col;
    // Unacknowledged, the typed value is queued again; row A keeps it until the read-back.
    window->Timer1()->fire();
    EXPECT_EQ(requests, (QStringList{"write 31 48", "write 31 48"}));
    EXPECT_EQ(cell(2, 7), QStringLiteral("48"));
  }
}

TEST_F(EditorWindow, CommittedTextsThatAreWrittenAndThatAreNot) {
  struct Case {
    const char* typed;
    const char* written;  // nullptr: refused
    const char* message;
  };
  const Case cases[] = {
      {"&h20", "write 30 32", nullptr},
      {"12.7", "write 30 12", nullptr},
      {"abc", nullptr, "Not a number: nothing was written."},
      {"1,000", nullptr, "Not a number: nothing was written."},
      {"", nullptr, "Not a number: nothing was written."},
      {"65536", nullptr, "Out of range (0 to 65535): nothing was written."},
      {"-1", nullptr, "Out of range (0 to 65535): nothing was written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    delete window.data();
    window = make();
    requests.clear();
    messages.clear();
    openFilled();

    list()->item(1, 7)->setText(QString::fromLatin1(c.typed));
    window->Listbox_EEPROM_CellAction(1, 7);
    if (c.written) {
      EXPECT_EQ(requests, QStringList{QString::fromLatin1(c.written)});
      EXPECT_TRUE(messages.isEmpty());
      EXPECT_TRUE(bold(1, 7));
      continue;
    }
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(cell(1, 7), QStringLiteral("800"));
    EXPECT_FALSE(bold(1, 2));
    EXPECT_FALSE(bold(1, 7));
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(window->transfer().Statut_EEPROM(), EepromState::Idle);
  }
}

// An answer that arrives after an editor closed is not taken for the next
// editor's: that one still reads, and fills when its own answer comes.
TEST_F(EditorWindow, ClosingStopsTheTimerAndTheNextOpeningReadsAfresh) {
  window->show();
  window->close();
  EXPECT_EQ(window->Timer1()->runMode(), TimerRunMode::Stopped);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  ASSERT_EQ(requests, QStringList{"read"});

  answer();  // late
  window = make();
  window->show();
  EXPECT_EQ(requests, (QStringList{"read", "read"}));
  EXPECT_FALSE(state.eeprom.reponseHPU);
  window->Timer1()->fire();
  EXPECT_EQ(window->ProgressBar1()->value(), 19);
  EXPECT_FALSE(list()->isEnabled());
  EXPECT_EQ(cell(0, 7), QString());

  answer();
  window->Timer1()->fire();
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_EQ(cell(0, 7), QStringLiteral("0"));
}

// The descriptions, also bold while their row is written, and the headings
// show whole in their columns, whatever the faces and the size of the
// user-interface font.
TEST_F(EditorWindow, DescriptionsAndHeadingsShowWhole) {
  delete window.data();
  for (int pointSize : {0, 13}) {
    SCOPED_TRACE(pointSize ? "a larger desktop font" : "the system's font");
    std::optional<LargerAppFont> larger;
    if (pointSize) larger.emplace(pointSize);
    window = make();
    openFilled();
    QTableWidget* l = list();
    QFont bold = l->font();
    bold.setBold(true);
    const int room = CellTextRoom(l, l->columnWidth(kColDescription));
    for (int r = 0; r < l->rowCount(); ++r) {
      for (const QFont& font : {l->font(), bold})
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(cell(r, kColDescription)), room)
            << cell(r, kColDescription).toStdString() << (font.bold() ? " (bold)" : "");
    }
    const QHeaderView* header = l->horizontalHeader();
    for (int c : {kColDescription, kColValue, kColRealValue}) {
      EXPECT_LE(QFontMetrics(header->font()).horizontalAdvance(l->horizontalHeaderItem(c)->text()),
                HeadingTextRoom(l, l->columnWidth(c)))
          << l->horizontalHeaderItem(c)->text().toStdString();
    }
    delete window.data();
  }
}
