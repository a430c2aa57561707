#include "main_window/widgets/pitch_gauge_paint.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>

#include "main_window/widgets/pitch_gauge_geometry.h"
#include "model/colors.h"

namespace {

QPen GaugePen(const QColor& colour, qreal width) {
  // Flat ends keep each line and tick exactly as long as asked.
  QPen pen(colour, width);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void DrawHubPicture(QPainter& g, const QImage* hub) {
  if (!hub || hub->isNull()) return;
  const QRectF source(0, 0, hub->width(), hub->height());
  const QRectF target(kGaugeHubPictureX, kGaugeHubPictureY, kGaugeHubPictureScale * hub->width(),
                      kGaugeHubPictureScale * hub->height());
  g.drawImage(target, *hub, source);
}

void DrawNeedle(QPainter& g, double a, const GaugeGeometry& geometry) {
  const QPointF hub(kGaugeHubX, kGaugeHubY);
  const double dx = std::tan(a) * geometry.L;
  g.setPen(GaugePen(QColor(QRgb(kValueColor)), 2));
  g.drawLine(hub, QPointF(kGaugeHubX + dx, kGaugeHubY + geometry.L));
  g.drawLine(hub, QPointF(kGaugeHubX - dx, kGaugeHubY - geometry.L));
}

void DrawScale(QPainter& g, const GaugeGeometry& geo) {
  g.drawLine(QPointF(geo.x66, geo.y0), QPointF(geo.x30, geo.y0));
  g.drawLine(QPointF(geo.x30, geo.y0), QPointF(geo.x30, geo.y0 + 7));
  g.drawLine(QPointF(geo.x66, geo.y0), QPointF(geo.x66, geo.y0 + 7));
  for (int k = 1; k <= 3; ++k) {
    const double x = geo.x30 + k * geo.step;
    g.drawLine(QPointF(x, geo.y0), QPointF(x, geo.y0 + 5));
  }
}

void DrawLabels(QPainter& g, const GaugeGeometry& geo) {
  QFont font(QStringLiteral("Helvetica"));
  font.setStyleHint(QFont::Helvetica);  // the nearest face when Helvetica is not installed
  // Like the window's layout, the gauge was drawn for 15-point type on a
  // 72-dpi logical screen, one pixel a point: "HIGH" then fits the canvas.
  font.setPixelSize(15);
  g.setFont(font);
  g.drawText(QPointF(4, geo.labelBaseline), QStringLiteral("Speed :     LOW"));
  g.drawText(QPointF(geo.highLabelX, geo.labelBaseline), QStringLiteral("HIGH"));
}

// Each curve is filled from its chord, then outlined along the curve itself,
// so the two together show one section with a single outline.
void DrawBladeCurve(QPainter& g, const QPolygonF& curve) {
  QPainterPath area;
  area.addPolygon(curve);
  area.closeSubpath();
  g.fillPath(area, QColor(255, 255, 255, qRound(0.8 * 255)));
  g.setPen(QPen(QColor(QRgb(kValueColor)), 1));
  g.drawPolyline(curve);
}

}  // namespace

void PaintGauge(QPainter& g, int canvasHeight, double pression, const AlarmsSettings& settings,
                double& filtered_alpha, const QImage* hub, bool dark) {
  const double target =
      GaugeTargetAngle(pression, settings.ValeurHautePression, settings.ValeurModeCalage);
  filtered_alpha = SmoothedGaugeAngle(filtered_alpha, target);
  const double a = filtered_alpha;
  const GaugeGeometry geometry = GaugeGeometryFor(canvasHeight);

  g.save();
  g.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  DrawHubPicture(g, hub);
  DrawNeedle(g, a, geometry);
  g.setPen(GaugePen(dark ? QColor(0xE2, 0xE2, 0xE2) : QColor(Qt::black), 2));
  DrawScale(g, geometry);
  DrawLabels(g, geometry);
  const GaugeBladeSection blade = GaugeBladeSectionAt(a);
  DrawBladeCurve(g, blade.cubic);
  DrawBladeCurve(g, blade.quadratic);
  g.restore();
}

bool PaletteIsDark(const QPalette& palette) {
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}
