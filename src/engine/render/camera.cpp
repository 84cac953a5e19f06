/*
 * Turns a camera's fields and its object's transform into matrices, and uses them to go between
 * world and screen points and to test boxes against the view. Enabled cameras stand in a shared
 * list, from which Main and AllCameras choose by depth. The matrices are worked out anew at each
 * call, so a changed field or transform counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/enabled_list.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView, {.min = 1, .max = 179})
        .Field("nearClipPlane", &Camera::nearClipPlane, {.min = 0.001})
        .Field("farClipPlane", &Camera::farClipPlane, {.min = 0.01})
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask);
}

void Camera::OnEnable() { EnabledList<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(*this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = EnabledList<Camera>::All();
    // The stable sort leaves cameras of equal depth in the order they were enabled. Depths 0, -1,
    // -1 for A, B, C give B, C, A, and Main agrees because its strict comparison keeps B.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::Main() {
    // The first of the lowest depth, as in AllCameras, without sorting a copy.
    Camera* main = nullptr;
    for (Camera* camera : EnabledList<Camera>::All())
        if (!main || camera->depth < main->depth) main = camera;
    return main;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The object's scale is left out, so a scaled parent does not stretch the view.
    const Matrix4 placement =
        glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(placement);
}

float Camera::NearPlane() const { return std::max(nearClipPlane, 0.001f); }
// With near at 0.1 and far at 0.05 this gives 0.1001; equal planes would make the projection
// divide by zero.
float Camera::FarPlane() const { return std::max(farClipPlane, NearPlane() * 1.001f); }

Matrix4 Camera::ProjectionMatrix() const {
    // Left-handed, with depth from -1 to 1. ScreenPointToRay and the near plane in CanSee rely on
    // that range.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), NearPlane(), FarPlane());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 clip = ViewProjectionMatrix() * Vector4(world, 1);
    const float distance = (ViewMatrix() * Vector4(world, 1)).z;
    // A point in the camera's own plane has no place on the screen; keep the numbers finite.
    const float w = std::abs(clip.w) < Maths::Epsilon ? Maths::Epsilon : clip.w;
    const Vector2 ndc = Vector2(clip) / w;
    // Goes from -1..1 to pixels: 0.5 on a screen 800 wide gives 600. ScreenPointToRay does the
    // reverse.
    return {(ndc.x + 1) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1) * 0.5f * static_cast<float>(PixelHeight()), distance};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Ray ray = ScreenPointToRay(Vector2(screen));
    const float alongForward = glm::dot(ray.direction, GetTransform().Forward());
    // The ray's length to the plane that lies `screen.z` in front of the camera.
    const Vector3 fromEye = ray.origin - GetTransform().Position();
    const float startDepth = glm::dot(fromEye, GetTransform().Forward());
    // The ray starts on the near plane and may slant. For a depth of 5, a start at 0.1 and 0.5
    // along forward, its length is 4.9 / 0.5 = 9.8.
    return ray.GetPoint((screen.z - startDepth) / alongForward);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Matrix4 inverse = glm::inverse(ViewProjectionMatrix());
    const Vector2 ndc{screen.x / static_cast<float>(PixelWidth()) * 2 - 1,
                      screen.y / static_cast<float>(PixelHeight()) * 2 - 1};
    auto unproject = [&](float z) {
        const Vector4 point = inverse * Vector4(ndc, z, 1);
        return Vector3(point) / point.w;
    };
    const Vector3 nearPoint = unproject(-1);
    return {nearPoint, Maths::NormalizedOrZero(unproject(1) - nearPoint)};
}

bool Camera::CanSee(const Bounds& world) const {
    if (world.empty) return false;
    // glm indexes a matrix by column, so after the transpose m[0] to m[3] are the rows that the
    // planes are built from.
    const Matrix4 m = glm::transpose(ViewProjectionMatrix());
    // Each plane of the view's frustum as a·x + b·y + c·z + d >= 0 inside.
    const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const Vector4& plane : planes) {
        const Vector3 normal(plane);
        // The box's corner furthest along the plane's inner side.
        const Vector3 corner{normal.x >= 0 ? world.max.x : world.min.x,
                             normal.y >= 0 ? world.max.y : world.min.y,
                             normal.z >= 0 ? world.max.z : world.min.z};
        // If even this corner is outside one plane, the whole box is. A box near a frustum corner
        // can be out of view yet pass all six tests, so true means only that it may be seen.
        if (glm::dot(normal, corner) + plane.w < 0) return false;
    }
    return true;
}
