#pragma once

class TypeRegistry;

/// Adds the interface's components, and the font loader, to what content can name.
void RegisterUiTypes(TypeRegistry& registry);
