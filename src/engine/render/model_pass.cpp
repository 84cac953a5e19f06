/*
 * Draws models with one shader program in two rounds. The first draws the static batches, whose
 * vertices are already in world space; the second draws the moving renderers, each with its own
 * matrix and tint. What is the same for the whole view is set once at the start. GPU meshes are
 * made from a model when the cache first needs them and are matched to its parts by position.
 */
#include "engine/render/model_pass.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// Keeps the order of model.parts, one GPU mesh for each, because Draw pairs the two lists by
// index.
std::unique_ptr<std::vector<std::unique_ptr<GpuMesh>>> Upload(const Model& model) {
    auto meshes = std::make_unique<std::vector<std::unique_ptr<GpuMesh>>>();
    for (const ModelPart& part : model.parts) meshes->push_back(std::make_unique<GpuMesh>(part.mesh));
    return meshes;
}
}  // namespace

ModelPass::ModelPass() : _program("model", Shaders::MeshVertex, Shaders::MeshFragment) {}

void ModelPass::Draw(const RenderView& view) {
    // Brings the batches up to date before they are read below.
    _static.Update();
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    view.SetHaze(_program);
    _program.Set("uToSun", view.toSun);
    _program.Set("uSunColor", Rgb(view.sky.sunColor));
    _program.Set("uAmbientSky", Rgb(view.sky.ambientSkyColor));
    _program.Set("uAmbientGround", Rgb(view.sky.ambientGroundColor));

    // Static vertices have their placement baked in, so the model and normal matrices are the
    // identity for all batches.
    _program.Set("uModel", Matrix4(1));
    _program.Set("uNormalMatrix", glm::mat3(1));
    _program.Set("uTint", Color{});
    for (const auto& [key, batch] : _static.Batches()) {
        if (!view.Sees(batch.layer)) continue;
        if (!view.camera.CanSee(batch.mesh->bounds)) {
            // Counted only after the layer test: a batch on a layer this camera ignores is not
            // reported as culled.
            ++view.stats.culled;
            continue;
        }
        DrawMesh(view, *batch.mesh, batch.doubleSided);
    }

    for (const MeshRenderer* renderer : MeshRenderer::MovingRenderers()) {
        if (!renderer->model || !view.Sees(renderer->Object().Layer())) continue;
        const Matrix4 toWorld = renderer->GetTransform().LocalToWorld();
        if (!view.camera.CanSee(renderer->model->GetBounds().Transformed(toWorld))) {
            ++view.stats.culled;
            continue;
        }
        const auto& meshes = _models.Get(renderer->model, 0, Upload);
        _program.Set("uModel", toWorld);
        // The inverse transpose keeps normals upright on unevenly scaled objects. Under a scale of
        // (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at a right angle to the
        // stretched face.
        _program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(toWorld))));
        _program.Set("uTint", renderer->color);
        // A mirrored object shows its faces' corners the other way round.
        glFrontFace(glm::determinant(toWorld) < 0 ? GL_CW : GL_CCW);
        for (std::size_t i = 0; i < meshes.size(); ++i)
            DrawMesh(view, *meshes[i], renderer->model->parts[i].doubleSided);
    }
    // The renderer sets the winding once per frame, so a mirrored last object would otherwise turn
    // the next camera's static batches inside out.
    glFrontFace(GL_CCW);
}

void ModelPass::DrawMesh(const RenderView& view, const GpuMesh& mesh, bool doubleSided) {
    // Set for each mesh, so no draw here depends on the culling state left by the one before.
    if (doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    mesh.vertices.Bind();
    view.Draw(GL_TRIANGLES, 0, mesh.vertexCount);
}
