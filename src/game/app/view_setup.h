#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/config_assets.h"

/// Tells view setups apart where a change from one to another is singled out.
class ViewSetupID : public ScriptableType {};

/// How a view setup is named in the log, and whether it logs.
struct ViewSetupEditorData {
    std::string name;
    bool debugEnabled = false;

    static void Describe(Type<ViewSetupEditorData>& type);
};

/// A notification that stays with its own record: a copied or assigned record keeps its own listeners.
class ViewSetupEvent : public Event<> {
public:
    ViewSetupEvent() = default;
    ViewSetupEvent(const ViewSetupEvent&) : Event<>() {}
    ViewSetupEvent& operator=(const ViewSetupEvent&) { return *this; }
};

/// A camera and control situation of the player: whether it may move and interact, where it stands,
/// how the camera hangs, turns and is held, and what the cursor does. Known by its identity: the one
/// embedded in its owner.
class ViewSetup : public Lifetime {
public:
    bool canExitManually = false;
    bool allowPlayerMovement = false;
    bool disableInteractions = false;
    bool changePlayerPosition = false;
    Ref<Transform> targetPlayerPosition;
    bool keepCameraDirectionAfterTransition = false;
    bool changeParent = false;
    Ref<Transform> parent;
    bool changeRotation = false;
    Vector3 localRotation{0};  ///< Euler degrees.
    bool useLookAtObject = false;
    Ref<Transform> lookAtObject;
    bool cameraLocked = false;
    bool cameraLimited = false;
    Vector3 rotationLimits{0};  ///< x: how far the view may pitch either way, in degrees.
    bool cursorVisible = false;
    bool cursorLocked = true;
    std::shared_ptr<ViewSetupID> viewSetupID;
    ViewSetupEditorData viewSetupEditorData;

    ViewSetupEvent OnApplied;
    ViewSetupEvent OnDeApplied;

    static void Describe(Type<ViewSetup>& type);

    void NotifyApplied();
    void NotifyDeApplied();

    bool GetCanExitManually() const { return canExitManually; }
    bool GetAllowPlayerMovement() const { return allowPlayerMovement; }
    bool GetDisableInteractions() const { return disableInteractions; }
    bool GetChangePlayerPosition() const { return changePlayerPosition; }
    Transform* GetTargetPlayerPosition() const { return targetPlayerPosition.Get(); }
    bool GetKeepCameraDirectionAfterTransition() const { return keepCameraDirectionAfterTransition; }
    bool GetChangeParent() const { return changeParent; }
    Transform* GetParent() const { return parent.Get(); }
    bool GetChangeRotation() const { return changeRotation; }
    Vector3 GetLocalRotation() const { return localRotation; }
    bool GetUseLookAtObject() const { return useLookAtObject; }
    Transform* GetLookAtObject() const { return lookAtObject.Get(); }
    bool GetCameraLocked() const { return cameraLocked; }
    bool GetCameraLimited() const { return cameraLimited; }
    Vector3 GetRotationLimits() const { return rotationLimits; }
    bool GetCursorVisible() const { return cursorVisible; }
    bool GetCursorLocked() const { return cursorLocked; }
    const std::shared_ptr<ViewSetupID>& GetSetupID() const { return viewSetupID; }
};

/// A change from one view setup to another, by their IDs.
struct ViewSetupTransition {
    std::shared_ptr<ViewSetupID> fromSetupID;
    std::shared_ptr<ViewSetupID> toSetupID;

    ViewSetupTransition() = default;
    ViewSetupTransition(std::shared_ptr<ViewSetupID> to, std::shared_ptr<ViewSetupID> from)
        : fromSetupID(std::move(from)), toSetupID(std::move(to)) {}
    static void Describe(Type<ViewSetupTransition>& type);

    const std::shared_ptr<ViewSetupID>& GetFromSetupID() const { return fromSetupID; }
    const std::shared_ptr<ViewSetupID>& GetToSetupID() const { return toSetupID; }
    /// Whether a change is this one; a change with either end unknown is none.
    bool Matches(const ViewSetupTransition& change) const;
};
