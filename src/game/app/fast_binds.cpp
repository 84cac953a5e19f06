/*
 * Polls developer key bindings each frame and fires their wired calls. For each binding, Run
 * checks the cheat and editor conditions, then asks TimesPressed how many times to fire.
 * CheatingManger holds the process-wide switch behind the cheat condition.
 */
#include "game/app/fast_binds.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/application.h"

void FastBind::Describe(Type<FastBind>& type) {
    type.Field("keyCode", &FastBind::keyCode)
        .Field("bindEvent", &FastBind::bindEvent)
        .Field("isUsingCombination", &FastBind::isUsingCombination)
        .Field("keyCodes", &FastBind::keyCodes)
        .Field("anyKey", &FastBind::anyKey)
        .Field("otherKeyCodes", &FastBind::otherKeyCodes)
        .Field("isCheating", &FastBind::isCheating)
        .Field("isEditorOnly", &FastBind::isEditorOnly);
}

void FastBinds::Describe(Type<FastBinds>& type) { type.Field("binds", &FastBinds::binds); }

void FastBinds::OnFrame() {
    // By index: a binding's calls may change what this component holds.
    for (std::size_t i = 0; i < binds.size(); ++i) Run(binds[i]);
}

void FastBinds::Run(const FastBind& bind) {
    if (bind.IsCheating() && !CheatingManger::CheatingEnabled()) return;
    if (bind.IsEditorOnly() && !Application::InEditor()) return;
    // The count is taken once, before the first call.
    for (int i = TimesPressed(bind); i > 0; --i) bind.ExecuteEvent();
}

// The tests run in order and the first that applies decides. A binding that uses a combination
// never reaches its single keys. If the main key goes down together with two others the result is
// 1; if only the two others go down it is 2.
int FastBinds::TimesPressed(const FastBind& bind) {
    if (bind.IsAnyKey() && Input::AnyKeyDown()) return 1;
    if (bind.IsUsingCombination()) return CombinationWentDown(bind.GetCombinationKeyCodes()) ? 1 : 0;
    if (Input::GetKeyDown(bind.GetKeyCode())) return 1;
    // Each of the other keys that went down fires once, several in one frame included.
    return static_cast<int>(std::ranges::count_if(bind.GetOtherKeyCodes(), Input::GetKeyDown));
}

// For keys A, B, C, A and B must be held in the frame C goes down; pressing A last does not fire.
// A list of one key acts as a plain key press, and an empty list never fires.
bool FastBinds::CombinationWentDown(const std::vector<Key>& keys) {
    if (keys.empty()) return false;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!Input::GetKey(keys[i])) return false;
    return Input::GetKeyDown(keys.back());
}

namespace {
Static<bool> _cheatingEnabled;
}  // namespace

void CheatingManger::Describe(Type<CheatingManger>& type) {
    type.Operation("ToggleCheating", &CheatingManger::ToggleCheating);
}

bool CheatingManger::CheatingEnabled() { return Application::InEditor() || *_cheatingEnabled; }

void CheatingManger::SetCheatingEnabled(bool enabled) { *_cheatingEnabled = enabled; }

// Flips the stored switch only; in the editor CheatingEnabled stays true whatever it holds.
void CheatingManger::ToggleCheating() { *_cheatingEnabled = !*_cheatingEnabled; }
