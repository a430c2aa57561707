/*
 * Puts each line in front of the text, cuts the text to kRawStreamMaxChars, then notifies the
 * listener.
 */
#include "link/raw_stream.h"

void RawStream::addLine(const QString& line) {
  QString next;
  next.reserve(line.size() + 1 + text_.size());
  next += line;
  next += QLatin1Char('\n');
  next += text_;
  if (next.size() > kRawStreamMaxChars) next.truncate(kRawStreamMaxChars);
  text_ = std::move(next);
  if (onChanged) onChanged(text_);
}
