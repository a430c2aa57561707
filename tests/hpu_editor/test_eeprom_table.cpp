// Decoding of the parameter block, the texts each row of the table shows, and
// the reading of a typed value.
#include <gtest/gtest.h>

#include "hpu_editor/eeprom_table.h"
#include "hpu_editor/lect_eeprom_hpu.h"
#include "link/link_fixture.h"
#include "model/app_texts.h"
#include "support/eeprom_answers.h"

namespace {

// Copies at most kTrameCapacity bytes of the framed answer; the remaining elements stay zero from
// value initialisation.
TrameRS485 answerFrame(const QByteArray& data) {
  TrameRS485 t{};
  const QByteArray f = frames::eepromAnswer(data);
  for (int i = 0; i < f.size() && i < kTrameCapacity; ++i) t[i] = static_cast<unsigned char>(f[i]);
  return t;
}

}  // namespace

TEST(DecodeLectEEPROMHPU, ValuesAreUnsignedHighByteFirst) {
  struct Case {
    int element;
    int a, b;
    // Pointer to the member the case checks.
    int64_t LectEEPROMHPU::*value;
    int64_t expected;
  };
  // Two-byte fields read as a*256+b, so 3 and 32 give 800 and 255 and 255 give 65535, with no
  // sign. PRE_TypePale takes only element 4: 255 followed by 0 gives 255, not 0xFF00.
  const Case cases[] = {
      {5, 3, 32, &LectEEPROMHPU::PRE_PressionMax, 800},
      {5, 255, 255, &LectEEPROMHPU::PRE_PressionMax, 65535},
      {4, 1, 0, &LectEEPROMHPU::PRE_TypePale, 1},
      {4, 255, 0, &LectEEPROMHPU::PRE_TypePale, 255},
      {31, 0x12, 0x34, &LectEEPROMHPU::SYS_NoCarte, 0x1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    TrameRS485 t{};
    t[c.element] = c.a;
    t[c.element + 1] = c.b;
    EXPECT_EQ(decodeLectEEPROMHPU(t).*c.value, c.expected);
  }
}

TEST(DecodeLectEEPROMHPU, EveryAddressTakesItsOwnBytes) {
  // Distinct values that fill each field's width, so a shifted field shows.
  std::map<int, int> values;
  // One-byte fields get 200+a, which fits a byte. Wider ones get 0x100*a + (a-20), for example
  // address 30 gives 7690 (0x1E0A), so swapped or shifted bytes show.
  for (int a = 29; a <= 46; ++a) values[a] = eeprom_answers::widthOf(a) == 1 ? 200 + a : 0x100 * a + (a - 20);
  const LectEEPROMHPU decoded = decodeLectEEPROMHPU(answerFrame(eeprom_answers::block(values, 0xFFFF)));
  for (int a = 29; a <= 46; ++a) EXPECT_EQ(ParameterAtAddress(decoded, a), values[a]) << "address " << a;
  // Addresses outside 29 to 46 give -1.
  for (int a : {0, 28, 47, -1}) EXPECT_EQ(ParameterAtAddress(decoded, a), -1) << "address " << a;
  // A value-initialised LectEEPROMHPU gives -1 even at an address inside the range.
  EXPECT_EQ(ParameterAtAddress(LectEEPROMHPU{}, 30), -1);
}

// The receiver copies only the frame it took; the decoding reads on past it.
TEST_F(LinkTest, ShortEEPROMAnswerKeepsWhatItDoesNotCover) {
  synchronise();
  std::map<int, int> before = eeprom_answers::defaults();
  feedAndPass(frames::eepromAnswer(eeprom_answers::block(before)));
  feedAndPass(frames::eepromAnswer(frames::bytes({1, 0x03, 0x20 + 1})));  // N = 5: addresses 29 and 30
  // Element 3 holds the answer's N, here 5.
  ASSERT_EQ(state.eeprom.TrameBufferEEPROM[3], 5);

  const LectEEPROMHPU decoded = decodeLectEEPROMHPU(state.eeprom.TrameBufferEEPROM);
  EXPECT_EQ(decoded.PRE_TypePale, 1);
  // The short answer's bytes 0x03 and 0x21 give 3*256+33 = 801.
  EXPECT_EQ(decoded.PRE_PressionMax, 801);
  // Elements 7 and 8 now hold the short answer's checksum; from 9 on, the earlier answer.
  EXPECT_EQ(decoded.PRE_IncrPression, 50);
  // Still the value from the first, full answer.
  EXPECT_EQ(decoded.PRE_Temps_mise_drapeau, 15000);
  EXPECT_EQ(decoded.SYS_NoCarte, 7);
}

TEST(RealValueText, EachUnitScalesAndMasks) {
  struct Case {
    const char* unit;
    int64_t raw;
    const char* shown;
  };
  // The unit text picks the scale and the decimals. "0.1 v" in lower case is not recognised and
  // shows the raw number with [-]. "20 ms" scales 65535 to 1310.7, shown rounded as 1311. "10 ms"
  // shows seconds with three decimals. Negative raw values scale like any other.
  const Case cases[] = {
      {"0.1 V", 500, "50.0 [V]"},     {"0.1 V", 1, "0.1 [V]"},         {"0.01 bar", 800, "8.00 [bar]"},
      {"0.01 bar", 5, "0.05 [bar]"},  {"W", 550, "550 [W]"},           {"RPM", 1800, "1800 [RPM]"},
      {"ms", 15000, "15000 [ms]"},    {"s", 80, "80 [s]"},             {"min", 5, "5 [min]"},
      {"10 ms", 20, "0.200 [s]"},     {"10 ms", 255, "2.550 [s]"},     {"20 ms", 4000, "80 [s]"},
      {"20 ms", 65535, "1311 [s]"},   {"-", 80, "80 [-]"},             {"", 3, "3 [-]"},
      {"0.1 v", 500, "500 [-]"},      {"0.1 V", -1, "-0.1 [V]"},       {"-", -1, "-1 [-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(RealValueText(c.raw, QString::fromLatin1(c.unit), QLatin1Char('.')), QString::fromLatin1(c.shown));
  }
  // The third argument is the decimal separator written into the text.
  EXPECT_EQ(RealValueText(800, QStringLiteral("0.01 bar"), QLatin1Char(',')), QStringLiteral("8,00 [bar]"));
}

// The table after a read of the unit's default values, matched by address.
TEST(EEPROMTable, RowsShowTheValueOfTheirAddress) {
  const ListText table = ParseListText(AppTexts::kEEPROMHPU());
  ASSERT_EQ(table.headings,
            QStringList({"Address", "Parameter", "Describtion", "Min", "Max", "Default", "Unity", "Value",
                         "Real value"}));
  ASSERT_EQ(table.rows.size(), 17);

  const LectEEPROMHPU values = decodeLectEEPROMHPU(answerFrame(eeprom_answers::block(eeprom_answers::defaults())));
  // Expected value and real value of each row in table order, for the default block.
  const char* expected[17][2] = {
      {"0", "0 [-]"},       {"800", "8.00 [bar]"},   {"50", "0.50 [bar]"},   {"500", "50.0 [V]"},
      {"200", "20.0 [V]"},  {"1800", "1800 [RPM]"},  {"900", "900 [RPM]"},   {"550", "550 [W]"},
      {"200", "200 [W]"},   {"50", "0.50 [bar]"},    {"20", "0.200 [s]"},    {"2", "0.020 [s]"},
      {"8", "0.080 [s]"},   {"30", "0.300 [s]"},     {"80", "80 [-]"},       {"4000", "80 [s]"},
      {"15000", "15000 [ms]"},
  };
  for (int r = 0; r < 17; ++r) {
    SCOPED_TRACE(r);
    const QStringList& row = table.rows[r];
    ASSERT_EQ(row.size(), kEEPROMColumnCount);
    EXPECT_TRUE(row[kColValue].isEmpty());
    EXPECT_TRUE(row[kColRealValue].isEmpty());
    // The row's address and unit text select the shown value and scale it.
    const ShownValues shown = ShownValuesForRow(row[kColAddress], row[kColUnit], values, QLatin1Char('.'));
    EXPECT_EQ(shown.value, QString::fromLatin1(expected[r][0]));
    EXPECT_EQ(shown.realValue, QString::fromLatin1(expected[r][1]));
  }
  EXPECT_EQ(table.rows[0][kColDescription], QStringLiteral("Pitch orientation (0 = classic, 1 = reversed)"));
  EXPECT_EQ(table.rows[15][kColDescription], QStringLiteral("Delay time before releasing if RPM=0"));

  // The display address of the board number, and one that matches nothing.
  EXPECT_EQ(ShownValuesForRow("46", "-", values, QLatin1Char('.')).value, QStringLiteral("7"));
  // Address 47 matches no field, so the value is -1, and the real value still scales it by the
  // row's unit.
  const ShownValues none = ShownValuesForRow("47", "0.1 V", values, QLatin1Char('.'));
  EXPECT_EQ(none.value, QStringLiteral("-1"));
  EXPECT_EQ(none.realValue, QStringLiteral("-0.1 [V]"));
}

TEST(ReadCommittedValue, WholeSixteenBitNumbersOnly) {
  using V = CommittedValue::Verdict;
  struct Case {
    const char* text;
    V verdict;
    int64_t value;
  };
  // Fractions are cut toward zero ("12.7" gives 12, ".5" gives 0). Any comma is rejected. An "&h"
  // prefix reads hexadecimal in either case. Surrounding spaces and exponent form are accepted.
  // Anything above 65535 or below zero, including "-0.5", is out of range.
  const Case cases[] = {
      {"12", V::Accepted, 12},        {"12.7", V::Accepted, 12},        {"1,000", V::NotANumber, 0},
      {"12,7", V::NotANumber, 0},     {",5", V::NotANumber, 0},         {"1,000.5", V::NotANumber, 0},
      {"&h20", V::Accepted, 32},      {"&HfF", V::Accepted, 255},       {" 7 ", V::Accepted, 7},
      {"0", V::Accepted, 0},          {"65535", V::Accepted, 65535},    {"65535.9", V::Accepted, 65535},
      {"1e3", V::Accepted, 1000},     {"+5", V::Accepted, 5},           {".5", V::Accepted, 0},
      {"", V::NotANumber, 0},         {"abc", V::NotANumber, 0},        {"12abc", V::NotANumber, 0},
      {"&h", V::NotANumber, 0},       {"&hZZ", V::NotANumber, 0},       {"1 2", V::NotANumber, 0},
      {"-", V::NotANumber, 0},        {"65536", V::OutOfRange, 0},      {"-1", V::OutOfRange, 0},
      {"-0.5", V::OutOfRange, 0},     {"&h10000", V::OutOfRange, 0},    {"1e400", V::OutOfRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CommittedValue v = ReadCommittedValue(QString::fromLatin1(c.text));
    EXPECT_EQ(v.verdict, c.verdict);
    // The value is checked only for accepted text.
    if (c.verdict == V::Accepted) {
      EXPECT_EQ(v.value, c.value);
    }
  }
}
