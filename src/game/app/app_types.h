#pragma once

class TypeRegistry;

/// Adds the start-up, player and settings types.
void RegisterAppTypes(TypeRegistry& registry);
