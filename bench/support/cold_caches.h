#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

namespace fern::bench {

// Pushes everything a set-up touched out of the processor's caches by writing a buffer twice the size of
// the last-level cache. A scaling row calls it before every timed run, so each size starts from memory:
// otherwise a small set-up is still in a core's cache when the clock starts and a large one is not, and the
// ratio of the two measures the cache rather than the code.
inline void ColdCaches() {
    static std::vector<char> junk = [] {
        const long lastLevel = sysconf(_SC_LEVEL3_CACHE_SIZE);
        return std::vector<char>(std::max<std::size_t>(
            std::size_t{64} << 20, 2 * static_cast<std::size_t>(std::max(lastLevel, 0L))));
    }();
    for (std::size_t i = 0; i < junk.size(); i += 64)
        ++junk[i];
    benchmark::ClobberMemory();
}

}  // namespace fern::bench
