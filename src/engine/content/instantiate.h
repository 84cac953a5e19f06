#pragma once

#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

/// Where a copy of a template goes.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vector3> position;  // in the world; else the template's own, under the parent
    std::optional<Quaternion> rotation;
};

/// Builds a scene's objects from its file, sets every field and reference, and wakes them.
/// Returns the root objects in file order; throws ContentError on faulty content.
std::vector<SceneObject*> BuildScene(const Node& sceneFile);

/// Copies a template: fields, references, OnCreate and OnEnable all happen inside the call.
SceneObject& Instantiate(const TemplateAsset& source, const Placement& placement = {});

/// A copy of a template, as the component its root carries (null, with an error line, if it has none).
template <typename T>
T* Instantiate(const Template<T>& source, const Placement& placement = {}) {
    if (!source.asset) return nullptr;
    return Instantiate(*source.asset, placement).template GetComponent<T>();
}
