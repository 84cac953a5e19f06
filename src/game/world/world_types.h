#pragma once

class TypeRegistry;

/// Adds the world's types.
void RegisterWorldTypes(TypeRegistry& registry);
