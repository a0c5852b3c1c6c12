#pragma once

namespace fern::bench {

// How many allocations the program has made so far; a benchmark that links allocation_count.cpp counts
// every operator new (and every block of the engine's object pool), so a figure can say how many a frame
// makes.
long AllocationCount();

}  // namespace fern::bench
