/*
 * Checks conversion between numbers and text against the C library, which serves as the model
 * except for its locale and its special words. Formatted and Printed give the two sides of that
 * comparison. ParseDouble and ParseInt stop at the first character that does not fit, while the
 * TextTo functions also accept a decimal comma or refuse what is out of range.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

#include "support/comma_locale.h"

namespace qel {
namespace {

std::string Formatted(double value) {
    NumberBuffer buffer;
    return std::string(FormatDouble(value, buffer));
}

std::string Printed(double value) {
    NumberBuffer buffer;
    // 15 significant digits, so 999999999999999 is written in full while 1e15 takes an exponent.
    std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    return buffer.data();
}

TEST(Numbers, ParseAsTheCLibraryDoes) {
    for (const char* text :
         {"",    " ",  "12",  " \t+12.5e1x", "-.5", "5.",    ".",      "-",      "+-3",        "- 3",
          "1,5", "1e", "1e+", "abc",         "007", "1e999", "-1e999", "1e-999", "0.0001e400", "1000e-400"}) {
        EXPECT_EQ(ParseDouble(text), std::atof(text)) << text;
        EXPECT_EQ(ParseInt(text), std::atoi(text)) << text;
    }
}

TEST(Numbers, OnlyDecimalNumbersAreNumbers) {
    for (const char* text : {"nan", "inf", "-infinity", "0x10"}) EXPECT_EQ(ParseDouble(text), 0) << text;
}

TEST(Numbers, IntegersThatAreTooLargeNeverWrapRound) {
    // The number is 2^32 + 1, which would wrap round to 1. ParseInt stops at the nearest limit,
    // whereas TextToInt gives 0.
    EXPECT_EQ(ParseInt("4294967297"), INT_MAX);
    EXPECT_EQ(ParseInt("-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(TextToInt("4294967297"), 0);
    EXPECT_EQ(TextToInt(" -2147483648 "), INT_MIN);
}

TEST(Numbers, TextToDoubleTakesEitherDecimalMark) {
    EXPECT_EQ(TextToDouble(" 59,35 "), 59.35);
    EXPECT_EQ(TextToDouble("-59.35"), -59.35);
}

TEST(Numbers, FormatAsTheCLibraryDoes) {
    for (const double value : {0.0, -0.0, 0.1, 1.0 / 3, 1013.21, 1e-4, 1e-5, 1e15, 999999999999999.0, -2.2e-308}) {
        EXPECT_EQ(Formatted(value), Printed(value));
    }
    // Seeded by default, so each run tests the same numbers. Their magnitudes spread over some
    // forty powers of ten.
    std::mt19937 random;
    std::uniform_real_distribution<double> uniform(-20, 20);
    for (int i = 0; i < 2000; ++i) {
        const double value = uniform(random) * std::pow(10, uniform(random));
        ASSERT_EQ(Formatted(value), Printed(value));
    }
}

TEST(Numbers, IgnoreTheHostsLocale) {
    const test::CommaLocale locale;
    // Proves that the locale is in force; without it the checks below would pass for nothing.
    ASSERT_EQ(Printed(1234.5), "1234,5");
    EXPECT_EQ(Formatted(1234.5), "1234.5");
    EXPECT_EQ(FormatInt(1234567), "1234567");
    EXPECT_EQ(ParseDouble("1234.5"), 1234.5);
    EXPECT_EQ(ParseDouble("1234,5"), 1234);
    EXPECT_EQ(TextToDouble("1234,5"), 1234.5);
    EXPECT_EQ(ParseInt("1.234"), 1);
}

}  // namespace
}  // namespace qel
