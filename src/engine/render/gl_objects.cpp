#include "engine/render/gl_objects.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>

namespace {
GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("the ") + name + " shader does not compile: " + log);
    }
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
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("the ") + name + " shaders do not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

GLint GlProgram::Location(const char* uniform) const {
    auto found = _locations.find(uniform);
    if (found == _locations.end())
        found = _locations.emplace(uniform, glGetUniformLocation(_id, uniform)).first;
    return found->second;
}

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
    if (stream && bytes <= _capacity) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        return;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data,
                 stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    _capacity = bytes;
}

void GlVertices::UseMeshLayout() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : vertexCount(static_cast<int>(mesh.vertices.size())), bounds(mesh.bounds) {
    vertices.Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
    vertices.UseMeshLayout();
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _id);
}

GlTarget::GlTarget(int width, int height, bool withColor) : _width(width), _height(height) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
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

GlTarget::~GlTarget() { glDeleteFramebuffers(1, &_framebuffer); }
