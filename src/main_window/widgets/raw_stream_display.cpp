#include "main_window/widgets/raw_stream_display.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/timer.h"

RawStreamDisplay::RawStreamDisplay(QPlainTextEdit* area)
    : area_(area), timer_(new Timer(kRefreshMs, TimerRunMode::Stopped, area)) {
  timer_->setObjectName(QStringLiteral("TextArea1Refresh"));
  timer_->setAction([this] { refresh(); });
  // The area is read-only: an undo history of every edit would only grow.
  area_->document()->setUndoRedoEnabled(false);
  shown_ = area_->toPlainText();
}

RawStreamDisplay::~RawStreamDisplay() {
  // The timer lives as long as the area, which may outlive this display.
  if (!timer_) return;
  timer_->setAction(nullptr);
  timer_->setRunMode(TimerRunMode::Stopped);
}

void RawStreamDisplay::setText(const QString& text) {
  latest_ = text;
  // An armed timer keeps its count, so the first waiting line sets the pace.
  timer_->setRunMode(TimerRunMode::Once);
}

void RawStreamDisplay::refresh() {
  if (latest_ == shown_) return;
  // Anything else that changed the area makes the edit unsafe: replace it whole.
  if (area_->document()->characterCount() != shown_.size() + 1)
    area_->setPlainText(latest_);
  else
    EditPlainText(area_, shown_, latest_);
  shown_ = latest_;
}

void EditPlainText(QPlainTextEdit* area, const QString& from, const QString& to) {
  // The longest end of `to` that `from` starts with is kept; what stands in
  // front of it in `to` is new.
  qsizetype added = 0;
  while (added < to.size() && !from.startsWith(QStringView(to).mid(added))) ++added;
  const qsizetype kept = to.size() - added;

  // One edit block: the area's scroll bar follows the document's size, and
  // would otherwise change, and be repainted, after the cut and again after
  // the insertion.
  QTextDocument* doc = area->document();
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  if (kept < from.size()) {
    cursor.setPosition(static_cast<int>(kept));
    cursor.setPosition(doc->characterCount() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  if (added > 0) {
    cursor.setPosition(0);
    cursor.insertText(to.left(added));
  }
  cursor.endEditBlock();
  // Lines keep their shaped glyphs from layout to paint; a layout drops
  // them after laying out unless told to keep them.
  for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next())
    block.layout()->setCacheEnabled(true);
}
