/*
 * Builds what the player sees through a telescope, binoculars, a guided launcher's sight and night
 * goggles. The first three are flat coloured meshes, measured in halves of the screen's height and
 * hung ahead of the weapon at a scale that makes them fit the screen at the aiming field of view.
 * The goggles use images on a canvas instead. Meshes, textures and materials are static, so they
 * are built at the first call and shared from then on, while the objects and the references stored
 * in the weapon are made anew by each call.
 */
#include "content/weapons/optics.h"

#include "content/kit/mesh_builder.h"
#include "content/ui/drawing.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "weapons/binoculars.h"
#include "weapons/javelin.h"
#include "weapons/night_vision.h"

namespace anvil {
namespace {

// A view hangs far ahead of the weapon, over everything else: it then turns with the muzzle, and so keeps showing
// where a shot would go, but ignores the small sways of the hands.
constexpr float VIEW_DISTANCE = 20;
constexpr int BELOW_HUD = -1;
// In halves of the screen's height: on a screen 1080 pixels high it is 0.0042 * 540, a little over
// two pixels.
constexpr float HAIRLINE = 0.0042f;

constexpr Color HOUSING = Color::Hex(0x060708);
constexpr Color ETCHING = Color::Hex(0x0b0c0d, 0.92f);
constexpr Color DISPLAY = Color::Hex(0x8dffa6);
constexpr Color ALERT = Color::Hex(0xff4a38);

/// Flat shapes for an instrument's view. The origin is the screen's centre, and 1 is half its height.
class ViewMesh {
public:
    ViewMesh& Line(Vector2 from, Vector2 to, float width, Color color) {
        // The two ends must differ, since a line without length has no direction to widen across.
        const Vector2 along = (to - from).Normalized();
        // Half the width, at a right angle to the line. From {0, 0} to {1, 0} with a width of 0.02
        // this is {0, 0.01}, so the quad reaches 0.01 to either side.
        const Vector2 across = Vector2(-along.y, along.x) * (width / 2);
        Quad({from - across, color}, {from + across, color}, {to + across, color}, {to - across, color});
        return *this;
    }

    /// The line, and its turns by a quarter, a half and three quarters.
    ViewMesh& FourWays(Vector2 from, Vector2 to, float width, Color color) {
        for (int turn = 0; turn < 4; ++turn) {
            Line(from, to, width, color);
            // A quarter turn about the centre: {0.1, -0.016} becomes {0.016, 0.1}, which turns a
            // tick on the right arm into one on the upper arm.
            from = {-from.y, from.x};
            to = {-to.y, to.x};
        }
        return *this;
    }

    /// Covers everything but an opening whose edge lies `radiusToward` each direction, and shades its rim.
    ViewMesh& Housing(float (*radiusToward)(Vector2 direction)) {
        constexpr int STEPS = 96;
        struct Ring {
            float radius;
            float opacity;
        };
        // The radii are multiples of the opening's edge. The shade begins at 0.8, is solid from 1
        // on, and blends in between because the colours belong to the corners. The last ring
        // carries the cover far off the screen: with an opening of 0.94 it ends at 28.2, while the
        // corner of a 16:9 screen is about 2.04 away.
        constexpr Ring RINGS[] = {{0.8f, 0}, {0.93f, 0.16f}, {0.99f, 0.55f}, {1, 1}, {30, 1}};
        for (int step = 0; step < STEPS; ++step) {
            const auto corner = [&](int around, Ring ring) {
                // `around` goes up to STEPS itself, a full 360 degrees, so the last slice closes
                // the circle without wrapping the index. `radiusToward` gets a direction of length
                // 1.
                const Vector2 direction = Drawing::Polar({}, 1, 360.0f * static_cast<float>(around) / STEPS);
                return Corner{direction * (radiusToward(direction) * ring.radius), HOUSING.WithAlpha(ring.opacity)};
            };
            for (std::size_t ring = 0; ring + 1 < std::size(RINGS); ++ring)
                Quad(corner(step, RINGS[ring]), corner(step + 1, RINGS[ring]), corner(step + 1, RINGS[ring + 1]),
                     corner(step, RINGS[ring + 1]));
        }
        return *this;
    }

