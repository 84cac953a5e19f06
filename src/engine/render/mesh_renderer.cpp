/*
 * Sorts enabled mesh renderers into a moving and a static list. The version rises whenever a
 * renderer joins or leaves the static list, so a reader can compare numbers to learn that the list
 * has changed. Editing a renderer's colour or model does not raise it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/enabled_list.h"
#include "engine/scene/transform.h"

namespace {
std::uint64_t& StaticVersionCounter() {
    static Static<std::uint64_t> version;
    return *version;
}

std::vector<MeshRenderer*>& StaticList() {
    static Static<std::vector<MeshRenderer*>> list;
    return *list;
}
}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("color", &MeshRenderer::color)
        .Field("static", &MeshRenderer::isStatic);
}

// Without a model the bounds are empty, so encapsulating them elsewhere adds nothing.
Bounds MeshRenderer::WorldBounds() const {
    if (!model) return {};
    return model->GetBounds().Transformed(GetTransform().LocalToWorld());
}

const std::vector<MeshRenderer*>& MeshRenderer::MovingRenderers() { return EnabledList<MeshRenderer>::All(); }
const std::vector<MeshRenderer*>& MeshRenderer::StaticRenderers() { return StaticList(); }
std::uint64_t MeshRenderer::StaticVersion() { return StaticVersionCounter(); }

void MeshRenderer::OnEnable() {
    // Whether it is static is settled when it starts to draw, so a later change of the field waits for
    // the next enabling.
    _registeredStatic = isStatic;
    if (_registeredStatic) {
        StaticList().push_back(this);
        ++StaticVersionCounter();
    } else {
        EnabledList<MeshRenderer>::Add(*this);
    }
}

void MeshRenderer::OnDisable() {
    // Uses the choice kept by OnEnable, not the field, which may have changed since; the renderer
    // thus leaves the list it joined.
    if (_registeredStatic) {
        std::erase(StaticList(), this);
        ++StaticVersionCounter();
    } else {
        EnabledList<MeshRenderer>::Remove(*this);
    }
}
