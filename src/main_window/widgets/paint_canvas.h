// A canvas control: a transparent widget whose painting is its handler's.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

class PaintCanvas : public QWidget {
 public:
  explicit PaintCanvas(QWidget* parent = nullptr);

  // Called on every paint with a painter on the canvas.
  std::function<void(QPainter&)> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
