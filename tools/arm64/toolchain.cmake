# Builds for 64-bit Arm Linux with Debian's cross compiler against the private sysroot that
# tools/arm64/make-sysroot unpacks, and runs what it built (tests included) under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

get_filename_component(STILLWATER_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(STILLWATER_SYSROOT "${STILLWATER_SOURCE_DIR}/build/arm64-sysroot" CACHE PATH "The arm64 libraries")

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT "${STILLWATER_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${STILLWATER_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${STILLWATER_SYSROOT}")

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${STILLWATER_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${STILLWATER_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${STILLWATER_SYSROOT}/usr/share/pkgconfig")
