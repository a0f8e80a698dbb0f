#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// Thin owners of OpenGL objects. Everything in this folder is internal to drawing.

namespace anvil {

/// Owns one object's name. It may outlive the context that made it, and then reads as none.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    ~GlName();
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept;

    operator GLuint() const { return context == currentContext ? name : 0; }

    /// Makes every name read as none, for a context that is about to go.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    Kind kind = Kind::Buffer;
    GLuint name = 0;
    int context = 0;
};

/// Somewhere to draw. The default one is the context's own surface.
struct Surface {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;

    void Bind() const;
};

struct GpuTexture {
    GlName texture;
    /// Only of a render texture.
    GlName framebuffer;
    GlName depth;
};

/// The attribute locations that all shaders share.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, TRAITS, UV };

/// A vertex as the buffers hold it.
struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Pixel color;
    VertexTraits traits;
    Vector2 uv;
};

struct Mesh::Gpu {
    GlName vertexArray{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    int indexCount = 0;
    bool hasTintableParts = false;
};

/// Uploads the mesh if that is still to do.
const Mesh::Gpu& Uploaded(const Mesh& mesh);
/// Uploads vertices made for the mesh, whose own list of them stays empty, with its triangles, into the buffers it
/// was given before if it was: for a mesh made anew every frame.
void Upload(const Mesh& mesh, const std::vector<GpuVertex>& vertices);
void DrawMesh(const Mesh& mesh);
/// One triangle that covers all of clip space.
const Mesh& ScreenTriangle();
/// Null binds plain white.
void BindTexture(Texture* texture, int unit = 0);
void SetBlend(Blend blend);
GlName AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples = 0);

/// What has been drawn since the frame began.
Graphics::Statistics& FrameStatistics();

/// Vertices that are written anew for each use.
class StreamBuffer {
public:
    struct Field {
        Attribute attribute;
        int components;
        /// GL_FLOAT, or GL_UNSIGNED_BYTE for shares.
        GLenum type;
        std::size_t offset;
    };

    StreamBuffer(std::size_t stride, std::initializer_list<Field> fields);
    void Fill(const void* vertices, std::size_t count);
    void Draw(GLenum mode, int first, int count) const;

private:
    std::size_t stride;
    GlName vertexArray{GlName::Kind::VertexArray};
    GlName buffer{GlName::Kind::Buffer};
};

/// A linked pair of shaders. Both sources get the version line, `defines` and the view's uniform block in front.
/// The sampler `mainTexture` reads unit 0 and `secondTexture` unit 1.
class Program {
public:
    /// Throws std::runtime_error with the compiler's message.
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines = {});

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GlName program{GlName::Kind::Program};
};

inline void SetUniform(GLint location, Color color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}
inline void SetUniform(GLint location, Vector3 v, float w = 0) {
    glUniform4f(location, v.x, v.y, v.z, w);
}

}  // namespace anvil
