#pragma once

// The renderer's own header: only its sources include it, so GL stays out of everyone else's.
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Draws from the bound vertices and counts the call and its triangles.
inline void CountedDraw(RenderStats& stats, GLenum mode, int first, int vertexCount) {
    glDrawArrays(mode, first, vertexCount);
    ++stats.drawCalls;
    if (mode == GL_TRIANGLES) stats.triangles += vertexCount / 3;
}

/// A compiled and linked shader program with its uniforms found by name.
class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_id); }
    void Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const Vector2& value) const;
    void Set(const char* uniform, const Vector3& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Matrix4& value) const;
    void Set(const char* uniform, const glm::mat3& value) const;

private:
    GLint Location(const char* uniform) const;

    GLuint _id = 0;
    mutable std::unordered_map<std::string, GLint> _locations;
};

/// A vertex array with its one buffer.
class GlVertices {
public:
    GlVertices();
    ~GlVertices();
    GlVertices(const GlVertices&) = delete;
    GlVertices& operator=(const GlVertices&) = delete;

    void Bind() const { glBindVertexArray(_array); }
    /// Copies the data into the buffer; `stream` for data that changes every frame.
    void Upload(const void* data, std::size_t bytes, bool stream = false);
    /// Reads one attribute from the buffer: `components` values of `type` at `offset` in every `stride`
    /// bytes.
    void Attribute(GLuint location, int components, GLenum type, bool normalized, std::size_t stride,
                   std::size_t offset);
    /// Describes the mesh vertex layout: position, normal, colour at locations 0, 1 and 2.
    void UseMeshLayout();

private:
    GLuint _array = 0;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;
};

/// A mesh on the GPU, ready to draw.
struct GpuMesh {
    GlVertices vertices;
    int vertexCount = 0;
    Bounds bounds;

    explicit GpuMesh(const Mesh& mesh);
};

/// A 2D texture name, deleted with it.
class GlTexture {
public:
    GlTexture() { glGenTextures(1, &_id); }
    ~GlTexture() { glDeleteTextures(1, &_id); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GLuint Id() const { return _id; }
    void Bind(int unit) const;

private:
    GLuint _id = 0;
};

/// A framebuffer with a colour texture (optional) and a depth texture, all of one size.
class GlTarget {
public:
    GlTarget(int width, int height, bool withColor);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    GLuint Framebuffer() const { return _framebuffer; }
    const GlTexture& Depth() const { return _depth; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _framebuffer = 0;
    GlTexture _color;
    GlTexture _depth;
    int _width;
    int _height;
};
