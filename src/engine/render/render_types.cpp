/*
 * Ties component names to their classes and file extensions to the functions that load them.
 */
#include "engine/render/render_types.h"

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/render/water.h"
#include "engine/scene/type.h"

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Component<Camera>("Camera");
    registry.Component<MeshRenderer>("MeshRenderer");
    registry.Component<LineRenderer>("LineRenderer");
    registry.Component<Sky>("Sky");
    registry.Component<Water>("Water");
    Resources::AddLoader(".png", Texture::LoadPng);
    // Both extensions share one loader, which looks at the extension itself to pick the text or
    // the binary parser.
    Resources::AddLoader(".gltf", Model::LoadGltf);
    Resources::AddLoader(".glb", Model::LoadGltf);
}
