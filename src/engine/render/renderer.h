#pragma once

#include <filesystem>
#include <memory>

class Texture;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Objects and batches left out because no camera that draws their layer could see them.
    int culled = 0;
    /// The editor's shapes drawn over the scene.
    int gizmos = 0;
};

/// Draws the frame with every enabled camera in order of depth, then the interface over it, into a
/// picture of the screen's size that it shows in the window and can hand out as a screenshot.
class Renderer {
public:
    /// Needs a current OpenGL ES 3.0 context; throws std::runtime_error when it cannot set itself up.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the frame and copies it to the window's surface, ready to be shown.
    void Draw();
    const RenderStats& Stats() const;
    /// The last frame's picture.
    std::shared_ptr<Texture> Capture() const;
    /// Writes the last frame's picture as a PNG file; false, with an error line, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};
