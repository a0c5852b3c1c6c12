/*
 * Checks that the pool hands out separate blocks aligned to 64 bytes, and that it reuses the block
 * given back last. Each test returns its blocks before the pool goes out of scope.
 */
#include "libs/tween_block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace fern::libs {
namespace {

TEST(TweenBlockPoolTest, BlocksAreWholeCacheLinesApartAndEachIsUsableOnItsOwn) {
    TweenBlockPool pool(100);
    // 100 bytes round up to two 64-byte lines.
    EXPECT_EQ(pool.blockSize(), 128u);
    std::vector<void*> blocks;
    std::set<void*> distinct;
    // More than one chunk's worth.
    for (int i = 0; i < 600; ++i) {
        void* block = pool.Take();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        std::memset(block, i & 0xFF, pool.blockSize());
        blocks.push_back(block);
        distinct.insert(block);
    }
    // Fill bytes repeat every 256 blocks, so the bytes alone could not tell block 0 from block
    // 256; the set can.
    EXPECT_EQ(distinct.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(*static_cast<unsigned char*>(blocks[i]), static_cast<unsigned char>(i & 0xFF));
    for (void* block : blocks)
        pool.Give(block);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(TweenBlockPoolTest, AGivenBackBlockIsTakenAgainFirst) {
    TweenBlockPool pool(64);
    void* first = pool.Take();
    void* second = pool.Take();
    EXPECT_EQ(static_cast<char*>(second) - static_cast<char*>(first), 64);
    pool.Give(first);
    EXPECT_EQ(pool.Take(), first);
    pool.Give(second);
    pool.Give(first);
}
#endif

}  // namespace
}  // namespace fern::libs
