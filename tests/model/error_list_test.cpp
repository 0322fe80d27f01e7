/*
 * Checks the list that gathers findings: taking out code 153, storing a free text according to the
 * mode, and turning old error numbers into message codes.
 */
#include "model/error_list.h"

#include <gtest/gtest.h>

#include "support/records.h"

namespace qel {
namespace {

using test::Describe;
using test::Record;

TEST(ErrorList, OnlyTheFirstAirtightFindingIsTaken) {
    // Each call removes one 153 and keeps the order of the rest, so the third call finds none.
    ErrorList errors{.m_errorRecords = {Record(5), Record(153), Record(7), Record(153)}};
    EXPECT_TRUE(errors.TakeError153());
    EXPECT_EQ(Describe(errors.m_errorRecords), "5 7 153");
    EXPECT_TRUE(errors.TakeError153());
    EXPECT_FALSE(errors.TakeError153());
    EXPECT_EQ(Describe(errors.m_errorRecords), "5 7");
}

TEST(ErrorList, AFreeTextIsARecordUnlessAPersonReadsIt) {
    ErrorList core;
    core.AddMessage("x");
    EXPECT_EQ(Describe(core.m_errorRecords), "149(x)");

    // In this mode the text goes to the messages alone and leaves no record.
    ErrorList interactive{.m_mode = Mode::Interactive};
    interactive.AddMessage("x");
    EXPECT_EQ(Describe(interactive.m_errorRecords), "");
    EXPECT_EQ(interactive.m_messages, std::vector<std::string>{"x"});
}

TEST(ErrorList, AnErrorNumberWithoutACodeOfItsOwnIsAFreeText) {
    // The first row has codes of its own; the second falls back to 149, the code of a free text.
    const std::pair<int, int> cases[] = {{-1, 1},  {21, 5},   {23, 4},    {52, 8},    {53, 9},   {468, 10},
                                         {0, 149}, {22, 149}, {172, 149}, {596, 149}, {829, 149}};
    for (const auto& [number, code] : cases)
        EXPECT_EQ(static_cast<int>(MessageCodeFromErrorNumber(number)), code) << number;
}

}  // namespace
}  // namespace qel
