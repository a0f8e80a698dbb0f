/*
 * Turns meshes, shader sources and streamed vertices into OpenGL objects and draws them. A mesh
 * gets its buffers on its first draw or through Upload, and they hang on the mesh itself, so later
 * draws find them there. Every object's name is tied to the context that was current when it was
 * made, so after ForgetAll a mesh looks as if it was never uploaded and is uploaded again. The
 * functions work on OpenGL's current bindings and leave them changed. Both ways of drawing count
 * into FrameStatistics.
 */
#include "engine/render/gl/device.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/gl/shaders.h"

namespace anvil {
namespace {

// Writes into the bound vertex array and ties each field to the bound GL_ARRAY_BUFFER, so both
// must be bound first.
void Describe(std::size_t stride, std::initializer_list<StreamBuffer::Field> fields) {
    for (const StreamBuffer::Field& field : fields) {
        glEnableVertexAttribArray(field.attribute);
        // Types other than float are normalized: an unsigned byte of 255 reaches the shader as 1.0
        // and 51 as 0.2.
        glVertexAttribPointer(field.attribute, field.components, field.type, field.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(field.offset));
    }
}

template <class T>
T ItemOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

template <class T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    char message[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached and goes with the program,
    // also when the line below throws.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}  // namespace

GlName::GlName(Kind kind) : kind(kind), context(currentContext) {
    // In the order of Kind, whose value is the index. Program comes last there because it has no
    // entry here.
    constexpr void (*GENERATE[])(GLsizei, GLuint*) = {glGenBuffers, glGenVertexArrays, glGenTextures, glGenFramebuffers,
                                                      glGenRenderbuffers};
    if (kind == Kind::Program) {
        name = glCreateProgram();
    } else {
        GENERATE[static_cast<int>(kind)](1, &name);
    }
}

GlName::~GlName() {
    constexpr void (*DELETE[])(GLsizei, const GLuint*) = {glDeleteBuffers, glDeleteVertexArrays, glDeleteTextures,
                                                          glDeleteFramebuffers, glDeleteRenderbuffers};
    // Reads as zero also for a name from an earlier context. Deleting that number could hit an
    // unrelated object of the current one.
    if (!*this) return;
    if (kind == Kind::Program) {
        glDeleteProgram(name);
    } else {
        DELETE[static_cast<int>(kind)](1, &name);
    }
}

// The old name passes to `other`, whose destructor deletes it. The move constructor swaps with an
// empty name and so leaves its source empty.
GlName& GlName::operator=(GlName&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

namespace {

// Replaces whatever the mesh held and leaves the new vertex array bound. The layout stays valid
// when Fill gives the same buffer new storage.
Mesh::Gpu& MadeFor(const Mesh& mesh) {
    Mesh::Gpu& gpu = *(mesh.gpu.uploaded = std::make_shared<Mesh::Gpu>());
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    Describe(sizeof(GpuVertex), {{POSITION, 3, GL_FLOAT, offsetof(GpuVertex, position)},
                                 {NORMAL, 3, GL_FLOAT, offsetof(GpuVertex, normal)},
                                 {COLOR, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},
                                 {TRAITS, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, traits)},
                                 {UV, 2, GL_FLOAT, offsetof(GpuVertex, uv)}});
    return gpu;
}

void Fill(Mesh::Gpu& gpu, const std::vector<GpuVertex>& vertices, const std::vector<int>& triangles) {
    gpu.hasTintableParts =
        std::ranges::any_of(vertices, [](const GpuVertex& vertex) { return vertex.traits.tint > 0; });
    gpu.indexCount = static_cast<int>(triangles.size());
    // Must come before the indices are filled, because the element buffer's binding is stored in
    // the bound vertex array.
    glBindVertexArray(gpu.vertexArray);
    FillBuffer(GL_ARRAY_BUFFER, gpu.vertices, vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices, triangles);
}

}  // namespace

const Mesh::Gpu& Uploaded(const Mesh& mesh) {
    // While these buffers stand, changes to the mesh's lists are not noticed here.
    if (mesh.gpu.uploaded && mesh.gpu.uploaded->vertexArray) return *mesh.gpu.uploaded;
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        vertices.push_back({mesh.vertices[index], ItemOr(mesh.normals, index, Vector3::UP),
                            ItemOr(mesh.colors, index, {255, 255, 255, 255}), ItemOr(mesh.traits, index, {}),
                            ItemOr(mesh.uvs, index, {})});
    }
    Mesh::Gpu& gpu = MadeFor(mesh);
    Fill(gpu, vertices, mesh.triangles);
    return gpu;
}

void Upload(const Mesh& mesh, const std::vector<GpuVertex>& vertices) {
    const bool made = mesh.gpu.uploaded && mesh.gpu.uploaded->vertexArray;
    Fill(made ? *mesh.gpu.uploaded : MadeFor(mesh), vertices, mesh.triangles);
}

void DrawMesh(const Mesh& mesh) {
    if (mesh.triangles.empty()) return;
    const Mesh::Gpu& gpu = Uploaded(mesh);
    glBindVertexArray(gpu.vertexArray);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++FrameStatistics().drawCalls;
    FrameStatistics().triangles += gpu.indexCount / 3;
}

const Mesh& ScreenTriangle() {
    // The long edge runs through the corner (1, 1), so the square from -1 to 1 is just covered.
    static const Mesh triangle{.vertices = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .triangles = {0, 1, 2}};
    return triangle;
}

void BindTexture(Texture* texture, int unit) {
    static Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (texture ? *texture : white).Gpu().texture);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Alpha) {
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where
        // GL_SRC_ALPHA would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Adds light but keeps the target's alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

// Attaches to the framebuffer bound at the time. The caller must keep the result, since its
// destructor deletes the renderbuffer.
GlName AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlName buffer(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Graphics::Statistics& FrameStatistics() {
    static Graphics::Statistics statistics;
    return statistics;
}

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Field> fields) : stride(stride) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Describe(stride, fields);
}

void StreamBuffer::Fill(const void* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Gives the buffer new storage each time, so draws already issued keep the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride), vertices, GL_STREAM_DRAW);
}

void StreamBuffer::Draw(GLenum mode, int first, int count) const {
    glBindVertexArray(vertexArray);
    glDrawArrays(mode, first, count);
    ++FrameStatistics().drawCalls;
    if (mode == GL_TRIANGLES) FrameStatistics().triangles += count / 3;
}

Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    // The version must be the first line. Nothing is put between `defines` and the common source,
    // so `defines` has to end its own last line.
    const std::string front = "#version 300 es\n" + defines + shaders::COMMON;
    AttachShader(program, GL_VERTEX_SHADER, front + shaders::ATTRIBUTES + vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, front + "out vec4 pixel;\n" + fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    char message[1024] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    if (!linked) throw std::runtime_error(std::string("A shader program does not link: ") + message);
    Use();
    // Sets the program in use, hence Use() before it. `mainTexture` needs no such call, as
    // uniforms start at 0, and a program without `secondTexture` yields -1, which OpenGL ignores.
    glUniform1i(Uniform("secondTexture"), 1);
}

}  // namespace anvil
