#pragma once

class TypeRegistry;

/// Adds the input and interaction types that content can name.
void RegisterInteractionTypes(TypeRegistry& registry);
