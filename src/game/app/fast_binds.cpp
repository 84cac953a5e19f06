#include "game/app/fast_binds.h"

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
    if (bind.IsAnyKey() && Input::AnyKeyDown()) {
        bind.ExecuteEvent();
    } else if (bind.IsUsingCombination()) {
        if (CombinationWentDown(bind.GetCombinationKeyCodes())) bind.ExecuteEvent();
    } else if (Input::GetKeyDown(bind.GetKeyCode())) {
        bind.ExecuteEvent();
    } else {
        for (Key key : bind.GetOtherKeyCodes())
            if (Input::GetKeyDown(key)) bind.ExecuteEvent();
    }
}

bool FastBinds::CombinationWentDown(const std::vector<Key>& keys) {
    if (keys.empty()) return false;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!Input::GetKey(keys[i])) return false;
    return Input::GetKeyDown(keys.back());
}

namespace {
bool& CheatingFlag() {
    static Static<bool> enabled;
    return *enabled;
}
}  // namespace

void CheatingManger::Describe(Type<CheatingManger>& type) {
    type.Operation("ToggleCheating", &CheatingManger::ToggleCheating);
}

bool CheatingManger::CheatingEnabled() { return Application::InEditor() || CheatingFlag(); }

void CheatingManger::SetCheatingEnabled(bool enabled) { CheatingFlag() = enabled; }

void CheatingManger::ToggleCheating() { CheatingFlag() = !CheatingFlag(); }
