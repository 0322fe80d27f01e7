// Records refer to one another by name. Names are compared exactly.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qel {

/// The first record of that name, or null.
template <class Records>
auto* FindByName(Records& records, std::string_view name) {
    const auto found = std::find_if(std::begin(records), std::end(records),
                                    [name](const auto& record) { return record.m_name == name; });
    return found == std::end(records) ? nullptr : &*found;
}

/// The last record of that name, or null.
template <class Records>
auto* FindLastByName(Records& records, std::string_view name) {
    const auto found = std::find_if(std::rbegin(records), std::rend(records),
                                    [name](const auto& record) { return record.m_name == name; });
    return found == std::rend(records) ? nullptr : &*found;
}

/// Stands for no record where a position in a list is kept.
constexpr int kNoIndex = -1;

/// The position of a record that FindByName or FindLastByName returned.
template <class Records, class Record>
int IndexOf(const Records& records, const Record* record) {
    return record ? static_cast<int>(record - std::data(records)) : kNoIndex;
}

}  // namespace qel
