/*
 * Checks the comparison, lower-casing, splitting and filling-in of text, and the local date and
 * time. Text is handled as bytes, so letters beyond ASCII pass unchanged. TakeField shortens the
 * view it is given, and repeated calls walk through the fields.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"

namespace qel {
namespace {

TEST(Text, NamesDifferByCaseButNotByOuterWhiteSpace) {
    EXPECT_TRUE(NamesEqual(" \tbrick wall\r\n", "brick wall"));
    EXPECT_TRUE(NamesEqual("  ", ""));
    EXPECT_FALSE(NamesEqual("brick  wall", "brick wall"));
    EXPECT_FALSE(NamesEqual("Wall", "wall"));
}

TEST(Text, OnlyAsciiLettersHaveACase) {
    EXPECT_EQ(ToLower("@AZ[ VÄGG \xC4"), "@az[ vÄgg \xC4");
}

TEST(Text, ARunOfSeparatorsPartsTwoFields) {
    std::string_view rest = "\ta b\t;\tc\t";
    EXPECT_EQ(TakeField(rest, "\t;"), "a b");
    EXPECT_EQ(TakeField(rest, "\t;"), "c");
    EXPECT_EQ(TakeField(rest, "\t;"), "");
}

TEST(Text, SubstituteIsSafeWithAnyPatternAndArguments) {
    // An inserted argument is not searched for marks again, and a surplus one is dropped.
    EXPECT_EQ(Substitute("%s of %d", {"%s%n", "2", "surplus"}), "%s%n of 2");
    EXPECT_EQ(Substitute("%n %s %s 5%", {"a"}), "%n a  5%");
}

TEST(Clock, GivesTheLocalDateAndTime) {
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC and 23:59 becomes 00:59 the
    // next day.
    setenv("TZ", "CET-1", 1);
    tzset();
    const std::time_t lastMinuteOf1970 = 365 * 86400 - 60;
    EXPECT_EQ(FormatDate(lastMinuteOf1970), "1971-01-01");
    EXPECT_EQ(FormatTime(lastMinuteOf1970), "00:59:00");
}

}  // namespace
}  // namespace qel
