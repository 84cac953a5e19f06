/*
 * Sorts the parts of all static renderers into groups by layer, face mode and ground square, then
 * merges each group into one GPU mesh. Update does nothing while the static version stands still;
 * otherwise it regroups everything but merges only the groups whose member list differs.
 */
#include "engine/render/static_batches.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
using Key = std::tuple<int, bool, int, int>;

// Rounds down before converting, so squares left of zero get their own numbers: -5 / 32 falls in
// chunk -1, not in chunk 0 with +5.
int Chunk(float coordinate) { return Maths::ToInt(std::floor(coordinate / StaticBatches::ChunkSize)); }

/// The renderers and their parts that fall into each batch.
std::map<Key, std::vector<std::pair<const MeshRenderer*, const ModelPart*>>> Group() {
    std::map<Key, std::vector<std::pair<const MeshRenderer*, const ModelPart*>>> groups;
    for (const MeshRenderer* renderer : MeshRenderer::StaticRenderers()) {
        if (!renderer->model) continue;
        // The centre alone picks the square, so a large model stays whole and its batch can reach
        // beyond the square's edges.
        const Vector3 center = renderer->WorldBounds().Center();
        for (const ModelPart& part : renderer->model->parts)
            groups[{renderer->Object().Layer(), part.doubleSided, Chunk(center.x), Chunk(center.z)}]
                .emplace_back(renderer, &part);
    }
    return groups;
}
}  // namespace

void StaticBatches::Update() {
    if (_version == MeshRenderer::StaticVersion()) return;
    _version = MeshRenderer::StaticVersion();
    auto groups = Group();
    std::erase_if(_batches, [&groups](const auto& batch) { return !groups.contains(batch.first); });
    for (const auto& [key, parts] : groups) {
        decltype(Batch::members) members;
        for (const auto& [renderer, part] : parts)
            members.emplace_back(renderer->Object().Id(), renderer, renderer->model.get());
        Batch& batch = _batches[key];
        // A batch just created by the lookup has no mesh and is always built. Transforms and
        // colours are baked into the merged mesh and are not compared here.
        if (batch.mesh && batch.members == members) continue;
        Mesh merged;
        for (const auto& [renderer, part] : parts)
            merged.Append(part->mesh, renderer->GetTransform().LocalToWorld(), renderer->color);
        batch.layer = std::get<0>(key);
        batch.doubleSided = std::get<1>(key);
        batch.mesh = std::make_unique<GpuMesh>(merged);
        batch.members = std::move(members);
    }
}
