#pragma once

class TypeRegistry;

/// Adds the engine's own types that content can name.
void RegisterEngineTypes(TypeRegistry& registry);
