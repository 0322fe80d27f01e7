#pragma once

#include <locale>

#include "support/temp_folder.h"

namespace qel::test {

/// While it lives, the process writes numbers as 1.234,5, through both the C and the C++ library.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    TempFolder m_folder;
    std::locale m_before;
};

}  // namespace qel::test
