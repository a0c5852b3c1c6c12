#pragma once

#include <cstddef>
#include <vector>

namespace fern::libs {

// Storage for the tween components: blocks of one size cut from large chunks, so components made one after
// another lie one after another in memory and a frame's pass over them reads memory in order. A freed
// block is taken again first. Chunks are kept for the life of the process (as many as the most components
// alive at once needed). Under the address sanitizer every block is its own allocation, so its checks
// still see each component.
class TweenComponentPool {
public:
    explicit TweenComponentPool(std::size_t blockSize);
    TweenComponentPool(const TweenComponentPool&) = delete;
    TweenComponentPool& operator=(const TweenComponentPool&) = delete;

    std::size_t blockSize() const { return blockSize_; }
    void* Take();
    void Give(void* block);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kAlignment = 64;
    static constexpr std::size_t kBlocksPerChunk = 256;

    std::size_t blockSize_;
    FreeBlock* free_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<std::byte*> chunks_;
};

}  // namespace fern::libs
