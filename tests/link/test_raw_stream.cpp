// The raw-stream text: newest line on top, one line feed per line, and a
// length that stays bounded however many lines are written.
#include <gtest/gtest.h>

#include "link/raw_stream.h"
#include "link_fixture.h"

TEST(RawStream, NewestLineOnTop) {
  RawStream rs;
  QStringList seen;
  rs.onChanged = [&](const QString& t) { seen << t; };
  rs.addLine("first");
  rs.addLine("second");
  rs.addLine("");
  EXPECT_EQ(rs.text(), "\nsecond\nfirst\n");
  EXPECT_EQ(seen, (QStringList{"first\n", "second\nfirst\n", "\nsecond\nfirst\n"}));
}

TEST(RawStream, CutKeepsTheFirst1512Characters) {
  RawStream rs;
  const QString old(1510, QLatin1Char('o'));
  rs.addLine(old);
  ASSERT_EQ(rs.text().size(), 1511);
  rs.addLine("new line");
  EXPECT_EQ(rs.text().size(), kRawStreamMaxChars);
  EXPECT_TRUE(rs.text().startsWith("new line\n" + old.left(10)));

  // A single line longer than the limit is cut as well.
  rs.addLine(QString(2000, QLatin1Char('x')));
  EXPECT_EQ(rs.text(), QString(kRawStreamMaxChars, QLatin1Char('x')));
}

class RawStreamView : public LinkTest {};

TEST_F(RawStreamView, StaysShortWithTheValuesTabShown) {
  ASSERT_FALSE(view.rawTab);
  QByteArray bad = frames::converterFrame(0, 0, 0, 0, 0, 0);
  const int kLines = 100000;
  for (int i = 0; i < kLines; ++i) {
    const int received = 100 + i % 50000;
    bad[18] = static_cast<char>(received >> 8);
    bad[19] = static_cast<char>(received & 0xFF);
    feedAndPass(bad);
  }
  const int last = 100 + (kLines - 1) % 50000;
  EXPECT_LE(view.rawText.size(), kRawStreamMaxChars);
  EXPECT_TRUE(view.rawText.startsWith(QString("erreur CRC : %1au lieu de 33\n").arg(last))) << view.rawText.left(60).toStdString();
}
