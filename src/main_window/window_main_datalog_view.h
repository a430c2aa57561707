// What the datalog and the watchdog do to the main window: its view over the
// connect button, the log check box, the port list and the link's stop routines.
#pragma once

#include <QPointer>

#include "alarms_log/datalog.h"
#include "main_window/window_main_controls.h"

class LinkEngine;
class QMessageBox;
class QWidget;

class WindowMainDatalogView final : public DatalogView {
 public:
  // window: the parent of the message box.
  WindowMainDatalogView(const WindowMainControls& controls, QWidget* window, LinkEngine& link)
      : c_(controls), window_(window), link_(link) {}
  // An open message goes with the view, without calling back into a datalog
  // that is already gone.
  ~WindowMainDatalogView() override;

  QString connectCaption() const override;
  bool logCheckBoxTicked() const override;
  void untickLogCheckBox() override;
  QString selectedPortRowText() const override;
  void showMessage(const QString& text, std::function<void()> dismissed) override;
  void stopDataConverter() override;
  void stopDataHPU() override;

 private:
  const WindowMainControls& c_;
  QWidget* window_;
  LinkEngine& link_;
  QPointer<QMessageBox> message_;
};
