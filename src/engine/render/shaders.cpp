/*
 * Holds the GLSL ES sources of the drawing passes as string constants, in pairs of a vertex and a
 * fragment shader. The header macro comes first in each, because #version must be on the first
 * line. Fragment shaders for things in the world add the haze function and feed it the world
 * position from their vertex shader. Uniform names and attribute locations are the contract with
 * the C++ code: a name changed here must also change where the pass sets it.
 */
#include "engine/render/shaders.h"

// Every program works with colours as they appear on screen. Far things fade into the haze, the
// horizon's colour, by half at the haze distance.
#define SHADER_HEADER "#version 300 es\nprecision highp float;\n"
// Also declares its three uniforms, so a shader that includes it must not declare them again. The
// fade halves what is left with every haze distance: 0.5 of the haze at one, 0.75 at two. It
// changes only the colour; callers carry alpha past it.
#define HAZE_FUNCTION                                                                    \
    "uniform vec3 uCameraPosition;\n"                                                    \
    "uniform vec3 uHazeColor;\n"                                                         \
    "uniform float uHazeDistance;\n"                                                     \
    "vec3 Haze(vec3 color, vec3 world) {\n"                                              \
    "    float faded = 1.0 - exp2(-distance(world, uCameraPosition) / uHazeDistance);\n" \
    "    return mix(color, uHazeColor, faded);\n"                                        \
    "}\n"

namespace Shaders {

// The normal goes through its own matrix, since uModel would tilt it under uneven scaling. It may
// leave here with any length; the fragment shader normalises it.
const char* const MeshVertex = SHADER_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor * uTint;
    gl_Position = uViewProjection * world;
}
)";

// A face seen from behind has its normal turned, so both sides of a double-sided part are lit as
// the side in view; this relies on the winding that ModelPass sets. Ambient light blends by the
// normal's height: 1 takes the sky colour, -1 the ground colour, 0 half of each. Haze comes after
// the light, so distant things reach the plain haze colour whatever their shading.
const char* const MeshFragment = SHADER_HEADER HAZE_FUNCTION R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor * max(dot(normal, uToSun), 0.0);
    fragColor = vec4(Haze(vColor.rgb * light, vWorld), vColor.a);
}
)";

// Positions arrive in world space, so there is no model matrix. Colour stays at location 2 as in
// the mesh shader, with location 1 unused.
const char* const LineVertex = SHADER_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines have no normals and take no light, only haze.
const char* const LineFragment = SHADER_HEADER HAZE_FUNCTION R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(Haze(vColor.rgb, vWorld), vColor.a);
}
)";

// One triangle that covers the screen; each pixel looks along its own direction into the sky.
const char* const SkyVertex = SHADER_HEADER R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const SkyFragment = SHADER_HEADER R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunColor;
uniform vec3 uToSun;
uniform float uSunCos;
uniform vec3 uCloudColor;
uniform float uCloudCover;
uniform float uCloudSize;
uniform float uCloudOffset;
out vec4 fragColor;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), u.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), u.x), u.y);
}
float Clouds(vec2 p) {
    return Noise(p) * 0.55 + Noise(p * 2.03 + 7.1) * 0.3 + Noise(p * 4.01 + 3.7) * 0.15;
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    // The warm band hugs the horizon; a little way up the sky is already blue.
    vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, 1.0 - pow(1.0 - up, 4.0)) : mix(uHorizon, uGround, pow(-up, 0.5));

    float toSun = dot(direction, uToSun);
    color += uSunColor * (pow(max(toSun, 0.0), 12.0) * 0.35 + pow(max(toSun, 0.0), 300.0) * 0.6);

    if (up > 0.0) {
        // Clouds on a high flat layer, thinning toward the horizon so that the haze takes over.
        vec2 onLayer = direction.xz / (up + 0.08) * (300.0 / uCloudSize) + vec2(uCloudOffset / uCloudSize, 0.0);
        float shape = Clouds(onLayer);
        float cover = smoothstep(1.0 - uCloudCover, 1.0 - uCloudCover + 0.12, shape) * smoothstep(0.0, 0.25, up);
        float shade = smoothstep(0.3, 1.0, Clouds(onLayer + 0.35));
        vec3 cloud = mix(uCloudColor * 0.82 + uHorizon * 0.1, uCloudColor, shade);
        cloud += uSunColor * pow(max(toSun, 0.0), 6.0) * 0.25;
        color = mix(color, cloud, cover * 0.9);
    }

    float disc = smoothstep(uSunCos, mix(uSunCos, 1.0, 0.25), toSun);
    color = mix(color, vec3(1.0, 0.98, 0.92) * 0.4 + uSunColor * 0.7, disc);
    fragColor = vec4(color, 1.0);
}
)";

