#pragma once

class TypeRegistry;

/// Adds the game's sound types: presets, the pooled sound player, its pools and the sound emitters.
void RegisterAudioGameTypes(TypeRegistry& registry);
