#pragma once

#include <array>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace anvil {

enum class LightType { Directional, Point };

/// The brightest directional light is the sun: it shines along its object's forward axis and shows in the sky.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    /// Where a point light has faded out, in metres.
    float range = 10;
    /// Only the sun casts shadows.
    bool shadows = true;

private:
    RosterEntry<Light> entry{this};
};

/// Captures the surroundings for glossy surfaces to mirror. A camera uses the first rendered probe whose box holds it,
/// and the ambient colours where there is none.
class ReflectionProbe : public Component {
public:
    /// The mean colour seen toward +x, -x, +y, -y, +z and -z.
    using Faces = std::array<Color, 6>;
    struct Capture {
        Faces faces;
        bool done = false;
    };

    /// Of the box round its object in which it serves.
    Vector3 size{10, 10, 10};

    /// Captures now, or later in the way that Camera::Render does.
    void RenderProbe();
    /// Null until it has been rendered.
    const Faces* Captured() const { return capture->done ? &capture->faces : nullptr; }

private:
    std::shared_ptr<Capture> capture = std::make_shared<Capture>();
    RosterEntry<ReflectionProbe> entry{this};
};

}  // namespace anvil
