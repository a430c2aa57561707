/*
 * Parses a comma-separated width text and keeps a table's columns at those widths by watching its
 * viewport for resizes and reapplying them.
 */
#include "hpu_editor/list_column_widths.h"

#include <QEvent>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>
#include <cmath>

std::vector<ColumnWidth> ParseColumnWidths(const QString& text) {
  std::vector<ColumnWidth> out;
  for (QString part : text.split(QLatin1Char(','))) {
    part = part.trimmed();
    const bool percent = part.endsWith(QLatin1Char('%'));
    if (percent) part.chop(1);
    out.push_back({part.trimmed().toDouble(), percent});
  }
  return out;
}

ListColumnWidths::ListColumnWidths(QTableWidget* list, const QString& widths)
    : QObject(list), list_(list), viewport_(list->viewport()), widths_(ParseColumnWidths(widths)) {
  viewport_->installEventFilter(this);
  apply();
}

bool ListColumnWidths::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is compared by its own pointer: while the list is being
  // destroyed it is no longer a scroll area.
  if (watched == viewport_ && event->type() == QEvent::Resize) apply();
  return QObject::eventFilter(watched, event);
}

void ListColumnWidths::apply() {
  const int visible = viewport_->width();
  QHeaderView* header = list_->horizontalHeader();
  // Columns beyond the width text or beyond the list's column count keep their widths.
  for (int c = 0; c < static_cast<int>(widths_.size()) && c < list_->columnCount(); ++c) {
    const ColumnWidth& w = widths_[c];
    // With a 540-pixel viewport, 65% gives floor(351.0) = 351 pixels and 25% gives 135.
    const int px = static_cast<int>(std::floor(w.percent ? visible * w.amount / 100.0 : w.amount));
    list_->setColumnHidden(c, px <= 0);
    if (px > 0) header->resizeSection(c, px);
  }
}
