#include "platform/numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

QString FormatMask(double value, const QString& mask, QChar decimalMark) {
  const int point = mask.indexOf(QLatin1Char('.'));
  const int intDigits = point < 0 ? mask.size() : point;
  const int decimals = point < 0 ? 0 : mask.size() - point - 1;
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

  QString digits = QString::number(std::fabs(value), 'f', decimals);
  int dot = digits.indexOf(QLatin1Char('.'));
  int intLen = dot < 0 ? digits.size() : dot;
  if (intLen < intDigits) digits.prepend(QString(intDigits - intLen, QLatin1Char('0')));
  if (intDigits == 0 && digits.startsWith(QLatin1String("0.")) ) digits.remove(0, 1);
  dot = digits.indexOf(QLatin1Char('.'));
  if (dot >= 0) digits[dot] = decimalMark;

  bool allZero = true;
  for (QChar c : digits) {
    if (c.isDigit() && c != QLatin1Char('0')) { allZero = false; break; }
  }
  if (value < 0 && !allZero) digits.prepend(QLatin1Char('-'));
  return digits;
}

QString FormatMask(double value, const QString& mask) {
  return FormatMask(value, mask, QLocale().decimalPoint().at(0));
}

namespace {

double readDecimal(const QString& text, int pos) {
  const int n = text.size();
  QString buf;
  if (pos < n && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) buf += text[pos++];
  bool anyDigit = false;
  bool seenMark = false;
  while (pos < n) {
    const QChar c = text[pos];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      buf += c;
      anyDigit = true;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !seenMark) {
      buf += QLatin1Char('.');
      seenMark = true;
    } else {
      break;
    }
    ++pos;
  }
  if (!anyDigit) return 0.0;
  // Exponent, only when digits follow it.
  if (pos + 1 < n && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
    int p = pos + 1;
    QString exp = QStringLiteral("e");
    if (p < n && (text[p] == QLatin1Char('+') || text[p] == QLatin1Char('-'))) exp += text[p++];
    int start = p;
    while (p < n && text[p] >= QLatin1Char('0') && text[p] <= QLatin1Char('9')) exp += text[p++];
    if (p > start) buf += exp;
  }
  bool ok = false;
  const double v = buf.toDouble(&ok);
  return ok ? v : 0.0;
}

int skipBlanks(const QString& text) {
  int pos = 0;
  while (pos < text.size() && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t'))) ++pos;
  return pos;
}

}  // namespace

double TextToDouble(const QString& text) { return readDecimal(text, skipBlanks(text)); }

double TextToDoubleOrHex(const QString& text) {
  int pos = skipBlanks(text);
  if (pos + 1 < text.size() && text[pos] == QLatin1Char('&') &&
      (text[pos + 1] == QLatin1Char('h') || text[pos + 1] == QLatin1Char('H'))) {
    pos += 2;
    double v = 0.0;
    while (pos < text.size()) {
      const int d = QString(text[pos]).toInt(nullptr, 16);
      const QChar c = text[pos].toLower();
      const bool isHex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
      if (!isHex) break;
      v = v * 16.0 + d;
      ++pos;
    }
    return v;
  }
  return readDecimal(text, pos);
}

int64_t TextToInteger(const QString& text) {
  const double v = std::trunc(TextToDouble(text));
  if (!(v == v)) return 0;
  if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
