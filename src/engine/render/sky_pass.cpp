/*
 * Paints the sky with one triangle that has no vertex buffer, from uniforms that Draw loads out of
 * the view and its Sky.
 */
#include "engine/render/sky_pass.h"

#include <cmath>

#include "engine/render/shaders.h"

SkyPass::SkyPass() : _program("sky", Shaders::SkyVertex, Shaders::SkyFragment) {
    glGenVertexArrays(1, &_noVertices);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &_noVertices); }

void SkyPass::Draw(const RenderView& view) {
    const Sky& sky = view.sky;
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    _program.Set("uCameraPosition", view.position);
    _program.Set("uZenith", Rgb(sky.zenithColor));
    _program.Set("uHorizon", Rgb(sky.horizonColor));
    _program.Set("uGround", Rgb(sky.groundColor));
    _program.Set("uSunColor", Rgb(sky.sunColor));
    _program.Set("uToSun", view.toSun);
    _program.Set("uSunCos", std::cos(glm::radians(sky.sunSize)));
    _program.Set("uCloudColor", Rgb(sky.cloudColor));
    _program.Set("uCloudCover", sky.cloudCover);
    _program.Set("uCloudSize", sky.cloudSize);
    // Wrapped below 100000 to keep float precision as time grows; at 3 metres a second the wrap
    // comes after about 33333 seconds.
    _program.Set("uCloudOffset", std::fmod(view.time * sky.cloudSpeed, 1e5f));
    // Without the depth test the sky paints over what is already there, so whatever stands in
    // front of it has to be drawn later.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_noVertices);
    view.Draw(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}
