// The font a window gives its fixed texts: the user-interface font, narrowed
// only as far as needed for every text to fit the room its layout gives it.
// The layouts were drawn for narrower faces than the common Linux sans ones.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QCheckBox;
class QPushButton;
class QTableView;

// One fixed text and the width it may take.
struct FixedText {
  QString text;
  int room = 0;       // pixels
  int pixelSize = 0;  // 0: the font's own size
  bool bold = false;
};

// Whether the text, in the font at its size and weight, fits its room.
bool TextFits(const QFont& font, const FixedText& text);

// base itself when every text fits; else base at the widest stretch below its
// own, down to half, at which they all do (the narrowest when none does).
// A stretch lets fontconfig pick the family's condensed face where it has one.
QFont FittingFont(const QFont& base, const QList<FixedText>& texts);

// The room a control leaves for its caption or a cell's text, by its style.
int ButtonTextRoom(const QPushButton* button);
int CheckBoxTextRoom(const QCheckBox* box);
int CellTextRoom(const QTableView* view, int columnWidth);
int HeadingTextRoom(const QTableView* view, int columnWidth);
