#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/toggle_if_parameter.h"

class CursorLocked;
class CursorVisible;

/// Says whether the player plays by touch or by keyboard and mouse, and switches on two keys. The game
/// starts by touch; the mode steers the cursor and the parts of the interface meant for one mode.
class GameInputManager : public Component {
public:
    bool TreatEditorAsBuild = false;      ///< In the editor, choose the mode as the game does.
    bool UseMobileInputInEditor = false;  ///< In the editor otherwise, the mode to use.
    Key EnablePcModeKey = Key::None;
    Key EnableMobileModeKey = Key::None;

    static void Describe(Type<GameInputManager>& type);

    static GameInputManager* Instance();
    /// Raised when the mode may have changed.
    static Event<>& OnInputUpdatedEvent();
    static bool IsMobileInput();
    static bool IsPcInput() { return !IsMobileInput(); }
    /// The keyboard and mouse axis of that name, as it stands.
    static float GetAxisRaw(std::string_view axisName);

    void ToggleMobileInputInEditor();

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetPcInputDetected(bool detected);

    static Static<Ref<GameInputManager>> _instance;
    // The mode chosen by key lasts for the process and is never saved.
    static Static<bool> _pcInputDetected;
};

/// Gives the cursor the lock and visibility that the current input mode wants, whenever it changes.
class InputModesGlobalBehaviour : public Component {
public:
    Ref<CursorLocked> cursorLocked;
    Ref<CursorVisible> cursorVisible;
    bool pcCursorLocked = false;
    bool pcCursorVisible = false;
    bool mobileCursorLocked = false;
    bool mobileCursorVisible = false;

    static void Describe(Type<InputModesGlobalBehaviour>& type);

    void UpdateBehaviour();

private:
    void OnCreate() override;

    static Static<Ref<InputModesGlobalBehaviour>> _instance;
};

/// Shows its objects in keyboard and mouse mode and the others in touch mode.
class ToggleIf_PcInput : public ToggleIfParameter {
public:
    static void Describe(Type<ToggleIf_PcInput>& type) { type.Inherit<ToggleIfParameter>(); }
    bool ParameterIsTrue() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
