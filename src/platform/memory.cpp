/*
 * Passes the kernel a hint about large memory ranges.
 */
#include "platform/memory.h"

#include <sys/mman.h>

#include <memory>

namespace qel {

void PreferHugePages([[maybe_unused]] void* begin, [[maybe_unused]] size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr size_t kHugePage = size_t{2} << 20;
    // std::align moves `begin` up and shrinks `bytes`, or fails when no aligned block fits.
    if (std::align(kHugePage, kHugePage, begin, bytes)) madvise(begin, bytes - bytes % kHugePage, MADV_HUGEPAGE);
#endif
}

}  // namespace qel
