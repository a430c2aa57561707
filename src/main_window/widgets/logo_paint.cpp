/*
 * Fits the logo into the canvas with one uniform scale, centred horizontally and against the top,
 * and draws it with smooth scaling inside a saved painter state.
 */
#include "main_window/widgets/logo_paint.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

QRectF LogoRect(const QSizeF& picture, const QSizeF& canvas) {
  if (picture.isEmpty()) return QRectF();
  // The smaller ratio wins, so the picture fits both ways. For example, a 200×100 logo on a
  // 100×100 canvas gets scale 0.5, giving a rectangle at x 0 that is 100 wide and 50 high.
  const double scale = std::min(canvas.height() / picture.height(), canvas.width() / picture.width());
  const double width = picture.width() * scale;
  return QRectF(canvas.width() / 2 - width / 2, 0, width, picture.height() * scale);
}

void PaintLogo(QPainter& g, const QSize& canvas, const QImage* logo) {
  if (!logo || logo->isNull()) return;
  // save and restore keep the smoothing hint from carrying over into the caller's painter.
  g.save();
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(LogoRect(logo->size(), canvas), *logo, QRectF(QPointF(0, 0), logo->size()));
  g.restore();
}
