/*
 * Declares the function that registers the economy components, with the registry forward-declared.
 */
#pragma once

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& registry);
