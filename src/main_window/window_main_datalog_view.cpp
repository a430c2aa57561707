/*
 * Lets the datalog act on the main window: it reads the connect caption, the log check box and the
 * selected port row through the shared control struct at each call, and stops the link's values.
 * Messages open as application-modal boxes that do not block and report their closing through a
 * callback.
 */
#include "main_window/window_main_datalog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

#include "link/link_engine.h"

WindowMainDatalogView::~WindowMainDatalogView() {
  // message_ is a QPointer, so it is null once the box has deleted itself on close. Disconnecting
  // first drops the finished handler, so deleting the box does not call dismissed.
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
  // The box is the connection's context, so the handler goes away with the box.
  QObject::connect(box, &QDialog::finished, box, [dismissed = std::move(dismissed)] { dismissed(); });
  message_ = box;
  box->show();
}
void WindowMainDatalogView::stopDataConverter() { link_.stopDataConverter(); }
void WindowMainDatalogView::stopDataHPU() { link_.stopDataHPU(); }
