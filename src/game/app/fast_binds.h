#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"
#include "game/core/toggle_if_parameter.h"

/// One developer key binding: a key, a combination or any key, and the calls it fires.
struct FastBind {
    Key keyCode = Key::None;  ///< The single key, unless a combination is used.
    EventList<> bindEvent;
    bool isUsingCombination = false;
    std::vector<Key> keyCodes;       ///< All but the last held, the last pressed.
    bool anyKey = false;             ///< Fires on any key or mouse button press.
    std::vector<Key> otherKeyCodes;  ///< Further single keys, when no combination is used.
    bool isCheating = false;         ///< Acts only while cheats are on.
    bool isEditorOnly = false;

    static void Describe(Type<FastBind>& type);

    Key GetKeyCode() const { return keyCode; }
    bool IsUsingCombination() const { return isUsingCombination; }
    const std::vector<Key>& GetCombinationKeyCodes() const { return keyCodes; }
    bool IsAnyKey() const { return anyKey; }
    const std::vector<Key>& GetOtherKeyCodes() const { return otherKeyCodes; }
    bool IsCheating() const { return isCheating; }
    bool IsEditorOnly() const { return isEditorOnly; }
    void ExecuteEvent() const { bindEvent.Invoke(); }
};

/// Fires its developer key bindings, reading the keyboard directly.
class FastBinds : public Component {
public:
    std::vector<FastBind> binds;

    static void Describe(Type<FastBinds>& type);

private:
    void OnFrame() override;
    static void Run(const FastBind& bind);
    /// How often the binding fires this frame.
    static int TimesPressed(const FastBind& bind);
    static bool CombinationWentDown(const std::vector<Key>& keys);
};

/// Holds the switch that lets cheating key bindings act; in the editor they always do.
class CheatingManger : public Component {
public:
    static void Describe(Type<CheatingManger>& type);

    static bool CheatingEnabled();
    static void SetCheatingEnabled(bool enabled);
    void ToggleCheating();
};

/// Shows and hides objects by the cheat switch, as a developer panel's mark of it.
class ToggleIfCheatingEnabled : public ToggleIfParameter {
public:
    static void Describe(Type<ToggleIfCheatingEnabled>& type) { type.Inherit<ToggleIfParameter>(); }
    bool ParameterIsTrue() const override { return CheatingManger::CheatingEnabled(); }
};
