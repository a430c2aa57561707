// The alarm settings window under the offscreen platform, over a temporary
// resources folder.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "alarms_log/window_alarms.h"
#include "platform/fitting_font.h"
#include "settings_fixture.h"
#include "support/larger_app_font.h"

namespace {

// Fixture around one window: the settings it edits, a guarded pointer that turns null once the
// window is deleted, and the texts its failure hook hands over, in the order given.
class AlarmsWindow : public SettingsFolders {
 protected:
  // Deletes any window a test left open; once closeWith has run, the pointer is null and deleting
  // it does nothing.
  void TearDown() override {
    delete window.data();
    SettingsFolders::TearDown();
  }
  WindowAlarms* open() {
    // The hook only records each text, so a test counts failures by the size of messages.
    window = new WindowAlarms(settings, [this](const QString& text) { messages << text; });
    window->show();
    return window;
  }
  QStringList values() const {
    QStringList v;
    // Column 1 holds the values; rows are read in the file's order: voltage, RPM, temperature,
    // pressure, mode, volume.
    for (int r = 0; r < window->Listbox_Alarms()->rowCount(); ++r) v << window->Listbox_Alarms()->item(r, 1)->text();
    return v;
  }
  // Closing runs the deferred delete, as the event loop would.
  void closeWith(const std::function<void()>& how) {
    how();
    // No event loop runs here, so the posted deferred delete is dispatched by hand; the null
    // pointer after it shows that closing scheduled the window's deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }

  AlarmsSettings settings;
  QPointer<WindowAlarms> window;
  QStringList messages;
};

TEST_F(AlarmsWindow, LayoutAndDefaultValues) {
  open();
  EXPECT_EQ(window->windowTitle(), QString("Visual alarms"));
  EXPECT_EQ(window->size(), QSize(600, 324));
  // Equal minimum and maximum sizes keep the window at 600 by 324.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());

  QTableWidget* list = window->Listbox_Alarms();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->geometry(), QRect(20, 20, 560, 240));
  EXPECT_EQ(list->columnCount(), 2);
  EXPECT_FALSE(list->horizontalHeader()->isVisible());
  EXPECT_EQ(list->rowHeight(0), 30);
  EXPECT_EQ(list->gridStyle(), Qt::DotLine);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
  // The columns share the width inside the frame on both sides; with a 1-pixel frame that is 558,
  // column 0 about 446.4 and column 1 the rest, within a pixel for rounding.
  const int inner = list->width() - 2 * list->frameWidth();
  EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), inner);
  EXPECT_NEAR(list->columnWidth(0), inner * 0.8, 1.0);

  const QStringList labels = {"Max alternator voltage [V]", "Max RPM", QString::fromUtf8("Max converter temp. [°C]"),
                              "Max hydraulic pressure[bars]",
                              "Pitch design mode (0: no pressure=full incidence  ; 1: no pressure = feathered)",
                              "Overspeed alarm volume (0-100)"};
  ASSERT_EQ(list->rowCount(), 6);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(list->item(r, 0)->text(), labels[r]);
    EXPECT_FALSE(list->item(r, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(list->item(r, 1)->flags() & Qt::ItemIsEditable);
  }
  // Decimal settings show one decimal and whole ones plain digits, so the default 53 shows as
  // "53.0".
  EXPECT_EQ(values(), QStringList({"53.0", "3000", "80.0", "5.0", "0", "100"}));

  QPushButton* ok = window->PushButton1();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QString("OK"));
  EXPECT_EQ(ok->geometry(), QRect(231, 281, 138, 23));
  EXPECT_TRUE(ok->isDefault());
}

TEST_F(AlarmsWindow, OpeningReadsTheFileAndShowsTheValuesThroughTheirMasks) {
  writeFile(resourceFile("Alarms_Settings.txt"), "53.04\n2500\n70.96\n6\n1\n40\n");
  open();
  // Each decimal value is rounded to one decimal: 53.04 gives 53.0, 70.96 gives 71.0 and 6 gives
  // 6.0.
  EXPECT_EQ(values(), QStringList({"53.0", "2500", "71.0", "6.0", "1", "40"}));
  // Closing without an edit stores what was shown, and rewrites the file.
  closeWith([this] { window->PushButton1()->click(); });
  EXPECT_DOUBLE_EQ(settings.ValeurAlarmeUin, 53.0);
  EXPECT_DOUBLE_EQ(settings.ValeurAlarmeTemp, 71.0);
  EXPECT_EQ(readFile(resourceFile("Alarms_Settings.txt")), QByteArray("53.0\n2500\n71.0\n6.0\n1\n40\n"));
}

