// What the link and the serial-port panel do to the main window's controls:
// the two view interfaces implemented over the window's widgets. The window
// holds one of each and hands them to the link and the panel.
#pragma once

#include <QColor>
#include <functional>
#include <memory>

#include "link/link_view.h"
#include "link/port_view.h"
#include "main_window/widgets/raw_stream_display.h"
#include "main_window/window_main_controls.h"

class QAction;
class QWidget;

// &hAARRGGBB (AA: 00 opaque, FF invisible) as a QColor.
QColor ColorFromAARRGGBB(uint32_t color);

class WindowMainLinkView final : public LinkView {
 public:
  explicit WindowMainLinkView(const WindowMainControls& controls) : c_(controls) {}

  bool rawStreamTabShown() const override;
  QString emissionDelayText() const override;
  void rawStreamChanged(const QString& text) override;
  void showConverterValues(const ConverterTexts& texts) override;
  void hideConverterValues() override;
  void showHPUValues(const QString& pression, const QString& pitch, const QString& mode) override;
  void showGauge() override;
  void showPumpButtons(const QString& pumpCaption, const QString& releaseCaption) override;
  void hideHPUValues() override;
  void setAlarmFill(AlarmRect rect, uint32_t color) override;

 private:
  const WindowMainControls& c_;
  // Made with the first line, once the text area exists.
  std::unique_ptr<RawStreamDisplay> rawDisplay_;
};

// The menu items the connection switches, found when needed: the menu bar is
// the window's, and may be installed after the view is made.
struct PortMenuItems {
  std::function<void(bool)> setHPUMenuEnabled;
  std::function<QAction*()> HPUEEPROM;
};

class WindowMainPortView final : public PortView {
 public:
  // window: the parent of the message boxes.
  WindowMainPortView(const WindowMainControls& controls, QWidget* window, PortMenuItems menu)
      : c_(controls), window_(window), menu_(std::move(menu)) {}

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
  PortMenuItems menu_;
};
