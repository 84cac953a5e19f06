#pragma once

/// The GLSL ES 3.0 programs of the renderer, as source text.
namespace Shaders {
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const LineVertex;
extern const char* const LineFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const WaterVertex;
extern const char* const WaterFragment;
extern const char* const InterfaceVertex;
extern const char* const InterfaceFragment;
}  // namespace Shaders