// Every way of closing stores the cells and writes the file.
TEST_F(AlarmsWindow, EditsAreStoredHoweverTheWindowCloses) {
  // Clicking OK, close() as from the title bar, and reject() as from Escape.
  const std::vector<std::pair<const char*, std::function<void(WindowAlarms*)>>> closes = {
      {"OK", [](WindowAlarms* w) { w->PushButton1()->click(); }},
      {"title bar", [](WindowAlarms* w) { w->close(); }},
      {"Escape", [](WindowAlarms* w) { w->reject(); }},
  };
  for (const auto& [how, close] : closes) {
    SCOPED_TRACE(how);
    // Fresh defaults each round, so the kept 80.0 for "abc" is the default and not an earlier
    // round's value.
    settings = AlarmsSettings();
    open();
    // "3500.9" truncates to 3500; "12.75" is stored whole in memory while the file gets 12.8.
    const QStringList edits = {"12.75", "3500.9", "abc", "-0.5", "2", "250"};
    for (int r = 0; r < 6; ++r) window->Listbox_Alarms()->item(r, 1)->setText(edits[r]);
    closeWith([&] { close(window); });
    EXPECT_DOUBLE_EQ(settings.ValeurAlarmeUin, 12.75);
    EXPECT_EQ(settings.ValeurAlarmeRPM, 3500);
    EXPECT_DOUBLE_EQ(settings.ValeurAlarmeTemp, 80.0);  // no number: kept
    EXPECT_DOUBLE_EQ(settings.ValeurHautePression, -0.5);
    EXPECT_EQ(settings.ValeurModeCalage, 2);
    EXPECT_EQ(settings.VolumeAlarmeHydro, 250);
    EXPECT_EQ(readFile(resourceFile("Alarms_Settings.txt")), QByteArray("12.8\n3500\n80.0\n-0.5\n2\n250\n"));
  }
  EXPECT_TRUE(messages.isEmpty());

  // The file's one decimal is what the next opening shows.
  open();
  EXPECT_EQ(values()[0], QString("12.8"));
}

