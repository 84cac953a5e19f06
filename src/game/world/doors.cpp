/*
 * Keeps doors open or closed and turns each change of state into motion, sound and wired calls. A
 * change asked for through SetOpen passes one guard and then reaches the virtual OnStateUpdated,
 * whose base version raises OnSetOpened and carries the state to the connected door. The turning
 * and the animated door extend that step with a routine on the hinge or an animation state. The
 * sound and event components hold no door state of their own: they subscribe to the door's events
 * when created and react from there.
 */
#include "game/world/doors.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/audio/sound_presets.h"

// SetOpen is overloaded, so the cast is needed to pick the one-argument form for the operation.
void InteractiveDoor::Describe(Type<InteractiveDoor>& type) {
    type.Field("interactive", &InteractiveDoor::interactive)
        .Field("openOnStart", &InteractiveDoor::openOnStart)
        .Field("connectedDoor", &InteractiveDoor::connectedDoor)
        .Operation("SetOpen", static_cast<void (InteractiveDoor::*)(bool)>(&InteractiveDoor::SetOpen))
        .Operation("ToggleOpenState", &InteractiveDoor::ToggleOpenState);
}

// Derived doors do their own setup in OnAwake, which runs from here, so they need not override
// OnCreate and risk losing this subscription.
void InteractiveDoor::OnCreate() {
    if (interactive) interactive->OnInteractionNoData.Subscribe(*this, [this] { ToggleOpenState(); });
    OnAwake();
}

// A door begins closed, so with openOnStart false the call finds the same state and raises
// nothing; with true it announces an opening like any later one.
void InteractiveDoor::OnFirstFrame() { SetOpen(openOnStart); }

void InteractiveDoor::SetOpen(bool newOpenState) { SetOpen(newOpenState, true); }

void InteractiveDoor::SetOpen(bool newOpenState, bool affectConnectedDoors) {
    if (!CanChangeState() || newOpenState == _isOpen) return;
    _isOpen = newOpenState;
    OnStateUpdated(affectConnectedDoors);
}

// Goes through the guarded SetOpen, so a toggle is dropped, not queued, while the door refuses
// changes.
void InteractiveDoor::ToggleOpenState() { SetOpen(!_isOpen); }

void InteractiveDoor::OnStateUpdated(bool affectConnectedDoors) {
    OnSetOpened.Raise(_isOpen);
    InteractiveDoor* other = connectedDoor.Get();
    // The other door's state is written directly, past SetOpen, so its guard is repeated here: a
    // door that refuses or already agrees is left alone.
    if (!affectConnectedDoors || !other || !other->CanChangeState() || other->_isOpen == _isOpen) return;
    // The connected door moves in its own way, and passes the change on no further.
    other->_isOpen = _isOpen;
    // Passing false ends the chain after one step, so A linked to B and B to C moves only A and B
    // when A changes.
    other->OnStateUpdated(false);
}

void DefaultDoor::Describe(Type<DefaultDoor>& type) {
    type.Inherit<InteractiveDoor>()
        .Required("rotationTarget", &DefaultDoor::rotationTarget)
        .Field("openDegreesBounds", &DefaultDoor::openDegreesBounds)
        .Field("invertRotation", &DefaultDoor::invertRotation)
        .Field("ignorePlayerPosition", &DefaultDoor::ignorePlayerPosition)
        .Field("rotateSpeed", &DefaultDoor::rotateSpeed, {.min = 0})
        .Field("defaultYRotation", &DefaultDoor::defaultYRotation)
        .Field("takeDefaultRotationXZOnStart", &DefaultDoor::takeDefaultRotationXZOnStart)
        .Field("forbidChangingStateWhileRotating", &DefaultDoor::forbidChangingStateWhileRotating);
}

bool DefaultDoor::CanChangeState() const { return !(forbidChangingStateWhileRotating && _isRotating); }

// Runs during OnCreate, before the first frame builds a hinge rotation from the stored tilt.
// Without the flag, x and z stay zero and the hinge loses any tilt it was placed with.
void DefaultDoor::OnAwake() {
    if (takeDefaultRotationXZOnStart && rotationTarget)
        _defaultRotationXZ = rotationTarget->LocalEulerAngles();
}

void DefaultDoor::OnFirstFrame() {
    InteractiveDoor::OnFirstFrame();
    // Puts the hinge straight into place. This is also what applies defaultYRotation to a door
    // that starts closed, since SetOpen then changes nothing and starts no turn.
    if (rotationTarget) rotationTarget->SetLocalRotation(HingeRotation(GetYRotationTarget(IsOpen())));
}

// Each call for an open door draws a new angle and looks at the camera afresh, so two calls may
// differ; take the result once per turn. With a closed angle of 0, a draw of 90 and the camera
// behind the hinge's forward, the result is -90, or 90 when invertRotation is set.
float DefaultDoor::GetYRotationTarget(bool open) const {
    if (!open) return defaultYRotation;
    const float angle = Random::Range(openDegreesBounds.x, openDegreesBounds.y);
    float side = 1;
    const Camera* camera = Camera::Main();
    if (camera && rotationTarget) {
        const Vector3 towardsCamera = camera->GetTransform().Position() - rotationTarget->Position();
        // The door swings away from whoever opens it.
        if (glm::dot(rotationTarget->Forward(), towardsCamera) < 0 && !ignorePlayerPosition) side = -side;
    }
    // Applied after the camera's choice, so it also flips the fixed side used when there is no
    // camera or its position is ignored.
    if (invertRotation) side = -side;
    return defaultYRotation + side * angle;
}

