#include <QApplication>

#include "main_window/window_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WindowMain* w = WindowMainInstance();
  w->show();
  const int status = app.exec();
  delete w;
  return status;
}
