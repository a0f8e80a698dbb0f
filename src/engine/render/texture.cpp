/*
 * Puts pictures on the graphics card when they are first needed and sets up textures that can be
 * drawn into. Texture::Gpu uploads on first use and again after EditPixels, while
 * RenderTexture::Gpu allocates its storage and framebuffer just once. Both need a current GL
 * context and leave their texture bound when they create it.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/device.h"

namespace anvil {
namespace {

void SetSampling(const Texture& texture, bool mipmapped) {
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // A mipmap filter on a texture without its smaller levels would make it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

}  // namespace

Texture::Texture(Bitmap pixels) : Texture(0, 0) {
    this->pixels = std::move(pixels);
}

Texture::Texture(int width, int height) : width(width), height(height), gpu(std::make_unique<GpuTexture>()) {}

Texture::~Texture() = default;

Bitmap& Texture::EditPixels() {
    // The flag is cleared by the next upload, so changes made later through a kept reference need
    // another call to EditPixels.
    changed = true;
    return pixels;
}

GpuTexture& Texture::Gpu() {
    if (gpu->texture && !changed) return *gpu;
    changed = false;
    gpu->texture = GlName(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
    // An empty bitmap has no content to derive smaller levels from.
    const bool mipmapped = mipmaps && !pixels.pixels.empty();
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(*this, mipmapped);
    return *gpu;
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : Texture(width, height), depthBits(depthBits) {}

GpuTexture& RenderTexture::Gpu() {
    if (gpu->texture) return *gpu;
    gpu->texture = GlName(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    // The storage has a single level, hence sampling without mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(*this, false);

    // Its first use may be as a picture, in the middle of drawing something else.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    gpu->framebuffer = GlName(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->texture, 0);
    if (depthBits > 0) {
        // A request for 24 or 32 bits gives 24, one for 1 to 16 gives 16, and 0 leaves the target
        // without depth.
        const GLenum format = depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        gpu->depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, format, width, height);
    }
    // Fresh storage has undefined content, which would show if the texture were used before
    // anything is drawn into it.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return *gpu;
}

Bitmap RenderTexture::ReadPixels() {
    Graphics::Start();
    Bitmap picture(width, height);
    // Gpu may create the target and then restores the earlier binding, so it has to run before
    // this bind, as an argument does. The framebuffer stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, Gpu().framebuffer);
    // GL delivers the bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace anvil
