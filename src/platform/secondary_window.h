// What the program's secondary windows share: a document window with close,
// minimise and maximise buttons, gone once closed, placed in the middle of the
// main screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Places a window of its current size in the middle of the main screen.
inline void CenterOnMainScreen(QWidget* window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

// Frame, lifetime and place; call once the window has its size, so that it is
// centred at that size.
inline void SetUpSecondaryWindow(QWidget* window) {
  window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint);
  window->setAttribute(Qt::WA_DeleteOnClose);
  CenterOnMainScreen(window);
}
