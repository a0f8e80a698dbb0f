/*
 * Builds the line drawings that a seat shows as its sight, as flat faces far ahead of the eye. The
 * mesh functions lay out outlines in x and y, and Stroke turns them into ribbons of quads. AddFace
 * gives a mesh the shared overlay material, and AddHud makes the face at the root of an instrument
 * and switches it off. Parts that move by themselves are faces below that root with a guide
 * component of their own, so they come and go with it.
 */
#include "content/vehicles/instruments.h"

#include "content/vehicles/vehicle_kit.h"
#include "player/environment/instrument_guides.h"

namespace anvil {
namespace {

/// Instruments are drawn on a plane this far away, where a unit is about half a degree and the viewer's own sway no
/// longer shows.
constexpr float DISTANCE = 100;
constexpr float STROKE = 0.46f;
constexpr Color INK = Color::Hex(0xd8ffd0);
constexpr Color EDGE = Color::Hex(0x0a160a, 0.8f);
constexpr Color MARKER_INK = Color::Hex(0xffd866);

// Draws one quad for each pair of neighbouring points, run on by half the width at both ends so
// that corners fill without a joint. Neighbours must differ, since the direction comes from their
// difference. Fewer than two points draw nothing.
void Ribbon(MeshBuilder& model, const MeshBuilder::Outline& points, float width, Color color, float depth) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 along = (points[i] - points[i - 1]).Normalized() * (width / 2);
        const Vector3 from(points[i - 1].x - along.x, points[i - 1].y - along.y, depth);
        const Vector3 to(points[i].x + along.x, points[i].y + along.y, depth);
        const Vector3 across(-along.y, along.x, 0);
        model.Quad(from - across, from + across, to + across, to - across, color);
    }
}

/// With a dark edge, so that it shows against clouds as well as against the ground.
void Stroke(MeshBuilder& model, const MeshBuilder::Outline& points, Color ink = INK, float depth = DISTANCE) {
    // The edge must come first: both ribbons lie at one depth and the material does not test
    // depth, so the later covers the earlier. At twice the width, the edge shows by 0.23 on either
    // side.
    model.Essential([&] {
        Ribbon(model, points, STROKE * 2, EDGE, depth);
        Ribbon(model, points, STROKE, ink, depth);
    });
}

MeshBuilder::Outline Circle(Vector2 center, float radius) {
    constexpr int SIDES = 20;
    MeshBuilder::Outline points;
    // Runs up to and including SIDES, since the 21st point repeats the first and closes the
    // outline.
    for (int i = 0; i <= SIDES; ++i)
        points.push_back(center + Vector2(std::cos(2 * PI * i / SIDES), std::sin(2 * PI * i / SIDES)) * radius);
    return points;
}

void RingSight(MeshBuilder& model) {
    Stroke(model, Circle({}, 3.2f));
    for (const Vector2 way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, -1)}) Stroke(model, {way * 1.6f, way * 5});
    // A stroke 0.1 long grows by 0.23 at both ends, to 0.56 by 0.46, and so makes a dot.
    Stroke(model, {{-0.05f, 0}, {0.05f, 0}});
}

void RangeMarks(MeshBuilder& model) {
    model.MirrorX([&] {
        Stroke(model, {{0, 0}, {1.4f, -1.6f}});
        Stroke(model, {{4, 0}, {16, 0}});
        for (const float x : {8.0f, 12.0f, 16.0f}) Stroke(model, {{x, -0.8f}, {x, 0.8f}});
    });
    for (const float y : {-4.0f, -7.0f}) Stroke(model, {{y / 4, y}, {-y / 4, y}});
}

/// The dial's parts lie in their own x-z plane, with the nose towards +z.
void HullOutline(MeshBuilder& model) {
    model.At({}, {90, 0, 0}, [&] {
        // The depth is 0 because the panel that holds the dial already stands at DISTANCE.
        Stroke(model, {{-3, -4.5f}, {-3, 3.2f}, {0, 5.4f}, {3, 3.2f}, {3, -4.5f}, {-3, -4.5f}}, INK, 0);
    });
}

void TowerOutline(MeshBuilder& model) {
    model.At({}, {90, 0, 0}, [&] {
        Stroke(model, Circle({}, 1.7f), MARKER_INK, 0);
        Stroke(model, {{0, 1.7f}, {0, 7.5f}}, MARKER_INK, 0);
    });
}

void LevelWings(MeshBuilder& model) {
    model.MirrorX([&] { Stroke(model, {{8, 0}, {17, 0}, {17, -2}}); });
}

void Horizon(MeshBuilder& model) {
    model.MirrorX([&] {
        Stroke(model, {{21, 0}, {42, 0}});
        // Tilting about the viewer puts each line at its true angle: a pitch of 10 lowers it to
        // about y = -17.4 at z = 98.5. Positive pitch is down, so the tips bend back towards the
        // horizon.
        for (const float pitch : {-20.0f, -10.0f, 10.0f, 20.0f})
            model.At({}, {pitch, 0, 0}, [&] { Stroke(model, {{21, 0}, {26, 0}, {26, Sign(pitch) * 1.2f}}); });
    });
}

void FlightPathMarker(MeshBuilder& model) {
    Stroke(model, Circle({}, 1.5f), MARKER_INK);
    for (const Vector2 way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1)})
        Stroke(model, {way * 1.5f, way * 3.4f}, MARKER_INK);
}

SceneObject& AddFace(SceneObject& parent, std::string name, const MeshPtr& mesh) {
    static const MaterialPtr ink = [] {
        MaterialPtr material = UnlitMaterial(Color::WHITE, Blend::Alpha);
        // The face is 100 units off, so nearer things would hide it and fog would tint it if these
        // stayed on.
        material->depthTest = false;
        material->fog = false;
        material->doubleSided = true;
        material->renderQueue = Material::OVERLAY_QUEUE;
        return material;
    }();
    SceneObject& face = parent.AddChild(std::move(name));
    AddMesh(face, mesh, ink).shadowCasting = ShadowCasting::Off;
    return face;
}

SceneObject& AddHud(SceneObject& parent, const MeshPtr& mesh) {
    SceneObject& hud = AddFace(parent, "Hud", mesh);
    hud.SetActive(false);
    return hud;
}

}  // namespace

SceneObject& AddGunSight(SceneObject& parent) {
    return AddHud(parent, Model<RingSight>());
}

SceneObject& AddTankSight(SceneObject& parent, SceneObject& hull, SceneObject& tower) {
    SceneObject& hud = AddHud(parent, Model<RangeMarks>());
    SceneObject& panel = AddUprightAxis(hud, "Dial", {-30, -17, DISTANCE});
    AddFace(panel, "Tower", Model<TowerOutline>());
    // Only the hull's outline gets the guide, so the tower's pointer stays put on the panel and
    // the hull turns beneath it.
    auto& dial = AddFace(panel, "Hull", Model<HullOutline>()).Add<DeltaYawGui>();
    dial.a = hull;
    dial.b = tower;
    return hud;
}

SceneObject& AddFlightInstruments(SceneObject& parent, Vector3 eye) {
    SceneObject& hud = AddHud(parent, Model<RingSight>());
    // The pitch lines show true angles only from the hud's own origin, so that origin must be at
    // the eye.
    hud.SetLocalPosition(eye);
    AddFace(hud, "Wings", Model<LevelWings>()).Add<RollGuide>();
    AddFace(hud, "Horizon", Model<Horizon>()).Add<PitchRollGuide>();
    AddFace(hud, "Flight Path", Model<FlightPathMarker>()).Add<HeadingGuide>();
    return hud;
}

}  // namespace anvil
