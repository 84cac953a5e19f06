/*
 * Draws the interface batches of one space, on screen or in the world, from a single vertex
 * buffer. Each Draw gathers the matching batches' corners, uploads them together, then walks the
 * batches again to draw each with its own texture and clip. Textures are uploaded on first use and
 * again when their version changes.
 */
#include "engine/render/interface_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/shaders.h"

namespace {
// Replaces the texture's whole content, and may change its size. It stays bound to the active
// unit.
void Fill(const GlTexture& texture, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

std::unique_ptr<GlTexture> Upload(const Texture& texture) {
    auto uploaded = std::make_unique<GlTexture>();
    Fill(*uploaded, texture.Width(), texture.Height(), texture.Pixels().data());
    return uploaded;
}

// Rounds to the nearest pixel, so 10.6 becomes 11 and not 10.
int Pixel(float coordinate) { return Maths::ToInt(std::round(coordinate)); }
}  // namespace

InterfacePass::InterfacePass() : _program("interface", Shaders::InterfaceVertex, Shaders::InterfaceFragment) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // One white pixel serves batches with no texture or one of zero size, so the same program
    // draws them all.
    Fill(_white, 1, 1, white);
    _vertices.Attribute(0, 3, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, position));
    _vertices.Attribute(1, 2, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, uv));
    _vertices.Attribute(2, 4, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, color));
}

const GlTexture& InterfacePass::TextureFor(const UiBatch& batch) {
    if (!batch.texture || batch.texture->Width() == 0 || batch.texture->Height() == 0) return _white;
    return _textures.Get(batch.texture, batch.texture->Version(), Upload);
}

void InterfacePass::Draw(const UiDrawList& list, bool inWorld, const Matrix4& transform, RenderStats& stats) {
    _corners.clear();
    for (const UiBatch& batch : list.batches)
        if (batch.inWorld == inWorld)
            _corners.insert(_corners.end(), batch.vertices.begin(), batch.vertices.end());
    if (_corners.empty()) return;
    _program.Use();
    _program.Set("uTransform", transform);
    _program.Set("uTexture", 0);
    _vertices.Upload(_corners.data(), _corners.size() * sizeof(UiVertex), true);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // See-through triangles write no depth, so they cannot hide those drawn after them; the order
    // of the batches decides what lies on top.
    glDepthMask(GL_FALSE);
    if (!inWorld) glDisable(GL_DEPTH_TEST);
    // Both loops must pick the same batches in the same order, or this offset drifts. Batches of 6
    // and 12 corners draw from 0 and from 6.
    int first = 0;
    for (const UiBatch& batch : list.batches) {
        if (batch.inWorld != inWorld || batch.vertices.empty()) continue;
        // A clip without width or height means no clipping, not an empty area.
        const bool clipped = batch.clip.z > 0 && batch.clip.w > 0;
        if (clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(Pixel(batch.clip.x), Pixel(batch.clip.y), Pixel(batch.clip.z), Pixel(batch.clip.w));
        }
        TextureFor(batch).Bind(0);
        _program.Set("uAlphaOnly", batch.alphaOnly ? 1 : 0);
        const int count = static_cast<int>(batch.vertices.size());
        CountedDraw(stats, GL_TRIANGLES, first, count);
        first += count;
        if (clipped) glDisable(GL_SCISSOR_TEST);
    }
    // Restores depth testing, depth writes and blending for later passes; face culling stays off.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
