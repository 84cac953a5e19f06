// Keys by the names content writes them with.
#include <array>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/field_reader.h"

namespace {
// In the order of Key's members.
// clang-format off
constexpr std::array<std::string_view, KeyCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Up", "Down", "Left", "Right",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "CapsLock",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period",
    "Slash", "Backquote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod",
    "Mouse0", "Mouse1", "Mouse2",
};
// clang-format on
static_assert(Names.back() == "Mouse2" && Names[static_cast<int>(Key::Space)] == "Space" &&
              Names[static_cast<int>(Key::Keypad0)] == "Keypad0");
}  // namespace

// The key's number is its index in the table: None is 0, A to Z are 1 to 26, so Digit0 is 27 and
// gives "0". A value outside the table gives an empty view instead of reading past the end.
std::string_view Input::NameOf(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view();
}

// The match is exact, including case: "7" is found at index 34 and becomes Digit7, while "space"
// fails. On failure the key keeps its old value. "None" is a valid name and returns true.
bool Input::TryParseKey(std::string_view name, Key& key) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) {
            key = static_cast<Key>(i);
            return true;
        }
    return false;
}

// An empty value in content means no key and is no error. An unknown name throws and leaves the
// field as it was.
void FieldReader<Key, void>::Read(const Node& node, FieldContext&, Key& out) {
    if (node.IsNull()) {
        out = Key::None;
        return;
    }
    const std::string& name = FieldParse::Text(node);
    if (!Input::TryParseKey(name, out))
        throw ContentError(node,
                           "'" + name + "' is not a key; keys are named like W, 1, Space, LeftShift, Mouse0");
}
