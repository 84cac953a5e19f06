#pragma once

class TypeRegistry;

/// The living island: spawners, markers, doors and levers, ambient fish, the bag that counts bodies.
void RegisterWorldTypes(TypeRegistry& registry);
