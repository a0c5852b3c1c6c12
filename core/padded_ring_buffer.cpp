/*
 * Rounds a queue capacity up to a power of two by doubling.
 */
#include "core/padded_ring_buffer.h"

#include <limits>

namespace fern::core::detail {

int RingCapacityFor(int n) {
    constexpr int largest = std::numeric_limits<int>::max() / 2 + 1;
    // Beyond this limit the doubling would overflow int.
    if (n > largest) return 0;
    int capacity = 2;
    while (capacity < n)
        capacity *= 2;
    return capacity;
}

}  // namespace fern::core::detail
