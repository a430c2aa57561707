// The program's one menu bar: File, Edit, Alarmes and HPU. Every menu title
// and item carries a name by which it is found and handlers are bound.
#pragma once

#include <QMenuBar>

class QAction;

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  MainMenuBar();

  // The menu title or item of that name, or nullptr.
  QAction* item(const QString& name) const;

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
