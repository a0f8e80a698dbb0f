#include <functional>
#include <optional>
#include <vector>

#include "ai/water_soundings.h"
#include "foundation/geometry.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

/// Water of the test's own: a sea bed given as a function, and boats at points.
struct Chart : WaterSoundings::Waters {
    std::function<float(Vector3)> bed = [](Vector3) { return 10.0f; };
    std::vector<Vector3> boats;

    float Depth(Vector3 point) const override { return bed(point); }
    bool BoatWithin(Vector3 point, float radius) const override {
        for (const Vector3 boat : boats)
            if (Distance(Extensions::ToGround(boat), Extensions::ToGround(point)) < radius) return true;
        return false;
    }
    /// A straight shore along x: the shallows end 3 m out, and a boat within 7.5 m of the shore can land.
    Vector3 ShallowsToward(Vector3 edge, Vector3 /*point*/) const override { return {edge.x, 0, 3}; }
    bool IsLanding(Vector3 point) const override { return point.z <= 7.5f; }
};

float GroundDistance(Vector3 a, Vector3 b) {
    return Distance(Extensions::ToGround(a), Extensions::ToGround(b));
}

/// A circle of water this shallow round a point, in the sea of 10 m.
std::function<float(Vector3)> Shoal(Vector3 center, float radius, float depth = 0.1f) {
    return [=](Vector3 point) { return GroundDistance(point, center) < radius ? depth : 10.0f; };
}

TEST(WaterSoundingsTest, ABoatHeadsForTheNearestOpenWaterAndElseTheDeepest) {
    constexpr float REACH = 12;
    const Vector3 ahead = Vector3::FORWARD;
    struct Case {
        const char* name;
        std::function<float(Vector3)> bed;
        std::vector<Vector3> boats;
        float depthHere;
        /// Degrees off the heading wanted, to the right, and how far the water is open.
        float turn;
        float open;
        bool narrow;
    };
    const Case cases[] = {
        {"open sea", [](Vector3) { return 10.0f; }, {}, 10, 0, INFINITE, false},
        {"a shoal dead ahead", Shoal(ahead * REACH, 3), {}, 10, 25, INFINITE, false},
        {"a boat dead ahead", [](Vector3) { return 10.0f; }, {ahead * REACH}, 10, 25, INFINITE, false},
        {"a shoal ahead and to the right", Shoal({3, 0, 12}, 3.5f), {}, 10, -25, INFINITE, false},
        {"shallows beyond half the reach",
         [](Vector3 p) { return p.Length() < 8 ? 10.0f : 0.1f; },
         {},
         10,
         0,
         REACH / 2,
         false},
        // Shallow all round, deepening to the left: the deepest heading at half the reach is the one that runs most
        // to the left.
        {"nothing open", [](Vector3 p) { return 0.3f + Max(0, -p.x) * 0.01f; }, {}, 0.3f, -80, 0, true},
        {"leaving a mooring for deeper water", [](Vector3) { return 0.35f; }, {}, 0.2f, 0, INFINITE, true},
        {"shallows close beside", Shoal({3, 0, 0}, 1.5f), {}, 10, 0, INFINITE, true},
        {"shallows further off", Shoal({6, 0, 0}, 1.5f), {}, 10, 0, INFINITE, false},
    };
    for (const Case& test : cases) {
        Chart chart;
        chart.bed = test.bed;
        chart.boats = test.boats;
        const WaterSoundings soundings(chart);
        const WaterSoundings::Course course = soundings.FeelAhead({}, ahead, REACH, test.depthHere);
        EXPECT_NEAR(SignedAngle(ahead, course.heading, Vector3::UP), test.turn, 0.01f) << test.name;
        EXPECT_EQ(course.open, test.open) << test.name;
        EXPECT_EQ(course.narrow, test.narrow) << test.name;
    }
}

TEST(WaterSoundingsTest, TheWayAheadAndTheBowAreSoundedOnTheLevel) {
    Chart chart;
    chart.bed = [](Vector3 p) { return p.z > 37 && p.z < 41 ? 0.2f : 10.0f; };
    chart.boats = {{0, 3, 4}};
    const WaterSoundings soundings(chart);

    EXPECT_FALSE(soundings.OpenBetween({}, {0, 0, 40}, 0.6f)) << "a bar across the end of the way";
    EXPECT_TRUE(soundings.OpenBetween({}, {0, 0, 16}, 0.6f)) << "short of the bar";
    EXPECT_TRUE(soundings.OpenBetween({}, {0, 0, 40}, 0.1f)) << "over a bar deep enough";

    EXPECT_TRUE(soundings.BoatAcrossTheBow({}, {0, 0.5f, 1})) << "a boat a berth ahead, whatever the heights";
    EXPECT_FALSE(soundings.BoatAcrossTheBow({}, {0, 0, -1})) << "nor astern";
    EXPECT_FALSE(soundings.BoatAcrossTheBow({}, {1, 0, 0}));
}

TEST(WaterSoundingsTest, ABoatLandsBesideATakenLandingAtTheNearestFreeBerth) {
    // The sea deepens away from a straight shore along x; a boat comes in toward it, along -z, for a landing 3 m out.
    const Vector3 landing{0, 0, 3};
    const Vector3 approach{0, 0, -10};
    Chart chart;
    chart.bed = [](Vector3 p) { return Max(0, p.z * 0.2f); };
    const float step = SoundingSettings{}.berthStep;
    const auto berth = [&](float x) { return Vector3(x, 0, 3); };
    struct Case {
        const char* name;
        std::vector<Vector3> boats;
        std::optional<Vector3> found;
    };
    const Case cases[] = {
        {"the next one along", {landing}, berth(-step)},
        {"the other side when that is taken", {landing, berth(-step)}, berth(step)},
        {"further along when both are", {landing, berth(-step), berth(step)}, berth(-2 * step)},
        {"none when all are",
         {landing, berth(-step), berth(step), berth(-2 * step), berth(2 * step), berth(-3 * step), berth(3 * step)},
         std::nullopt},
    };
    for (const Case& test : cases) {
        chart.boats = test.boats;
        const std::optional<Vector3> found = WaterSoundings(chart).FreeBerthBeside(landing, approach);
        ASSERT_EQ(found.has_value(), test.found.has_value()) << test.name;
        if (found) {
            EXPECT_TRUE(IsNear(*found, *test.found)) << test.name;
        }
    }

    // A rock off the next berth: no boat can come in to it.
    chart.boats = {landing};
    chart.bed = [&](Vector3 p) { return GroundDistance(p, {-step, 0, 11}) < 2 ? 0.1f : Max(0, p.z * 0.2f); };
    EXPECT_TRUE(IsNear(WaterSoundings(chart).FreeBerthBeside(landing, approach).value(), berth(step)));
}

}  // namespace
}  // namespace anvil
