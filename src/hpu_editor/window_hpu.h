// The pitch unit's EEPROM editor, shown modally from HPU > EEPROM: the 17
// parameters with their raw and scaled values; a value typed into a row is
// written to the unit and read back. A closed window is gone: the next
// opening builds a new one.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "hpu_editor/eeprom_transfer.h"
#include "hpu_editor/lect_eeprom_hpu.h"
#include "platform/timer.h"

class QProgressBar;
class QTableWidget;

class WindowHPU : public QDialog {
  Q_OBJECT
 public:
  // Shows a short modal message with one text.
  using MessageBox = std::function<void(const QString& text)>;

  // link: the main window's request buffer, mailbox and request builders.
  // showMessage: empty for the standard message box.
  explicit WindowHPU(EepromLink link, MessageBox showMessage = {}, QWidget* parent = nullptr);
  ~WindowHPU() override;

  void Layout();
  void CreateControls();

  QTableWidget* Listbox_EEPROM() const { return listbox_; }
  QProgressBar* ProgressBar1() const { return progressBar_; }
  Timer* Timer1() { return &timer1_; }

  bool Listbox_EEPROM_CellClick(int64_t row, int64_t column, int64_t x, int64_t y);
  void Listbox_EEPROM_CellAction(int64_t row, int64_t column);
  void Timer1_Action();
  void Event_Open();
  void Event_Close();
  void refreshWindow_HPU();

  const EepromTransfer& transfer() const { return transfer_; }
  const LectEEPROMHPU& parameters() const { return parameters_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void _CreateControls0();
  void setRowBold(int row, bool bold);

  ReponseEEPROM_HPU& mailbox_;
  MessageBox showMessage_;
  Timer timer1_{1000, TimerRunMode::Stopped};
  EepromTransfer transfer_;
  LectEEPROMHPU parameters_;
  QStringList lastReadValues_;  // per row, the value text of the last answer shown
  QTableWidget* listbox_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  bool opened_ = false;
};
