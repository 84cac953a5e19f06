/*
 * Finds the sound of a step by casting a ray down at the ground. The surface that is hit may carry
 * a container with its own sound config; otherwise the raycaster's default is used.
 */
#include "game/audio/footsteps.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

void StepSoundConfig::Describe(Type<StepSoundConfig>& type) {
    type.Field("stepSound", &StepSoundConfig::stepSound);
}

void SurfaceSoundContainer::Describe(Type<SurfaceSoundContainer>& type) {
    type.Field("soundConfig", &SurfaceSoundContainer::soundConfig);
}

void StepSurfaceRaycaster::Describe(Type<StepSurfaceRaycaster>& type) {
    type.Required("raycastPoint", &StepSurfaceRaycaster::raycastPoint)
        .Field("raycastDistance", &StepSurfaceRaycaster::raycastDistance, {.min = 0})
        .Field("raycastMask", &StepSurfaceRaycaster::raycastMask)
        .Field("defaultStepSoundConfig", &StepSurfaceRaycaster::defaultStepSoundConfig);
}

// Trigger volumes are not walked on, so the ray passes through them to the ground.
std::shared_ptr<StepSoundConfig> StepSurfaceRaycaster::GetCurrentStepSurfacePreset() const {
    // Without a point there is nowhere to cast from, which gives the same answer as no ground.
    if (!raycastPoint) return nullptr;
    const auto hit = Physics::Raycast(raycastPoint->Position(), -Maths::Up, raycastDistance, raycastMask,
                                      QueryTriggers::Ignore);
    if (!hit) return nullptr;
    // The container is looked up from the collider that was hit, and its answer is final: a null
    // config there means no step sound and does not fall back to the default.
    if (const auto* surface = hit->collider->Object().GetComponent<SurfaceSoundContainer>())
        return surface->GetSoundConfig();
    return defaultStepSoundConfig;
}
