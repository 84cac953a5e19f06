#pragma once

class TypeRegistry;

/// Adds the types of carried objects: the hand, the objects, their physics, sounds and reactions.
void RegisterHeldObjectTypes(TypeRegistry& registry);
