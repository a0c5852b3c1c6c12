#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace fern::bench {

// The quickest of a benchmark's repetitions. Other tenants of a shared machine only ever add time, so on a
// noisy machine the least is the figure closest to the code's own cost; run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true to have it reported.
inline double Least(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// A row whose sizes are compared with each other: it reports the least of its repetitions beside the median.
inline void ScalingRow(benchmark::internal::Benchmark* row) {
    row->ComputeStatistics("least", Least);
}

// The same for a row that starts each timed run from cold caches (cold_caches.h): the set-up outweighs the
// timed part, so a short timed total keeps the row's run short.
inline void ColdScalingRow(benchmark::internal::Benchmark* row) {
    ScalingRow(row);
    row->MinTime(0.05);
}

}  // namespace fern::bench
