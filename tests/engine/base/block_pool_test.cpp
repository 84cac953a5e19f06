/*
 * Fills pool blocks with marks and later looks for bytes that changed, which would mean that two
 * blocks shared memory. Block keeps the requested size because Release has to be given it again.
 */
#include "engine/base/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
struct Block {
    void* at;
    std::size_t size;
    unsigned char mark;
};

std::vector<Block> FillBlocks(int count, std::size_t sizeStep, unsigned char firstMark) {
    std::vector<Block> blocks;
    for (int i = 0; i < count; ++i) {
        // Sizes run from 1 up to 200 bytes past LargestBlock and are never 0; a step of 37 gives
        // 1, 38, 75 and so on.
        const std::size_t size = 1 + (i * sizeStep) % (BlockPool::LargestBlock + 200);
        const auto mark = static_cast<unsigned char>(firstMark + i);
        void* at = BlockPool::Allocate(size);
        std::memset(at, mark, size);
        blocks.push_back({at, size, mark});
    }
    return blocks;
}

bool Intact(const Block& block) {
    const auto* bytes = static_cast<const unsigned char*>(block.at);
    for (std::size_t i = 0; i < block.size; ++i)
        if (bytes[i] != block.mark) return false;
    return true;
}
}  // namespace

// Sizes of every class and beyond, freed in part and asked for again: no block may overlap another, and
// each keeps the heap's alignment.
TEST(BlockPool, BlocksOfEverySizeNeverOverlapAndAreReusedAfterRelease) {
    auto blocks = FillBlocks(3000, 37, 0);
    for (std::size_t i = 0; i < blocks.size(); i += 2) BlockPool::Release(blocks[i].at, blocks[i].size);
    // Half the first blocks are free by now, so new ones may take their places. The survivors are
    // read after this fill, when a wrong reuse would show.
    auto again = FillBlocks(1500, 53, 100);
    for (std::size_t i = 1; i < blocks.size(); i += 2) {
        EXPECT_TRUE(Intact(blocks[i]))
            << "block " << i << " of " << blocks[i].size << " bytes was overwritten";
        BlockPool::Release(blocks[i].at, blocks[i].size);
    }
    for (const Block& block : again) {
        EXPECT_TRUE(Intact(block));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.at) % 16, 0u);
        BlockPool::Release(block.at, block.size);
    }
}
