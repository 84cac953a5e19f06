#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// While one lives, leak checking looks away. The video and GL drivers keep memory to the end of the
/// process, in libraries unloaded by then, which it would otherwise report against the game; it wraps the
/// calls that start them and that draw.
class DriverMemory {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverMemory() { __lsan_disable(); }
    ~DriverMemory() { __lsan_enable(); }
#else
    DriverMemory() = default;
#endif
    DriverMemory(const DriverMemory&) = delete;
    DriverMemory& operator=(const DriverMemory&) = delete;
};
