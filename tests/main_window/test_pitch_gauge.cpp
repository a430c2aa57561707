// The pitch gauge: its geometry and smoothing as numbers, then a few pixels of
// a paint into an offscreen image (needle, scale, blade section, hub picture).
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "main_window/widgets/pitch_gauge_geometry.h"
#include "main_window/widgets/pitch_gauge_paint.h"

namespace {

constexpr int kCanvasWidth = 309;
constexpr int kCanvasHeight = 135;

TEST(PitchGaugeGeometry, LayoutHeightOf135) {
  const GaugeGeometry g = GaugeGeometryFor(kCanvasHeight);
  EXPECT_DOUBLE_EQ(g.L, 82);
  EXPECT_DOUBLE_EQ(g.y0, 125);
  EXPECT_NEAR(g.x30, 122.33, 0.005);
  EXPECT_NEAR(g.x66, 259.07, 0.005);
  EXPECT_NEAR(g.step, 34.18, 0.005);
  EXPECT_NEAR(g.highLabelX, 267.07, 0.005);
  EXPECT_DOUBLE_EQ(g.labelBaseline, 133);
}

TEST(PitchGaugeGeometry, TargetAngleInBothDesignModes) {
  struct Case {
    double pression, full;
    int64_t mode;
    double target;
  };
  const Case cases[] = {
      {0, 5, 0, 0.5235},  {5, 5, 0, 1.1517},  {2.5, 5, 0, 48 * 0.01745},
      {0, 5, 1, 1.1517},  {5, 5, 1, 0.5235},  {0, 5, 7, 1.1517},  // any non-zero mode reverses
      {3, 3, 0, 1.1517},  {10, 5, 0, 102 * 0.01745},               // past "HIGH": no clamp
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pression << " of " << c.full << " bar, mode " << c.mode);
    EXPECT_NEAR(GaugeTargetAngle(c.pression, c.full, c.mode), c.target, 1e-12);
  }
  // The needle's lower end meets the scale at its ends.
  const GaugeGeometry g = GaugeGeometryFor(kCanvasHeight);
  EXPECT_NEAR(GaugeNeedleLowerEnd(0.5235, g).x(), g.x30, 1e-9);
  EXPECT_NEAR(GaugeNeedleLowerEnd(1.1517, g).x(), g.x66, 1e-9);
  EXPECT_DOUBLE_EQ(GaugeNeedleLowerEnd(1.1517, g).y(), g.y0);
}

TEST(PitchGaugeSmoothing, StepsAFifthOrJumps) {
  EXPECT_NEAR(SmoothedGaugeAngle(0.5, 0.5235), 0.5047, 1e-12);  // first paint after start
  EXPECT_DOUBLE_EQ(SmoothedGaugeAngle(0.5235, 1.1517), 1.1517);
  const double first = SmoothedGaugeAngle(0.5235, 0.6);
  EXPECT_NEAR(first, 0.5388, 1e-12);
  EXPECT_NEAR(SmoothedGaugeAngle(first, 0.6), 0.5388 + (0.6 - 0.5388) / 5, 1e-12);

  // From a settled 1.0, the jump starts above about 1.405 and below about 0.651 times it.
  struct Case {
    double target;
    bool jumps;
  };
  for (const Case& c : {Case{1.41, true}, Case{1.40, false}, Case{0.66, false}, Case{0.65, true}}) {
    SCOPED_TRACE(c.target);
    const double next = SmoothedGaugeAngle(1.0, c.target);
    if (c.jumps)
      EXPECT_DOUBLE_EQ(next, c.target);
    else
      EXPECT_NEAR(next, (4 + c.target) / 5, 1e-12);
  }
}

