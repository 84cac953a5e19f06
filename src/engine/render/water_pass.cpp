#include "engine/render/water_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shaders.h"
#include "engine/render/water.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
/// Cells along one side: as many as the cell size asks, within what one sheet should cost.
int Cells(float length, float cellSize) {
    return std::clamp(Maths::ToInt(std::ceil(length / cellSize)), 1, 256);
}
}  // namespace

WaterPass::WaterPass() : _program("water", Shaders::WaterVertex, Shaders::WaterFragment) {}

bool WaterPass::AnyIn(const RenderView& view) const {
    return std::any_of(Water::All().begin(), Water::All().end(), [&view](const Water* water) {
        return view.Sees(water->Object().Layer()) && view.camera.CanSee(water->WorldBounds());
    });
}

WaterPass::Grid& WaterPass::GridFor(const Water& water) {
    auto& grid = _grids[&water];
    if (grid && Lives(grid->owner) && grid->size == water.size && grid->cellSize == water.cellSize)
        return *grid;
    grid = std::make_unique<Grid>();
    grid->owner = water.Lifeline();
    grid->size = water.size;
    grid->cellSize = water.cellSize;
    const int across = Cells(water.size.x, water.cellSize);
    const int along = Cells(water.size.y, water.cellSize);
    std::vector<Vector3> corners;
    corners.reserve(static_cast<std::size_t>(across * along * 6));
    auto at = [&](int i, int j) {
        return Vector3((static_cast<float>(i) / static_cast<float>(across) - 0.5f) * water.size.x, 0,
                       (static_cast<float>(j) / static_cast<float>(along) - 0.5f) * water.size.y);
    };
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j)
            for (auto [di, dj] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
                corners.push_back(at(i + di, j + dj));
    grid->vertices.Upload(corners.data(), corners.size() * sizeof(Vector3));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    grid->vertexCount = static_cast<int>(corners.size());
    return *grid;
}

void WaterPass::Draw(const RenderView& view, const GlTexture& sceneDepth) {
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    view.SetHaze(_program);
    sceneDepth.Bind(0);
    _program.Set("uSceneDepth", 0);
    _program.Set("uViewportSize", view.size);
    _program.Set("uCameraForward", view.forward);
    _program.Set("uNear", view.nearPlane);
    _program.Set("uFar", view.farPlane);
    _program.Set("uTime", view.time);
    _program.Set("uToSun", view.toSun);
    _program.Set("uSunColor", Rgb(view.sky.sunColor));
    _program.Set("uZenith", Rgb(view.sky.zenithColor));
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const Water* water : Water::All()) {
        if (!view.Sees(water->Object().Layer())) continue;
        if (!view.camera.CanSee(water->WorldBounds())) {
            ++view.stats.culled;
            continue;
        }
        _program.Set("uModel", water->GetTransform().LocalToWorld());
        _program.Set("uWaveHeight", water->waveHeight);
        _program.Set("uWaveLength", water->waveLength);
        _program.Set("uWaveSpeed", water->waveSpeed);
        _program.Set("uShallowColor", water->shallowColor);
        _program.Set("uDeepColor", water->deepColor);
        _program.Set("uFoamColor", water->foamColor);
        _program.Set("uDeepDepth", water->deepDepth);
        _program.Set("uFoamDepth", water->foamDepth);
        const Grid& grid = GridFor(*water);
        grid.vertices.Bind();
        view.Draw(GL_TRIANGLES, 0, grid.vertexCount);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WaterPass::DropUnused() {
    std::erase_if(_grids, [](const auto& grid) { return !Lives(grid.second->owner); });
}
