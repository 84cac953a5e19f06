/*
 * Bundles one camera's matrices, planes, sky and counters, so that passes read them from one place
 * and count their draws through it.
 */
#pragma once

#include "engine/base/maths.h"
#include "engine/render/camera.h"
#include "engine/render/gl_objects.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"

/// One camera's view of the frame, as every drawing pass needs it.
struct RenderView {
    // The camera, sky and stats are references, so a view must not outlive them. Through stats
    // even a const view can count draws.
    const Camera& camera;
    Matrix4 viewProjection;
    Vector3 position;
    Vector3 forward;
    float nearPlane;
    float farPlane;
    Vector2 size;
    const Sky& sky;
    Vector3 toSun;
    float time;
    RenderStats& stats;

    bool Sees(int layer) const { return camera.cullingMask.Contains(layer); }

    /// The haze that every program shares.
    void SetHaze(const GlProgram& program) const {
        program.Set("uCameraPosition", position);
        program.Set("uHazeColor", Vector3(sky.horizonColor.r, sky.horizonColor.g, sky.horizonColor.b));
        program.Set("uHazeDistance", sky.hazeDistance);
    }

    void Draw(GLenum mode, int first, int vertexCount) const { CountedDraw(stats, mode, first, vertexCount); }
};

inline Vector3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
