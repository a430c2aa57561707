// The main window's datalog, watchdog and settings-file operations: forwarders
// to the units that do the work, and the view they work through.
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

#include "alarms_log/settings_files.h"
#include "link/link_engine.h"
#include "main_window/window_main.h"
#include "main_window/window_main_datalog_view.h"

// The caption is read from the button at each call, so the datalog sees whatever the port panel
// last set.
QString WindowMainDatalogView::connectCaption() const { return c_.ConnectButton->text(); }
bool WindowMainDatalogView::logCheckBoxTicked() const { return c_.CheckBoxLog->isChecked(); }
void WindowMainDatalogView::untickLogCheckBox() { c_.CheckBoxLog->setChecked(false); }
QString WindowMainDatalogView::selectedPortRowText() const { return c_.SerialPortsPopupMenu->currentText(); }
// QMessageBox::warning runs a nested event loop and returns only once the user closes the box.
void WindowMainDatalogView::showMessage(const QString& text) {
  QMessageBox::warning(window_, window_->windowTitle(), text);
}
void WindowMainDatalogView::stopDataConverter() { link_.stopDataConverter(); }
void WindowMainDatalogView::stopDataHPU() { link_.stopDataHPU(); }

// These forward to Datalog, which the constructor makes only after the controls and the link
// exist.
void WindowMain::TimerLog_Action() { datalog_->TimerLog_Action(); }
void WindowMain::checkDataTimeout() { datalog_->checkDataTimeout(); }

// The leading :: picks the free function from settings_files.h; without it, lookup would find this
// member and the call would not compile.
void WindowMain::readAlarmsFile() { ::readAlarmsFile(state.alarms); }
// A failed write reaches the user as a warning box titled like the window.
void WindowMain::writeAlarmsFile() {
  ::writeAlarmsFile(state.alarms, [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); });
}
void WindowMain::readLogPathFile() { ::readLogPathFile(state.datalog); }
