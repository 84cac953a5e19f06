#pragma once

class TypeRegistry;

/// Adds the sound types: clips, mixer groups, sources and the listener.
void RegisterAudioTypes(TypeRegistry& registry);
