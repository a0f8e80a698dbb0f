/*
 * Places a few colliders and checks what rays, sweeps, overlaps and the export of static triangles
 * report about them. Expected points and distances follow from the sizes and positions given in
 * each test. Many queries run straight after a change, with no frame between, so they must see the
 * scene as it is now. One test counts how often a query makes a skeleton write its pose.
 */
#include <array>

#include "engine/physics/physics_test.h"

namespace anvil {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsFindEachShapeAtItsSurface) {
    AddGround();
    AddBlock({10, 5, 0}, {2, 2, 2}, {0, 90, 0});
    SceneObject& ball = SceneObject::Create("Ball", {20, 5, 0});
    // The scale doubles the radius of 1, which puts the top at 5 + 2 = 7.
    ball.SetLocalScale({2, 2, 2});
    ball.Add<SphereCollider>(1.0f);
    // The capsule lies along x from 27 to 33 and is raised by 1, so its top is 5 + 1 + 0.5 = 6.5,
    // still straight at x = 32.
    SceneObject::Create("Log", {30, 5, 0}).Add<CapsuleCollider>(0.5f, 6.0f, Vector3(0, 1, 0), 0);

    for (const Vector3 top : {Vector3(1, 0, 0), Vector3(10.5f, 6, 0), Vector3(20, 7, 0), Vector3(32, 6.5f, 0)}) {
        for (const float radius : {0.0f, 0.3f}) {
            const auto hit = Physics::SphereCast({top.WithY(20), Vector3::DOWN}, radius);
            ASSERT_TRUE(hit);
            EXPECT_TRUE(IsNear(hit->point, top));
            EXPECT_TRUE(IsNear(hit->normal, Vector3::UP));
            // The distance is how far the sphere's centre travels: for the ball and a radius of
            // 0.3 it is 20 - 7 - 0.3 = 12.7. A cast 1 cm shorter must miss.
            EXPECT_NEAR(hit->distance, 20 - top.y - radius, 1e-3f);
            EXPECT_FALSE(Physics::SphereCast({top.WithY(20), Vector3::DOWN}, radius, hit->distance - 0.01f));
        }
    }
    // The direction is not of unit length: one whole step drops 3 m to the ground and moves from
    // -150 to -50.
    EXPECT_TRUE(IsNear(Physics::Raycast({{-150, 3, -150}, {100, -3, 100}})->point, {-50, 0, -50}, 0.01f));
}

TEST_F(QueryTest, LongRaysTellAGrazeFromANearMiss) {
    // The rays pass 2 mm inside and 2 mm outside the 5 cm radius at 400 m. Floats near 400 squared
    // are about 0.016 apart, more than 0.05 squared, so subtracting such squares would lose the
    // difference.
    SceneObject::Create("Arm", {0, 0, 400}).Add<CapsuleCollider>(0.05f, 0.5f);
    EXPECT_TRUE(Physics::Linecast({}, {0.048f, 0, 400}));
    EXPECT_FALSE(Physics::Raycast({{}, {0.052f, 0, 400}}));
}

TEST_F(QueryTest, PassesThroughWhatIsMaskedDisabledATriggerOrAroundTheStart) {
    // Along the ray stand a block around its start, a trigger at 3, a block on layer 12 at 5 and
    // the wall at 8; the first two must be passed over.
    Collider& around = AddBlock({}, {2, 2, 2});
    AddBlock({0, 0, 3}, Vector3::ONE).isTrigger = true;
    Collider& other = AddBlock({0, 0, 5}, Vector3::ONE);
    other.Object().SetLayer(12);
    Collider& wall = AddBlock({0, 0, 8}, Vector3::ONE);
    const Ray ray({}, Vector3::FORWARD);

    EXPECT_EQ(Physics::Raycast(ray)->collider, &other);
    EXPECT_EQ(Physics::SphereCast(ray, 0.2f, 20, MaskOf(0))->collider, &wall);
    other.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &wall);
    // Moved away from the start, the same block now spans z from 5 to 7 and hides the wall.
    around.Object().SetPosition({0, 0, 6});
    EXPECT_EQ(Physics::Raycast(ray)->collider, &around);
    DestroyNow(&around.Object());
    other.SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &other);
    // A start that is not a number and a direction of zero length give no hit.
    EXPECT_FALSE(Physics::Raycast({{NAN, 0, 0}, Vector3::FORWARD}));
    EXPECT_FALSE(Physics::Raycast({{}, {}}));
}

