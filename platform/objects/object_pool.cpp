#include "platform/objects/object_pool.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Under the address sanitizer every object keeps its own heap block, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define FERN_OBJECT_POOL 0
#else
#define FERN_OBJECT_POOL 1
#endif

namespace fern::platform {

namespace {

constexpr std::size_t kPoolGrain = 16;
// Larger objects are rare (a few kits' big components) and go to the general heap.
constexpr std::size_t kPoolLargest = 1024;
constexpr std::size_t kPoolClasses = kPoolLargest / kPoolGrain + 1;
// One huge page where the system grants them, so a scene of many objects costs few address translations.
constexpr std::size_t kPoolChunk = std::size_t{2} << 20;
// The first chunk stays on ordinary pages: a huge page's first touch may wait for the system to compact
// memory (milliseconds on a busy machine), and the first chunk is touched while the game boots to its first
// frame. Scenes large enough for huge pages to pay run on the chunks after it.
constexpr int kOrdinaryChunks = 1;

struct FreeBlock {
    FreeBlock* next;
};

class BlockPool {
public:
    void* Allocate(std::size_t size) {
        if (!FERN_OBJECT_POOL || size > kPoolLargest) return ::operator new(size);
        ++allocations_;
        const std::size_t sizeClass = (size + kPoolGrain - 1) / kPoolGrain;
        if (FreeBlock* block = free_[sizeClass]) {
            free_[sizeClass] = block->next;
            return block;
        }
        const std::size_t bytes = sizeClass * kPoolGrain;
        if (static_cast<std::size_t>(end_ - next_) < bytes) NewChunk();
        void* block = next_;
        next_ += bytes;
        return block;
    }

    void Release(void* block, std::size_t size) noexcept {
        if (!block) return;
        if (!FERN_OBJECT_POOL || size > kPoolLargest) {
            ::operator delete(block);
            return;
        }
        const std::size_t sizeClass = (size + kPoolGrain - 1) / kPoolGrain;
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_[sizeClass];
        free_[sizeClass] = freed;
    }

    long allocations() const { return allocations_; }

private:
    // Chunks are kept for the life of the program: the next scene reuses them.
    void NewChunk() {
        char* chunk = nullptr;
#if defined(__linux__)
        // Twice the size, trimmed to an aligned chunk, so the system can back it with one huge page.
        void* mapped =
            mmap(nullptr, 2 * kPoolChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t aligned = (start + kPoolChunk - 1) & ~(kPoolChunk - 1);
            if (aligned > start) munmap(mapped, aligned - start);
            const std::uintptr_t tail = aligned + kPoolChunk;
            if (tail < start + 2 * kPoolChunk)
                munmap(reinterpret_cast<void*>(tail), start + 2 * kPoolChunk - tail);
            chunk = reinterpret_cast<char*>(aligned);
            if (chunks_ >= kOrdinaryChunks) madvise(chunk, kPoolChunk, MADV_HUGEPAGE);
        }
#endif
        ++chunks_;
        if (!chunk) chunk = static_cast<char*>(::operator new(kPoolChunk));
        next_ = chunk;
        end_ = chunk + kPoolChunk;
    }

    FreeBlock* free_[kPoolClasses] = {};
    char* next_ = nullptr;
    char* end_ = nullptr;
    long allocations_ = 0;
    int chunks_ = 0;
};

BlockPool& TheBlockPool() {
    static auto* pool = new BlockPool();
    return *pool;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    return TheBlockPool().Allocate(size);
}

void ObjectPool::Release(void* block, std::size_t size) noexcept {
    TheBlockPool().Release(block, size);
}

long ObjectPool::allocations() {
    return TheBlockPool().allocations();
}

}  // namespace fern::platform
