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
QPointer<MainMenuBar> g_menuBar;
}

MainMenuBar* MainMenuBarInstance() {
  if (!g_menuBar) g_menuBar = new MainMenuBar();
  return g_menuBar;
}

namespace {
constexpr char kTitleEnabledProperty[] = "titleEnabled";
}

void NamedItemsMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (action && action->isSeparator()) option->text.clear();
}

MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

QAction* MainMenuBar::item(const QString& name) const {
  const auto actions = findChildren<QAction*>(name);
  return actions.isEmpty() ? nullptr : actions.first();
}

void MainMenuBar::setTitleEnabled(QAction* title, bool enabled) {
  if (title) title->setProperty(kTitleEnabledProperty, enabled);
}

bool MainMenuBar::titleEnabled(const QAction* title) const {
  if (!title) return false;
  const QVariant flag = title->property(kTitleEnabledProperty);
  return flag.isValid() ? flag.toBool() : true;
}

QAction* MainMenuBar::addTitle(const QString& name, const QString& caption) {
  auto* menu = new NamedItemsMenu(caption, this);
  menu->setObjectName(name + QStringLiteral("_menu"));
  QAction* title = menu->menuAction();
  title->setObjectName(name);
  title->setVisible(true);
  addMenu(menu);
  return title;
}

QAction* MainMenuBar::addItem(const QString& menuName, const QString& name, const QString& caption,
                              const QString& shortcut, bool separator) {
  QAction* title = item(menuName);
  QMenu* menu = title ? title->menu() : nullptr;
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setVisible(true);
  if (separator) action->setSeparator(true);
  if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
  if (menu) menu->addAction(action);
  return action;
}

void MainMenuBar::Untitled0() {
  addTitle(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  QAction* quit = addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), AppTexts::kFileQuit(), QString());
  quit->setMenuRole(QAction::QuitRole);
  const QString shortcut = AppTexts::kFileQuitShortcut();
  if (!shortcut.isEmpty()) quit->setShortcut(QKeySequence(shortcut));
  connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1() {
  const QString m = QStringLiteral("EditMenu");
  addTitle(m, QStringLiteral("&Edit"));
  addItem(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
  addItem(m, QStringLiteral("EditSeparator1"), QStringLiteral("-"), QString(), true);
  addItem(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
  addItem(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
  addItem(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
  addItem(m, QStringLiteral("EditClear"), AppTexts::kEditClear(), QString());
  addItem(m, QStringLiteral("EditSeparator2"), QStringLiteral("-"), QString(), true);
  addItem(m, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
  addItem(m, QStringLiteral("EditSeparator3"), QStringLiteral("-"), QString(), true);
  addItem(m, QStringLiteral("EditPreferences"), QStringLiteral("Settings"), QString());
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
    const QString n = QString::fromLatin1(name);
    connect(item(n), &QAction::triggered, this, [this, n] { editCommand(n); });
  }
}

void MainMenuBar::Untitled2() {
  addTitle(QStringLiteral("AlarmesMenu"), QStringLiteral("Alarmes"));
  addItem(QStringLiteral("AlarmesMenu"), QStringLiteral("Alarmes"), AppTexts::kAlarmsTitle(), QString());
}

void MainMenuBar::Untitled3() {
  addTitle(QStringLiteral("HPUMenu"), QStringLiteral("HPU"));
  addItem(QStringLiteral("HPUMenu"), QStringLiteral("HPUEEPROM"), QStringLiteral("EEPROM"), QString());
}

// The standard editing commands act on the text control that has the focus;
// a read-only one can only be copied from and selected.
void MainMenuBar::editCommand(const QString& name) {
  QWidget* w = QApplication::focusWidget();
  const bool changes = name != QLatin1String("EditCopy") && name != QLatin1String("EditSelectAll");
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    if (changes && line->isReadOnly()) return;
    if (name == QLatin1String("EditUndo")) line->undo();
    else if (name == QLatin1String("EditCut")) line->cut();
    else if (name == QLatin1String("EditCopy")) line->copy();
    else if (name == QLatin1String("EditPaste")) line->paste();
    else if (name == QLatin1String("EditClear")) line->del();
    else if (name == QLatin1String("EditSelectAll")) line->selectAll();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    if (changes && plain->isReadOnly()) return;
    if (name == QLatin1String("EditUndo")) plain->undo();
    else if (name == QLatin1String("EditCut")) plain->cut();
    else if (name == QLatin1String("EditCopy")) plain->copy();
    else if (name == QLatin1String("EditPaste")) plain->paste();
    else if (name == QLatin1String("EditClear")) plain->textCursor().removeSelectedText();
    else if (name == QLatin1String("EditSelectAll")) plain->selectAll();
  }
}
