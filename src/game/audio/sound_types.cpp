/*
 * Pairs each audio class with the string the registry will know it by: the presets and the step
 * configuration go in as assets, the rest as components. Nothing ties a string to its class at
 * compile time, so renaming a class here leaves its registered name as it was.
 */
#include "game/audio/sound_types.h"

#include "engine/scene/type.h"
#include "game/audio/footsteps.h"
#include "game/audio/sound_emitters.h"
#include "game/audio/sound_pools.h"
#include "game/audio/sound_presets.h"
#include "game/audio/sounds_player.h"

void RegisterAudioGameTypes(TypeRegistry& registry) {
    registry.Asset<SoundPresetDefault>("SoundPresetDefault");
    registry.Asset<SoundPresetRandom>("SoundPresetRandom");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The push and pop limit the silenced deprecation warning to this one registration; other
    // deprecated uses further down would still be reported.
    registry.Asset<SoundPreset>("SoundPreset");
#pragma GCC diagnostic pop
    registry.Component<SoundsPlayer>("SoundsPlayer");
    registry.Component<AudioSourcesQueuePool>("AudioSourcesQueuePool");
    registry.Component<AudioSourcesTakeReturnPool>("AudioSourcesTakeReturnPool");
    registry.Component<TransformsTakeReturnPool>("TransformsTakeReturnPool");
    registry.Component<PositionSound>("PositionSound");
    registry.Component<BGMusic>("BGMusic");
    registry.Component<SoundRepeater>("SoundRepeater");
    registry.Component<SourceLooper>("SourceLooper");
    registry.Component<SourceLooper1>("SourceLooper1");
    registry.Asset<StepSoundConfig>("StepSoundConfig");
    registry.Component<SurfaceSoundContainer>("SurfaceSoundContainer");
    registry.Component<StepSurfaceRaycaster>("StepSurfaceRaycaster");
}
