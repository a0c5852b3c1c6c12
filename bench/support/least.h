#pragma once

#include <algorithm>
#include <vector>

namespace fern::bench {

// The quickest of a benchmark's repetitions. Other tenants of a shared machine only ever add time, so on a
// noisy machine the least is the figure closest to the code's own cost; run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true to have it reported.
inline double Least(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

}  // namespace fern::bench
