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

QString FormatMask(double value, const QString& mask, QChar decimalMark);
// The same with the decimal mark of the default locale (the system's unless set).
QString FormatMask(double value, const QString& mask);

// Reads a decimal number at the start of the text, like a calculator would:
// leading blanks, a sign, digits with '.' or ',' as the decimal mark, an
// exponent. Reading stops at the first character that does not fit; a text
// with no number gives 0.
double TextToDouble(const QString& text);

// As TextToDouble, and also reads "&h" followed by hexadecimal digits.
double TextToDoubleOrHex(const QString& text);

// The integer value of a text: TextToDouble truncated toward zero, clamped to
// the 64-bit range.
int64_t TextToInteger(const QString& text);
