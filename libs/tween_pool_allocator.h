#pragma once

#include <cstddef>
#include <new>

#include "libs/tween_block_pool.h"

namespace fern::libs {

// An allocator that hands single objects of T out of one block pool of T's size, shared by every such
// allocator; several at once go to the heap.
template <class T>
class TweenPoolAllocator {
public:
    using value_type = T;

    TweenPoolAllocator() = default;
    template <class U>
    TweenPoolAllocator(const TweenPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T)));
        return static_cast<T*>(Pool().Take());
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (count != 1) {
            ::operator delete(block);
            return;
        }
        Pool().Give(block);
    }

    template <class U>
    friend bool operator==(const TweenPoolAllocator&, const TweenPoolAllocator<U>&) {
        return true;
    }

private:
    static_assert(alignof(T) <= 64, "the pool's blocks are aligned to 64 bytes");
    // Made on first use and kept to the end of the process: an object may outlive any owner of the pool.
    static TweenBlockPool& Pool() {
        static TweenBlockPool* const pool = new TweenBlockPool(sizeof(T));
        return *pool;
    }
};

}  // namespace fern::libs
