/*
 * Turns error records into text or bare numbers, so that a test can compare a whole list in one
 * expectation.
 */
#include "support/records.h"

namespace qel::test {

std::string Describe(const Records& records) {
    std::string text;
    for (const CErrorRecord& record : records) {
        if (!text.empty()) text += ' ';
        text += std::to_string(static_cast<int>(record.m_code));
        // The first argument opens the bracket and later ones follow a comma: code 17 with brick
        // and wall gives "17(brick, wall)".
        for (size_t i = 0; i < record.m_args.size(); ++i) text += (i == 0 ? "(" : ", ") + record.m_args[i];
        if (!record.m_args.empty()) text += ')';
    }
    return text;
}

std::vector<int> Codes(const Records& records) {
    std::vector<int> codes;
    for (const CErrorRecord& record : records) codes.push_back(static_cast<int>(record.m_code));
    return codes;
}

}  // namespace qel::test
