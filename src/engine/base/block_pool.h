#pragma once

#include <cstddef>

/// Hands out small blocks of memory by size class, carving each class's blocks from large chunks in
/// the order they are asked for: things made one after another lie side by side, so a pass over them
/// reads memory in order. Blocks are reused; chunks are never given back. For the main
/// thread only, like everything in a scene. Under AddressSanitizer it passes straight to the heap, so
/// that use after free is still caught.
class BlockPool {
public:
    /// Blocks larger than this come from the heap.
    static constexpr std::size_t LargestBlock = 512;

    static void* Allocate(std::size_t size);
    /// `size` is the one the block was allocated with.
    static void Release(void* block, std::size_t size) noexcept;
};
