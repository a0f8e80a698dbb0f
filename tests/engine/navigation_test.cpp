/*
 * Builds small worlds out of boxes, scans them into a navigation graph and judges the paths a
 * seeker gets back. A test places its obstacles, calls Scan and then asks through Find, which runs
 * the engine until the answer has come; boxes added after a scan are not in the graph. CrossingX
 * tells which way round an obstacle a path went, and KeepsClear tests it against the physics
 * colliders and not against the graph.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/parallel.h"
#include "engine/navigation/path_modifiers.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

constexpr Vector3 SOUTH{0, 0, -30};
constexpr Vector3 NORTH{0, 0, 30};

// The floor's top lies at y = 0. The graph's bounds reach 48 from the centre and the floor 50, so
// the graph ends before the floor does. The constructor does not scan, since the obstacles are
// still to come.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() : host(SceneObject::Create("Navigation").Add<NavigationHost>()) {
        AddBox({0, -1, 0}, {100, 2, 100});
        mesh.forcedBounds = Bounds::Around({}, {96, 20, 96});
        mesh.characterRadius = 0.8f;
    }

    static void AddBox(Vector3 center, Vector3 size) { SceneObject::Create("Box", center).Add<BoxCollider>(size); }

    // The mask holds one bit for each graph in order of adding: 1 is the mesh, 2 a second graph. A
    // path that failed is returned as well, so callers look at error themselves.
    PathPtr Find(Vector3 start, Vector3 end, int graphMask = 1) {
        PathPtr path = seeker.StartPath(start, end, graphMask);
        EXPECT_TRUE(RunUntil([&] { return path->done; }, 1));
        return path;
    }

    /// Where the path crosses z = 0.
    static float CrossingX(const Path& path) {
        // Needs a path that starts at or south of z = 0 and ends north of it, as the first point
        // beyond and its predecessor are both read. From (0, 0, -30) to (10, 0, 10) the fraction
        // is 0.75 and the answer 7.5.
        const auto& points = path.vectorPath;
        const auto beyond = std::ranges::find_if(points, [](Vector3 point) { return point.z > 0; });
        return Lerp(beyond[-1].x, beyond->x, InverseLerp(beyond[-1].z, beyond->z, 0));
    }

    static bool KeepsClear(const Path& path, float margin) {
        // Lifts the sphere so that its underside is 0.3 above the path; lower down it would hit
        // the floor itself.
        const Vector3 lift = Vector3::UP * (margin + 0.3f);
        const auto blocked = [&](Vector3 from, Vector3 to) {
            return Physics::SphereCast({from + lift, to - from}, margin, Distance(from, to)).has_value();
        };
        // adjacent_find hands each pair of neighbouring points to blocked, so reaching the end
        // means that no segment hit anything.
        return std::ranges::adjacent_find(path.vectorPath, blocked) == path.vectorPath.end();
    }

    // The order of these members matters: mesh is added to host in its initializer, and the
    // constructor's body then sets up mesh.
    NavigationHost& host;
    NavMeshGraph& mesh = host.AddGraph<NavMeshGraph>();
    Seeker& seeker = SceneObject::Create("Traveller").Add<Seeker>();
};

TEST_F(NavigationTest, WorkThatMaySpreadOverThreadsAsksForTheThreadChecker) {
    const char* label = std::getenv("ANVIL_THREADS_LABEL");
    // Copied, because setenv may invalidate the string that getenv returned. Null is kept apart
    // from empty so that an unset variable is unset again afterwards.
    const std::optional<std::string> was = label ? std::optional<std::string>(label) : std::nullopt;
    // As ctest runs a test whose suite is not among the THREADS.
    setenv("ANVIL_THREADS_LABEL", "0", 1);
    // One item needs no second thread and passes without the label; two items may be spread, and
    // that is reported.
    ParallelFor(1, [](std::size_t) {});
    EXPECT_NONFATAL_FAILURE(ParallelFor(2, [](std::size_t) {}), "is not among the THREADS of its folder");
    if (was)
        setenv("ANVIL_THREADS_LABEL", was->c_str(), 1);
    else
        unsetenv("ANVIL_THREADS_LABEL");
}

TEST_F(NavigationTest, PathsThroughAWoodAreClearAndNearlyStraight) {
    RandomStream random(5);
    const auto somewhere = [&] { return (random.InsideUnitSphere() * 45).WithY(0); };
    host.Scan();
    EXPECT_EQ(Find({-41, 0, -33}, {44, 0, 17})->vectorPath.size(), 2u) << "tile corners bend a path over open ground";

    for (int tree = 0; tree < 40; ++tree) AddBox(somewhere().WithY(2), {1, 4, 1});
    host.Scan();
    for (int trip = 0; trip < 100; ++trip) {
        const Vector3 start = somewhere();
        const PathPtr path = Find(start, somewhere());
        ASSERT_FALSE(path->error) << path->errorText;
        EXPECT_TRUE(KeepsClear(*path, 0.2f)) << "trip " << trip;
        const auto& points = path->vectorPath;
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
        // Measured between the path's own ends, since an end inside a tree is moved. The allowance
        // is 15 percent plus 6: for 40 in a straight line, up to 52.
        EXPECT_LT(length, Distance(points.front(), points.back()) * 1.15f + 6) << "trip " << trip;
    }
}

TEST_F(NavigationTest, APathRoundAnObstacleMovesWhenItsNodesArePenalisedOrTagged) {
    // The box covers x from -16 to 8, so the east side is the shorter way and a path hugs it near
    // 8 plus the character's radius.
    AddBox({-4, 2, 0}, {24, 4, 6});
    host.Scan();
    const PathPtr plain = Find(SOUTH, NORTH);
    EXPECT_TRUE(KeepsClear(*plain, 0.3f));
    EXPECT_NEAR(CrossingX(*plain), 9.5f, 1.5f);

    const auto markEast = [&](std::uint32_t penalty, int tag) {
        mesh.VisitNodes([&](NavNode& node) {
            // Returning true keeps the visit going. Nodes west of x = 6 or more than 15 from the
            // wall's line keep their values.
            if (node.Position().x < 6 || std::abs(node.Position().z) > 15) return true;
            node.penalty = penalty;
            node.tag = tag;
            return true;
        });
    };
    markEast(100000, 0);
    EXPECT_LT(CrossingX(*Find(SOUTH, NORTH)), -16);
    // This also clears the penalty. A tag costs nothing by itself, so the path returns to the east
    // until the seeker puts a price on tag 3.
    markEast(0, 3);
    EXPECT_GT(CrossingX(*Find(SOUTH, NORTH)), 8);
    seeker.tagPenalties[3] = 100000;
    EXPECT_LT(CrossingX(*Find(SOUTH, NORTH)), -16);
}

TEST_F(NavigationTest, AWideTravellerShunsANarrowGapAndSwingsWideOfCorners) {
    // The walls leave a gap from x = -2 to 2, and the second one ends at x = 16. A radius of 2.5
    // needs 5 of width, so the wide path has to pass beyond 16 + 2.5 = 18.5.
    AddBox({-26, 2, 0}, {48, 4, 2});
    AddBox({9, 2, 0}, {14, 4, 2});
    host.Scan();
    EXPECT_NEAR(CrossingX(*Find(SOUTH, NORTH)), 0, 1);

    seeker.Object().Add<RadiusModifier>().radius = 2.5f;
    const PathPtr wide = Find(SOUTH, NORTH);
    EXPECT_GT(CrossingX(*wide), 18);
    EXPECT_TRUE(KeepsClear(*wide, 2));
}

TEST_F(NavigationTest, BordersAndClearancesAgreeWithEveryNodeOfTheGraph) {
    RandomStream random(9);
    for (int tree = 0; tree < 30; ++tree) AddBox((random.InsideUnitSphere() * 40).WithY(2), {2, 4, 2});
    AddBox({-20, 2, 20}, {30, 4, 1});
    host.Scan();

    // The slow reference answer: the flat distance to the closest point on any border edge, capped
    // at range. Vertex is asked for edge + 1 even on the last edge, so this relies on the index
    // wrapping round to the first vertex.
    const auto borderDistance = [&](Vector3 point, float range) {
        float best = range;
        for (int i = 0; i < mesh.CountNodes(); ++i) {
            const NavNode& node = mesh.Node(i);
            for (int edge = 0; edge < node.VertexCount(); ++edge) {
                if (!node.IsBorder(edge)) continue;
                const Vector3 start = node.Vertex(edge).WithY(0), end = node.Vertex(edge + 1).WithY(0);
                const Vector3 flat = point.WithY(0);
                const float along = Clamp01(Dot(flat - start, end - start) / (end - start).LengthSquared());
                best = Min(best, Distance(Lerp(start, end, along), flat));
            }
        }
        return best;
    };
    for (int sample = 0; sample < 200; ++sample) {
        const Vector3 point = (random.InsideUnitSphere() * 47).WithY(0);
        const std::optional<Vector3> border = mesh.NearestBorder(point, 3);
        // No border within reach counts as 3, which is also what the capped reference gives.
        EXPECT_NEAR(border ? Distance(border->WithY(0), point) : 3, borderDistance(point, 3), 1e-3f)
            << point.x << ", " << point.z;
    }

    int narrow = 0;
    for (int i = 0; i < mesh.CountNodes(); ++i) {
        for (const NavLink& link : mesh.Links(mesh.Node(i))) {
            // A link is as wide as its best spot: the largest border distance at 0.1, 0.3, 0.5,
            // 0.7 and 0.9 of the way from left to right.
            float widest = 0;
            for (int sample = 0; sample < 5; ++sample)
                widest = Max(widest,
                             borderDistance(Lerp(link.left, link.right, (sample + 0.5f) / 5), NavGraph::MAX_CLEARANCE));
            ASSERT_NEAR(mesh.Clearance(link), widest, 1e-3f) << "a link of node " << i;
            narrow += widest < 1;
        }
    }
    // Without narrow links the comparison above could pass on capped values alone.
    EXPECT_GT(narrow, 0) << "the fixture has no narrow opening";
}

TEST_F(NavigationTest, AlternativePathPenaltiesLastOnlyWhileTheModifierIsOn) {
    AddBox({0, 2, 0}, {10, 4, 10});
    host.Scan();
    const auto totalPenalty = [&] {
        std::uint32_t total = 0;
        for (int i = 0; i < mesh.CountNodes(); ++i) total += mesh.Node(i).penalty;
        return total;
    };
    auto& modifier = seeker.Object().Add<AlternativePathModifier>();
    modifier.maxStep = 2;
    Find(SOUTH, NORTH);
    Find(SOUTH, NORTH);
    EXPECT_GT(totalPenalty(), 0u);
    modifier.SetEnabled(false);
    // Exactly zero: what the modifier added to the nodes must be taken off again in full.
    EXPECT_EQ(totalPenalty(), 0u);
}

TEST_F(NavigationTest, AnEndInsideAHouseMovesToItsWallUnlessItMustBeExact) {
    AddBox({0, 2, 30}, {10, 6, 10});
    host.Scan();
    const Vector3 indoors(0, 0, 28);
    // The house begins at z = 25, and its south wall is the nearest to z = 28. The path stops
    // outside it by about the character's radius.
    EXPECT_TRUE(IsNear(Find(SOUTH, indoors)->vectorPath.back(), {0, 0, 23.8f}, 0.8f));
    seeker.endPoint = Seeker::EndPoint::Exact;
    EXPECT_EQ(Find(SOUTH, indoors)->vectorPath.back(), indoors);
}

TEST_F(NavigationTest, ImpossibleRequestsAreAnsweredWithAnError) {
    AddBox({0, 2, 0}, {100, 4, 2});
    host.Scan();
    EXPECT_TRUE(Find(SOUTH, NORTH)->error) << "across a wall";
    EXPECT_TRUE(Find(SOUTH, {0, 0, -900})->error) << "far off the graph";
    EXPECT_TRUE(Find(SOUTH, {INFINITE, 0, 0})->error);
    EXPECT_TRUE(Find(SOUTH, SOUTH, 2)->error) << "no such graph";
    EXPECT_FALSE(Find(SOUTH, SOUTH)->error);
}

TEST_F(NavigationTest, RequestsAreSpreadOverFramesAndDroppedWithTheirAsker) {
    host.Scan();
    int answers = 0;
    std::vector<Seeker*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(&SceneObject::Create("Traveller").Add<Seeker>());
        crowd.back()->pathCompleted.Subscribe([&](const PathPtr&) { ++answers; });
        crowd.back()->StartPath(SOUTH, NORTH, 1);
    }
    crowd[0]->CancelRequest();
    DestroyNow(&crowd[1]->Object());
    // A new request replaces the seeker's pending one, so this seeker answers once. With one
    // cancelled and one destroyed, 60 - 2 = 58 answers remain.
    crowd[2]->StartPath(NORTH, SOUTH, 1);
    RunFrames();
    EXPECT_GT(answers, 0);
    // Fewer than half may be answered in the first frame, which shows that the work is spread.
    EXPECT_LT(answers, 30);
    RunSeconds(1);
    EXPECT_EQ(answers, 58);
}

TEST_F(NavigationTest, AGridIsSearchedLikeAMeshAndTheCacheRestoresBoth) {
    AddBox({-4, 2, 0}, {24, 4, 6});
    auto& grid = host.AddGraph<GridGraph>();
    grid.forcedBounds = mesh.forcedBounds;
    grid.nodeSize = 1.5f;
    host.Scan();
    const PathPtr path = Find(SOUTH, NORTH, 2);
    ASSERT_FALSE(path->error);
    EXPECT_NEAR(CrossingX(*path), 9.5f, 1.5f);
    // A grid path through raw cell centres would have far more points than this.
    EXPECT_LE(path->vectorPath.size(), 4u);

    const int nodes = mesh.CountNodes();
    // Two changes that tell the cases apart: the restored graph must have lost the penalty, and
    // its node count must not reflect the new box, as it would after a fresh scan.
    mesh.Node(0).penalty = 7;
    AddBox({30, 2, 30}, {4, 4, 4});
    host.LoadCachedScan();
    EXPECT_EQ(mesh.CountNodes(), nodes);
    EXPECT_EQ(mesh.Node(0).penalty, 0u);
}

}  // namespace
}  // namespace anvil
