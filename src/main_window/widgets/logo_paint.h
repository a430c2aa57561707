// The logo canvas: the logo picture fitted into the canvas, proportions kept,
// centred horizontally and touching the top.
#pragma once

#include <QRectF>
#include <QSize>

class QImage;
class QPainter;

// Where a picture of the given size goes in the canvas; empty for an empty picture.
QRectF LogoRect(const QSizeF& picture, const QSizeF& canvas);

// Draws the logo; nothing when logo is nullptr (the picture could not be loaded).
void PaintLogo(QPainter& g, const QSize& canvas, const QImage* logo);
