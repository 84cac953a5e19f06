#pragma once

class TypeRegistry;

/// Adds the core framework's types.
void RegisterCoreTypes(TypeRegistry& registry);
