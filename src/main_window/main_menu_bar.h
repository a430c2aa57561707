// The program's one menu bar: File, Edit, Alarmes and HPU. Every menu title
// and item carries its name as its object name and is held where it is made.
#pragma once

#include <QMenu>
#include <QMenuBar>

class QAction;

// A menu whose separators draw as plain lines: they keep their caption, by
// which they are named like any item, but some styles would draw it.
class NamedItemsMenu : public QMenu {
  Q_OBJECT
 public:
  using QMenu::QMenu;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

// The menu titles and items, in menu order.
struct MainMenuItems {
  QAction* FileMenu = nullptr;
  QAction* FileQuit = nullptr;
  QAction* EditMenu = nullptr;
  QAction* EditUndo = nullptr;
  QAction* EditSeparator1 = nullptr;
  QAction* EditCut = nullptr;
  QAction* EditCopy = nullptr;
  QAction* EditPaste = nullptr;
  QAction* EditClear = nullptr;
  QAction* EditSeparator2 = nullptr;
  QAction* EditSelectAll = nullptr;
  QAction* EditSeparator3 = nullptr;
  QAction* EditPreferences = nullptr;
  QAction* AlarmesMenu = nullptr;
  QAction* Alarmes = nullptr;
  QAction* HPUMenu = nullptr;
  QAction* HPUEEPROM = nullptr;
};

// Titles are left enabled: a menu always opens, and its items are greyed by
// their own flags.
class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  MainMenuBar();

  const MainMenuItems& items() const { return items_; }

 private:
  void Untitled0();  // File
  void Untitled1();  // Edit
  void Untitled2();  // Alarmes
  void Untitled3();  // HPU

  QAction* addTitle(const QString& name, const QString& caption);
  QAction* addItem(QAction* title, const QString& name, const QString& caption, const QString& shortcut,
                   bool separator = false);

  MainMenuItems items_;
};

// The single menu bar, created on first use.
MainMenuBar* MainMenuBarInstance();
