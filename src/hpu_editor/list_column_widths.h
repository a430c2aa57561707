// Column widths of a list given as one text of pixel or percentage widths
// ("0, 0, 65%,0,0,0,0,10%,25%"). A width of 0 hides its column; percentages
// are of the visible width of the list and follow it when it changes.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QTableWidget;
class QWidget;

struct ColumnWidth {
  double amount;  // pixels, or percent of the visible width
  bool percent;
};
std::vector<ColumnWidth> ParseColumnWidths(const QString& text);

class ListColumnWidths : public QObject {
 public:
  // Applies the widths now and again whenever the list's visible area resizes.
  ListColumnWidths(QTableWidget* list, const QString& widths);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply();

  QTableWidget* list_;
  QWidget* viewport_;
  std::vector<ColumnWidth> widths_;
};
