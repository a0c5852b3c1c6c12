#pragma once

#include <utility>

namespace fern::platform {

// A stable insertion sort for the few items a frame step orders (cameras, root canvases, hits): unlike
// std::stable_sort it asks for no buffer.
template <class It, class Less>
void SmallStableSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = first + 1; i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *(j - 1)); --j)
            *j = std::move(*(j - 1));
        *j = std::move(value);
    }
}

}  // namespace fern::platform
