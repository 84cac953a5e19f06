// Stand-in until the input system lands: nothing is pressed, the pointer rests at the origin and every
// key name is taken.
#include "engine/input/input.h"

#include "engine/base/process_state.h"

namespace {
// Touches returns a reference, so the empty list has to outlive the call.
Static<std::vector<Touch>> noTouches;
}

bool Input::GetKey(Key) { return false; }
bool Input::GetKeyDown(Key) { return false; }
bool Input::GetKeyUp(Key) { return false; }
bool Input::AnyKey() { return false; }
bool Input::AnyKeyDown() { return false; }
bool Input::GetMouseButton(MouseButton) { return false; }
bool Input::GetMouseButtonDown(MouseButton) { return false; }
bool Input::GetMouseButtonUp(MouseButton) { return false; }
Vector2 Input::MousePosition() { return Vector2(0); }
Vector2 Input::MouseScrollDelta() { return Vector2(0); }
float Input::GetAxis(std::string_view) { return 0; }
float Input::GetAxisRaw(std::string_view) { return 0; }
const std::vector<Touch>& Input::Touches() { return *noTouches; }
int Input::TouchCount() { return 0; }
CursorLockMode Input::GetCursorLockMode() { return CursorLockMode::None; }
// The mode is dropped: GetCursorLockMode still answers None afterwards.
void Input::SetCursorLockMode(CursorLockMode) {}
bool Input::CursorVisible() { return true; }
void Input::SetCursorVisible(bool) {}
std::string_view Input::NameOf(Key) { return {}; }
// A non-empty name succeeds, but the key comes out as Key::None, the enum's zero value. An empty
// name returns false, with the key reset all the same.
bool Input::TryParseKey(std::string_view name, Key& key) {
    key = Key{};
    return !name.empty();
}
