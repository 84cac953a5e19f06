#pragma once

class TypeRegistry;

/// Adds the game's sound types: presets, the pooled sound player, its pools, the sound emitters and
/// the footstep surfaces.
void RegisterAudioGameTypes(TypeRegistry& registry);
