#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl_objects.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/model.h"
#include "engine/render/render_view.h"
#include "engine/render/static_batches.h"

/// Draws the models: the static batches, then every moving renderer that the camera can see.
class ModelPass {
public:
    ModelPass();
    void Draw(const RenderView& view);
    void DropUnused() { _models.DropUnused(); }

private:
    void DrawMesh(const RenderView& view, const GpuMesh& mesh, bool doubleSided);

    GlProgram _program;
    StaticBatches _static;
    GpuCache<Model, std::vector<std::unique_ptr<GpuMesh>>> _models;
};
