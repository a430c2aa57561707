// Places a window of its current size in the middle of the main screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void CenterOnMainScreen(QWidget* window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}
