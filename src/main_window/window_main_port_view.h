// What the serial-port panel does to the main window's controls: the PortView
// over the window's widgets and menu items.
#pragma once

#include <functional>

#include "link/port_view.h"
#include "main_window/window_main_controls.h"

class QAction;
class QWidget;

class WindowMainPortView final : public PortView {
 public:
  // window: the parent of the message boxes. hpuEEPROM: the menu item the
  // connection switches, found when needed: the menu bar is the window's, and
  // may be installed after the view is made.
  WindowMainPortView(const WindowMainControls& controls, QWidget* window, std::function<QAction*()> hpuEEPROM)
      : c_(controls), window_(window), hpuEEPROM_(std::move(hpuEEPROM)) {}

  int portRowCount() const override;
  void removeAllPortRows() override;
  void addPortRow(const QString& text) override;
  QString portRowText(int row) const override;
  int selectedPortRow() const override;
  void setSelectedPortRow(int row) override;
  bool portListEnabled() const override;
  void setPortListEnabled(bool enabled) override;
  void setConnectEnabled(bool enabled) override;
  void setConnectCaption(const QString& caption) override;
  void pressConnectButton() override;
  void setLogCheckBoxEnabled(bool enabled) override;
  void setHPUMenuEnabled(bool enabled) override;
  void setHPUEEPROMEnabled(bool enabled) override;
  void setLabel1Text(const QString& text) override;
  void setLabel1TextColor(uint32_t rgb) override;
  void showMessage(const QString& text) override;
  void beep() override;
  void openUrl(const QString& url) override;

 private:
  const WindowMainControls& c_;
  QWidget* window_;
  std::function<QAction*()> hpuEEPROM_;
};
