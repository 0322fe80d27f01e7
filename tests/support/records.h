// Comparing error records:
//     EXPECT_EQ(model.m_errorRecords, (Records{Record(MessageCode::UnknownMaterial, "brick", "wall")}));
//     EXPECT_EQ(Describe(model.m_errorRecords), "17(brick, wall) 18(brick, wall) 30");
//     EXPECT_EQ(Codes(model.m_errorRecords), (std::vector{17, 18, 30}));
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/error_list.h"

namespace qel::test {

using Records = std::vector<CErrorRecord>;

/// The code is a MessageCode or its number.
template <class Code, class... Texts>
CErrorRecord Record(Code code, const Texts&... args) {
    return {static_cast<MessageCode>(code), {std::string(args)...}};
}

/// Each code with its arguments in brackets, if it has any.
std::string Describe(const Records& records);

std::vector<int> Codes(const Records& records);

}  // namespace qel::test

namespace qel {

inline void PrintTo(const CErrorRecord& record, std::ostream* out) {
    *out << test::Describe({record});
}

}  // namespace qel
