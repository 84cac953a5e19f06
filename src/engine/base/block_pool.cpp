#include "engine/base/block_pool.h"

#include <array>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define STILLWATER_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STILLWATER_POOL_BYPASS 1
#endif
#endif

#ifdef STILLWATER_POOL_BYPASS

void* BlockPool::Allocate(std::size_t size) { return ::operator new(size); }

void BlockPool::Release(void* block, std::size_t /*size*/) noexcept { ::operator delete(block); }

#else

namespace {
constexpr std::size_t Granule = 16;  // every block stays aligned as the heap's own
constexpr std::size_t ClassCount = BlockPool::LargestBlock / Granule;
constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t CacheLine = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::byte* next = nullptr;  // the unused rest of the newest chunk
    std::byte* end = nullptr;
};

struct Pool {
    std::array<SizeClass, ClassCount> classes{};
    std::vector<std::byte*> chunks;  // never freed, but kept in reach
};

// Never destroyed: a component that a static owner lets go during the program's exit must still find it.
Pool& ThePool() {
    static Pool& pool = *new Pool;  // NOLINT(cppcoreguidelines-owning-memory)
    return pool;
}

std::size_t ClassIndex(std::size_t size) { return (size + Granule - 1) / Granule - 1; }
}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > LargestBlock) return ::operator new(size);
    Pool& pool = ThePool();
    SizeClass& sizeClass = pool.classes[ClassIndex(size)];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockSize = (ClassIndex(size) + 1) * Granule;
    if (!sizeClass.next || sizeClass.next + blockSize > sizeClass.end) {
        // Chunks start on a cache line, so that a block of a line's size never straddles two.
        pool.chunks.push_back(
            static_cast<std::byte*>(::operator new (ChunkSize, std::align_val_t{CacheLine})));
        sizeClass.next = pool.chunks.back();
        sizeClass.end = sizeClass.next + ChunkSize;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockSize;
    return block;
}

void BlockPool::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > LargestBlock) return ::operator delete(block);
    SizeClass& sizeClass = ThePool().classes[ClassIndex(size)];
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

#endif
