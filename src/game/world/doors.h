#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_state_player.h"
#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive.h"

class SoundPresetBase;

/// Something that stands open or closed; an interaction flips it, and a connected door follows.
class InteractiveDoor : public Component {
public:
    Event<bool> OnSetOpened;
    Ref<Interactive> interactive;  ///< Whose interactions flip the door; without one only calls do.
    bool openOnStart = false;
    Ref<InteractiveDoor> connectedDoor;  ///< Takes the same state whenever this one changes.

    static void Describe(Type<InteractiveDoor>& type);

    bool IsOpen() const { return _isOpen; }
    bool isOpen() const { return _isOpen; }

    void SetOpen(bool newOpenState);
    /// Changes nothing, and announces nothing, when the state is the same or the door refuses.
    void SetOpen(bool newOpenState, bool affectConnectedDoors);
    void ToggleOpenState();

    virtual bool CanChangeState() const { return true; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnAwake() {}
    virtual void OnStateUpdated(bool affectConnectedDoors);

private:
    bool _isOpen = false;
};

/// A door that turns its hinge about the vertical axis, away from the camera, to a slightly random angle.
class DefaultDoor : public InteractiveDoor {
public:
    Event<> OnRotationFinished;
    Event<> OnStateToggled;
    Ref<Transform> rotationTarget;      ///< The hinge.
    Vector2 openDegreesBounds{90, 91};  ///< A new open angle is drawn from here at every opening.
    bool invertRotation = false;
    bool ignorePlayerPosition = false;
    float rotateSpeed = 200;                    ///< Degrees per second.
    float defaultYRotation = 0;                 ///< The closed angle.
    bool takeDefaultRotationXZOnStart = false;  ///< Keep the hinge's tilt as placed.
    bool forbidChangingStateWhileRotating = false;

    static void Describe(Type<DefaultDoor>& type);

    bool CanChangeState() const override;
    bool IsRotating() const { return _isRotating; }
    float GetYRotationTarget(bool open) const;

protected:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnStateUpdated(bool affectConnectedDoors) override;

private:
    void OnDisable() override;
    Routine RotateOverTime(float targetRotationY);
    Quaternion HingeRotation(float yRotation) const;

    RoutineHandle _rotationCoroutine;
    Vector3 _defaultRotationXZ{0};
    bool _isRotating = false;
    Quaternion _target = glm::identity<Quaternion>();
};

/// A door that plays an opening or a closing state of its animation player.
class AnimatedDoor : public InteractiveDoor {
public:
    Ref<AnimationStatePlayer> animator;
    std::string openAnimationName;
    std::string closeAnimationName;
    float animationSpeed = 1;

    static void Describe(Type<AnimatedDoor>& type);

protected:
    void OnStateUpdated(bool affectConnectedDoors) override;
};

/// Creaks on every change of a turning door, and knocks when it comes to rest closed.
class DefaultDoorSound : public Component {
public:
    Ref<DefaultDoor> door;
    std::shared_ptr<SoundPresetBase> openSoundEmitter;
    std::shared_ptr<SoundPresetBase> closeSoundEmitter;

    static void Describe(Type<DefaultDoorSound>& type);
    void StartOpenSound(bool isOpen);
    void StartCloseSound();

private:
    void OnCreate() override;
};

/// One sound for every change of a door.
class InteractiveDoorSound : public Component {
public:
    Ref<InteractiveDoor> door;
    std::shared_ptr<SoundPresetBase> sound;

    static void Describe(Type<InteractiveDoorSound>& type);
    void StartSound(bool isOpen);
    void StopSound();

private:
    void OnCreate() override;
};

/// Wired calls for a door's opening and its closing.
class InteractiveDoorEvents : public Component {
public:
    Ref<InteractiveDoor> door;
    EventList<> onSetOpened;
    EventList<> onSetClosed;

    static void Describe(Type<InteractiveDoorEvents>& type);
    void InvokeEvent(bool isOpen);

private:
    void OnCreate() override;
};

/// Left from an older scene; does nothing.
class [[deprecated("Nothing uses it any more.")]] ComponentDisableBehaviour
    : public Component{public : static void Describe(Type<ComponentDisableBehaviour>&){}};
