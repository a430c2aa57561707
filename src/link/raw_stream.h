// The raw-stream text: lines are put in front, newest on top, each ending with
// one line feed, and the text is cut to its first kRawStreamMaxChars
// characters after every line, so it never grows and a line costs the same
// whatever has been written before.
#pragma once

#include <QString>
#include <functional>

constexpr int kRawStreamMaxChars = 1512;

class RawStream {
 public:
  void addLine(const QString& line);
  const QString& text() const { return text_; }

  // Called with the new text after every line.
  std::function<void(const QString&)> onChanged;

 private:
  QString text_;
};
