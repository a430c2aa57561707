// The CSV datalog and the data-freshness watchdog behind TimerLog: while
// connected, each tick blanks a device silent for more than kDataTimeout and,
// while logging is on, appends one line per second of the long time text to
// the day's file of the selected port in the log folder.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "model/window_main_state.h"

// What the datalog needs from the main window.
class DatalogView {
 public:
  virtual ~DatalogView() = default;
  virtual QString connectCaption() const = 0;  // ConnectButton's caption
  virtual bool logCheckBoxTicked() const = 0;  // CheckBoxLog
  virtual void untickLogCheckBox() = 0;
  virtual QString selectedPortRowText() const = 0;  // SerialPortsPopupMenu's selected row, "" for none
  // Opens the modal message and returns at once, so that the timer whose
  // handler reports keeps running; dismissed runs once the user has closed it.
  virtual void showMessage(const QString& text, std::function<void()> dismissed) = 0;
  virtual void stopDataConverter() = 0;
  virtual void stopDataHPU() = 0;
};

inline const QString kLogFailureMessage =
    QStringLiteral("Unable to write to Log file. Make sure another instance of the app is not opened");

// The port tag of a file name: the row's rightmost 12 characters, with every
// character a file name cannot hold, or that could lead out of the folder,
// replaced by "_".
QString DatalogPortTag(const QString& portRowText);
// "2024_03_09_LogBrellin_<port tag>.csv"
QString DatalogFileName(const QDateTime& d, const QString& portRowText);
// The long time text: 24-hour "HH:mm:ss".
QString LongTimeText(const QDateTime& d);
// Lines 1 and 2 of a new file, each with its line end.
QString DatalogHeading(bool presenceHPU);
// One data line with its line end: seven fields, ten with the pitch unit.
QString DatalogLine(const QString& timeText, const DataConverter& cv, const DataHPU& hpu);

class Datalog {
 public:
  // localNow: the current local date and time; the system's when empty.
  Datalog(DataConverter& converter, DataHPU& hpu, DatalogState& state, DatalogView& view,
          std::function<QDateTime()> localNow = {});

  void TimerLog_Action();
  void checkDataTimeout();

 private:
  void writeLog();
  // Writes the whole text in one call; on failure the file is cut back to
  // the size it had, or removed when this call created it.
  bool appendWhole(const QString& path, const QString& text, bool create);
  void reportFailure();

  DataConverter& converter_;
  DataHPU& hpu_;
  DatalogState& state_;
  DatalogView& view_;
  std::function<QDateTime()> localNow_;
  // Set from a failure until its message is dismissed: the ticks that run
  // meanwhile neither write nor open a second message.
  bool failureShowing_ = false;
};
