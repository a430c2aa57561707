#include "hpu_editor/eeprom_table.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "platform/numbers.h"

ListText ParseListText(const QString& text) {
  ListText out;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList cells = lines[i].split(QLatin1Char('\t'));
    if (i == 0)
      out.headings = cells;
    else
      out.rows.append(cells);
  }
  return out;
}

UnitScale UnitScaleFor(const QString& unit) {
  struct Entry {
    const char* unit;
    double factor;
    const char* mask;
    const char* suffix;
  };
  static const Entry kUnits[] = {
      {"0.1 V", 0.1, "0.0", " [V]"},     {"0.01 bar", 0.01, "0.00", " [bar]"}, {"W", 1, "0", " [W]"},
      {"RPM", 1, "0", " [RPM]"},         {"ms", 1, "0", " [ms]"},             {"s", 1, "0", " [s]"},
      {"min", 1, "0", " [min]"},         {"10 ms", 0.01, "0.000", " [s]"},    {"20 ms", 0.02, "0", " [s]"},
  };
  for (const Entry& e : kUnits) {
    if (unit == QLatin1String(e.unit))
      return {e.factor, QLatin1String(e.mask), QLatin1String(e.suffix)};
  }
  return {1, QStringLiteral("0"), QStringLiteral(" [-]")};
}

QString RealValueText(int64_t value, const QString& unit, QChar decimalMark) {
  const UnitScale s = UnitScaleFor(unit);
  return FormatMask(static_cast<double>(value) * s.factor, s.mask, decimalMark) + s.suffix;
}

QString RealValueText(int64_t value, const QString& unit) {
  return RealValueText(value, unit, QLocale().decimalPoint().at(0));
}

ShownValues ShownValuesForRow(const QString& addressCell, const QString& unitCell, const LectEEPROMHPU& values,
                              QChar decimalMark) {
  const auto address = static_cast<int64_t>(std::trunc(TextToDoubleOrHex(addressCell)));
  const int64_t value = ParameterAtAddress(values, address);
  return {QString::number(value), RealValueText(value, unitCell, decimalMark)};
}

CommittedValue ReadCommittedValue(const QString& text) {
  // The whole text must be a number in one of the two forms the conversion
  // reads; a leftover character means the user typed something else. A raw
  // value is whole, so a comma in it is far likelier a thousands separator
  // ("1,000") than a decimal mark: the conversion would read 1.
  static const QRegularExpression kHex(QStringLiteral("^&[hH][0-9A-Fa-f]+$"));
  static const QRegularExpression kDecimal(
      QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  const QString t = text.trimmed();
  const bool hex = kHex.match(t).hasMatch();
  if (!hex && !kDecimal.match(t).hasMatch()) return {CommittedValue::Verdict::NotANumber, 0};

  const double v = TextToDoubleOrHex(t);
  if (!hex) {
    // The conversion reads an overflowing exponent as 0.
    bool finite = false;
    t.toDouble(&finite);
    if (!finite) return {CommittedValue::Verdict::OutOfRange, 0};
  }
  if (!(v >= 0.0 && v < 65536.0)) return {CommittedValue::Verdict::OutOfRange, 0};
  return {CommittedValue::Verdict::Accepted, static_cast<int64_t>(std::trunc(v))};
}
