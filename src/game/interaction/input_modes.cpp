/*
 * Chooses between touch and keyboard-and-mouse play and tells the rest of the game when the choice
 * may have changed. Key presses set a process-wide flag and raise OnInputUpdatedEvent; the event
 * carries no mode, so listeners ask IsMobileInput() again. One listener here turns the answer into
 * wishes on the cursor switches, the other into which objects show.
 */
#include "game/interaction/input_modes.h"

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "game/core/single_instance.h"
#include "game/interaction/cursor_switches.h"

Static<Ref<GameInputManager>> GameInputManager::_instance;
Static<bool> GameInputManager::_pcInputDetected;

void GameInputManager::Describe(Type<GameInputManager>& type) {
    type.Field("TreatEditorAsBuild", &GameInputManager::TreatEditorAsBuild)
        .Field("UseMobileInputInEditor", &GameInputManager::UseMobileInputInEditor)
        .Field("EnablePcModeKey", &GameInputManager::EnablePcModeKey)
        .Field("EnableMobileModeKey", &GameInputManager::EnableMobileModeKey)
        .Operation("ToggleMobileInputInEditor", &GameInputManager::ToggleMobileInputInEditor);
}

GameInputManager* GameInputManager::Instance() { return _instance->Get(); }

// Belongs to no manager instance, so listeners may subscribe before the manager exists; its
// OnCreate then raises the event to bring them up to date.
Event<>& GameInputManager::OnInputUpdatedEvent() {
    static Static<Event<>> event;
    return *event;
}

bool GameInputManager::IsMobileInput() {
    const GameInputManager* manager = Instance();
    // With no manager the editor counts as keyboard and mouse, and a build as touch.
    if (!manager) return !Application::InEditor();
    // On this path the mode keys do not affect the answer, though they still flip the flag and
    // raise the event.
    if (Application::InEditor() && !manager->TreatEditorAsBuild) return manager->UseMobileInputInEditor;
    return !*_pcInputDetected;
}

float GameInputManager::GetAxisRaw(std::string_view axisName) { return Input::GetAxisRaw(axisName); }

void GameInputManager::ToggleMobileInputInEditor() {
    UseMobileInputInEditor = !UseMobileInputInEditor;
    OnInputUpdatedEvent().Raise();
}

void GameInputManager::OnCreate() {
    if (BecomePersistentInstance(_instance, *this)) OnInputUpdatedEvent().Raise();
}

// Only the key that would change the mode counts, so one key may switch both ways.
void GameInputManager::OnFrame() {
    // The flag picks one branch per frame, so with both keys set to the same one, a press switches
    // over once and the next press switches back.
    if (!*_pcInputDetected) {
        if (Input::GetKeyDown(EnablePcModeKey)) {
            SetPcInputDetected(true);
            Log::Info("PC Input Detected");
        }
    } else if (Input::GetKeyDown(EnableMobileModeKey)) {
        SetPcInputDetected(false);
        Log::Info("Returned to mobile input!");
    }
}

void GameInputManager::SetPcInputDetected(bool detected) {
    *_pcInputDetected = detected;
    // Raised after the flag is stored, because listeners read the mode while the event runs.
    OnInputUpdatedEvent().Raise();
}

Static<Ref<InputModesGlobalBehaviour>> InputModesGlobalBehaviour::_instance;

void InputModesGlobalBehaviour::Describe(Type<InputModesGlobalBehaviour>& type) {
    type.Field("cursorLocked", &InputModesGlobalBehaviour::cursorLocked)
        .Field("cursorVisible", &InputModesGlobalBehaviour::cursorVisible)
        .Field("pcCursorLocked", &InputModesGlobalBehaviour::pcCursorLocked)
        .Field("pcCursorVisible", &InputModesGlobalBehaviour::pcCursorVisible)
        .Field("mobileCursorLocked", &InputModesGlobalBehaviour::mobileCursorLocked)
        .Field("mobileCursorVisible", &InputModesGlobalBehaviour::mobileCursorVisible)
        .Operation("UpdateBehaviour", &InputModesGlobalBehaviour::UpdateBehaviour);
}

void InputModesGlobalBehaviour::OnCreate() {
    // A duplicate leaves before subscribing, so it never competes over the cursor.
    if (!BecomePersistentInstance(_instance, *this)) return;
    GameInputManager::OnInputUpdatedEvent().Subscribe(*this, [this] { UpdateBehaviour(); });
    // The manager may have raised the event before this subscription, so the current mode is
    // applied at once.
    UpdateBehaviour();
}

// Each switch is its own client here, so a new mode's wish replaces the last one.
void InputModesGlobalBehaviour::UpdateBehaviour() {
    // Until a manager exists the cursor is left as it is.
    if (!GameInputManager::Instance()) return;
    const bool mobile = GameInputManager::IsMobileInput();
    if (cursorLocked) cursorLocked->SetEnabled(mobile ? mobileCursorLocked : pcCursorLocked);
    if (cursorVisible) cursorVisible->SetEnabled(mobile ? mobileCursorVisible : pcCursorVisible);
}

bool ToggleIf_PcInput::ParameterIsTrue() const { return GameInputManager::IsPcInput(); }

void ToggleIf_PcInput::OnEnable() {
    GameInputManager::OnInputUpdatedEvent().Subscribe(*this, [this] { UpdateState(); });
    // Changes made while this was disabled went unheard, so the state is worked out afresh.
    UpdateState();
}

void ToggleIf_PcInput::OnDisable() { GameInputManager::OnInputUpdatedEvent().Unsubscribe(*this); }
