// The font a window gives its fixed texts: the user-interface font as it is
// when every text fits, else narrowed only as far as needed. These hold with
// whatever faces the machine has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>
#include <vector>

#include "platform/fitting_font.h"

namespace {

const QString kText = QStringLiteral("Pitch correction");

int advance(QFont font, int pixelSize = 0, bool bold = false) {
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  font.setBold(bold);
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(kText)));
}

}  // namespace

TEST(FittingFont, KeepsTheFontWhenEveryTextFits) {
  const QFont base = QApplication::font();
  const QFont chosen = FittingFont(base, {{kText, advance(base)}, {QStringLiteral("Mode"), advance(base)}});
  EXPECT_EQ(chosen, base);
  EXPECT_EQ(chosen.stretch(), base.stretch());
}

// Narrowed to the widest stretch that fits: one step wider and a text is cut.
TEST(FittingFont, NarrowsAsLittleAsEveryTextNeeds) {
  const QFont base = QApplication::font();
  struct Case {
    const char* what;
    QList<FixedText> texts;
  };
  std::vector<Case> cases = {
      {"one text a fifth too wide", {{kText, advance(base) * 4 / 5}, {QStringLiteral("Mode"), 1000}}},
      {"measured at its own pixel size", {{kText, advance(base, 40) * 4 / 5, 40}}},
  };
  // Where the machine's bold is wider: a room that holds the regular text only.
  if (advance(base, 0, true) > advance(base)) cases.push_back({"measured in bold", {{kText, advance(base), 0, true}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QFont chosen = FittingFont(base, c.texts);
    EXPECT_EQ(chosen.families(), base.families());
    ASSERT_LT(chosen.stretch(), int(QFont::Unstretched));
    for (const FixedText& text : c.texts) EXPECT_TRUE(TextFits(chosen, text)) << text.text.toStdString();
    QFont wider = chosen;
    wider.setStretch(chosen.stretch() + 1);
    bool allFit = true;
    for (const FixedText& text : c.texts) allFit = allFit && TextFits(wider, text);
    EXPECT_FALSE(allFit) << "stretch " << chosen.stretch();
  }
}

TEST(FittingFont, StopsAtHalfWidthWhenNothingFits) {
  const QFont chosen = FittingFont(QApplication::font(), {{kText, 1}});
  EXPECT_EQ(chosen.stretch(), int(QFont::UltraCondensed));
}
