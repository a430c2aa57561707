/*
 * Checks the menu bar that MainMenuBarInstance returns: the same object on every call, with four
 * menus in a fixed order whose captions, shortcuts, object names and separators match the table
 * built by expectedMenus. Each title and item is also reached through a pointer to a member of
 * MainMenuItems, so the struct returned by items() must point at exactly the actions the bar
 * shows. Further tests trigger items directly: Exit ends the event loop, the Edit commands act on
 * whichever text field has focus, and a separator captioned "-" must draw exactly like a plain
 * QMenu separator.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "main_window/main_menu_bar.h"
#include "model/app_texts.h"

namespace {

using Item = QAction* MainMenuItems::*;

// One menu item to expect: the MainMenuItems member that must hold it, the object name it must
// carry, its caption, its shortcut text (empty for none), and whether it is a separator.
struct Entry {
  Item member;
  const char* name;
  QString caption;
  QString shortcut;
  bool separator;
};

// One menu title to expect, with its items listed in the order the menu must show them.
struct Menu {
  Item member;
  const char* name;
  QString caption;
  std::vector<Entry> items;
};

// A member of MainMenuItems and the name it carries.
#define NAMED(item) &MainMenuItems::item, #item

// Builds the whole expected bar, left to right, each item in menu order; the separators carry the
// caption "-" and their own named members.
std::vector<Menu> expectedMenus() {
  return {
      {NAMED(FileMenu), QStringLiteral("&File"), {{NAMED(FileQuit), QStringLiteral("E&xit"), QString(), false}}},
      {NAMED(EditMenu),
       QStringLiteral("&Edit"),
       {{NAMED(EditUndo), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), false},
        {NAMED(EditSeparator1), QStringLiteral("-"), QString(), true},
        {NAMED(EditCut), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), false},
        {NAMED(EditCopy), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), false},
        {NAMED(EditPaste), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), false},
        {NAMED(EditClear), QStringLiteral("&Delete"), QString(), false},
        {NAMED(EditSeparator2), QStringLiteral("-"), QString(), true},
        {NAMED(EditSelectAll), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"), false},
        {NAMED(EditSeparator3), QStringLiteral("-"), QString(), true},
        {NAMED(EditPreferences), QStringLiteral("Settings"), QString(), false}}},
      {NAMED(AlarmesMenu),
       QStringLiteral("Alarmes"),
       {{NAMED(Alarmes), QStringLiteral("Visual alarms"), QString(), false}}},
      {NAMED(HPUMenu), QStringLiteral("HPU"), {{NAMED(HPUEEPROM), QStringLiteral("EEPROM"), QString(), false}}},
  };
}

#undef NAMED

}  // namespace

// Every title and item is compared by position, so inserting or reordering an action anywhere in
// the bar fails this test even when the captions still match.
TEST(MainMenuBar, IsOneObjectWithFourMenusInOrder) {
  MainMenuBar* bar = MainMenuBarInstance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MainMenuBarInstance(), bar);

  const std::vector<Menu> menus = expectedMenus();
  const QList<QAction*> titles = bar->actions();
  // Stopping here on a count mismatch keeps the indexed loop below from reading past the end of
  // the list.
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(menus.size()));
  for (size_t m = 0; m < menus.size(); ++m) {
    const Menu& want = menus[m];
    QAction* title = titles[static_cast<int>(m)];
    EXPECT_EQ(title->objectName(), QLatin1String(want.name));
    EXPECT_EQ(title->text(), want.caption) << want.name;
    EXPECT_TRUE(title->shortcut().isEmpty()) << want.name;
    EXPECT_TRUE(title->isVisible()) << want.name;
    EXPECT_TRUE(title->isEnabled()) << want.name;
    // The pointer to member picks the field of items() that must hold this very title action, not
    // just one with the same caption.
    EXPECT_EQ(bar->items().*want.member, title);
    ASSERT_NE(title->menu(), nullptr) << want.name;

    const QList<QAction*> items = title->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size())) << want.name;
    for (size_t i = 0; i < want.items.size(); ++i) {
      const Entry& e = want.items[i];
      QAction* item = items[static_cast<int>(i)];
      EXPECT_EQ(item->objectName(), QLatin1String(e.name));
      EXPECT_EQ(bar->items().*e.member, item) << e.name;  // held by name, separators too
      EXPECT_EQ(item->text(), e.caption) << e.name;
      // QKeySequence built from an empty string is empty, so entries with no shortcut also check
      // that none was set.
      EXPECT_EQ(item->shortcut(), QKeySequence(e.shortcut)) << e.name;
      EXPECT_EQ(item->isSeparator(), e.separator) << e.name;
      EXPECT_TRUE(item->isVisible()) << e.name;
      EXPECT_TRUE(item->isEnabled()) << e.name;
    }
  }
}

TEST(MainMenuBar, ExitIsTheQuitItemWithoutShortcut) {
  QAction* quit = MainMenuBarInstance()->items().FileQuit;
  ASSERT_NE(quit, nullptr);
  // Both the shared text constant and the action itself must have no shortcut.
  EXPECT_TRUE(AppTexts::kFileQuitShortcut().isEmpty());
  EXPECT_TRUE(quit->shortcut().isEmpty());
  EXPECT_EQ(quit->menuRole(), QAction::QuitRole);
}

TEST(MainMenuBar, FileExitEndsTheEventLoopWithStatusZero) {
  QAction* quit = MainMenuBarInstance()->items().FileQuit;
  ASSERT_NE(quit, nullptr);
  // With a zero delay the trigger runs only once exec has started the loop, so the quit reaches a
  // running loop and exec returns the status it ends with.
  QTimer::singleShot(0, quit, &QAction::trigger);
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Builds a shown, active window holding two line edits, with "pitch" in the focused one, so each
// Edit command has a focus target and a second field that must stay untouched.
class MenuEditCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&field);
    layout->addWidget(&other);
    window.show();
    // The window has to be active for setFocus to give the field the application's focus widget,
    // which the assert below relies on.
    QApplication::setActiveWindow(&window);
    field.setText(QStringLiteral("pitch"));
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
  }

  // Fires the action a member of MainMenuItems holds, as choosing it from the menu would.
  void choose(Item item) { (MainMenuBarInstance()->items().*item)->trigger(); }

  QWidget window;
  QLineEdit field;
  QLineEdit other;
};

// Trace: Select All selects "pitch", Copy puts it on the clipboard, Delete removes the selection
// leaving "", Undo restores "pitch"; selecting "pi" and cutting leaves "tch" with "pi" on the
// clipboard, and pasting at position 3 gives "tchpi".
TEST_F(MenuEditCommands, ActOnTheFocusedTextField) {
  choose(&MainMenuItems::EditSelectAll);
  EXPECT_EQ(field.selectedText(), QStringLiteral("pitch"));
  choose(&MainMenuItems::EditCopy);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pitch"));
  choose(&MainMenuItems::EditClear);
  EXPECT_EQ(field.text(), QString());
  choose(&MainMenuItems::EditUndo);
  EXPECT_EQ(field.text(), QStringLiteral("pitch"));
  field.setSelection(0, 2);
  choose(&MainMenuItems::EditCut);
  EXPECT_EQ(field.text(), QStringLiteral("tch"));
  field.setCursorPosition(3);
  choose(&MainMenuItems::EditPaste);
  EXPECT_EQ(field.text(), QStringLiteral("tchpi"));
  EXPECT_EQ(other.text(), QString());  // only the focused field is touched
}

TEST_F(MenuEditCommands, LeaveAReadOnlyFieldUnchanged) {
  field.setReadOnly(true);
  // A known clipboard text shows whether Cut or Paste touched anything.
  QApplication::clipboard()->setText(QStringLiteral("X"));
  choose(&MainMenuItems::EditSelectAll);
  choose(&MainMenuItems::EditClear);
  choose(&MainMenuItems::EditCut);
  choose(&MainMenuItems::EditPaste);
  // Delete, Cut and Paste left the read-only text as it was, while Select All still selected it.
  EXPECT_EQ(field.text(), QStringLiteral("pitch"));
  choose(&MainMenuItems::EditCopy);
  // Copy still works on a read-only field, taking the text that Select All selected.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pitch"));
}

// A separator keeps its caption "-" but draws exactly as a plain separator
// line, whatever the style would do with a separator's text.
TEST(MenuSeparators, DrawAsPlainLines) {
  QAction* separator = MainMenuBarInstance()->items().EditSeparator1;
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->text(), QStringLiteral("-"));
  // The Edit menu must be a NamedItemsMenu, the class whose drawing is compared below.
  EXPECT_NE(qobject_cast<NamedItemsMenu*>(MainMenuBarInstance()->items().EditMenu->menu()), nullptr);

  // One NamedItemsMenu with a "-" separator against a QMenu with a plain separator: equal size
  // hints and pixel-identical grabs mean the caption never shows.
  NamedItemsMenu ours;
  QAction* dash = ours.addAction(QStringLiteral("-"));
  dash->setSeparator(true);
  QMenu plain;
  plain.addSeparator();
  EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
  EXPECT_EQ(ours.grab().toImage(), plain.grab().toImage());
}
