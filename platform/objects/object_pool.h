#pragma once

#include <cstddef>

namespace fern::platform {

// Memory for game objects, components and the small data they keep. Blocks of one size come from a free list,
// or else are cut in order from large chunks, so an object, its transform and its components sit side by side
// in the order they were made and a pass over a scene walks memory forwards. A freed block only goes back on
// its list, with none of the general heap's merging. Objects are made and freed on the frame loop's thread
// only.
class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // Blocks handed out from the pool so far (not those passed on to the general heap), for the benchmarks'
    // count of allocations per frame.
    static long allocations();
};

// For an object's own small lists, so they sit next to the object in the pool.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= 16, "the pool hands out blocks aligned to 16 bytes");
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(ObjectPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { ObjectPool::Release(block, count * sizeof(T)); }
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

}  // namespace fern::platform
