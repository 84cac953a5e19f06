#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// Draws a model at its object's place. Static scenery (`static: true`) must not move: it is merged with
/// the static scenery near it into a few large batches, drawn with one call each.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Model> model;
    Color color;  ///< Multiplies the model's own colours.
    bool isStatic = false;

    static void Describe(Type<MeshRenderer>& type);

    /// The model's box in the world, or an empty one without a model.
    Bounds WorldBounds() const;

    /// The enabled renderers that move, in order of enabling.
    static const std::vector<MeshRenderer*>& MovingRenderers();
    /// The enabled static ones, and a number that changes whenever that set changes.
    static const std::vector<MeshRenderer*>& StaticRenderers();
    static std::uint64_t StaticVersion();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool _registeredStatic = false;
};
