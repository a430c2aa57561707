// Brings the raw-stream text area up to date with the link's text at most
// once per refresh interval, and by editing only what changed: lines arrive
// at the bus's rate, faster than anyone reads, and setting the whole text
// lays out and repaints the whole document for every line.
#pragma once

#include <QPointer>
#include <QString>

#include "platform/timer.h"

class QPlainTextEdit;

class RawStreamDisplay {
 public:
  // Five refreshes a second while lines flow: more than anyone reads, and a
  // new frame shows within a fifth of a second. Each refresh repaints every
  // line in view, so the pace is most of what the area costs.
  static constexpr int kRefreshMs = 200;

  // area: the text area it writes; the refresh timer is made a child of it.
  explicit RawStreamDisplay(QPlainTextEdit* area);
  ~RawStreamDisplay();
  RawStreamDisplay(const RawStreamDisplay&) = delete;
  RawStreamDisplay& operator=(const RawStreamDisplay&) = delete;

  // The text the area is to show; it shows once the refresh timer has fired.
  void setText(const QString& text);
  // The refresh timer's action (the timer is named "TextArea1Refresh"):
  // the area takes the latest text.
  void refresh();

 private:
  QPlainTextEdit* area_;
  QPointer<Timer> timer_;  // a child of the area
  QString latest_;
  QString shown_;  // what the area holds
};

// Turns the area's text from `from` into `to` with a cut at its end and an
// insertion at its start, as little of each as the two texts allow. The area
// must hold exactly `from`.
void EditPlainText(QPlainTextEdit* area, const QString& from, const QString& to);
