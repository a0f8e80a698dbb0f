/*
 * Builds small meshes and checks them by numbers that can be worked out by hand: enclosed volume,
 * triangle counts at a distance, and pixels of a side view. The volume check covers winding,
 * closedness and normals together, since a mistake in one of them shifts the sum or fails an
 * expectation on the way.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

#include "content/kit/mesh_picture.h"

namespace anvil {
namespace {

/// Right only for a closed mesh whose triangles all face outward, and whose normals agree with them.
float Volume(const Mesh& mesh) {
    // Adds up signed tetrahedra from this point to each triangle. For a closed mesh the point does
    // not matter. It is kept off the origin because a missing face whose plane runs through the
    // origin would add nothing there and go unnoticed.
    const Vector3 outside(7, -3, 5);
    float volume = 0;
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.triangles[first + which]]; };
        // The cross product is twice the triangle's area, so dividing by 6 gives a third of base
        // times height. The small negative tolerance below lets triangles without area pass.
        const Vector3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GE(Dot(area, mesh.normals[mesh.triangles[first]]), -1e-6f);
        volume += Dot(corner(0) - outside, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    const Color paint = Color::WHITE;
    // An L of area 2 * 2 - 1 * 1 = 3. The reversed copy winds the other way and is also extruded
    // from 1 to 0.
    const MeshBuilder::Outline angle = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const MeshBuilder::Outline reversed(angle.rbegin(), angle.rend());
    // Repeats its first point to close the ring. Turned round the axis it holds PI * (4 - 1) * 1 =
    // 3 PI.
    const MeshBuilder::Outline tube = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
    struct Case {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> add;
    };
    // Bevels of 0.1 cut 0.005 off the cross-section of each edge. The cube loses 12 * 2 * 0.005 =
    // 0.12 of its 8; the L-shaped prism loses 2 * 8 * 0.005 = 0.08 of its 3, along the outlines of
    // both ends.
    const Case cases[] = {
        {"box", 6,
         [&](MeshBuilder& model) {
             model.Box({1, 1, 1}, {1, 2, 3}, paint);
         }},
        {"bevelled", 7.88f,
         [&](MeshBuilder& model) {
             model.BevelBox({}, {2, 2, 2}, 0.1f, paint);
         }},
        {"pyramid", 4,
         [&](MeshBuilder& model) {
             model.TaperedBox({}, {2, 2}, {0, 0}, 3, paint);
         }},
        {"beam", 5,
         [&](MeshBuilder& model) {
             model.Beam({}, {3, -4, 0}, {1, 1}, paint);
         }},
        {"concave", 3, [&](MeshBuilder& model) { model.PrismX(angle, 0, 1, paint); }},
        {"reversed", 3, [&](MeshBuilder& model) { model.PrismY(reversed, 1, 0, paint); }},
        {"bevelled prism", 2.92f, [&](MeshBuilder& model) { model.PrismZ(angle, 0, 1, paint, 0.1f); }},
        {"cone", PI,
         [&](MeshBuilder& model) {
             model.Cone({}, {0, 0, -3}, 1, 0, paint, 64);
         }},
        {"tube", 3 * PI, [&](MeshBuilder& model) { model.Lathe({}, Vector3::UP, tube, paint, 64); }},
        {"ellipsoid", 8 * PI,
         [&](MeshBuilder& model) {
             model.Ellipsoid({}, {1, 2, 3}, paint, 48);
         }},
        {"lump", 2.54f, [&](MeshBuilder& model) { model.Lump({}, Vector3::ONE, paint, 1, 0); }},
    };
    for (const Case& solid : cases) {
        MeshBuilder model;
        // A mirrored copy left inside out would count as negative, so the box would give 6 - 6 = 0
        // instead of 12.
        model.MirrorX([&] { model.At({3, 0, 0}, {10, 20, 30}, [&] { solid.add(model); }); });
        const MeshPtr mesh = model.Build();
        EXPECT_NEAR(Volume(*mesh), 2 * solid.volume, solid.volume * 0.02f) << solid.name;
        // The distant mesh may be much coarser, but still has to enclose a similar volume: 12 give
        // or take 4.8 for the box.
        EXPECT_NEAR(Volume(mesh->AtDistance(1000)), 2 * solid.volume, solid.volume * 0.8f) << solid.name;
    }
}

TEST(MeshBuilder, CoarserMeshesLoseBevelsAndSmallPartsButKeepEssentialOnes) {
    MeshBuilder model;
    model.BevelBox({}, {2, 2, 4}, 0.04f, Color::WHITE);
    model.Box({0, 1, 0}, {0.05f, 0.05f, 0.05f}, Color::WHITE);
    model.Essential([&] { model.Box({0, 1, 1}, {0.05f, 0.05f, 0.05f}, Glowing(Color::RED)); });
    const MeshPtr mesh = model.Build();
    // A bevelled box has 6 * 2 triangles on faces, 12 * 2 on edges and 8 on corners, 44 in all.
    // Far away it falls back to 12, and of the two small boxes only the essential one is left.
    EXPECT_EQ(mesh->AtDistance(5).TriangleCount(), 44 + 12 + 12);
    EXPECT_EQ(mesh->AtDistance(500).TriangleCount(), 12 + 12);
}

TEST(MeshPicture, ShowsTheSideFittedAndTintedWithTheFrontToTheRight) {
    MeshBuilder model;
    model.Box({0, 0, -1}, {1, 1, 2}, Color::GREEN);
    model.Box({0, 0, 1}, {1, 1, 2}, TeamPaint());
    const Bitmap picture = MeshPicture(*model.Build(), {.width = 48, .height = 48, .tint = Color::RED});
    EXPECT_GT(picture.At(5, 24).g, 150);
    // The box at positive z takes the tint and appears on the right. The body is four times as
    // long as high, so row 32 is already below it.
    EXPECT_GT(picture.At(42, 24).r, 2 * picture.At(42, 24).g);
    EXPECT_EQ(picture.At(2, 24).a, 0);
    EXPECT_EQ(picture.At(24, 32).a, 0);
}

}  // namespace
}  // namespace anvil
