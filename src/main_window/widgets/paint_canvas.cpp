#include "main_window/widgets/paint_canvas.h"

#include <QPainter>

PaintCanvas::PaintCanvas(QWidget* parent) : QWidget(parent) {
  // Where the handler draws nothing, the page or window shows through.
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

void PaintCanvas::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter g(this);
  onPaint(g);
}