// A cell whose number its setting cannot hold keeps the setting, and the kept
// value is what the file gets.
TEST_F(AlarmsWindow, CellsThatHoldNoUsableNumberKeepTheirSettings) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // A million nines is beyond any double, so it reads as no finite number.
  const QString nines(1 << 20, QLatin1Char('9'));
  struct Case {
    QString text;
    bool decimalsTake;  // the three decimal settings take the number
    std::optional<int64_t> whole;  // what the three whole settings take
  };
  // 1e19 fits a double but is above the 64-bit maximum of about 9.22e18, and the next text is one
  // below the 64-bit minimum, so only the decimal settings take these two; only the last text fits
  // both kinds.
  const std::vector<Case> cases = {
      {"1e400", false, {}},
      {"-1e400", false, {}},
      {nines, false, {}},
      {"nan", false, {}},
      {"inf", false, {}},
      {"abc", false, {}},
      {"", false, {}},
      {"1e19", true, {}},
      {"-9223372036854775809", true, {}},
      {"9223372036854775807", true, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    settings = AlarmsSettings();
    open();
    for (int r = 0; r < 6; ++r) window->Listbox_Alarms()->item(r, 1)->setText(c.text);
    closeWith([this] { window->close(); });
    const double number = c.decimalsTake ? c.text.toDouble() : 0.0;
    EXPECT_DOUBLE_EQ(settings.ValeurAlarmeUin, c.decimalsTake ? number : 53.0);
    EXPECT_DOUBLE_EQ(settings.ValeurAlarmeTemp, c.decimalsTake ? number : 80.0);
    EXPECT_DOUBLE_EQ(settings.ValeurHautePression, c.decimalsTake ? number : 5.0);
    EXPECT_EQ(settings.ValeurAlarmeRPM, c.whole.value_or(3000));
    EXPECT_EQ(settings.ValeurModeCalage, c.whole.value_or(0));
    EXPECT_EQ(settings.VolumeAlarmeHydro, c.whole.value_or(100));
    // The file is checked only when every setting kept its default; otherwise its text depends on
    // how 1e19 goes through the one-decimal mask.
    if (!c.decimalsTake) {
      EXPECT_EQ(readFile(resourceFile("Alarms_Settings.txt")), QByteArray("53.0\n3000\n80.0\n5.0\n0\n100\n"));
    }
  }
  // The largest whole number is shown, and so stored again, digit for digit.
  open();
  // The last case left kMax in memory; row 4 is the mode setting.
  EXPECT_EQ(values()[4], QString("9223372036854775807"));
  closeWith([this] { window->close(); });
  EXPECT_EQ(settings.ValeurModeCalage, kMax);
  EXPECT_TRUE(readFile(resourceFile("Alarms_Settings.txt")).endsWith("\n9223372036854775807\n9223372036854775807\n"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AlarmsWindow, ClickingALabelEditsTheValueOfItsRow) {
  open();
  QTableWidget* list = window->Listbox_Alarms();
  // Centre of the label cell of row 2, the temperature.
  const QPoint at = list->visualItemRect(list->item(2, 0)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Press carries the left button as held; release carries none, as a real click would.
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_TRUE(list->item(2, 0)->isSelected());
  // The value cell's index widget is its open editor; null here would mean the label click opened
  // none.
  auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(2, 1)));
  ASSERT_NE(editor, nullptr);

  // Closed while the editor is still open: the typed text is what is stored.
  editor->setText("91.5");
  closeWith([this] { window->close(); });
  EXPECT_DOUBLE_EQ(settings.ValeurAlarmeTemp, 91.5);
}

TEST_F(AlarmsWindow, AFileThatCannotBeWrittenIsToldOnceAndTheValuesStayInForce) {
  // Made unwritable by the fixture before opening; the window still reads defaults.
  blockFile(resourceFile("Alarms_Settings.txt"));
  open();
  window->Listbox_Alarms()->item(1, 1)->setText("4100");
  closeWith([this] { window->close(); });
  EXPECT_EQ(messages.size(), 1);
  // The edit stays in memory though the file could not take it.
  EXPECT_EQ(settings.ValeurAlarmeRPM, 4100);
}

TEST_F(AlarmsWindow, WithoutAResourcesFolderTheEditsStillTakeEffect) {
  withoutResourcesFolder();
  settings.ValeurAlarmeUin = 49.0;
  open();
  // Without a file the window shows the settings it was given, 49.0 and not the default 53.0.
  EXPECT_EQ(values()[0], QString("49.0"));
  window->Listbox_Alarms()->item(0, 1)->setText("51");
  closeWith([this] { window->close(); });
  EXPECT_DOUBLE_EQ(settings.ValeurAlarmeUin, 51.0);
  EXPECT_TRUE(messages.isEmpty());
}

// The labels show whole on one line in their column, whatever the faces and
// the size of the user-interface font.
TEST_F(AlarmsWindow, LabelsShowWholeInTheirColumn) {
  // 0 keeps the system font; 13 installs a larger application font for that round only, as the
  // optional is destroyed at the end of each iteration.
  for (int pointSize : {0, 13}) {
    SCOPED_TRACE(pointSize ? "a larger desktop font" : "the system's font");
    std::optional<LargerAppFont> larger;
    if (pointSize) larger.emplace(pointSize);
    open();
    QTableWidget* list = window->Listbox_Alarms();
    // The room is the text width column 0 leaves after the cell's own margins; each label's
    // advance must fit in it.
    const int room = CellTextRoom(list, list->columnWidth(0));
    for (int r = 0; r < list->rowCount(); ++r) {
      const QString label = list->item(r, 0)->text();
      EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(label), room) << label.toStdString();
    }
    const QPushButton* ok = window->PushButton1();
    EXPECT_LE(QFontMetrics(ok->font()).horizontalAdvance(ok->text()), ButtonTextRoom(ok));
    // Deleted inside the loop so the next round builds its window under the other font.
    delete window.data();
  }
}

}  // namespace
