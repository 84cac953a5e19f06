/*
 * Runs a frame from the cameras to the window. Draw fits the offscreen targets to the screen, lets
 * each camera clear and draw into the shared scene target, lays the interface on top and copies
 * the result to the window. Within one camera the order is models, water, then lines, because
 * water needs the depth the models leave behind. The scene target survives the frame, which lets
 * Capture read the picture back later.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/driver_memory.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl_objects.h"
#include "engine/render/interface_pass.h"
#include "engine/render/line_pass.h"
#include "engine/render/model_pass.h"
#include "engine/render/render_view.h"
#include "engine/render/screen.h"
#include "engine/render/sky.h"
#include "engine/render/sky_pass.h"
#include "engine/render/texture.h"
#include "engine/render/water_pass.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {
/// Where the sun stands when the scene has no sky: up behind the left shoulder of a camera looking along z.
const Vector3 DefaultToSun = Maths::NormalizedOrZero(Vector3(-0.5f, 0.6f, -0.6f));
}  // namespace

struct Renderer::Passes {
    SkyPass sky;
    ModelPass models;
    WaterPass water;
    LinePass lines;
    InterfacePass interface;
    // Stands in when the scene has no sky of its own, so that a view can always refer to one.
    Sky defaultSky;
    std::unique_ptr<GlTarget> scene;
    std::unique_ptr<GlTarget> depthCopy;
    RenderStats stats;
    // Frames drawn so far; sets the rhythm for dropping unused GPU copies.
    int frames = 0;

    // Both targets are replaced together and only when the size changes, since the depth copy goes
    // pixel for pixel and needs them equal.
    void FitTo(Vector2Int size) {
        if (scene && scene->Width() == size.x && scene->Height() == size.y) return;
        scene = std::make_unique<GlTarget>(size.x, size.y, true);
        depthCopy = std::make_unique<GlTarget>(size.x, size.y, false);
    }

    void DrawCamera(const Camera& camera, const Gizmos& gizmos) {
        const Sky* current = Sky::Current();
        const Transform& transform = camera.GetTransform();
        const RenderView view{camera,
                              camera.ViewProjectionMatrix(),
                              transform.Position(),
                              transform.Forward(),
                              camera.NearPlane(),
                              camera.FarPlane(),
                              Vector2(scene->Width(), scene->Height()),
                              current ? *current : defaultSky,
                              current ? current->ToSun() : DefaultToSun,
                              static_cast<float>(Time::GameTime()),
                              stats};
        Clear(view);
        models.Draw(view);
        // The copy is taken after the models, so it holds their depth, and only when this camera
        // has water to draw.
        if (water.AnyIn(view)) {
            CopyDepth();
            water.Draw(view, depthCopy->Depth());
        }
        lines.Draw(view);
        // Other cameras stop here: the interface drawn with a camera's matrix and the gizmos
        // appear for the main camera only.
        if (&camera != Camera::Main()) return;
        interface.Draw(UiDrawList::Current(), true, view.viewProjection, stats);
        lines.DrawGizmos(view, gizmos);
    }

    void Clear(const RenderView& view) {
        switch (view.camera.clearFlags) {
            case CameraClear::Sky:
                // Colour is not cleared here, since the sky's triangle covers the whole screen.
                glClear(GL_DEPTH_BUFFER_BIT);
                sky.Draw(view);
                break;
            case CameraClear::SolidColor: {
                const Color& c = view.camera.backgroundColor;
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            // Keeps the colours of earlier cameras but forgets their depth, so this camera's
            // objects lie over all of them.
            case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            // Depth stays too, so what earlier cameras drew can still hide this camera's objects.
            case CameraClear::Nothing: break;
        }
    }

    /// The water reads the depth of what lies beneath it from a copy, since it tests against the original.
    void CopyDepth() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy->Framebuffer());
        // OpenGL allows only GL_NEAREST when depth is copied.
        glBlitFramebuffer(0, 0, scene->Width(), scene->Height(), 0, 0, scene->Width(), scene->Height(),
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        // Binds the scene for both reading and drawing again, so that the water is not drawn into
        // the copy.
        glBindFramebuffer(GL_FRAMEBUFFER, scene->Framebuffer());
    }
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defined here because Passes is incomplete in the header, and the unique_ptr needs its full type
// to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    [[maybe_unused]] const DriverMemory driverMemory;
    Passes& passes = *_passes;
    // Reset once per frame and not per camera, so the numbers add up over all cameras and the
    // interface.
    passes.stats = {};
    const Vector2Int size = Screen::Size();
    passes.FitTo(size);
    glBindFramebuffer(GL_FRAMEBUFFER, passes.scene->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    // Lets a fragment at exactly the cleared depth of 1 pass, which is where the sky's vertex
    // shader puts its triangle.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    // Alpha uses GL_ONE as its source factor so that covered pixels stay covered: 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto cameras = Camera::AllCameras();
    // No camera will clear the target in this case, so the previous frame would stay visible
    // without this.
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const Gizmos gizmos = Gizmos::Gather();
    for (const Camera* camera : cameras) passes.DrawCamera(*camera, gizmos);
    // This matrix maps pixels to the screen with the origin at the bottom left: on a picture 1280
    // wide, x = 640 lands in the middle.
    passes.interface.Draw(
        UiDrawList::Current(), false,
        glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y), -1.f, 1.f),
        passes.stats);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, passes.scene->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Now and then, let go of the GPU's copies of assets that are gone.
    if (++passes.frames % 300 == 0) {
        passes.models.DropUnused();
        passes.water.DropUnused();
        passes.interface.DropUnused();
    }
}

const RenderStats& Renderer::Stats() const { return _passes->stats; }

std::shared_ptr<Texture> Renderer::Capture() const {
    const GlTarget* scene = _passes->scene.get();
    // There is no target before the first Draw, so an empty texture is returned.
    if (!scene) return std::make_shared<Texture>();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(scene->Width()) *
                                     static_cast<std::size_t>(scene->Height()) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->Framebuffer());
    // Rows are to follow each other without padding, as the vector's size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, scene->Width(), scene->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // A screenshot is opaque: what blending left in the alpha channel means nothing on screen.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return std::make_shared<Texture>(scene->Width(), scene->Height(), std::move(pixels));
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const { return Capture()->WritePng(file); }
