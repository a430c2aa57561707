#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "app/app.h"
#include "main_window/main_menu_bar.h"

namespace {

struct Entry {
  const char* name;
  QString caption;
  QString shortcut;
  bool separator;
};

struct Menu {
  const char* name;
  QString caption;
  std::vector<Entry> items;
};

std::vector<Menu> expectedMenus() {
  return {
      {"FileMenu", QStringLiteral("&File"), {{"FileQuit", QStringLiteral("E&xit"), QString(), false}}},
      {"EditMenu",
       QStringLiteral("&Edit"),
       {{"EditUndo", QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), false},
        {"EditSeparator1", QStringLiteral("-"), QString(), true},
        {"EditCut", QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), false},
        {"EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), false},
        {"EditPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), false},
        {"EditClear", QStringLiteral("&Delete"), QString(), false},
        {"EditSeparator2", QStringLiteral("-"), QString(), true},
        {"EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"), false},
        {"EditSeparator3", QStringLiteral("-"), QString(), true},
        {"EditPreferences", QStringLiteral("Settings"), QString(), false}}},
      {"AlarmesMenu", QStringLiteral("Alarmes"), {{"Alarmes", QStringLiteral("Visual alarms"), QString(), false}}},
      {"HPUMenu", QStringLiteral("HPU"), {{"HPUEEPROM", QStringLiteral("EEPROM"), QString(), false}}},
  };
}

}  // namespace

TEST(MainMenuBar, IsOneObjectWithFourMenusInOrder) {
  MainMenuBar* bar = MainMenuBarInstance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MainMenuBarInstance(), bar);

  const std::vector<Menu> menus = expectedMenus();
  const QList<QAction*> titles = bar->actions();
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(menus.size()));
  for (size_t m = 0; m < menus.size(); ++m) {
    const Menu& want = menus[m];
    QAction* title = titles[static_cast<int>(m)];
    EXPECT_EQ(title->objectName(), QLatin1String(want.name));
    EXPECT_EQ(title->text(), want.caption) << want.name;
    EXPECT_TRUE(title->shortcut().isEmpty()) << want.name;
    EXPECT_TRUE(title->isVisible()) << want.name;
    EXPECT_EQ(bar->item(QLatin1String(want.name)), title);
    ASSERT_NE(title->menu(), nullptr) << want.name;

    const QList<QAction*> items = title->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size())) << want.name;
    for (size_t i = 0; i < want.items.size(); ++i) {
      const Entry& e = want.items[i];
      QAction* item = items[static_cast<int>(i)];
      EXPECT_EQ(item->objectName(), QLatin1String(e.name));
      EXPECT_EQ(bar->item(QLatin1String(e.name)), item) << e.name;  // found by name, separators too
      EXPECT_EQ(item->text(), e.caption) << e.name;
      EXPECT_EQ(item->shortcut(), QKeySequence(e.shortcut)) << e.name;
      EXPECT_EQ(item->isSeparator(), e.separator) << e.name;
      EXPECT_TRUE(item->isVisible()) << e.name;
      EXPECT_TRUE(item->isEnabled()) << e.name;
    }
  }
  EXPECT_EQ(bar->item(QStringLiteral("NoSuchItem")), nullptr);
}

TEST(MainMenuBar, ExitIsTheQuitItemWithoutShortcut) {
  QAction* quit = MainMenuBarInstance()->item(QStringLiteral("FileQuit"));
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(App::kFileQuitShortcut().isEmpty());
  EXPECT_TRUE(quit->shortcut().isEmpty());
  EXPECT_EQ(quit->menuRole(), QAction::QuitRole);
}

TEST(MainMenuBar, FileExitEndsTheEventLoopWithStatusZero) {
  QAction* quit = MainMenuBarInstance()->item(QStringLiteral("FileQuit"));
  ASSERT_NE(quit, nullptr);
  QTimer::singleShot(0, quit, &QAction::trigger);
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

class MenuEditCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&field);
    layout->addWidget(&other);
    window.show();
    QApplication::setActiveWindow(&window);
    field.setText(QStringLiteral("pitch"));
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
  }

  void choose(const char* name) {
    QAction* a = MainMenuBarInstance()->item(QLatin1String(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }

  QWidget window;
  QLineEdit field;
  QLineEdit other;
};

TEST_F(MenuEditCommands, ActOnTheFocusedTextField) {
  choose("EditSelectAll");
  EXPECT_EQ(field.selectedText(), QStringLiteral("pitch"));
  choose("EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pitch"));
  choose("EditClear");
  EXPECT_EQ(field.text(), QString());
  choose("EditUndo");
  EXPECT_EQ(field.text(), QStringLiteral("pitch"));
  field.setSelection(0, 2);
  choose("EditCut");
  EXPECT_EQ(field.text(), QStringLiteral("tch"));
  field.setCursorPosition(3);
  choose("EditPaste");
  EXPECT_EQ(field.text(), QStringLiteral("tchpi"));
  EXPECT_EQ(other.text(), QString());  // only the focused field is touched
}

TEST_F(MenuEditCommands, LeaveAReadOnlyFieldUnchanged) {
  field.setReadOnly(true);
  QApplication::clipboard()->setText(QStringLiteral("X"));
  choose("EditSelectAll");
  choose("EditClear");
  choose("EditCut");
  choose("EditPaste");
  EXPECT_EQ(field.text(), QStringLiteral("pitch"));
  choose("EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pitch"));
}

// A separator keeps its caption "-" but draws exactly as a plain separator
// line, whatever the style would do with a separator's text.
TEST(MenuSeparators, DrawAsPlainLines) {
  QAction* separator = MainMenuBarInstance()->item(QStringLiteral("EditSeparator1"));
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->text(), QStringLiteral("-"));
  EXPECT_NE(qobject_cast<NamedItemsMenu*>(MainMenuBarInstance()->item(QStringLiteral("EditMenu"))->menu()), nullptr);

  NamedItemsMenu ours;
  QAction* dash = ours.addAction(QStringLiteral("-"));
  dash->setSeparator(true);
  QMenu plain;
  plain.addSeparator();
  EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
  EXPECT_EQ(ours.grab().toImage(), plain.grab().toImage());
}
