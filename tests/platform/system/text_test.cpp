// Number text and cp1251.
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "tests/support/temp_folder.h"

namespace kalvo {
namespace {

TEST(Text, OnlyAWholeFiniteNumberIsRead) {
  EXPECT_EQ(ParseNumber(" -1.23457e-05 "), -1.23457e-05);
  EXPECT_EQ(ParseNumber("+1,5"), 1.5);
  // The C library's strtod would take nan, inf and 0x10 as numbers; here they are refused.
  for (const char* text : {"", "1.5x", "1 5", "nan", "inf", "1e999", "+-1", "0x10"}) {
    EXPECT_FALSE(ParseNumber(text)) << text;
  }
  EXPECT_FALSE(ParseInteger("1.5"));
  EXPECT_FALSE(ParseInteger("1e10"));
}

TEST(Text, ANumberBeyondADoubleIsToldFromLetters) {
  // 1 means too large, -1 too close to zero, and 0 everything else: text that is no number, and
  // values a double can hold. 0e-999 is exactly zero, and 1e-320 is still a denormal.
  const std::pair<const char*, int> cases[] = {{"1e999", 1},  {" -1,5e400 ", 1}, {"+1e-400", -1},
                                               {"1e400x", 0}, {"inf", 0},        {"abc", 0},
                                               {"0e-999", 0}, {"1e-320", 0},     {"1e308", 0}};
  for (const auto& [text, beyond] : cases) EXPECT_EQ(BeyondDouble(text), beyond) << text;
  EXPECT_EQ(ParseNumber("1e-320"), 1e-320);
}

TEST(Text, NumbersKeepTheirPointUnderARussianLocale) {
  const TempFolder folder;
  ASSERT_EQ(std::system("localedef -i ru_RU -f UTF-8 ./ru_RU.UTF-8"), 0);
  // Must be set before setlocale, which looks for the locale just built in this folder.
  setenv("LOCPATH", folder.Path("").c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
  // Makes sure the comma is in force; otherwise the checks below would prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(Format("%g", 1.5), "1.5");
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
  EXPECT_EQ(BeyondDouble("1.5e400"), 1);
  EXPECT_EQ(BeyondDouble("1,5e-400"), -1);
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Text, AnExactDecimalReadsBackAsTheVeryValue) {
  const std::pair<double, const char*> doubles[] = {
      {5, "5"}, {-5.125, "-5.125"}, {300000, "300000"}, {1e-300, "1e-300"}, {0.1, "0.1"}, {-0.0, "-0"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(ExactDecimal(value), text);
  EXPECT_EQ(ExactDecimal(std::nextafter(5.0, 0)), "4.999999999999999");
  // The argument must stay a float: widened to double, 0.1f would need the digits
  // 0.10000000149011612.
  EXPECT_EQ(ExactDecimal(0.1f), "0.1");
  EXPECT_EQ(ExactDecimal(std::numeric_limits<float>::denorm_min()), "1e-45");
}

TEST(Text, Cp1251GoesBothWays) {
  // A character without a place in cp1251 becomes one question mark, however many bytes it has in
  // UTF-8. The expected literal is split because \xB9 would otherwise take the following 1 as
  // another hex digit.
  EXPECT_EQ(ToCp1251("Ёж №1 σ😀"),
            "\xA8\xE6 \xB9"
            "1 ??");
  std::string all;
  // Includes 0x98, to which cp1251 assigns no character; it must survive the round trip too.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(ToCp1251(FromCp1251(all)), all);
}

}  // namespace
}  // namespace kalvo
