// Large arrays of a text (its tokens, their word information) are asked to
// live on huge pages where the system offers them: filling them 4 KB page
// fault by page fault costs more than the work on the text itself.
#pragma once

#include <cstddef>

namespace gramcheck {

// A hint only, for memory not written yet; small ranges are left alone.
void adviseHugePages(const void *data, std::size_t bytes);

}  // namespace gramcheck
