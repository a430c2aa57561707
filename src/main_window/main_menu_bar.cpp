/*
 * Builds the program's single menu bar on first request and ties its Edit items to whichever text
 * control has the focus. The constructor calls the four builders in menu order. Each builder makes
 * a title through addTitle and its items through addItem, and stores every action in items_, where
 * callers reach it through items(). Separators are ordinary named items flagged as separators, and
 * NamedItemsMenu blanks their caption only when it draws them. The Edit items keep no state: each
 * one looks up the focus widget when it is triggered.
 */
#include "main_window/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include "model/app_texts.h"

namespace {

// A guarded pointer turns null when the bar is deleted, so MainMenuBarInstance then builds a new
// bar instead of returning a dangling one.
QPointer<MainMenuBar> g_menuBar;

// These are the six commands the Edit items bind to; Copy and SelectAll are the only ones that
// leave the text unchanged.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The standard editing commands act on the text control that has the focus;
// a read-only one can only be copied from and selected.
void RunEditCommand(EditCommand command) {
  // The focus is read when the command runs, not when it is connected, so the command follows the
  // focus. With no focus widget, or one that is neither a QLineEdit nor a QPlainTextEdit, the call
  // does nothing.
  QWidget* w = QApplication::focusWidget();
  // For example, Paste on a read-only QLineEdit returns at once, while Copy on it still runs.
  const bool changes = command != EditCommand::Copy && command != EditCommand::SelectAll;
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    if (changes && line->isReadOnly()) return;
    switch (command) {
      case EditCommand::Undo: line->undo(); break;
      case EditCommand::Cut: line->cut(); break;
      case EditCommand::Copy: line->copy(); break;
      case EditCommand::Paste: line->paste(); break;
      // del() removes the selection, or the character after the cursor when nothing is selected.
      case EditCommand::Clear: line->del(); break;
      case EditCommand::SelectAll: line->selectAll(); break;
    }
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    if (changes && plain->isReadOnly()) return;
    switch (command) {
      case EditCommand::Undo: plain->undo(); break;
      case EditCommand::Cut: plain->cut(); break;
      case EditCommand::Copy: plain->copy(); break;
      case EditCommand::Paste: plain->paste(); break;
      // Removing through the editor's text cursor edits the shown document; with no selection
      // nothing is removed, unlike the line edit's del().
      case EditCommand::Clear: plain->textCursor().removeSelectedText(); break;
      case EditCommand::SelectAll: plain->selectAll(); break;
    }
  }
}

}  // namespace

// The bar has no parent. Each call returns the same bar until it is deleted, and after that a new
// one is made.
MainMenuBar* MainMenuBarInstance() {
  if (!g_menuBar) g_menuBar = new MainMenuBar();
  return g_menuBar;
}

// Only the style option used for drawing loses the caption, so a separator action keeps its "-"
// text and its object name.
void NamedItemsMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (action && action->isSeparator()) option->text.clear();
}

// addMenu appends each title after the last, so the builders must run in the order the menus
// appear on the bar.
MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

// The title is the menu's own menuAction, so it carries the menu's caption with its "&" mnemonic.
// The menu is parented to the bar, and the "_menu" suffix keeps its object name apart from the
// title's.
QAction* MainMenuBar::addTitle(const QString& name, const QString& caption) {
  auto* menu = new NamedItemsMenu(caption, this);
  menu->setObjectName(name + QStringLiteral("_menu"));
  QAction* title = menu->menuAction();
  title->setObjectName(name);
  title->setVisible(true);
  addMenu(menu);
  return title;
}

// The title must come from addTitle, because its menu() is dereferenced. An empty shortcut leaves
// the action without one. The action is parented to the bar rather than to the menu.
QAction* MainMenuBar::addItem(QAction* title, const QString& name, const QString& caption,
                              const QString& shortcut, bool separator) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setVisible(true);
  if (separator) action->setSeparator(true);
  if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
  title->menu()->addAction(action);
  return action;
}

void MainMenuBar::Untitled0() {
  QAction* m = items_.FileMenu = addTitle(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  QAction* quit = items_.FileQuit = addItem(m, QStringLiteral("FileQuit"), AppTexts::kFileQuit(), QString());
  quit->setMenuRole(QAction::QuitRole);
  // The Quit shortcut comes from the application texts and may be empty, in which case Quit has no
  // shortcut at all.
  const QString shortcut = AppTexts::kFileQuitShortcut();
  if (!shortcut.isEmpty()) quit->setShortcut(QKeySequence(shortcut));
  // Queued, so the application quits after the triggering menu event has returned, not inside its
  // handling.
  connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1() {
  MainMenuItems& i = items_;
  QAction* m = i.EditMenu = addTitle(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
  i.EditUndo = addItem(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
  // A separator keeps a "-" caption and a name like any other item; NamedItemsMenu keeps the
  // caption from being drawn.
  i.EditSeparator1 = addItem(m, QStringLiteral("EditSeparator1"), QStringLiteral("-"), QString(), true);
  i.EditCut = addItem(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
  i.EditCopy = addItem(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
  i.EditPaste = addItem(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
  i.EditClear = addItem(m, QStringLiteral("EditClear"), AppTexts::kEditClear(), QString());
  i.EditSeparator2 = addItem(m, QStringLiteral("EditSeparator2"), QStringLiteral("-"), QString(), true);
  i.EditSelectAll =
      addItem(m, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
  i.EditSeparator3 = addItem(m, QStringLiteral("EditSeparator3"), QStringLiteral("-"), QString(), true);
  i.EditPreferences = addItem(m, QStringLiteral("EditPreferences"), QStringLiteral("Settings"), QString());
  // Each editing item is paired with its command so that one loop makes all six connections.
  const std::pair<QAction*, EditCommand> commands[] = {
      {i.EditUndo, EditCommand::Undo},   {i.EditCut, EditCommand::Cut},     {i.EditCopy, EditCommand::Copy},
      {i.EditPaste, EditCommand::Paste}, {i.EditClear, EditCommand::Clear}, {i.EditSelectAll, EditCommand::SelectAll},
  };
  for (const auto& [item, command] : commands) {
    // Each lambda captures its own copy of the command. The bar is the connection context, so the
    // connections go away with it.
    connect(item, &QAction::triggered, this, [command = command] { RunEditCommand(command); });
  }
}

void MainMenuBar::Untitled2() {
  QAction* m = items_.AlarmesMenu = addTitle(QStringLiteral("AlarmesMenu"), QStringLiteral("Alarmes"));
  items_.Alarmes = addItem(m, QStringLiteral("Alarmes"), AppTexts::kAlarmsTitle(), QString());
}

void MainMenuBar::Untitled3() {
  QAction* m = items_.HPUMenu = addTitle(QStringLiteral("HPUMenu"), QStringLiteral("HPU"));
  items_.HPUEEPROM = addItem(m, QStringLiteral("HPUEEPROM"), QStringLiteral("EEPROM"), QString());
}
