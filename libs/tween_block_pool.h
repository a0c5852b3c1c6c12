#pragma once

#include <cstddef>
#include <vector>

namespace fern::libs {

// Storage for many objects of one size (tween components, argument tables): blocks cut from large chunks,
// so objects made one after another lie one after another in memory, and a freed block is taken again
// first, so a launch after a batch of tweens ended finds its memory without the general heap. Chunks are
// kept for the life of the process (as many as the most objects alive at once needed). Under the address
// sanitizer every block is its own allocation, so its checks still see each object.
class TweenBlockPool {
public:
    explicit TweenBlockPool(std::size_t blockSize);
    // Frees the chunks, so every block must have been given back (the engine's pools are never destroyed).
    ~TweenBlockPool();
    TweenBlockPool(const TweenBlockPool&) = delete;
    TweenBlockPool& operator=(const TweenBlockPool&) = delete;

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
