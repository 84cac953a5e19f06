// Feeds untrusted bytes to the readers of the saved records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadSavedRecords(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
