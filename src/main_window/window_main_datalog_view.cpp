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

WindowMainDatalogView::~WindowMainDatalogView() {
  if (message_) {
    message_->disconnect();
    delete message_;
  }
}

QString WindowMainDatalogView::connectCaption() const { return c_.ConnectButton->text(); }
bool WindowMainDatalogView::logCheckBoxTicked() const { return c_.CheckBoxLog->isChecked(); }
void WindowMainDatalogView::untickLogCheckBox() { c_.CheckBoxLog->setChecked(false); }
QString WindowMainDatalogView::selectedPortRowText() const { return c_.SerialPortsPopupMenu->currentText(); }
// Shown without a nested event loop: opened inside TimerLog's handler, one
// would hold that timer, and the watchdog with it, until the box closed.
void WindowMainDatalogView::showMessage(const QString& text, std::function<void()> dismissed) {
  auto* box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), text, QMessageBox::Ok, window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QDialog::finished, box, [dismissed = std::move(dismissed)] { dismissed(); });
  message_ = box;
  box->show();
}
void WindowMainDatalogView::stopDataConverter() { link_.stopDataConverter(); }
void WindowMainDatalogView::stopDataHPU() { link_.stopDataHPU(); }

void WindowMain::TimerLog_Action() { datalog_->TimerLog_Action(); }
void WindowMain::checkDataTimeout() { datalog_->checkDataTimeout(); }

void WindowMain::readAlarmsFile() { ::readAlarmsFile(state.alarms); }
void WindowMain::writeAlarmsFile() {
  ::writeAlarmsFile(state.alarms, [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); });
}
void WindowMain::readLogPathFile() { ::readLogPathFile(state.datalog); }
