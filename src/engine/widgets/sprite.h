#pragma once

#include <memory>
#include <utility>

#include "engine/math/shapes.h"

namespace anvil {

class Texture;

/// A picture for an `Image`: a part of a texture, by default all of it. Cheap to copy; the default one is none.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, Rect uv = {0, 0, 1, 1}) : texture(std::move(texture)), uv(uv) {}

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace anvil
