#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace anvil {

struct GpuTexture;

/// A picture that can be drawn with. It needs no graphics context: its pixels go to the GPU when first drawn.
/// Shared by whoever draws with it.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    virtual ~Texture();

    int Width() const { return pixels.pixels.empty() ? width : pixels.width; }
    int Height() const { return pixels.pixels.empty() ? height : pixels.height; }
    const Bitmap& Pixels() const { return pixels; }
    /// For changing the picture, its size included. The change is uploaded before the next use.
    Bitmap& EditPixels();

    // These are read when the pixels are uploaded.
    bool repeat = false;
    bool smooth = true;
    bool mipmaps = false;

    /// For the drawing code: the uploaded form. Needs a graphics context.
    virtual GpuTexture& Gpu();

protected:
    Texture(int width, int height);

    int width;
    int height;
    std::unique_ptr<GpuTexture> gpu;

private:
    Bitmap pixels;
    bool changed = true;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap pixels) {
    return std::make_shared<Texture>(std::move(pixels));
}

/// A texture that a camera draws into. Its content lives on the GPU only.
class RenderTexture : public Texture {
public:
    /// `depthBits` is 0 (no depth buffer), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);

    /// What has been drawn into it. Starts the graphics if they are not running.
    Bitmap ReadPixels();
    GpuTexture& Gpu() override;

private:
    int depthBits;
};

}  // namespace anvil
