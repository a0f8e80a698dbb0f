/*
 * Builds the soldier's body at four levels of detail and chains them by distance. The two finer
 * levels share the Add functions, which leave out or merge small parts for the middle distance;
 * the two coarser ones are made of plain boxes and bars. Solids are placed in the coordinates of
 * the standing figure, with the ground at y = 0, and the OnBone scope around them decides which
 * bone carries them. The finished chain is built once and shared by all who ask for it.
 */
#include "content/soldier/model.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/soldier/skeleton.h"

namespace anvil::soldier {
namespace {

/// Metres from which he is drawn with fewer parts and sides, yet still with his face and gear.
constexpr float MIDDLE_DISTANCE = 12;
// Must stay above PLAIN_DISTANCE, as that must stay above MIDDLE_DISTANCE: BuildBody links the
// levels in this order.
constexpr float FARTHEST_DISTANCE = 45;

constexpr Color VEST = Color::Hex(0x5b5a48);
constexpr Color POUCH = palette::CANVAS;
constexpr Color BOOT = Color::Hex(0x4a3d33);
constexpr Color GLOVE = palette::POLYMER;

// Used at all four levels, so that sleeves and trunk keep their colour when the level changes.
Paint Shirt() {
    return TeamPaint(0.78f);
}
Paint Trousers() {
    return Tinted(Color::Hex(0x8f9083), 0.6f);
}

/// A level ring with cut corners, for lofting the trunk and the helmet.
std::vector<Vector3> Ring(float y, float halfWidth, float back, float front, float cut) {
    // Rings have eight points in the same order, so that a loft can join each point to its fellow
    // in the next ring. `back` and `front` are positions along z, not lengths. With a half width
    // of 0.16 and a cut of 0.04 the front edge runs from -0.12 to 0.12. The cut must stay below
    // the half width and half the depth, or the corners would cross.
    const float x = halfWidth;
    return {{x - cut, y, front}, {x, y, front - cut}, {x, y, back + cut},   {x - cut, y, back},
            {cut - x, y, back},  {-x, y, back + cut}, {-x, y, front - cut}, {cut - x, y, front}};
}

/// The figure as it is seen near, or from the middle distance, where parts a few pixels across give way.
enum class Detail { Near, Middle };

// Sets no bone of its own: the caller must have opened the head's.
void AddHead(MeshBuilder& model, Detail detail) {
    const bool near = detail == Detail::Near;
    model.Cylinder({0, 1.49f, -0.005f}, {0, 1.59f, 0}, 0.068f, palette::SKIN.Shaded(0.9f), near ? 6 : 4);
    model.Loft({Ring(1.558f, 0.06f, -0.04f, 0.1f, 0.025f), Ring(1.585f, 0.088f, -0.085f, 0.11f, 0.03f),
                Ring(1.74f, 0.096f, -0.1f, 0.11f, 0.022f)},
               palette::SKIN);
    // One loft replaces both crown and skirt. Its shade of 0.78 lies between the 0.8 and 0.7 that
    // those have near by, which softens the change of level.
    if (!near) {
        model.Loft({Ring(1.64f, 0.124f, -0.145f, -0.005f, 0.04f), Ring(1.775f, 0.125f, -0.135f, 0.13f, 0.055f),
                    Ring(1.838f, 0.06f, -0.07f, 0.055f, 0.03f)},
                   TeamPaint(0.78f));
        model.At({0, 1.758f, 0.127f}, {-18, 0, 0}, [&] { model.Box({}, {0.15f, 0.046f, 0.026f}, palette::RUBBER); });
        return;
    }
    model.Loft({Ring(1.708f, 0.126f, -0.14f, 0.142f, 0.055f), Ring(1.775f, 0.117f, -0.127f, 0.12f, 0.055f),
                Ring(1.82f, 0.085f, -0.095f, 0.082f, 0.042f), Ring(1.838f, 0.04f, -0.05f, 0.035f, 0.02f)},
               TeamPaint(0.8f));
    // The nose. Its back edge lies at 0.12 - 0.013 = 0.107, just inside the face's front at 0.11,
    // so that no gap shows.
    model.TaperedBox({0, 1.632f, 0.12f}, {0.03f, 0.026f}, {0.014f, 0.006f}, 0.04f, palette::SKIN.Shaded(0.94f),
                     {0, -0.009f});
    // The helmet's skirt over ears and neck, its goggles and its chin strap.
    model.Loft({Ring(1.64f, 0.124f, -0.145f, -0.005f, 0.04f), Ring(1.71f, 0.125f, -0.139f, 0.05f, 0.05f)},
               TeamPaint(0.7f));
    model.At({0, 1.758f, 0.127f}, {-18, 0, 0}, [&] {
        model.Box({}, {0.15f, 0.046f, 0.026f}, palette::RUBBER);
        // The lens reaches to 0.016 in front of the frame's middle and the frame to 0.013, so the
        // lens stands out by 0.003 and does not flicker against it.
        model.Box({0, 0, 0.012f}, {0.128f, 0.028f, 0.008f}, Glossy(palette::BRASS));
    });
    model.MirrorX([&] {
        model.Beam({0.098f, 1.7f, 0.035f}, {0.072f, 1.562f, 0.06f}, {0.012f, 0.018f}, palette::LEATHER);
    });
}

// Like AddHead, this relies on the caller for the bone.
void AddChest(MeshBuilder& model, Detail detail) {
    model.Loft({Ring(1.22f, 0.16f, -0.1f, 0.105f, 0.04f), Ring(1.45f, 0.2f, -0.105f, 0.11f, 0.04f),
                Ring(1.525f, 0.11f, -0.08f, 0.07f, 0.04f)},
               Shirt());
    if (detail == Detail::Middle) {
        model.Box({0, 1.325f, 0.005f}, {0.29f, 0.27f, 0.28f}, VEST);
        // One box for the three pouches, which together span about the same: from -0.121 to 0.121.
        model.Box({0, 1.265f, 0.16f}, {0.24f, 0.125f, 0.05f}, POUCH);
        model.Box({-0.07f, 1.4f, 0.147f}, {0.075f, 0.045f, 0.008f}, TeamPaint(1));
        model.Box({0, 1.3f, -0.19f}, {0.25f, 0.29f, 0.13f}, POUCH);
        model.Box({0, 1.41f, -0.195f}, {0.23f, 0.1f, 0.14f}, TeamPaint(0.75f));
        return;
    }
    model.BevelBox({0, 1.325f, 0.005f}, {0.29f, 0.27f, 0.28f}, 0.03f, VEST);
    model.MirrorX([&] { model.Box({0.105f, 1.485f, 0}, {0.06f, 0.075f, 0.22f}, VEST); });
    for (const float x : {-0.085f, 0.0f, 0.085f}) model.Box({x, 1.265f, 0.16f}, {0.072f, 0.125f, 0.05f}, POUCH);
    // The team's patch is sunk a little into the vest, whose front is at 0.145, and stands out
    // from 0.145 to 0.151.
    model.Box({-0.07f, 1.4f, 0.147f}, {0.075f, 0.045f, 0.008f}, TeamPaint(1));

    // The pack has a flap in the team's colour, for those who see him from behind.
    model.BevelBox({0, 1.3f, -0.19f}, {0.25f, 0.29f, 0.13f}, 0.025f, POUCH);
    // Slightly deeper than the pack: its back is at -0.265 and the pack's at -0.255, so the flap
    // covers the pack instead of sharing a surface with it.
    model.Box({0, 1.41f, -0.195f}, {0.23f, 0.1f, 0.14f}, TeamPaint(0.75f));
}

// Opens its own bones, since the waist is split between spine and hips.
void AddWaist(MeshBuilder& model, Detail detail) {
    const bool near = detail == Detail::Near;
    model.OnBone(IndexOf(HumanBone::Spine), [&] {
        // The shirt reaches up to 1.28, past the chest's lower edge at 1.22, and down to 1.02,
        // below the belt's top. These overlaps keep the trunk closed when he bends.
        model.Loft({Ring(1.02f, 0.15f, -0.1f, 0.1f, 0.04f), Ring(1.28f, 0.158f, -0.1f, 0.105f, 0.04f)}, Shirt());
        model.Loft({Ring(1.11f, 0.165f, -0.122f, 0.13f, 0.05f), Ring(1.23f, 0.172f, -0.124f, 0.134f, 0.05f)}, VEST);
    });
    if (!near) {
        model.OnBone(IndexOf(HumanBone::Hips), [&] {
            // The top ring has the measures of the belt's upper edge, so the outline stays the
            // same though the belt itself is gone.
            model.Loft({Ring(0.85f, 0.15f, -0.09f, 0.08f, 0.04f), Ring(0.94f, 0.185f, -0.12f, 0.108f, 0.05f),
                        Ring(1.055f, 0.172f, -0.118f, 0.115f, 0.05f)},
                       Trousers());
        });
        return;
    }
    model.OnBone(IndexOf(HumanBone::Hips), [&] {
        // Here the trousers end at 1.04, narrower than the belt, which hides their edge.
        model.Loft({Ring(0.85f, 0.15f, -0.09f, 0.08f, 0.04f), Ring(0.94f, 0.185f, -0.12f, 0.108f, 0.05f),
                    Ring(1.04f, 0.162f, -0.108f, 0.105f, 0.045f)},
                   Trousers());
        model.Loft({Ring(1.005f, 0.178f, -0.122f, 0.116f, 0.05f), Ring(1.055f, 0.172f, -0.118f, 0.115f, 0.05f)},
                   palette::LEATHER);
        model.Box({0, 1.03f, 0.118f}, {0.05f, 0.04f, 0.012f}, palette::STEEL);
        model.Box({-0.175f, 0.98f, -0.06f}, {0.07f, 0.13f, 0.09f}, palette::OLIVE_DARK);
    });
}

void AddArm(MeshBuilder& model, float side, Detail detail) {
    const HumanBone upper = ArmOf(side);
    // The rest position already carries the side's sign, so x needs no mirroring below.
    const float x = RestOf(upper).x;
    const int sides = detail == Detail::Near ? 6 : 5;
    model.OnBone(IndexOf(upper), [&] {
        if (detail == Detail::Near) {
            model.Sphere({x, 1.445f, 0}, 0.082f, Shirt(), 6);
            model.Cone({x, 1.45f, 0}, {x, 1.14f, 0}, 0.076f, 0.063f, Shirt(), 6);
        } else {
            // The shoulder is the top of the sleeve.
            model.Cone({x, 1.5f, 0}, {x, 1.14f, 0}, 0.078f, 0.063f, Shirt(), 5);
        }
    });
    // The forearm starts at 1.19, above the sleeve's end at 1.14, so that a bent elbow does not
    // open a gap.
    model.OnBone(IndexOf(Below(upper)), [&] {
        model.Cone({x, 1.19f, 0}, {x, 0.95f, 0}, 0.063f, 0.051f, Shirt(), sides);
        // The bare wrist runs down to 0.89, into the glove, whose top is at 0.9.
        if (detail == Detail::Near) model.Cylinder({x, 0.96f, 0}, {x, 0.89f, 0}, 0.035f, palette::SKIN, 5);
    });
    model.OnBone(IndexOf(Below(Below(upper))), [&] { model.Box({x, 0.85f, 0}, {0.062f, 0.1f, 0.082f}, GLOVE); });
}

void AddLeg(MeshBuilder& model, float side, Detail detail) {
    const HumanBone upper = LegOf(side);
    const float x = RestOf(upper).x;
    const bool near = detail == Detail::Near;
    const int sides = near ? 6 : 5;
    model.OnBone(IndexOf(upper), [&] {
        // Thigh and shin overlap from 0.54 down to 0.48, which keeps the knee closed when it
        // bends.
        model.Cone({x, 0.95f, 0}, {x, 0.48f, 0}, 0.112f, 0.088f, Trousers(), sides);
        // The box on the outer thigh takes the vest's colour on the right leg and the trousers' on
        // the left.
        if (near)
            model.Box({x + side * 0.088f, 0.7f, 0}, {0.04f, 0.14f, 0.11f}, side == RIGHT ? Paint(VEST) : Trousers());
    });
    model.OnBone(IndexOf(Below(upper)), [&] {
        model.Cone({x, 0.54f, 0}, {x, 0.22f, 0}, 0.088f, 0.078f, Trousers(), sides);
        if (near) model.TaperedBox({x, 0.43f, 0.068f}, {0.08f, 0.04f}, {0.11f, 0.06f}, 0.13f, VEST);
        model.Cylinder({x, 0.24f, 0}, {x, 0.07f, 0}, 0.066f, BOOT, sides);
    });
    model.OnBone(IndexOf(Below(Below(upper))), [&] {
        // The outline is given as z and y: the sole lies on the ground from the heel at -0.075 to
        // the toe at 0.19, and is drawn out to 0.055 on either side of the leg.
        model.PrismX({{-0.075f, 0}, {0.19f, 0}, {0.185f, 0.055f}, {0.06f, 0.115f}, {-0.07f, 0.115f}}, x - 0.055f,
                     x + 0.055f, BOOT);
    });
}

MeshPtr BuildDetailed(Detail detail) {
    MeshBuilder model;
    // Head and chest get their bone here; waist, arms and legs choose theirs themselves.
    model.OnBone(IndexOf(HumanBone::Head), [&] { AddHead(model, detail); });
    model.OnBone(IndexOf(HumanBone::Chest), [&] { AddChest(model, detail); });
    AddWaist(model, detail);
    for (const float side : {LEFT, RIGHT}) {
        AddArm(model, side, detail);
        AddLeg(model, side, detail);
    }
    return model.Build();
}

/// A bar for each limb. The farthest soldiers are a little stouter, so that their colour still shows, and carry
/// nothing.
MeshPtr BuildPlain(bool farthest) {
    MeshBuilder model;
    const auto box = [&](HumanBone bone, Vector3 center, Vector3 size, Paint paint) {
        model.OnBone(IndexOf(bone), [&] { model.Box(center, size, paint); });
    };
    // A bar starts 0.04 above its joint, so that it overlaps the part it hangs from. A thigh of
    // radius 0.112 narrows from about 0.157 to 0.123 on the farthest figure, and from 0.129 to
    // 0.101 on the other.
    const auto limb = [&](HumanBone bone, float length, float radius, Paint paint) {
        const Vector3 joint = RestOf(bone);
        model.OnBone(IndexOf(bone), [&] {
            model.Cone(joint + Vector3::UP * 0.04f, joint + Vector3::DOWN * length, radius * (farthest ? 1.4f : 1.15f),
                       radius * (farthest ? 1.1f : 0.9f), paint, farthest ? 3 : 4);
        });
    };

    if (farthest) {
        box(HumanBone::Head, {0, 1.7f, 0}, {0.24f, 0.27f, 0.26f}, TeamPaint(0.8f));
        // One box from 0.91 to 1.53 stands for hips, waist and chest. It hangs on the spine alone,
        // so the trunk no longer bends within itself.
        box(HumanBone::Spine, {0, 1.22f, -0.02f}, {0.42f, 0.62f, 0.32f}, Shirt());
    } else {
        box(HumanBone::Head, {0, 1.62f, 0.005f}, {0.18f, 0.2f, 0.2f}, palette::SKIN);
        model.OnBone(IndexOf(HumanBone::Head), [&] {
            model.TaperedBox({0, 1.69f, -0.005f}, {0.25f, 0.28f}, {0.17f, 0.19f}, 0.145f, TeamPaint(0.8f));
        });
        box(HumanBone::Chest, {0, 1.38f, 0}, {0.38f, 0.28f, 0.22f}, Shirt());
        // Vest, pouches and pack in one: it reaches from -0.24 to 0.16 along z and so shows both
        // behind and in front of the shirt, which ends at 0.11 either way.
        box(HumanBone::Chest, {0, 1.3f, -0.04f}, {0.26f, 0.3f, 0.4f}, VEST);
        box(HumanBone::Spine, {0, 1.14f, 0}, {0.32f, 0.24f, 0.22f}, Shirt());
        box(HumanBone::Hips, {0, 0.95f, 0}, {0.35f, 0.2f, 0.22f}, Trousers());
    }
    for (const float side : {LEFT, RIGHT}) {
        limb(ArmOf(side), 0.31f, 0.076f, Shirt());
        limb(Below(ArmOf(side)), 0.32f, 0.062f, Shirt());
        limb(LegOf(side), 0.44f, 0.112f, Trousers());
        // Without boots the shin must reach further down, hence 0.51 instead of 0.42.
        limb(Below(LegOf(side)), farthest ? 0.51f : 0.42f, 0.088f, Trousers());
        if (!farthest) box(Below(Below(LegOf(side))), {side * 0.1f, 0.055f, 0.05f}, {0.11f, 0.11f, 0.25f}, BOOT);
    }
    return model.Build();
}

// The builder's own coarser meshes keep too much of so many small solids, and a crowd of two hundred has many
// soldiers in the middle distance.
MeshPtr BuildBody() {
    const MeshPtr near = BuildDetailed(Detail::Near);
    // Sorted from near to far, which the linking below depends on.
    const std::pair<float, MeshPtr> coarser[] = {{MIDDLE_DISTANCE, BuildDetailed(Detail::Middle)},
                                                 {PLAIN_DISTANCE, BuildPlain(false)},
                                                 {FARTHEST_DISTANCE, BuildPlain(true)}};
    // Hundreds of far soldiers would each cost a call.
    for (const auto& [distance, mesh] : coarser) mesh->drawnTogether = distance >= PLAIN_DISTANCE;
    // Walks down the chain, hanging each level on the one before: the near mesh gives way to the
    // middle one beyond 12, that to the plain one beyond PLAIN_DISTANCE, and that to the farthest
    // beyond 45.
    Mesh* finer = near.get();
    for (const auto& [distance, mesh] : coarser) {
        // Drops any coarser mesh that the builder made itself. For the last level this stays null,
        // which ends the chain.
        mesh->coarser = nullptr;
        finer->coarser = mesh;
        finer->coarserBeyond = distance;
        finer = mesh.get();
    }
    // Handing out the near mesh is enough, since it holds the others through `coarser`.
    return near;
}

}  // namespace

const MeshPtr& BodyMesh() {
    // Built on the first call. Later callers get the same mesh, so a change made through the
    // pointer shows on all soldiers that use it.
    static const MeshPtr mesh = BuildBody();
    return mesh;
}

}  // namespace anvil::soldier
