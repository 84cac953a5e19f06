/*
 * Measures what a drawn frame costs, once as a bare GL pass that sets the floor and once as the
 * game's own renderer on its most triangle-heavy view. Both start an off-screen game first, since
 * the GL calls need its context, and both end each iteration with glFinish so that the drawing
 * itself falls inside the timed loop.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/render/renderer.h"
#include "shipped_game.h"

namespace {
constexpr int Width = 1280;
constexpr int Height = 720;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("the bare pass's shader does not compile");
    return shader;
}

/// The least a frame can cost on this machine: one clear and one triangle over the whole screen.
void BarePass(benchmark::State& state) {
    ShippedGame game(Display::OffScreen, Width, Height);
    const GLuint program = glCreateProgram();
    // No vertex buffer is bound: the corners come from gl_VertexID as (-1, -1), (3, -1) and (-1,
    // 3), one triangle that holds the whole -1 to 1 clip square.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(#version 300 es
        void main() {
            vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
            gl_Position = vec4(corner, 0.0, 1.0);
        })"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float;
        out vec4 colour;
        void main() { colour = vec4(0.2, 0.5, 0.7, 1.0); })"));
    glLinkProgram(program);
    GLuint vertices = 0;
    // A new, empty vertex array keeps attributes the game's frames left enabled out of this draw.
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);
    glViewport(0, 0, Width, Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
    }
    glDeleteVertexArrays(1, &vertices);
    glDeleteProgram(program);
}
BENCHMARK(BarePass)->Unit(benchmark::kMillisecond);

/// The island's heaviest view, drawn whole, with its draw calls and triangles.
void IslandDraw(benchmark::State& state) {
    ShippedGame game(Display::OffScreen, Width, Height);
    // The search runs many frames, so it has to stay ahead of the timed loop.
    game.TurnToHeaviestView();
    Renderer& renderer = *game.GetEngine().GetRenderer();
    for (auto _ : state) {
        renderer.Draw();
        glFinish();
    }
    // Plain counters are reported as stored, not divided by time or iterations.
    state.counters["draw calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(IslandDraw)->Unit(benchmark::kMillisecond);
}  // namespace
