#include "content/maps/flag.h"

#include "actors/capture_point.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/core.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

constexpr float CAPTURE_RANGE = 15;
constexpr int PANELS = 5;
constexpr Vector2 PANEL_SIZE(0.55f, 1.6f);
/// Of the cloth over its carrier: even a lowered flag hangs above the heads of those who fight for it.
constexpr float HOIST = 1.8f;
constexpr float WIND_YAW = 60;

/// Ripples a flag whose panels hang one from the other.
class Flutter : public Component {
public:
    std::vector<Ref<SceneObject>> panels;

private:
    void OnFrame() override {
        float phase = Time::Now() * 4 + Object().Position().x;
        for (SceneObject* panel : panels) panel->SetLocalEulerAngles({0, 16 * std::sin(phase -= 1.3f), 0});
    }
};

MeshPtr PoleMesh() {
    constexpr int STONES = 28;
    constexpr float TOP = CapturePoint::FLAG_BOTTOM + CapturePoint::FLAG_TRAVEL + HOIST + PANEL_SIZE.y / 2 + 0.2f;
    MeshBuilder pole;
    pole.Cone({0, -0.2f, 0}, {0, 0.1f, 0}, 1.3f, 1, palette::CONCRETE);
    pole.Essential([&] { pole.Cone({}, {0, TOP, 0}, 0.09f, 0.055f, palette::WHITE, 6); });
    pole.Sphere({0, TOP, 0}, 0.14f, Glossy(palette::BRASS), 6);
    // A dashed ring shows where the capture counts.
    for (int stone = 0; stone < STONES; ++stone) {
        pole.At({}, {0, 360.0f * static_cast<float>(stone) / STONES, 0}, [&] {
            pole.Box({0, 0, CAPTURE_RANGE}, {1.5f, 0.08f, 0.22f}, palette::WHITE);
        });
    }
    return pole.Build();
}

/// Each panel lies in the space of its own bone.
MeshPtr ClothMesh() {
    MeshBuilder cloth;
    // A little glow keeps the owner readable at night.
    Paint dye = TeamPaint(1);
    dye.glow = 0.35f;
    const float half = PANEL_SIZE.y / 2;
    const std::vector<Vector3> corners = {
        {0, -half, 0}, {0, half, 0}, {PANEL_SIZE.x, half, 0}, {PANEL_SIZE.x, -half, 0}};
    for (int panel = 0; panel < PANELS; ++panel)
        cloth.OnBone(panel, [&] { cloth.Essential([&] { cloth.Sheet(corners, dye); }); });
    return cloth.Build();
}

SceneObject& AddFlag(SceneObject& carrier) {
    SceneObject& flag = carrier.AddChild("Flag", {0, HOIST, 0}, Quaternion::Euler(0, WIND_YAW, 0));
    auto& flutter = flag.Add<Flutter>();
    SceneObject* hinge = &flag;
    for (int panel = 0; panel < PANELS; ++panel) {
        hinge = &hinge->AddChild("Panel", {panel == 0 ? 0.08f : PANEL_SIZE.x, 0, 0});
        flutter.panels.emplace_back(hinge);
    }
    auto& cloth = flag.Add<SkinnedMeshRenderer>();
    cloth.mesh = ClothMesh();
    cloth.bones = flutter.panels;
    cloth.boundsCenter = {PANELS * PANEL_SIZE.x / 2, 0, 0};
    cloth.boundsRadius = PANELS * PANEL_SIZE.x;
    return flag;
}

}  // namespace

CapturePoint& AddCapturePoint(SceneObject& object, int owner) {
    auto& point = object.Add<CapturePoint>();
    point.owner = owner;
    point.captureRange = CAPTURE_RANGE;
    // The pole is not solid: squads drive to any point round it.
    AddMesh(object.AddChild("Pole"), PoleMesh());
    point.flagParent = object.AddChild("Flag Carrier", {0, CapturePoint::FLAG_BOTTOM, 0});
    point.lqFlag = AddFlag(*point.flagParent);
    return point;
}

}  // namespace anvil
