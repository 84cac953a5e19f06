#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Helpers for UTF-8 texts that work on characters, never on bytes.
namespace Utf8 {
/// Every character in upper case, Cyrillic and accented letters included.
std::string ToUpper(std::string_view text);
/// The first character in upper case, the rest as it is.
std::string CapitalizeFirst(std::string_view text);
/// How many bytes the character at the start takes: 0 for an empty text, 1 for a byte that starts none.
std::size_t FirstCharacterSize(std::string_view text);
}  // namespace Utf8
