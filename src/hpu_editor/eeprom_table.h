// The parameter table of the EEPROM editor as plain data: the list text it is
// built from, the raw and scaled texts each row shows, and the reading of a
// value the user typed.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "hpu_editor/lect_eeprom_hpu.h"

// Columns of the table.
constexpr int kColAddress = 0;
constexpr int kColParameter = 1;
constexpr int kColDescription = 2;
constexpr int kColMin = 3;
constexpr int kColMax = 4;
constexpr int kColDefault = 5;
constexpr int kColUnit = 6;
constexpr int kColValue = 7;
constexpr int kColRealValue = 8;
constexpr int kEEPROMColumnCount = 9;

// A list text: lines separated by LF, cells by TAB, the first line the headings.
struct ListText {
  QStringList headings;
  QList<QStringList> rows;
};
ListText ParseListText(const QString& text);

// How a unit text scales a raw value: factor, format mask and suffix.
struct UnitScale {
  double factor;
  QString mask;
  QString suffix;
};
// Exact match on the unit text; any text the table does not know shows as " [-]".
UnitScale UnitScaleFor(const QString& unit);

// The raw value scaled by its unit, masked, with the unit's suffix.
QString RealValueText(int64_t value, const QString& unit, QChar decimalMark);
QString RealValueText(int64_t value, const QString& unit);  // the locale's decimal mark

// What a row shows once an answer has been decoded: the value of its address
// as decimal text, and that value scaled by its unit.
struct ShownValues {
  QString value;
  QString realValue;
};
ShownValues ShownValuesForRow(const QString& addressCell, const QString& unitCell, const LectEEPROMHPU& values,
                              QChar decimalMark);

// A typed value: decimal with a point (a fraction is truncated; a comma is
// refused) or "&h" hexadecimal. Only a whole number in 0 to 65535 fits a
// parameter.
struct CommittedValue {
  enum class Verdict { Accepted, NotANumber, OutOfRange };
  Verdict verdict;
  int64_t value;  // meaningful when accepted
};
CommittedValue ReadCommittedValue(const QString& text);
