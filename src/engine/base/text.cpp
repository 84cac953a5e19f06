/*
 * Changes the case of UTF-8 text one character at a time through utf8proc. First measures the
 * leading character; AppendUpper writes it in upper case and tells the caller how far to move on.
 * Bytes that are not valid UTF-8 are copied unchanged.
 */
#include "engine/base/text.h"

#include <utf8proc.h>

namespace {
struct Character {
    utf8proc_int32_t code = -1;  ///< -1 for a byte that starts no character
    std::size_t size = 1;
};

Character First(std::string_view text) {
    Character character;
    const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character.code);
    // On failure utf8proc returns a negative count and the size stays 1, so a loop over bad text
    // still moves forward.
    if (used > 0) character.size = static_cast<std::size_t>(used);
    return character;
}

// Appends the character at the start in upper case; returns the bytes it took in the source.
std::size_t AppendUpper(std::string_view text, std::string& out) {
    // The text must not be empty, because the fallback reads its first byte.
    const Character character = First(text);
    if (character.code < 0) {
        out += text.front();
        return 1;
    }
    utf8proc_uint8_t encoded[4];
    const auto size = utf8proc_encode_char(utf8proc_toupper(character.code), encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    // The size in the source, since the upper-case form may take a different number of bytes.
    return character.size;
}
}  // namespace

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) text.remove_prefix(AppendUpper(text, out));
    return out;
}

std::string Utf8::CapitalizeFirst(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    text.remove_prefix(AppendUpper(text, out));
    out += text;
    return out;
}

std::size_t Utf8::FirstCharacterSize(std::string_view text) { return text.empty() ? 0 : First(text).size; }
