#pragma once

class TypeRegistry;

/// Adds every type of the game that content can name.
void RegisterGameTypes(TypeRegistry& registry);
