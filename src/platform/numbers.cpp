/*
 * Formats numbers through digit masks and reads them back from text. Formatting takes the mask's
 * shape, renders the magnitude, and then finishMask pads it, swaps in the decimal mark and adds
 * the sign. Reading skips blanks, and scanDecimal records views of the sign, digits, fraction and
 * exponent. toNumber rebuilds a plain text for the double parser, while toWholeNumber works the
 * 64-bit value out digit by digit. Both refuse out-of-range values instead of clamping them.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct MaskShape {
  int intDigits;
  int decimals;
};

// The characters before the first '.' set the integer width and those after it the decimals:
// "00.000" gives 2 and 3, "000" gives 3 and 0, ".00" gives 0 and 2.
MaskShape shapeOf(const QString& mask) {
  const int point = mask.indexOf(QLatin1Char('.'));
  return {point < 0 ? int(mask.size()) : point, point < 0 ? 0 : int(mask.size()) - point - 1};
}

// digits: the magnitude with its decimals, '.' as the mark.
QString finishMask(QString digits, int intDigits, QChar decimalMark, bool negative) {
  int dot = digits.indexOf(QLatin1Char('.'));
  const int intLen = dot < 0 ? digits.size() : dot;
  // Zeros are added up to the mask's integer width, so 5.25 under "00.00" becomes "05.25"; wider
  // numbers are never cut.
  if (intLen < intDigits) digits.prepend(QString(intDigits - intLen, QLatin1Char('0')));
  // A mask with no integer digits drops the lone leading zero, so 0.5 under ".00" reads ".50".
  if (intDigits == 0 && digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
  dot = digits.indexOf(QLatin1Char('.'));
  if (dot >= 0) digits[dot] = decimalMark;

  // A value that rounds to all zeros loses its sign: -0.001 under "0.00" gives "0.00", not
  // "-0.00".
  bool allZero = true;
  for (QChar c : digits) {
    if (c.isDigit() && c != QLatin1Char('0')) { allZero = false; break; }
  }
  if (negative && !allZero) digits.prepend(QLatin1Char('-'));
  return digits;
}

}  // namespace

QString FormatMask(double value, const QString& mask, QChar decimalMark) {
  const MaskShape shape = shapeOf(mask);
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
  // QString::number with 'f' rounds the magnitude to the mask's decimals; the sign comes from the
  // original value, not the rounded text.
  return finishMask(QString::number(std::fabs(value), 'f', shape.decimals), shape.intDigits, decimalMark, value < 0);
}

QString FormatMask(double value, const QString& mask) { return FormatMask(value, mask, LocaleDecimalMark()); }

QChar LocaleDecimalMark() { return QLocale().decimalPoint().at(0); }

QString FormatWholeMask(int64_t value, const QString& mask, QChar decimalMark) {
  const MaskShape shape = shapeOf(mask);
  // Negating in unsigned arithmetic keeps the lowest int64_t exact, although its magnitude fits no
  // int64_t.
  const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
  QString digits = QString::number(magnitude);
  // A whole number has no fraction, so its decimals are plain zeros: 7 under "0.00" gives "7.00".
  if (shape.decimals > 0) digits += QLatin1Char('.') + QString(shape.decimals, QLatin1Char('0'));
  return finishMask(digits, shape.intDigits, decimalMark, value < 0);
}

QString FormatWholeMask(int64_t value, const QString& mask) {
  return FormatWholeMask(value, mask, LocaleDecimalMark());
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A decimal number as the text writes it (views into that text).
struct DecimalText {
  bool negative = false;
  QStringView intDigits;   // before the decimal mark
  QStringView fracDigits;  // after it
  QStringView exponent;    // its digits, with a leading '-' or '+' if written; empty when none
};

int digitsFrom(const QString& text, int pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

std::optional<DecimalText> scanDecimal(const QString& text, int pos) {
  const int n = text.size();
  DecimalText d;
  if (pos < n && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
    d.negative = text[pos] == QLatin1Char('-');
    ++pos;
  }
  int end = digitsFrom(text, pos);
  d.intDigits = QStringView(text).mid(pos, end - pos);
  pos = end;
  // Either '.' or ',' is taken as the mark, but only once; a second mark ends the number, so
  // "1.2.3" reads as 1.2.
  if (pos < n && (text[pos] == QLatin1Char('.') || text[pos] == QLatin1Char(','))) {
    end = digitsFrom(text, ++pos);
    d.fracDigits = QStringView(text).mid(pos, end - pos);
    pos = end;
  }
  // A sign or mark with no digits on either side, such as "-" or ".", is no number, while ".5" and
  // "5." are.
  if (d.intDigits.isEmpty() && d.fracDigits.isEmpty()) return std::nullopt;
  // An exponent, only when digits follow it.
  if (pos + 1 < n && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
    int p = pos + 1;
    if (p < n && (text[p] == QLatin1Char('+') || text[p] == QLatin1Char('-'))) ++p;
    end = digitsFrom(text, p);
    // For "2e5x" the exponent is "5". For "1e" or "1e+" no exponent is recorded and the number
    // ends before the 'e'.
    if (end > p) d.exponent = QStringView(text).mid(pos + 1, end - pos - 1);
  }
  return d;
}

// The exponent as written, capped: beyond the cap any digits are already far
// outside every range here, or below 1, and sums with it cannot overflow.
int64_t exponentOf(const DecimalText& d) {
  constexpr int64_t kExponentCap = int64_t(1) << 40;
  int64_t exponent = 0;
  for (QChar c : d.exponent) {
    if (isDigit(c)) exponent = std::min(exponent * 10 + c.digitValue(), kExponentCap);
  }
  return d.exponent.startsWith(QLatin1Char('-')) ? -exponent : exponent;
}

std::optional<double> toNumber(const DecimalText& d) {
  qsizetype firstNonZero = 0;
  while (firstNonZero < d.intDigits.size() && d.intDigits[firstNonZero] == QLatin1Char('0')) ++firstNonZero;
  const QStringView intDigits = d.intDigits.mid(firstNonZero);
  // 10 to the 309th is beyond any double: say so without parsing what may be
  // a huge run of digits.
  if (!intDigits.isEmpty() && intDigits.size() - 1 + exponentOf(d) >= 309) return std::nullopt;

  QString buf;
  buf.reserve(intDigits.size() + d.fracDigits.size() + d.exponent.size() + 4);
  if (d.negative) buf += QLatin1Char('-');
  // An empty integer part is written as "0", so ".5" reaches the parser as "0.5".
  buf += intDigits.isEmpty() ? QStringView(u"0") : intDigits;
  if (!d.fracDigits.isEmpty()) {
    buf += QLatin1Char('.');
    buf += d.fracDigits;
  }
  if (!d.exponent.isEmpty()) {
    buf += QLatin1Char('e');
    buf += d.exponent;
  }
  // Too large gives an infinity, too small 0 (both flagged as not ok).
  const double v = buf.toDouble();
  // Numbers with only fraction digits skip the size test above, so an infinity from the parser is
  // refused here.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> toWholeNumber(const DecimalText& d) {
  // The whole part is the digits up to the decimal point, which the exponent
  // moves; places beyond the written digits are zeros.
  const int64_t point = d.intDigits.size() + exponentOf(d);
  const int64_t written = std::min<int64_t>(std::max<int64_t>(point, 0), d.intDigits.size() + d.fracDigits.size());
  constexpr int kMaxDigits = 19;  // every 19-digit magnitude fits in 64 unsigned bits
  uint64_t magnitude = 0;
  int significant = 0;
  for (int64_t i = 0; i < written; ++i) {
    const QChar c = i < d.intDigits.size() ? d.intDigits[i] : d.fracDigits[i - d.intDigits.size()];
    const int digit = c.digitValue();
    // Leading zeros neither count toward the 19-digit limit nor change the value.
    if (significant == 0 && digit == 0) continue;
    if (++significant > kMaxDigits) return std::nullopt;
    magnitude = magnitude * 10 + uint64_t(digit);
  }
  if (significant > 0) {
    // Zeros are added only after a non-zero digit, so "0e100" reads as 0 instead of being refused
    // as too long.
    for (int64_t zeros = point - written; zeros > 0; --zeros) {
      if (++significant > kMaxDigits) return std::nullopt;
      magnitude *= 10;
    }
  }

  const uint64_t largest = uint64_t(std::numeric_limits<int64_t>::max());
  if (!d.negative) {
    if (magnitude > largest) return std::nullopt;
    return int64_t(magnitude);
  }
  // The negative side holds one more value: a magnitude of 2^63 is exactly the lowest int64_t,
  // which negation cannot reach.
  if (magnitude > largest + 1) return std::nullopt;
  if (magnitude == largest + 1) return std::numeric_limits<int64_t>::min();
  return -int64_t(magnitude);
}

int skipBlanks(const QString& text) {
  int pos = 0;
  while (pos < text.size() && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t'))) ++pos;
  return pos;
}

}  // namespace

std::optional<double> TextToNumber(const QString& text) {
  const std::optional<DecimalText> d = scanDecimal(text, skipBlanks(text));
  if (!d) return std::nullopt;
  return toNumber(*d);
}

std::optional<int64_t> TextToWholeNumber(const QString& text) {
  const std::optional<DecimalText> d = scanDecimal(text, skipBlanks(text));
  if (!d) return std::nullopt;
  return toWholeNumber(*d);
}

// Any text that gives no number, including one that starts with letters, becomes 0.
double TextToDouble(const QString& text) { return TextToNumber(text).value_or(0.0); }

double TextToDoubleOrHex(const QString& text) {
  int pos = skipBlanks(text);
  // The "&h" prefix must come right after the blanks; a sign before it is not read, so "-&h1"
  // falls through and gives 0.
  if (pos + 1 < text.size() && text[pos] == QLatin1Char('&') &&
      (text[pos + 1] == QLatin1Char('h') || text[pos + 1] == QLatin1Char('H'))) {
    pos += 2;
    double v = 0.0;
    while (pos < text.size()) {
      // Reading stops at the first non-hex character: "&hFF" gives 255, "&h1G" gives 1 and a bare
      // "&h" gives 0. The sum is kept in a double, so very long runs lose low digits instead of
      // wrapping.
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
  return TextToDouble(text);
}
