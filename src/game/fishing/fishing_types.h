/*
 * Declares the single call that registers the fishing types.
 */
#pragma once

class TypeRegistry;

void RegisterFishingTypes(TypeRegistry& registry);
