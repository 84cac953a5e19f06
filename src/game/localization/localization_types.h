#pragma once

class TypeRegistry;

/// Adds the types that make the interface follow the chosen language.
void RegisterLocalizationTypes(TypeRegistry& registry);
