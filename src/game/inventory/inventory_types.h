/*
 * Declares the one call that registers the inventory's types.
 */
#pragma once

class TypeRegistry;

void RegisterInventoryTypes(TypeRegistry& registry);
