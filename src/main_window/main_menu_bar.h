// The program's one menu bar: File, Edit, Alarmes and HPU. Every menu title
// and item carries a name by which it is found and handlers are bound.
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

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  MainMenuBar();

  // The menu title or item of that name, or nullptr.
  QAction* item(const QString& name) const;

  // A menu title's enabled flag. Titles are auto-enabled: a menu always opens
  // and its items are greyed by their own flags, so the title's flag is kept
  // for the program to read but never greys the title.
  void setTitleEnabled(QAction* title, bool enabled);
  bool titleEnabled(const QAction* title) const;

 private:
  void Untitled0();  // File
  void Untitled1();  // Edit
  void Untitled2();  // Alarmes
  void Untitled3();  // HPU

  QAction* addTitle(const QString& name, const QString& caption);
  QAction* addItem(const QString& menuName, const QString& name, const QString& caption,
                   const QString& shortcut, bool separator = false);
  void editCommand(const QString& name);
};

// The single menu bar, created on first use.
MainMenuBar* MainMenuBarInstance();
