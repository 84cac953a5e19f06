#pragma once

class TypeRegistry;

/// The living island: spawners, markers, doors and levers, ambient fish.
void RegisterWorldTypes(TypeRegistry& registry);
