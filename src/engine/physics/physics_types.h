#pragma once

class TypeRegistry;

/// Adds the colliders, the body and the character motor that content can name.
void RegisterPhysicsTypes(TypeRegistry& registry);
