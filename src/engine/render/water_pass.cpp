/*
 * Draws each visible sheet of water with a grid centred near the camera, fine close by and coarser
 * further out. Draw sets the uniforms shared by the view once, then for each sheet finds the
 * grid's centre and the reach it needs, and asks GridFor for a matching grid. GridFor builds a
 * grid from LineDistances on first request and keeps it until DropUnused clears them all.
 */
#include "engine/render/water_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shaders.h"
#include "engine/render/water.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
/// Cells from the camera to the grid's edge: the first ones keep the cell size, the rest grow.
constexpr int FineCells = 12;
constexpr int AllCells = 20;

/// Distances from the middle of the grid to each of its lines, out to `reach`.
std::vector<float> LineDistances(float cellSize, float reach) {
    std::vector<float> lines;
    for (int k = 0; k <= FineCells; ++k) lines.push_back(static_cast<float>(k) * cellSize);
    // Cell size 2 puts the last evenly spaced line at 24; the eight growing cells must cover the
    // rest.
    const float fine = lines.back();
    // Each further cell is `growth` times the one before; find the growth that ends at the reach.
    float low = 1, high = 4;
    // Where the outermost line would lie for a given growth; it rises with the growth, which lets
    // the search halve the range.
    auto end = [&](float growth) {
        float distance = fine, cell = cellSize;
        for (int k = FineCells; k < AllCells; ++k) distance += cell *= growth;
        return distance;
    };
    // `high` ends at the smallest growth found that gets to the reach: for cell size 2 and reach
    // 192, about 1.53. If even equal cells go far enough it sinks to 1 and the grid overshoots; if
    // a growth of 4 is too little it stays 4 and the grid ends short.
    for (int step = 0; step < 40; ++step) ((end((low + high) / 2) < reach) ? low : high) = (low + high) / 2;
    float cell = cellSize;
    for (int k = FineCells; k < AllCells; ++k) lines.push_back(lines.back() + (cell *= high));
    return lines;
}
}  // namespace

WaterPass::WaterPass() : _program("water", Shaders::WaterVertex, Shaders::WaterFragment) {}

// Applies the same layer and box tests as Draw, but leaves the culled count alone.
bool WaterPass::AnyIn(const RenderView& view) const {
    return std::any_of(Water::All().begin(), Water::All().end(), [&view](const Water* water) {
        return view.Sees(water->Object().Layer()) && view.camera.CanSee(water->WorldBounds());
    });
}

WaterPass::Grid& WaterPass::GridFor(float cellSize, float reach) {
    // The lookup inserts a null pointer for a new pair, which is the sign to build. The pair is
    // compared exactly, so callers should pass rounded reaches.
    auto& grid = _grids[{cellSize, reach}];
    if (grid) return *grid;
    grid = std::make_unique<Grid>();
    std::vector<float> lines;
    const std::vector<float> half = LineDistances(cellSize, reach);
    // Mirrors the distances to the negative side, furthest first, and stops before the zero so
    // that the middle line appears once. 21 distances make 41 lines, hence 40 × 40 cells.
    for (auto it = half.rbegin(); it + 1 != half.rend(); ++it) lines.push_back(-*it);
    lines.insert(lines.end(), half.begin(), half.end());
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (std::size_t j = 0; j + 1 < lines.size(); ++j)
            for (auto [di, dj] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
                corners.emplace_back(lines[i + static_cast<std::size_t>(di)], 0,
                                     lines[j + static_cast<std::size_t>(dj)]);
    grid->vertices.Upload(corners.data(), corners.size() * sizeof(Vector3));
    grid->vertices.Attribute(0, 3, GL_FLOAT, false, sizeof(Vector3), 0);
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
    // Shows the sheet from below as well, and makes the winding of the grid's triangles
    // irrelevant.
    glDisable(GL_CULL_FACE);
    // The depth buffer keeps only what the opaque scene wrote, so one sheet does not hide another
    // drawn after it.
    glDepthMask(GL_FALSE);
    for (const Water* water : Water::All()) {
        if (!view.Sees(water->Object().Layer())) continue;
        if (!view.camera.CanSee(water->WorldBounds())) {
            ++view.stats.culled;
            continue;
        }
        const Matrix4 toWorld = water->GetTransform().LocalToWorld();
        // The camera's place on the sheet, in whole cells, is the middle of the grid.
        const Vector3 onSheet = Vector3(glm::inverse(toWorld) * Vector4(view.position, 1));
        // Moving in whole cells keeps the fine grid points on the same spots of the sheet, so the
        // waves do not shimmer as the camera glides: with cell size 2, x = 5.3 gives 4 and x =
        // -0.5 gives -2.
        const Vector2 center = glm::floor(Vector2(onSheet.x, onSheet.z) / water->cellSize) * water->cellSize;
        // Enough to cover the sheet from any centre, as its corners lie only half a diagonal from
        // its middle. A 100 × 100 sheet with centre (30, 40) gives 141.4 + 50 = 191.4.
        const float reach = glm::length(water->size) + glm::length(center);
        _program.Set("uModel", toWorld);
        _program.Set("uGridCenter", center);
        _program.Set("uHalfSize", water->size / 2.f);
        _program.Set("uWaveReach", static_cast<float>(FineCells) * water->cellSize);
        _program.Set("uWaveHeight", water->waveHeight);
        _program.Set("uWaveLength", water->waveLength);
        _program.Set("uWaveSpeed", water->waveSpeed);
        _program.Set("uShallowColor", water->shallowColor);
        _program.Set("uDeepColor", water->deepColor);
        _program.Set("uFoamColor", water->foamColor);
        _program.Set("uDeepDepth", water->deepDepth);
        _program.Set("uFoamDepth", water->foamDepth);
        // Rounding up to a multiple of 64 lets nearby camera positions share a grid: 141.4 and
        // 191.4 both become 192. Unrounded, nearly every step to another cell would build and
        // store a new one.
        const Grid& grid = GridFor(water->cellSize, std::ceil(reach / 64) * 64);
        grid.vertices.Bind();
        view.Draw(GL_TRIANGLES, 0, grid.vertexCount);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