void DefaultDoor::OnStateUpdated(bool affectConnectedDoors) {
    InteractiveDoor::OnStateUpdated(affectConnectedDoors);
    // The old turn must stop first, or two routines would write the same hinge in every frame. The
    // new one starts from wherever the hinge stands, and the interrupted turn does not raise
    // OnRotationFinished.
    if (_rotationCoroutine) StopRoutine(_rotationCoroutine);
    _rotationCoroutine = StartRoutine(RotateOverTime(GetYRotationTarget(IsOpen())));
    OnStateToggled.Raise();
}

void DefaultDoor::OnDisable() {
    // The turn ends with its object; the door must not stay half open and refusing every change.
    if (!_isRotating) return;
    if (_rotationCoroutine) StopRoutine(_rotationCoroutine);
    _rotationCoroutine = {};
    _isRotating = false;
    // The hinge jumps to the end of the turn that was under way, without raising
    // OnRotationFinished.
    if (rotationTarget) rotationTarget->SetLocalRotation(_target);
}

Quaternion DefaultDoor::HingeRotation(float yRotation) const {
    return glm::normalize(Maths::Euler({_defaultRotationXZ.x, yRotation, _defaultRotationXZ.z}));
}

Routine DefaultDoor::RotateOverTime(float targetRotationY) {
    _isRotating = true;
    // Kept in a member so that OnDisable can finish the turn after this routine has been stopped.
    _target = HingeRotation(targetRotationY);
    while (rotationTarget) {
        const Quaternion current = rotationTarget->LocalRotation();
        // Equal to rounding: the hinge normalises what it is given.
        if (glm::all(glm::epsilonEqual(current, _target, 1e-6f))) break;
        // The step follows the frame time: at 200 degrees per second, a frame of 0.02 seconds
        // allows 4 degrees.
        rotationTarget->SetLocalRotation(
            Maths::RotateTowards(current, _target, rotateSpeed * Time::DeltaTime()));
        co_await NextFrame();
    }
    // Both are cleared before the event, so a listener may flip the door at once: the change is
    // not refused as rotating, and the new turn's handle is not wiped afterwards.
    _isRotating = false;
    _rotationCoroutine = {};
    OnRotationFinished.Raise();
}

void AnimatedDoor::Describe(Type<AnimatedDoor>& type) {
    type.Inherit<InteractiveDoor>()
        .Required("animator", &AnimatedDoor::animator)
        .Field("openAnimationName", &AnimatedDoor::openAnimationName)
        .Field("closeAnimationName", &AnimatedDoor::closeAnimationName)
        .Field("animationSpeed", &AnimatedDoor::animationSpeed);
}

void AnimatedDoor::OnStateUpdated(bool affectConnectedDoors) {
    InteractiveDoor::OnStateUpdated(affectConnectedDoors);
    // Without an animator the state has still changed and been announced; only the movement is
    // left out.
    if (!animator) return;
    animator->speed = animationSpeed;
    animator->Play(IsOpen() ? openAnimationName : closeAnimationName);
}

namespace {
void Play(const std::shared_ptr<SoundPresetBase>& sound) {
    if (sound) sound->TryPlay();
}
}  // namespace

void DefaultDoorSound::Describe(Type<DefaultDoorSound>& type) {
    type.Required("door", &DefaultDoorSound::door)
        .Field("openSoundEmitter", &DefaultDoorSound::openSoundEmitter)
        .Field("closeSoundEmitter", &DefaultDoorSound::closeSoundEmitter)
        .Operation("StartOpenSound", &DefaultDoorSound::StartOpenSound)
        .Operation("StartCloseSound", &DefaultDoorSound::StartCloseSound);
}

void DefaultDoorSound::OnCreate() {
    if (!door) return;
    door->OnSetOpened.Subscribe(*this, [this](bool isOpen) { StartOpenSound(isOpen); });
    door->OnRotationFinished.Subscribe(*this, [this] { StartCloseSound(); });
}

// The creak plays on closing too; the knock only when the door has come to rest closed.
void DefaultDoorSound::StartOpenSound(bool /*isOpen*/) { Play(openSoundEmitter); }

// OnRotationFinished carries no state and follows openings too, so the door itself is asked
// whether it came to rest closed.
void DefaultDoorSound::StartCloseSound() {
    if (door && !door->IsOpen()) Play(closeSoundEmitter);
}

void InteractiveDoorSound::Describe(Type<InteractiveDoorSound>& type) {
    type.Required("door", &InteractiveDoorSound::door)
        .Field("sound", &InteractiveDoorSound::sound)
        .Operation("StartSound", &InteractiveDoorSound::StartSound)
        .Operation("StopSound", &InteractiveDoorSound::StopSound);
}

void InteractiveDoorSound::OnCreate() {
    if (door) door->OnSetOpened.Subscribe(*this, [this](bool isOpen) { StartSound(isOpen); });
}

void InteractiveDoorSound::StartSound(bool /*isOpen*/) { Play(sound); }

void InteractiveDoorSound::StopSound() { Play(sound); }

void InteractiveDoorEvents::Describe(Type<InteractiveDoorEvents>& type) {
    type.Required("door", &InteractiveDoorEvents::door)
        .Field("onSetOpened", &InteractiveDoorEvents::onSetOpened)
        .Field("onSetClosed", &InteractiveDoorEvents::onSetClosed)
        .Operation("InvokeEvent", &InteractiveDoorEvents::InvokeEvent);
}

void InteractiveDoorEvents::OnCreate() {
    if (door) door->OnSetOpened.Subscribe(*this, [this](bool isOpen) { InvokeEvent(isOpen); });
}

void InteractiveDoorEvents::InvokeEvent(bool isOpen) {
    if (isOpen)
        onSetOpened.Invoke();
    else
        onSetClosed.Invoke();
}
