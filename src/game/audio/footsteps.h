#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/audio/sound_presets.h"

/// The sound of a step on one kind of surface.
class StepSoundConfig : public Asset {
public:
    std::shared_ptr<SoundPresetBase> stepSound;

    static void Describe(Type<StepSoundConfig>& type);
    const std::shared_ptr<SoundPresetBase>& GetStepSound() const { return stepSound; }
};

/// Tells what a walkable surface sounds like underfoot.
class SurfaceSoundContainer : public Component {
public:
    std::shared_ptr<StepSoundConfig> soundConfig;

    static void Describe(Type<SurfaceSoundContainer>& type);
    const std::shared_ptr<StepSoundConfig>& GetSoundConfig() const { return soundConfig; }
};

/// Looks straight down from a point for the surface underfoot and the sound of a step on it.
class StepSurfaceRaycaster : public Component {
public:
    Ref<Transform> raycastPoint;
    float raycastDistance = 0;  ///< Metres below the point.
    LayerMask raycastMask;
    std::shared_ptr<StepSoundConfig> defaultStepSoundConfig;  ///< For a surface that says nothing.

    static void Describe(Type<StepSurfaceRaycaster>& type);
    /// None with nothing underfoot; the surface's own config, even none, when it has a container; else
    /// the default.
    std::shared_ptr<StepSoundConfig> GetCurrentStepSurfacePreset() const;
};
