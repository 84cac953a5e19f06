#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/gl_objects.h"

class MeshRenderer;

/// The static scenery merged into one mesh per layer, face mode and square of ground, so that a whole
/// stretch of shore costs a few draw calls; a batch is made again only when its members change.
class StaticBatches {
public:
    /// Metres along each side of the square that a batch covers.
    static constexpr float ChunkSize = 32;

    struct Batch {
        int layer = 0;
        bool doubleSided = false;
        std::unique_ptr<GpuMesh> mesh;
        /// Who is in it: each member's object, renderer and model, to see when that changes.
        std::vector<std::tuple<std::uint64_t, const MeshRenderer*, const void*>> members;
    };

    /// Catches up with the static renderers that were enabled or disabled since the last call.
    void Update();
    const std::map<std::tuple<int, bool, int, int>, Batch>& Batches() const { return _batches; }

private:
    std::map<std::tuple<int, bool, int, int>, Batch> _batches;
    std::uint64_t _version = ~0ull;
};
