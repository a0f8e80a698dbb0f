/*
 * Captures what the engine draws, sets up a simple lit scene to draw, and compares two pictures.
 * Pictures are written to disk only when the environment names a folder, so an ordinary run leaves
 * no files behind.
 */
#include "support/engine/screenshot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/terrain.h"

namespace anvil {

Bitmap Screenshot(const std::string& name) {
    Bitmap picture = Graphics::Capture();
    KeepPicture(picture, name);
    return picture;
}

void KeepPicture(const Bitmap& picture, const std::string& name) {
    const char* folder = std::getenv("ANVIL_SHOTS");
    if (!folder) return;
    // Makes missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(folder);
    picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
}

Camera& AddCamera(Vector3 eye, Vector3 target, float fieldOfView) {
    SceneObject& object = SceneObject::Create("Camera", eye);
    object.LookAt(target);
    object.tag = Camera::MAIN_TAG;
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

void AddSunAndLawn() {
    auto& sun = SceneObject::Create("Sun", {}, Quaternion::Euler(42, 50, 0)).Add<Light>();
    sun.type = LightType::Directional;
    sun.color = {1, 0.9f, 0.72f};
    sun.intensity = 0.62f;
    auto& lawn = SceneObject::Create("Lawn").Add<Terrain>();
    lawn.grid = HeightGrid({-256, -256}, 8, 64, [](float, float) { return 0.0f; });
    lawn.paint = [](Vector3, Vector3) { return Color::Hex(0x86a35c); };
}

float Difference(const Bitmap& a, const Bitmap& b) {
    constexpr int PLAIN = 24;
    int differing = 0;
    for (std::size_t index = 0; index < a.pixels.size(); ++index) {
        const Pixel p = a.pixels[index];
        // `at` throws when `b` has fewer pixels than `a`, rather than reading past its end.
        const Pixel q = b.pixels.at(index);
        // The three channels' differences are added up: 8 in each makes 24 and still counts as
        // equal, while 25 in one channel alone counts as different.
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > PLAIN;
    }
    return static_cast<float>(differing) / static_cast<float>(a.pixels.size());
}

}  // namespace anvil