    // Quad writes to the vertices directly, so the bounds are worked out here. The mesh handed out
    // is the one being built, not a copy; shapes added afterwards would change it and leave its
    // bounds stale.
    MeshPtr Build() {
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    struct Corner {
        Vector2 position;
        Color color;
    };

    void Quad(Corner a, Corner b, Corner c, Corner d) {
        // Taken before the corners are added, as the indices below count from it. Corners are not
        // shared between quads, so touching shapes can differ in colour, and the lists of vertices
        // and colours must grow in step.
        const int first = static_cast<int>(mesh->vertices.size());
        for (const Corner& corner : {a, b, c, d}) {
            mesh->vertices.emplace_back(corner.position.x, corner.position.y, 0);
            mesh->colors.push_back(Pixel::From(corner.color));
        }
        for (const int index : {0, 1, 2, 0, 2, 3}) mesh->triangles.push_back(first + index);
    }

    MeshPtr mesh = std::make_shared<Mesh>();
};

MeshPtr MakeTelescopeMesh() {
    ViewMesh view;
    // The thin hairs start at 0.012 to leave room for the red dot, and thick bars cover their
    // outer halves.
    view.FourWays({0.012f, 0}, {1, 0}, HAIRLINE, ETCHING).FourWays({0.5f, 0}, {1, 0}, 0.02f, ETCHING);
    for (const float mark : {0.1f, 0.2f, 0.3f, 0.4f}) view.FourWays({mark, -0.016f}, {mark, 0.016f}, HAIRLINE, ETCHING);
    // Triangles are blended in the order they were added, so the housing comes last and hides the
    // ends of the hairs, which run to 1, beyond the opening at 0.94.
    return view.Line({-0.005f, 0}, {0.005f, 0}, 0.01f, ALERT).Housing([](Vector2) { return 0.94f; }).Build();
}

MeshPtr MakeBinocularMesh() {
    ViewMesh view;
    view.FourWays({0.03f, 0}, {0.12f, 0}, HAIRLINE, ALERT);
    for (const float mark : {-0.6f, -0.45f, -0.3f, 0.3f, 0.45f, 0.6f})
        view.Line({mark, -0.025f}, {mark, 0.025f}, HAIRLINE, ETCHING);
    const auto twoCircles = [](Vector2 direction) {
        constexpr float RADIUS = 0.86f;
        constexpr float APART = 0.52f;
        // The distance from the centre to the far edge of two overlapping circles, centred 0.52 to
        // the left and right. Taking the absolute x picks the circle on the direction's own side.
        // Straight to the side it gives 0.52 + 0.86 = 1.38, and straight up about 0.685, the notch
        // where they cross. APART must stay below RADIUS, or the root would turn negative for
        // steep directions.
        return APART * std::abs(direction.x) + std::sqrt(Square(RADIUS) - Square(APART * direction.y));
    };
    return view.Housing(twoCircles).Build();
}

MeshPtr MakeSeekerMesh() {
    ViewMesh view;
    // One line as wide as the screen is high serves as a tinted pane. It is drawn first so that
    // the marks lie over it.
    view.Line({-1.4f, 0}, {1.4f, 0}, 2, Color::Hex(0x06281a, 0.42f));
    // The corners of the lock cone.
    view.FourWays({0.47f, 0.47f}, {0.33f, 0.47f}, 0.008f, DISPLAY)
        .FourWays({0.47f, 0.47f}, {0.47f, 0.33f}, 0.008f, DISPLAY);
    const auto roundedScreen = [](Vector2 direction) {
        // A rectangle with rounded corners, 1.3 to the side and 0.86 up. The power of 8 keeps the
        // edges almost straight: on the diagonal the distance is about 1.21, a point still 0.856
        // high. Being even, it also drops the direction's signs.
        return std::pow(std::pow(direction.x / 1.3f, 8.0f) + std::pow(direction.y / 0.86f, 8.0f), -0.125f);
    };
    return view.Housing(roundedScreen).Build();
}

Renderer& AddView(SceneObject& scope, const MeshPtr& mesh, float aimFov) {
    static const MaterialPtr material = [] {
        MaterialPtr overlay = UnlitMaterial(Color::WHITE, Blend::Alpha);
        // The view hangs 20 units out, so without this anything nearer would cover it.
        overlay->depthTest = false;
        overlay->fog = false;
        overlay->doubleSided = true;
        overlay->renderQueue = Material::OVERLAY_QUEUE;
        return overlay;
    }();
    SceneObject& view = scope.AddChild("View", Vector3::FORWARD * VIEW_DISTANCE);
    // At a distance d, half the height of the picture is d * tan(fov / 2). Scaling by that puts
    // the mesh's 1 on the screen's upper edge. For 20 degrees the scale is about 3.53. At another
    // field of view the mesh no longer fits the screen.
    view.SetLocalScale(Vector3::ONE * (VIEW_DISTANCE * std::tan(aimFov / 2 * DEG_TO_RAD)));
    Renderer& renderer = AddMesh(view, mesh, material);
    renderer.shadowCasting = ShadowCasting::Off;
    return renderer;
}

SceneObject& AddScope(ScopedWeapon& weapon, const MeshPtr& mesh, float aimFov) {
    SceneObject& scope = weapon.Object().AddChild("Scope");
    // Hidden from the start. What callers add below the returned object is hidden and shown along
    // with it.
    scope.SetActive(false);
    AddView(scope, mesh, aimFov);
    weapon.scope = scope;
    return scope;
}

template <class Widget>
Widget& AddWidget(Canvas& canvas, const char* name, Vector2 size) {
    SceneObject& object = canvas.Object().AddChild(name);
    RectTransform::Of(object).SetSizeDelta(size);
    return object.Add<Widget>();
}

// As large as the sheets the marker textures are drawn on. It starts disabled, and the caller
// keeps the reference through which it can be shown.
RawImage& AddMarker(Canvas& canvas, const char* name, TexturePtr texture) {
    auto& marker = AddWidget<RawImage>(canvas, name, {96, 96});
    marker.texture = std::move(texture);
    marker.SetEnabled(false);
    return marker;
}

/// Darkens the view toward its rim while the goggles are on.
class GoggleGlass : public Component {
public:
    Ref<NightVision> goggles;
    Ref<RawImage> glass;

