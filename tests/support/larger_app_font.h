// A user-interface font larger than the one the layout was drawn for, as a
// desktop may have, for the windows built while it lives.
#pragma once

#include <QApplication>
#include <QFont>

class LargerAppFont {
 public:
  explicit LargerAppFont(int pointSize) : saved_(QApplication::font()) {
    QFont larger = saved_;
    larger.setPointSize(pointSize);
    QApplication::setFont(larger);
  }
  ~LargerAppFont() { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};
