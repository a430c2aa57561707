/*
 * Finds whether fixed texts fit their widths and narrows a font until they do. TextFits measures
 * one text at its own pixel size and weight. FittingFont tries the base font, then ever narrower
 * stretches. The room helpers derive the usable width from each widget's style.
 */
#include "platform/fitting_font.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <cmath>

bool TextFits(const QFont& font, const FixedText& text) {
  QFont f = font;
  if (text.pixelSize > 0) f.setPixelSize(text.pixelSize);
  if (text.bold) f.setBold(true);
  // Whole pixels up: a text a fraction too wide is cut by a pixel column.
  return std::ceil(QFontMetricsF(f).horizontalAdvance(text.text)) <= text.room;
}

QFont FittingFont(const QFont& base, const QList<FixedText>& texts) {
  auto allFit = [&texts](const QFont& font) {
    for (const FixedText& text : texts) {
      if (!TextFits(font, text)) return false;
    }
    return true;
  };
  if (allFit(base)) return base;
  // A stretch of 0 means the font sets none and counts as Unstretched (100), so the search starts
  // at 99.
  const int own = base.stretch() > 0 ? base.stretch() : int(QFont::Unstretched);
  QFont narrowed = base;
  // The search stops at the widest stretch where every text fits. When none fits, the loop leaves
  // the font at UltraCondensed (50).
  for (int stretch = own - 1; stretch >= QFont::UltraCondensed; --stretch) {
    narrowed.setStretch(stretch);
    if (allFit(narrowed)) break;
  }
  return narrowed;
}

int ButtonTextRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  // The default, auto-default and flat features are copied so the style measures the button as it
  // is drawn.
  if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
  QStyle* style = button->style();
  const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  // The margin the style's own size hint keeps around a caption.
  return contents.width() - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

int CheckBoxTextRoom(const QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
}

int CellTextRoom(const QTableView* view, int columnWidth) {
  // A cell loses its grid line, and the item style keeps a margin on each side.
  const int grid = view->showGrid() ? 1 : 0;
  // Example: with the grid shown and a focus margin of 2, a 100-pixel column leaves 100 - 1 - 2*3
  // = 93 pixels.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  return columnWidth - grid - 2 * margin;
}

int HeadingTextRoom(const QTableView* view, int columnWidth) {
  const QHeaderView* header = view->horizontalHeader();
  return columnWidth - 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}
