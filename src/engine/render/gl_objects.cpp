/*
 * Wraps GL names in objects whose constructors create them and whose destructors delete them, so a
 * GL context must be current at both ends of their lives. A program is built from two compiled
 * shaders, and a failed build comes out as an exception carrying GL's log. Vertex data goes
 * through GlVertices, which pairs one buffer with the attribute layout that reads it; GpuMesh
 * fills one once from a mesh. Several methods leave what they touched bound, and later calls here
 * build on that.
 */
#include "engine/render/gl_objects.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>

namespace {
/// Throws with GL's own words when a shader or a program did not build, and deletes it.
template <typename Status, typename Log, typename Delete>
void Check(GLuint id, GLenum check, Status status, Log log, Delete remove, const std::string& failure) {
    // Starts at zero so that a query which writes nothing counts as a failed build.
    GLint built = 0;
    status(id, check, &built);
    if (built) return;
    char text[2048] = {};
    // The log is read before the object is removed, since its text goes with it. GL cuts a longer
    // log to fit and ends it with a null.
    log(id, sizeof text, nullptr, text);
    remove(id);
    throw std::runtime_error(failure + ": " + text);
}

// The caller owns the shader returned and has to delete it.
GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
          std::string("the ") + name + " shader does not compile");
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // An attached shader is only marked for deletion here; GL frees it when the program that holds
    // it goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    Check(_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
          std::string("the ") + name + " shaders do not link");
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

// Asks GL once for each name and remembers the answer, including the -1 for a name the linked
// program does not use. GL ignores a value set at -1, so setting such a uniform does nothing.
GLint GlProgram::Location(const char* uniform) const {
    auto found = _locations.find(uniform);
    if (found == _locations.end())
        found = _locations.emplace(uniform, glGetUniformLocation(_id, uniform)).first;
    return found->second;
}

// Like the other setters, writes to whichever program is in use, so Use has to come first.
void GlProgram::Set(const char* uniform, const Vector2& value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}
void GlProgram::Set(const char* uniform, const Vector3& value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlProgram::Set(const char* uniform, const Color& value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* uniform, const Matrix4& value) const {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL reads them.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

GlVertices::GlVertices() {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
}

GlVertices::~GlVertices() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_array);
}

void GlVertices::Upload(const void* data, std::size_t bytes, bool stream) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Streamed data that fits overwrites the storage already there. With a capacity of 1000 bytes,
    // 600 are written in place, while 1200 allocate anew and raise the capacity to 1200. After a
    // smaller upload the old bytes remain behind the new ones, so a draw must not count past what
    // was last uploaded.
    if (stream && bytes <= _capacity) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        return;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data,
                 stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    _capacity = bytes;
}

void GlVertices::Attribute(GLuint location, int components, GLenum type, bool normalized, std::size_t stride,
                           std::size_t offset) {
    // The vertex array records the buffer bound at the time of glVertexAttribPointer, so both are
    // bound first. Later uploads refill the same buffer name, which lets the layout be set once,
    // even before any data.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(location);
    // GL takes the offset within each vertex dressed as a pointer.
    glVertexAttribPointer(location, components, type, normalized ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void GlVertices::UseMeshLayout() {
    Attribute(0, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    // Normalized bytes reach the shader as 0 to 1, so 255 arrives as 1.
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : vertexCount(static_cast<int>(mesh.vertices.size())), bounds(mesh.bounds) {
    vertices.Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
    vertices.UseMeshLayout();
}

// The sampler uniform must hold the same unit number. The unit stays active afterwards, so later
// texture binds land on it.
void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _id);
}

// Leaves the new framebuffer bound. Without colour, the colour texture keeps its name but gets no
// storage and is not attached.
GlTarget::GlTarget(int width, int height, bool withColor) : _width(width), _height(height) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Leaves the texture bound for the glTexImage2D that follows. The filter must be set because
    // GL's default expects mipmaps, and only level 0 is filled.
    auto setUp = [](const GlTexture& texture) {
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    if (withColor) {
        setUp(_color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    }
    setUp(_depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the drawing surface cannot be made (status " + std::to_string(status) +
                                 ")");
}

// Runs before the member textures are destroyed, so the framebuffer goes before its attachments.
GlTarget::~GlTarget() { glDeleteFramebuffers(1, &_framebuffer); }
