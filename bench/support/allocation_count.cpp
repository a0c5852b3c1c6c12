#include "bench/support/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/objects/object_pool.h"

// Every allocation of the program is counted, so a figure can say how many a frame makes. g++ sees the
// replaced operator new inlined next to free() and takes them for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace fern::bench {

// Objects come from the engine's own pool, which is counted too: making one costs what it did on the heap.
long AllocationCount() {
    return allocations.load(std::memory_order_relaxed) + platform::ObjectPool::allocations();
}

}  // namespace fern::bench
