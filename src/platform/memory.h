#pragma once

#include <cstddef>
#include <vector>

namespace qel {

/// Asks the system to back the range with huge pages where they fit. Only a hint.
void PreferHugePages(void* begin, size_t bytes);

/// Reserves a list of several megabytes that will be filled completely. Its first use then costs a handful of page
/// faults instead of thousands, which on a virtual machine take longer than calculating what goes into it.
template <class T>
void ReserveLarge(std::vector<T>& list, size_t count) {
    list.reserve(count);
    PreferHugePages(list.data(), count * sizeof(T));
}

}  // namespace qel
