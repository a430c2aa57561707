// Numbers to text with format masks, and text back to numbers.
//
// A mask such as "0.00" or "00.000": each '0' is a digit that is always
// written; those before the point give the least number of integer digits,
// those after it the exact number of decimals. The decimal mark is the
// caller's: the screen and the datalog pass the locale's, the settings files '.'.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

QString FormatMask(double value, const QString& mask, QChar decimalMark);
// The same with the decimal mark of the default locale (the system's unless set).
QString FormatMask(double value, const QString& mask);
// The default locale's decimal mark. It builds a locale: callers that format
// many numbers at once ask once.
QChar LocaleDecimalMark();
// A whole number with a mask, digit for digit: every 64-bit value, not only
// those a double holds, reads back as it was written.
QString FormatWholeMask(int64_t value, const QString& mask, QChar decimalMark);
QString FormatWholeMask(int64_t value, const QString& mask);

// The number at the start of a text, read like a calculator would: leading
// blanks, a sign, digits with '.' or ',' as the decimal mark, an exponent.
// Reading stops at the first character that does not fit.
// Both give nothing when the text holds no number the program can use: no
// digits at its start, or a number no double holds (a huge exponent or run of
// digits), so that the caller keeps the value it had. A number too small for a
// double reads as 0.
std::optional<double> TextToNumber(const QString& text);
// The number truncated toward zero, worked out from its digits so that every
// 64-bit value reads exactly; nothing when it is outside that range.
std::optional<int64_t> TextToWholeNumber(const QString& text);

// TextToNumber, with 0 when it gives nothing.
double TextToDouble(const QString& text);

// As TextToDouble, and also reads "&h" followed by hexadecimal digits.
double TextToDoubleOrHex(const QString& text);
