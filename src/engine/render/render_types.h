#pragma once

class TypeRegistry;

/// Adds the cameras, renderers, sky and water that content can name, and the loaders of pictures and models.
void RegisterRenderTypes(TypeRegistry& registry);