    // Follows the goggles' state after each frame, so nothing else has to switch the glass. Both
    // references must be set by then.
    void OnAfterFrame() override { glass->SetEnabled(goggles->enabled); }
};

RawImage& AddScreenCover(Canvas& canvas, const char* name) {
    auto& cover = AddWidget<RawImage>(canvas, name, {});
    // Anchors at opposite corners, together with the empty size above, stretch the image over the
    // whole canvas.
    cover.Layout().SetAnchors(Vector2::ZERO, Vector2::ONE);
    cover.SetEnabled(false);
    return cover;
}

// A column of light with an arrow head, tall enough to be seen across the map.
void BuildOrderMarker(SceneObject& root) {
    static const MaterialPtr material = UnlitMaterial(Color::WHITE, Blend::Additive);
    static const MeshPtr mesh = [] {
        MeshBuilder marker;
        marker.Essential([&] {
            // The points are radius and height. The tip is at 0.2 and the head widens to 0.9 at
            // 1.8, so the arrow points down, with a shaft that narrows up to 9.
            marker.Lathe({}, Vector3::UP, {{0, 0.2f}, {0.9f, 1.8f}, {0.3f, 1.8f}, {0.1f, 9}}, Color::WHITE);
            // A flat ring round the foot; repeating the first point closes its profile.
            marker.Lathe({}, Vector3::UP, {{1.7f, 0}, {2, 0}, {2, 0.15f}, {1.7f, 0.15f}, {1.7f, 0}}, Color::WHITE, 16);
        });
        return marker.Build();
    }();
    AddMesh(root, mesh, material).shadowCasting = ShadowCasting::Off;
    root.Add<BinocsAlert>().color = Color::Hex(0xffa830);
}

}  // namespace

void AddTelescopeView(ScopedWeapon& weapon, float aimFov) {
    // One mesh serves every field of view, since `aimFov` only sets the scale.
    static const MeshPtr mesh = MakeTelescopeMesh();
    AddScope(weapon, mesh, aimFov);
}

void AddBinocularView(Binoculars& binoculars, float aimFov) {
    static const MeshPtr mesh = MakeBinocularMesh();
    static const Template marker("Order Marker", BuildOrderMarker);
    // Lies under the scope, so the range is hidden whenever the scope is.
    auto& canvas = AddScope(binoculars, mesh, aimFov).AddChild("Range").Add<Canvas>(BELOW_HUD);
    auto& range = AddWidget<Text>(canvas, "Range Text", {160, 40});
    range.Layout().SetAnchoredPosition({0, -120});
    range.style = {.size = 30, .bold = true, .shadow = true};
    range.color = ALERT;
    binoculars.rangeCanvas = canvas;
    binoculars.rangeText = range;
    binoculars.effectTemplate = marker;
}

void AddSeekerView(Javelin& launcher, float aimFov) {
    constexpr Vector2 SHEET{96, 96};
    constexpr Vector2 MIDDLE{48, 48};
    static const MeshPtr housing = MakeSeekerMesh();
    static const MeshPtr crosshair = ViewMesh().FourWays({0.03f, 0}, {0.2f, 0}, 0.007f, DISPLAY).Build();
    static const TexturePtr locking =
        Drawing(SHEET, 2).Ink(DISPLAY).Line({{48, 6}, {90, 48}, {48, 90}, {6, 48}, {48, 6}}, 3).ToTexture();
    static const TexturePtr locked = Drawing(SHEET, 2)
                                         .Ink(ALERT)
                                         .Line({{16, 16}, {80, 16}, {80, 80}, {16, 80}, {16, 16}}, 5)
                                         .Ring(MIDDLE, 16, 3)
                                         .ToTexture();
    static const TexturePtr point = Drawing(SHEET, 2).Ink(DISPLAY).Ring(MIDDLE, 9, 2).Disc(MIDDLE, 3).ToTexture();

    // Housing and crosshair are two views in one scope. The launcher gets the crosshair's
    // renderer, and can so switch it without touching the housing.
    launcher.crosshair = AddView(AddScope(launcher, housing, aimFov), crosshair, aimFov);
    launcher.pointSampler = launcher.Object();
    // Hangs from the launcher itself and not from the scope, so hiding the scope leaves these
    // markers alone.
    auto& canvas = launcher.Object().AddChild("Markers").Add<Canvas>(BELOW_HUD);
    launcher.lockImage = AddMarker(canvas, "Lock", locking);
    launcher.targetImage = AddMarker(canvas, "Marked Point", point);
    // The lock image starts with this texture; holding both lets the launcher swap them.
    launcher.lockingTexture = locking;
    launcher.lockedTexture = locked;
}

void AddNightVisionOverlay(NightVision& goggles) {
    auto& canvas = goggles.Object().AddChild("Overlay").AddChild("Canvas").Add<Canvas>(BELOW_HUD);
    static const TexturePtr vignette =
        Drawing({2, 2}, 32)
            .Ink(Color::Hex(0x031408))
            .Shade([](Vector2 point) {
                // On a sheet of 2 by 2 the centre is {1, 1}. The shade starts 0.55 from it and is
                // full at 1.3. The corners, 1.41 away, get all of it, while the middle of an edge,
                // at 1, is 0.6 of the way there.
                return SmoothStep(0, 0.95f, InverseLerp(0.55f, 1.3f, Distance(point, Vector2::ONE)));
            })
            .ToTexture();
    auto& shade = canvas.Object().Add<GoggleGlass>();
    shade.goggles = goggles;
    shade.glass = AddScreenCover(canvas, "Glass");
    shade.glass->texture = vignette;
    goggles.blackOverlay = AddScreenCover(canvas, "Black Flash");
}

}  // namespace anvil
