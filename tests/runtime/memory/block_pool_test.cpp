#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/memory/block_pool.h"

namespace riposte::runtime {
namespace {

constexpr std::size_t SIZE = 200;  // of class 3
constexpr std::size_t CLASS = (SIZE - 1) / BlockPool::GRANULE;

// A tally counts the blocks taken and kept in it, per class, in every enclosing tally too; what
// was given back inside it or is too large to pool does not count.
TEST(BlockPoolTest, TallyCountsTheBlocksKept) {
    BlockPool::Tally outer;
    void* before = BlockPool::Allocate(SIZE);
    {
        BlockPool::Tally inner;
        void* kept = BlockPool::Allocate(SIZE);
        BlockPool::Release(BlockPool::Allocate(SIZE), SIZE);
        BlockPool::Release(BlockPool::Allocate(BlockPool::MAX_POOLED + 1),
                           BlockPool::MAX_POOLED + 1);
        BlockPool::Release(before, SIZE);
        EXPECT_EQ(inner.Held(CLASS), 0);  // one kept, one from before given back
        BlockPool::Release(BlockPool::Allocate(1), 1);
        EXPECT_EQ(inner.Held(0), 0);
        EXPECT_EQ(outer.Held(CLASS), 1);
        BlockPool::Release(kept, SIZE);
    }
    EXPECT_EQ(outer.Held(CLASS), 0);
}

// A reserve puts `runs` times the blocks a tallied run kept on the free lists, once: covering
// the same run again adds none, covering more runs adds the difference, and a class is capped
// at 255 blocks.
TEST(BlockPoolTest, ReserveSetsAsideTheBlocksOfRuns) {
    std::vector<void*> run;
    BlockPool::Tally tally;
    for (int i = 0; i < 3; ++i)
        run.push_back(BlockPool::Allocate(SIZE));
    const std::size_t free = BlockPool::FreeBlocks(SIZE);
    BlockPool::Reserve reserve;
    reserve.Cover(tally, 2);
    EXPECT_EQ(BlockPool::FreeBlocks(SIZE), free + 6);
    reserve.Cover(tally, 2);
    reserve.Cover(tally, 1);
    EXPECT_EQ(BlockPool::FreeBlocks(SIZE), free + 6);
    reserve.Cover(tally, 3);
    EXPECT_EQ(BlockPool::FreeBlocks(SIZE), free + 9);
    reserve.Cover(tally, 1000);
    EXPECT_EQ(BlockPool::FreeBlocks(SIZE), free + 255);
    EXPECT_EQ(BlockPool::FreeBlocks(BlockPool::MAX_POOLED + 1), 0u);
    for (void* block : run)
        BlockPool::Release(block, SIZE);
    EXPECT_EQ(BlockPool::FreeBlocks(SIZE), free + 258);
}

}  // namespace
}  // namespace riposte::runtime
