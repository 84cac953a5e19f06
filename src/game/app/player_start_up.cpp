/*
 * Runs one-time setup on the first frame: one component links the camera to the character, the
 * other may set the target frame rate. The ignored colliders are a snapshot, so one added or
 * activated later is not in the list.
 */
#include "game/app/player_start_up.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_character_controller.h"

namespace {
/// The colliders of an object and of its active descendants.
void CollectColliders(const SceneObject& object, std::vector<Ref<Collider>>& out) {
    // The starting object's own active state is not tested; an inactive child is skipped together
    // with its whole subtree.
    for (Collider* collider : object.GetComponents<Collider>()) out.emplace_back(collider);
    for (const Transform* child : object.GetTransform().Children())
        if (child->Object().ActiveSelf()) CollectColliders(child->Object(), out);
}
}  // namespace

void PlayerCameraInitializer::Describe(Type<PlayerCameraInitializer>& type) {
    type.Required("character", &PlayerCameraInitializer::character)
        .Required("characterCamera", &PlayerCameraInitializer::characterCamera);
}

void PlayerCameraInitializer::OnFirstFrame() {
    PlayerCameraController& camera = *characterCamera;
    PlayerCharacterController& body = *character;
    // A follow target that is already set is kept.
    if (!camera.FollowTransform()) camera.SetFollowTransform(body.CameraFollowPoint.Get());
    // Replaces whatever the list held before instead of adding to it.
    camera.IgnoredColliders.clear();
    CollectColliders(body.Object(), camera.IgnoredColliders);
}

void FpsLimiter::Describe(Type<FpsLimiter>& type) {
    type.Field("fpsLimit", &FpsLimiter::fpsLimit)
        .Field("useOutsideEditor", &FpsLimiter::useOutsideEditor)
        .Field("useInEditor", &FpsLimiter::useInEditor);
}

void FpsLimiter::OnFirstFrame() {
    if (useOutsideEditor) Time::SetTargetFrameRate(fpsLimit);
}