TEST_F(QueryTest, BoxQueriesFollowTheRotationAndFillNoMoreThanTheBuffer) {
    Collider& far = SceneObject::Create("Far", {0, 0, 6}).Add<CapsuleCollider>();
    Collider& near = AddBlock({0, 0, 3}, Vector3::ONE);
    Collider& inside = SceneObject::Create("Inside", {0, 0, 0.5f}).Add<SphereCollider>(0.1f);
    SceneObject::Create("Beside", {2, 0, 3}).Add<SphereCollider>();

    std::array<RaycastHit, 8> hits;
    // The colliders were made farthest first, so the order of hits has to come from distance. The
    // size is half extents: the box's front starts at 1 and the near block's face is at 2.5, hence
    // 1.5.
    ASSERT_EQ(Physics::BoxCastAll({{}, Vector3::FORWARD}, Vector3::ONE, {}, 10, ALL_LAYERS, hits), 3);
    EXPECT_EQ(hits[0].collider, &inside);
    EXPECT_EQ(hits[1].collider, &near);
    EXPECT_NEAR(hits[1].distance, 1.5f, 0.01f);
    EXPECT_EQ(hits[2].collider, &far);

    std::array<Collider*, 2> found;
    const Vector3 plank(0.1f, 0.1f, 5);
    // The plank reaches from z = -2 to 8 and touches three colliders, but the buffer has room for
    // two. Turned by 45 degrees it meets only the block at its centre.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 3}, plank, {}, ALL_LAYERS, found), 2);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 3}, plank, Quaternion::Euler(0, 45, 0), ALL_LAYERS, found), 1);
    // The near block's face at 3.5 is exactly 1 m from the centre, between the two radii.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 0.9f, ALL_LAYERS, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 1.1f, ALL_LAYERS, found), 2);
}

TEST_F(QueryTest, AGroupIsPosedOnlyWhenAQueryOfItsLayerTouchesIt) {
    // Counts how often its pose is asked for.
    struct Skeleton final : PoseSource {
        void WritePose() override { ++poses; }
        int poses = 0;
    } skeleton;
    AddGround();
    SceneObject& soldier = SceneObject::Create("Soldier");
    Rigidbody& body = soldier.Add<Rigidbody>(80.0f, true);
    soldier.Add<ColliderGroup>();
    SceneObject& bone = soldier.AddChild("Head", {0, 1.7f, 0});
    bone.SetLayer(8);
    Collider& head = bone.Add<SphereCollider>(0.15f);
    bone.SetPoseSource(&skeleton);
    skeleton.MarkStale(bone);

    body.MovePosition({5, 0, 0});
    RunFrames(3);
    // The sphere starts overlapping the head, so only the mask, which leaves out layer 8, keeps
    // the skeleton from being posed. The ray after it has no mask but passes 2 m beside the head.
    EXPECT_TRUE(Physics::SphereCast({{5, 1.5f, 0}, Vector3::DOWN}, 0.3f, 15, MaskOf(0)));
    EXPECT_FALSE(Physics::Raycast({{3, 1.7f, -5}, Vector3::FORWARD}));
    EXPECT_EQ(skeleton.poses, 0);

    const Ray shot({5, 1.7f, -5}, Vector3::FORWARD);
    EXPECT_EQ(Physics::Raycast(shot)->collider, &head);
    EXPECT_EQ(skeleton.poses, 1);
    EXPECT_EQ(head.AttachedRigidbody(), &body);
    // A new layer must count at once, for a group whose bone has already been posed.
    bone.SetLayer(16);
    EXPECT_FALSE(Physics::Raycast(shot, 10, MaskOf(8)));
    EXPECT_TRUE(Physics::Raycast(shot, 10, MaskOf(16)));
    // The skeleton is a local and ends with this function, while the bone stays in the scene.
    bone.SetPoseSource(nullptr);
}

TEST_F(QueryTest, StaticTrianglesFaceOutwardsAndKeepToMaskAndBounds) {
    const Vector3 middle(3, 1, 2);
    AddBlock(middle, {1, 2, 3}, {10, 20, 30});
    SceneObject::Create("Trunk", middle).Add<CapsuleCollider>();
    AddBlock({100, 0, 0}, Vector3::ONE);
    AddBlock({-3, 0, 0}, Vector3::ONE).Object().SetLayer(4);
    AddCrate({0, 0, -4});

    const TriangleMesh mesh = Physics::StaticTriangles(Bounds::Around({}, {20, 20, 20}), MaskOf(0));
    // A box has 12 triangles, or 36 indices, so more than that means the trunk was exported too.
    // The far block, the one on layer 4 and the crate, which has a Rigidbody, must be absent.
    ASSERT_GT(mesh.indices.size(), 36u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]];
        const Vector3 normal = Cross(mesh.vertices[mesh.indices[i + 1]] - a, mesh.vertices[mesh.indices[i + 2]] - a);
        // Both shapes are centred on the same point, so an outward normal never points back
        // towards it. The box's corners are 1.87 m away, which the limit of 2 just admits.
        EXPECT_GE(Dot(normal, a - middle), -1e-4f);
        EXPECT_LT(Distance(a, middle), 2);
    }
    AddGround().Object().SetLayer(5);
    // Ground vertices lie at multiples of 4 m, one of them at the origin, so the bounds touch the
    // four cells that meet there, of two triangles each.
    EXPECT_EQ(Physics::StaticTriangles(Bounds::Around({}, {2, 2, 2}), MaskOf(5)).indices.size(), 4 * 2 * 3u);
}

}  // namespace
}  // namespace anvil
