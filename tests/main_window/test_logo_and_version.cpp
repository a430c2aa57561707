// The logo's fit in its canvas, and the version label's two lines.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "main_window/widgets/logo_paint.h"
#include "main_window/widgets/version_label.h"
#include "model/version_data.h"

namespace {

// Every logo case below is fitted into this 174 by 40 canvas.
const QSizeF kLogoCanvas(174, 40);

TEST(Logo, FitsKeepingProportionsCentredAtTheTop) {
  struct Case {
    QSizeF picture;
    QRectF drawn;
  };
  // Each result follows the smaller scale factor: 348x40 gives min(174/348, 40/40) = 0.5, so
  // 174x20; 40x40 gives min(4.35, 1) = 1 and left (174 - 40) / 2 = 67; 87x20 gives min(2, 2) = 2,
  // so 174x40.
  const Case cases[] = {
      {{348, 40}, {0, 0, 174, 20}},  // halved, limited by the width
      {{40, 40}, {67, 0, 40, 40}},   // as it is, centred
      {{87, 20}, {0, 0, 174, 40}},   // enlarged to fill the canvas
  };
  for (const Case& c : cases) {
    // Failures name the picture size of the case that failed.
    SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height());
    const QRectF r = LogoRect(c.picture, kLogoCanvas);
    EXPECT_DOUBLE_EQ(r.left(), c.drawn.left());
    EXPECT_DOUBLE_EQ(r.top(), c.drawn.top());
    EXPECT_DOUBLE_EQ(r.width(), c.drawn.width());
    EXPECT_DOUBLE_EQ(r.height(), c.drawn.height());
  }
  // A zero-sized picture gives an empty rect, so nothing is drawn.
  EXPECT_TRUE(LogoRect(QSizeF(0, 0), kLogoCanvas).isEmpty());
}

TEST(Logo, PaintsThePictureOrNothing) {
  QImage logo(348, 40, QImage::Format_ARGB32);
  logo.fill(Qt::red);
  // The same canvas is painted once with a 348 by 40 red picture and once with a null pointer,
  // which must leave it blank.
  for (const QImage* picture : {static_cast<const QImage*>(&logo), static_cast<const QImage*>(nullptr)}) {
    QImage canvas(174, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter g(&canvas);
    PaintLogo(g, canvas.size(), picture);
    g.end();
    // The red picture fits as 174 by 20 at the top, so (10, 10) lies inside it and (10, 30) stays
    // transparent in both passes.
    EXPECT_EQ(canvas.pixelColor(10, 10), picture ? QColor(Qt::red) : QColor(Qt::transparent));
    EXPECT_EQ(canvas.pixelColor(10, 30).alpha(), 0);  // below the picture
  }
}

TEST(VersionLabel, BuildDateIsItsCountOfSecondsFrom1904) {
  const QDate day(2024, 10, 27);
  // kBuildSeconds is whole days from the epoch day to the test's day times 86400, plus 12:15 as
  // (12 * 60 + 15) * 60 = 44100 seconds.
  EXPECT_EQ(kBuildSeconds, QDate(1904, 1, 1).daysTo(day) * 86400 + (12 * 60 + 15) * 60);
  // The same count read back as a local date and time.
  EXPECT_EQ(BuildDate(), QDateTime(day, QTime(12, 15), Qt::LocalTime));
}

TEST(VersionLabel, TwoLinesWithTheShortBuildDate) {
  // The British locale fixes the short date to day/month/year, so this expectation does not depend
  // on the machine.
  const QLocale british(QLocale::English, QLocale::UnitedKingdom);
  const VersionData version{QStringLiteral("Fendrel developers"), 2, 3, 3};
  EXPECT_EQ(VersionLabelText(version, BuildDate(), british),
            QStringLiteral("\u00A9 Fendrel developers   Fendrel hydro-generator monitor\nbuild : V2.3.3 27/10/2024"));

  // Every digit of a part of 10 or more.
  const VersionData twelve{QStringLiteral("x"), 2, 12, 3};
  // A part of two digits prints in full, so the minor part 12 reads as "12" between the dots.
  EXPECT_TRUE(VersionLabelText(twelve, BuildDate(), british).endsWith(QStringLiteral("\nbuild : V2.12.3 27/10/2024")));

  // By default the date follows the system's own short format.
  const QString system = QLocale::system().toString(QDate(2024, 10, 27), QLocale::ShortFormat);
  // Without a locale argument the text uses QLocale::system(), so the expectation is built with
  // that same call.
  EXPECT_TRUE(VersionLabelText(version, BuildDate()).endsWith(QStringLiteral("V2.3.3 ") + system));
}

}  // namespace
