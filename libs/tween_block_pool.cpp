/*
 * Outside address-sanitizer builds, Take reuses a given-back block first, then cuts the newest
 * chunk, and allocates another only when both run out.
 */
#include "libs/tween_block_pool.h"

#include <new>

namespace fern::libs {

namespace {

// A size of 100 with step 64 gives 163 / 64 * 64 = 128.
constexpr std::size_t RoundUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

}  // namespace

// A free block must hold the list's link, and multiples of kAlignment keep neighbouring blocks
// aligned.
TweenBlockPool::TweenBlockPool(std::size_t blockSize)
    : blockSize_(RoundUp(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize, kAlignment)) {}

TweenBlockPool::~TweenBlockPool() {
    for (std::byte* chunk : chunks_)
        ::operator delete (chunk, std::align_val_t{kAlignment});
}

void* TweenBlockPool::Take() {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new (blockSize_, std::align_val_t{kAlignment});
#else
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    // Both are null before the first chunk, so this holds then too.
    if (next_ == end_) {
        const std::size_t bytes = blockSize_ * kBlocksPerChunk;
        next_ = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kAlignment}));
        end_ = next_ + bytes;
        chunks_.push_back(next_);
    }
    void* block = next_;
    next_ += blockSize_;
    return block;
#endif
}

void TweenBlockPool::Give(void* block) {
    if (!block) return;
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete (block, std::align_val_t{kAlignment});
#else
    // The link overwrites the block's own bytes, so its object must already be destroyed.
    free_ = new (block) FreeBlock{free_};
#endif
}

}  // namespace fern::libs