// The sheet is drawn with a grid that follows the camera: fine cells around it, growing ever larger
// toward the horizon, clamped to the sheet's edges. The waves fade out before the cells grow, and the fine
// cells move in whole steps, so nothing seems to swim.
const char* const WaterVertex = SHADER_HEADER R"(
layout(location = 0) in vec3 aOffset;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uGridCenter;
uniform vec2 uHalfSize;
uniform float uWaveReach;
uniform float uTime;
uniform float uWaveHeight;
uniform float uWaveLength;
uniform float uWaveSpeed;
out vec3 vWorld;

float Wave(vec2 p) {
    float k = 6.2831853 / uWaveLength;
    float phase = uTime * uWaveSpeed * k;
    return uWaveHeight * (sin(dot(p, vec2(0.8, 0.6)) * k - phase) * 0.6 +
                          sin(dot(p, vec2(-0.45, 0.89)) * k * 1.7 - phase * 1.3) * 0.4);
}

void main() {
    vec2 local = clamp(uGridCenter + aOffset.xz, -uHalfSize, uHalfSize);
    vec4 world = uModel * vec4(local.x, 0.0, local.y, 1.0);
    float near = 1.0 - smoothstep(uWaveReach * 0.6, uWaveReach, distance(world.xz, uCameraPosition.xz));
    world.y += Wave(world.xz) * near;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// ViewDistance undoes the perspective depth: 0 gives uNear and 1 gives uFar. The ground point
// follows by proportion along the line of sight: with the surface at 10 and the scene at 15, the
// ray is stretched by 1.5. uCameraForward must have length one for this. Depth straight down
// drives the colour and the foam, while the path through the water drives alpha, so a slanting
// view looks less clear. At uDeepDepth the mix is 1 - exp(-2.5), about 0.92. The foam's reach
// swings between half and all of uFoamDepth.
const char* const WaterFragment = SHADER_HEADER HAZE_FUNCTION R"(
in vec3 vWorld;
uniform sampler2D uSceneDepth;
uniform vec2 uViewportSize;
uniform vec3 uCameraForward;
uniform float uNear;
uniform float uFar;
uniform float uTime;
uniform vec4 uShallowColor;
uniform vec4 uDeepColor;
uniform vec4 uFoamColor;
uniform float uDeepDepth;
uniform float uFoamDepth;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uZenith;
out vec4 fragColor;

float ViewDistance(float depth) {
    float z = depth * 2.0 - 1.0;
    return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));
}

void main() {
    // What lies under this point of the surface: the opaque scene's depth along the same line of sight.
    vec2 screen = gl_FragCoord.xy / uViewportSize;
    float sceneDistance = ViewDistance(texture(uSceneDepth, screen).r);
    vec3 fromEye = vWorld - uCameraPosition;
    float surfaceDistance = max(dot(fromEye, uCameraForward), 1e-4);
    vec3 ground = uCameraPosition + fromEye * (sceneDistance / surfaceDistance);
    float depth = max(vWorld.y - ground.y, 0.0);
    float through = max(distance(ground, vWorld), 0.0);

    float deepness = 1.0 - exp(-2.5 * depth / uDeepDepth);
    vec3 color = mix(uShallowColor.rgb, uDeepColor.rgb, deepness);
    float alpha = mix(uShallowColor.a, uDeepColor.a, 1.0 - exp(-2.5 * through / uDeepDepth));

    // Flat facets, like everything else: the normal of the little triangle this pixel lies on.
    vec3 normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    if (normal.y < 0.0) normal = -normal;
    vec3 toEye = normalize(-fromEye);
    float fresnel = pow(1.0 - max(dot(normal, toEye), 0.0), 4.0);
    color = mix(color, mix(uHazeColor, uZenith, 0.6), fresnel * 0.45);
    alpha = mix(alpha, 1.0, fresnel);
    float glint = pow(max(dot(reflect(-toEye, normal), uToSun), 0.0), 80.0);
    color += uSunColor * glint * 0.8;

    // A foam line that breathes in and out along the shore.
    float reach = uFoamDepth * (0.75 + 0.25 * sin(uTime * 1.3 + vWorld.x * 0.7 + vWorld.z * 0.45));
    float foam = 1.0 - smoothstep(reach * 0.8, reach, depth);
    color = mix(color, uFoamColor.rgb, foam * uFoamColor.a);
    alpha = max(alpha, foam * uFoamColor.a);

    fragColor = vec4(Haze(color, vWorld), alpha);
}
)";

// One matrix covers both uses: a camera's view-projection for interface parts in the world, and
// the pixel projection for those on the screen.
const char* const InterfaceVertex = SHADER_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// With uAlphaOnly the texture's red channel is taken as coverage and the vertex gives the colour;
// otherwise the two are multiplied, alpha included. There is no haze, so interface parts in the
// world keep their colours at a distance.
const char* const InterfaceFragment = SHADER_HEADER R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uAlphaOnly ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

}  // namespace Shaders
