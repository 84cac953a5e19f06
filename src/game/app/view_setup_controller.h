#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"
#include "game/app/view_setup.h"
#include "game/core/toggleable.h"

class PlayerMovementInput;
class PlayerCharacterController;
class PlayerCameraController;

/// Applies view setups on request and keeps the applied ones in a stack, so that leaving one returns to
/// the one before it; the default setup lies beneath them all. One per game scene.
class ViewSetupController : public Component {
public:
    Ref<PlayerMovementInput> playerMovementController;
    Ref<PlayerCharacterController> playerCharacterController;
    Ref<AToggleable> interactionSwitch;
    Ref<PlayerCameraController> cameraController;
    /// Changes after which the setup left hears nothing of it.
    std::vector<ViewSetupTransition> doNotCallOnDeApplyTransitions;
    ViewSetup defaultSetup;

    static void Describe(Type<ViewSetupController>& type);
    static ViewSetupController* Instance();

    void ApplyNewSetup(ViewSetup& setup);
    void GoToPreviousSetup();
    /// Goes back only from a setup that may be left by hand.
    void TryExitCurrentSetup();
    /// Forgets every applied setup and applies the default one.
    void ResetSetup();
    void ResetSetupHistory();
    /// Tells a setup's listeners that it was applied.
    void OnAppliedSetup(ViewSetup* setup);
    /// The top of the stack, or null.
    ViewSetup* CurrentSetup() const;
    /// Whether a place's own view is applied rather than the default one.
    bool IsCustomSetupApplied() const;
    int HistoryCount() const { return static_cast<int>(_setupHistory.size()); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void ApplySetup(ViewSetup& setup);
    void Teleport(const Transform& target);
    /// The current setup hears that it is left, unless the change is one of the listed ones.
    void DeApplyCurrentSetup(const ViewSetupTransition* transition);

    std::vector<Ref<ViewSetup>> _setupHistory;
    static Static<Ref<ViewSetupController>> _instance;
};

/// A place's own view setup, which it applies on request and whose notifications it passes on.
class CustomViewSetup : public Component {
public:
    ViewSetup setup;
    EventList<> onApplied;
    EventList<> onDeApplied;
    Event<> OnApplied;
    Event<> OnDeApplied;

    static void Describe(Type<CustomViewSetup>& type);

    ViewSetup& GetSetup() { return setup; }
    void ApplySetup();
    void ResetSetup();

private:
    void OnFirstFrame() override;
    void RelayApplied();
    void RelayDeApplied();
};

/// Leaves the current view setup when its key goes down.
class ViewSetupExitInput : public AToggleableEnabled {
public:
    Ref<ViewSetupController> viewSetupController;
    Key exitKey = Key::Escape;

    static void Describe(Type<ViewSetupExitInput>& type);
    void TryExitCurrentSetup();

private:
    void OnFrame() override;
};
