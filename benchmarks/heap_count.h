#pragma once

#include <cstdint>

/// Counts the heap allocations the whole program makes, so a benchmark can show that a frame makes none.
namespace HeapCount {
std::uint64_t Allocations();
}