TEST(PitchGaugeSmoothing, NoFullStrokePressureKeepsTheAngleUntilMended) {
  double alpha = 0.7;
  for (double pression : {0.0, 2.0, -1.0}) {
    alpha = SmoothedGaugeAngle(alpha, GaugeTargetAngle(pression, 0.0, 0));
    EXPECT_DOUBLE_EQ(alpha, 0.7) << pression << " bar";
  }
  alpha = SmoothedGaugeAngle(alpha, std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(alpha, 0.7);
  alpha = SmoothedGaugeAngle(alpha, GaugeTargetAngle(0.0, 5.0, 0));
  EXPECT_NEAR(alpha, (4 * 0.7 + 0.5235) / 5, 1e-12);
}

TEST(PitchGaugeGeometry, BladeSectionLiesAlongTheNeedle) {
  const double a = 0.5235;
  const GaugeBladeSection blade = GaugeBladeSectionAt(a);
  ASSERT_EQ(blade.cubic.size(), 13);
  ASSERT_EQ(blade.quadratic.size(), 13);
  // Both curves run from 35 before the hub centre to 35 beyond it, along the needle.
  const QPointF before(75 - std::sin(a) * 35, 43 - std::cos(a) * 35);
  const QPointF beyond(75 + std::sin(a) * 35, 43 + std::cos(a) * 35);
  // (The far end misses by 70 x 0.0003, the turn being 1.5705 - a, not pi/2 - a.)
  for (const QPolygonF* curve : {&blade.cubic, &blade.quadratic}) {
    EXPECT_NEAR(QLineF(curve->first(), before).length(), 0, 1e-9);
    EXPECT_NEAR(QLineF(curve->last(), beyond).length(), 0, 0.05);
  }
  // ... and bulge to opposite sides of it.
  auto side = [&](const QPointF& p) {
    return (beyond.x() - before.x()) * (p.y() - before.y()) - (beyond.y() - before.y()) * (p.x() - before.x());
  };
  EXPECT_LT(side(blade.cubic[6]) * side(blade.quadratic[6]), 0);
}

TEST(PitchGaugeColours, DarkWhenTheTextIsLighterThanTheWindow) {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
  palette.setColor(QPalette::WindowText, Qt::black);
  EXPECT_FALSE(PaletteIsDark(palette));
  palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  EXPECT_TRUE(PaletteIsDark(palette));
}

// A transparent canvas of the layout's size, painted once.
class PitchGaugePaint : public testing::Test {
 protected:
  QImage paint(double& alpha, double pression, int64_t mode, const QImage* hub, bool dark) {
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    AlarmsSettings settings;
    settings.ValeurModeCalage = mode;
    QPainter g(&image);
    PaintGauge(g, kCanvasHeight, pression, settings, alpha, hub, dark);
    return image;
  }
  // A settled needle at the angle the pressure asks for.
  QImage paintSettled(double pression, int64_t mode, const QImage* hub = nullptr, bool dark = false) {
    double alpha = GaugeTargetAngle(pression, 5.0, mode);
    return paint(alpha, pression, mode, hub, dark);
  }
  static bool near(const QColor& c, const QColor& want) {
    return std::abs(c.red() - want.red()) <= 3 && std::abs(c.green() - want.green()) <= 3 &&
           std::abs(c.blue() - want.blue()) <= 3 && std::abs(c.alpha() - want.alpha()) <= 3;
  }
  const QColor needle{0x5A, 0x91, 0xA8};
};

TEST_F(PitchGaugePaint, FirstPaintMovesTheAngleOneStep) {
  double alpha = 0.5;
  paint(alpha, 0.0, 0, nullptr, false);
  EXPECT_NEAR(alpha, 0.5047, 1e-12);
}

TEST_F(PitchGaugePaint, NeedleCrossesTheCanvasAtItsAngle) {
  // Row 100 lies between the blade's tip and the scale; the needle's lower half
  // meets it at x = 75 + tan(a) * 57.5: 108.2 at the "LOW" end, 203.2 at "HIGH".
  const QImage low = paintSettled(0.0, 0);
  EXPECT_TRUE(near(low.pixelColor(108, 100), needle)) << low.pixelColor(108, 100).name(QColor::HexArgb).toStdString();
  EXPECT_EQ(low.pixelColor(203, 100).alpha(), 0);
  const QImage high = paintSettled(0.0, 1);
  EXPECT_TRUE(near(high.pixelColor(203, 100), needle));
  EXPECT_EQ(high.pixelColor(108, 100).alpha(), 0);
}

TEST_F(PitchGaugePaint, ScaleTicksAndTheirColourInLightAndDark) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const QColor ink = dark ? QColor(0xE2, 0xE2, 0xE2) : QColor(Qt::black);
    const QImage image = paintSettled(0.0, 0, nullptr, dark);
    EXPECT_TRUE(near(image.pixelColor(220, 125), ink));  // the scale line at y = 125
    EXPECT_TRUE(near(image.pixelColor(190, 129), ink));  // middle tick at x = 190.7, down to 130
    EXPECT_EQ(image.pixelColor(190, 131).alpha(), 0);
    EXPECT_TRUE(near(image.pixelColor(259, 131), ink));  // end tick at x = 259.07, down to 132
    EXPECT_EQ(image.pixelColor(259, 133).alpha(), 0);
    EXPECT_TRUE(near(image.pixelColor(108, 100), needle));  // the needle keeps its colour
  }
}

TEST_F(PitchGaugePaint, BladeSectionIsWhiteAtEightyPercent) {
  // At a = 0.5235 the cubic curve bulges up to 9.3 pixels off the chord, about
  // (83.4, 39.0); halfway to the chord, (79, 41) lies inside, off the needle.
  const QImage image = paintSettled(0.0, 0);
  EXPECT_TRUE(near(image.pixelColor(79, 41), QColor(255, 255, 255, 204)));
  EXPECT_EQ(image.pixelColor(95, 39).alpha(), 0);
}

TEST_F(PitchGaugePaint, HubPictureAtHalfSizeOrNothingWithoutIt) {
  // A 365 x 247 picture drawn at 0.51 from (-18, -20) ends near (168, 106).
  QImage hub(365, 247, QImage::Format_ARGB32);
  hub.fill(Qt::red);
  const QImage with = paintSettled(0.0, 0, &hub);
  EXPECT_TRUE(near(with.pixelColor(160, 100), Qt::red));
  EXPECT_EQ(with.pixelColor(172, 100).alpha(), 0);

  const QImage empty;
  for (const QImage* missing : {static_cast<const QImage*>(nullptr), &empty}) {
    const QImage without = paintSettled(0.0, 0, missing);
    EXPECT_EQ(without.pixelColor(160, 100).alpha(), 0);
    EXPECT_TRUE(near(without.pixelColor(108, 100), needle));  // the rest is drawn
  }
}

TEST_F(PitchGaugePaint, PaintWithoutFullStrokePressureKeepsTheNeedle) {
  double alpha = 0.5235;
  QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  AlarmsSettings settings;
  settings.ValeurHautePression = 0;
  QPainter g(&image);
  PaintGauge(g, kCanvasHeight, 0.0, settings, alpha, nullptr, false);
  g.end();
  EXPECT_DOUBLE_EQ(alpha, 0.5235);
  EXPECT_TRUE(near(image.pixelColor(108, 100), needle));
}

}  // namespace
