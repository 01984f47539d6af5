/*
 * Rounds a buffer inward to whole 2 MiB pages and asks the kernel, via madvise, to back that span
 * with huge pages.
 */
#include "large_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace gramcheck {

void adviseHugePages(const void *data, std::size_t bytes) {
    constexpr std::uintptr_t kHuge = 2u << 20;
    // Under 4 MiB there may be no whole huge page inside, so nothing is advised.
    if (bytes < 2 * kHuge) return;
    // The whole huge pages inside the range.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (to > from) madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace gramcheck
