/*
 * Checks small parts of the foundation against concrete values: a timed action, segment geometry,
 * visibility, singletons, the server's clock, and bit and digit arithmetic. The tests on
 * FoundationTest drive an engine by hand with RunSeconds and RunFrames, while the plain TEST cases
 * need no frames. What DestroyNow removes is gone by the next line, so the lookups that follow it
 * run without a frame in between.
 */
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/action.h"
#include "foundation/geometry.h"
#include "foundation/global_cache.h"
#include "foundation/numbers.h"
#include "foundation/sight.h"
#include "foundation/singleton.h"
#include "foundation/utils.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using FoundationTest = EngineTest;

// Done lags by one call: 2.1 seconds into an action of 2, the first call still gives false and
// only the second gives true, while TrueDone has no such delay. Asking therefore changes state,
// and one more Done here would alter the results.
TEST_F(FoundationTest, AnActionReportsItsEndOneQueryLate) {
    RunSeconds(10);
    Action action(2);
    EXPECT_TRUE(action.Done());
    action.Start();
    RunSeconds(1);
    EXPECT_NEAR(action.Ratio(), 0.5f, 1e-4f);
    EXPECT_FALSE(action.TrueDone());
    RunSeconds(1.1f);
    EXPECT_TRUE(action.TrueDone());
    EXPECT_FALSE(action.Done());
    EXPECT_TRUE(action.Done());

    action.StartLifetime(0);
    EXPECT_EQ(action.Ratio(), 1);
    action.StartLifetime(5);
    action.Stop();
    EXPECT_TRUE(action.Done());
}

TEST(Geometry, TheClosestPointStaysOnItsSegmentEvenOneOfNoLength) {
    const Vector3 a(1, 0, 0), b(3, 0, 0);
    EXPECT_EQ(SMath::LineSegmentVsPointClosest(a, b, {0, 1, 0}), a);
    EXPECT_EQ(SMath::LineSegmentVsPointClosest(a, b, {9, 1, 0}), b);
    EXPECT_EQ(SMath::LineSegmentVsPointClosest(a, b, {2, 1, 0}), Vector3(2, 0, 0));
    // The point projects to x = 9. The segment above stops it at its end, x = 3, but the line
    // through the same points has no end and keeps 9.
    EXPECT_EQ(SMath::LineVsPointClosest(a, b - a, {9, 1, 0}), Vector3(9, 0, 0));
    EXPECT_EQ(SMath::LineSegmentVsPointClosest(a, a, b), a);
    EXPECT_EQ(Extensions::ProjectionScalar(b, Vector3::ZERO), 0);
}

TEST(Geometry, SegmentsMeetAtTheirEndsButNotWhenParallel) {
    Vector2 at;
    EXPECT_TRUE(SMath::V2D::LineSegementsIntersect({0, 0}, {1, 0}, {1, 0}, {1, 1}, at));
    EXPECT_EQ(at, Vector2(1, 0));
    EXPECT_FALSE(SMath::V2D::LineSegementsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}, at));
    // The lines would cross at x = 3, past the first segment's end at 2. After the misses, the
    // output no longer holds the (1, 0) of the earlier hit.
    EXPECT_FALSE(SMath::V2D::LineSegementsIntersect({0, 0}, {2, 0}, {3, -1}, {3, 1}, at));
    EXPECT_EQ(at, Vector2::ZERO);
    EXPECT_FLOAT_EQ(SMath::V2D::RadiansFromTo(PI / 2, 0), 3 * PI / 2);
}

TEST_F(FoundationTest, TheViewSeesWhatIsCloseByOrInItsFrameWithAClearLineWithinRange) {
    constexpr float RADIUS = 3;
    EXPECT_FALSE(Sighting::Of({0, 0, 10}, RADIUS).seen) << "no view";
    SceneObject& eye = SceneObject::Create("Eye");
    eye.tag = Camera::MAIN_TAG;
    eye.Add<Camera>().aspect = 16.0f / 9;
    // The wall stands two thirds of the way from the eye to the case at (50, 0, 150): 150 * 2 / 3
    // = 100 and 50 * 2 / 3 = 100 / 3.
    SceneObject::Create("Wall", {100.0f / 3, 0, 100}).Add<BoxCollider>(Vector3(10, 10, 1));
    RunFrames();
    const struct {
        Vector3 center;
        bool seen;
    } cases[] = {
        {{0, 0, -60}, true},     // close by, behind the eye
        {{-50, 0, 150}, true},   // in the frame
        {{50, 0, 150}, false},   // behind the wall
        {{200, 0, 150}, false},  // beside the frame
        {{0, 0, 450}, false},    // too far
    };
    for (const auto& [center, seen] : cases) {
        const Sighting sighting = Sighting::Of(center, RADIUS);
        EXPECT_EQ(sighting.seen, seen) << center.x << " " << center.z;
        EXPECT_NEAR(sighting.distance, center.Length(), 1e-3f);
    }
}

TEST_F(FoundationTest, TheCameraCacheNeverAnswersADestroyedCamera) {
    const auto addCamera = [] {
        SceneObject& object = SceneObject::Create("Camera");
        object.tag = Camera::MAIN_TAG;
        return &object.Add<Camera>();
    };
    Camera* first = addCamera();
    Camera* second = addCamera();
    // This query fills the cache. Without it, the second query would not show that a remembered
    // camera is dropped once it is destroyed.
    EXPECT_EQ(GlobalCache::mainCameraCache(), first);
    DestroyNow(first);
    EXPECT_EQ(GlobalCache::mainCameraCache(), second);
}

class Placed : public SingletonComponent<Placed> {};
class OnDemand : public SingletonBehavior<OnDemand> {};

TEST(Singleton, KeepsItsStateUntilItIsForgotten) {
    using Names = Singleton<std::vector<std::string>>;
    Names::ins().emplace_back("first");
    EXPECT_EQ(Names::GetInstance().size(), 1U);
    EXPECT_TRUE(Names::Create()->empty());
    Names::DestroyInstance();
    EXPECT_TRUE(Names::ins().empty());
}

TEST_F(FoundationTest, ADuplicateSingletonDestroysItsObjectAndLeavesTheFirst) {
    Placed& first = SceneObject::Create("first").Add<Placed>();
    // A Ref tests false once its object is destroyed, so it can still be asked after Add, when a
    // plain reference would dangle.
    const Ref<SceneObject> second = SceneObject::Create("second");
    second->Add<Placed>();
    EXPECT_FALSE(second);
    EXPECT_EQ(Placed::Instance(), &first);
    DestroyNow(&first);
    EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(FoundationTest, AnOnDemandSingletonSurvivesLoadsAndComesBackWhenDestroyed) {
    const Ref<OnDemand> first = OnDemand::Instance();
    Scenes::Register("next", 1, [] {});
    Scenes::Load(1);
    RunFrames();
    EXPECT_EQ(&OnDemand::Instance(), first.Get());
    DestroyNow(&first->Object());
    EXPECT_EQ(OnDemand::Instance().Object().name, "OnDemand");
}

TEST_F(FoundationTest, UtilsKeepTheServersClockAndParseOnlyNumericAddresses) {
    Utils::SetCurrentServerTime(Utils::GetTimestampSecondsInt() - 100);
    EXPECT_NEAR(Utils::GetTimestampSecondsInt() - Utils::GetServerTimestampSeconds(), 100, 2);

    IpAddress address;
    AddressFamily family = AddressFamily::IPv6;
    EXPECT_FALSE(Utils::IPV4ToIPV6("127.0.0.9", address, family));
    EXPECT_EQ(address, (IpAddress{127, 0, 0, 9}));
    EXPECT_EQ(family, AddressFamily::IPv4);
    EXPECT_THROW(Utils::IPV4ToIPV6("localhost", address, family), std::invalid_argument);

    Utils::RegisterClass<Vector3>("Vector3");
    EXPECT_EQ(Utils::Create("Vector3").type(), typeid(Vector3));
    EXPECT_FALSE(Utils::Create("Nothing").has_value());
    ExpectError("UnKnown type:Nothing");
}

TEST_F(FoundationTest, BitsDigitsAndCells) {
    // The sign bit is clear in these results: NOT(0) is 2^31 - 1, and 1 shifted left by 31 gives
    // 0. A shift count wraps at 32, so 33 acts as 1. Shifting right fills with zeros: -8 is
    // 0xFFFFFFF8 and becomes 0x7FFFFFFC.
    EXPECT_EQ(LuaBits::NOT(0), 2147483647);
    EXPECT_EQ(LuaBits::SHIFTL(1, 31), 0);
    EXPECT_EQ(LuaBits::SHIFTL(1, 33), 2);
    EXPECT_EQ(LuaBits::SHIFTR(-8, 1), 2147483644);
    EXPECT_EQ(LuaDecimal::Get(12345, 2), 3);
    EXPECT_EQ(LuaDecimal::Get(12345, 40), 0);
    EXPECT_EQ(LuaDecimal::Set(12345, 2, 9), 12945);
    EXPECT_EQ(LuaDecimal::Set(-12345, 0, 1), -12341);
    // A 9 at place 9, counted from 0 at the right, would need 9,000,000,005, which a 32-bit
    // integer cannot hold, so the number stays as it was.
    EXPECT_EQ(LuaDecimal::Set(5, 9, 9), 5);

    using CellBlockUtils::Coordinate;
    // Halves round to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2. The block's position
    // follows the same rule, with 2.5 going to 2 and 3.5 to 4.
    EXPECT_EQ(Coordinate(1, 2, 3) * 0.5f, Coordinate(0, 1, 2));
    const CellBlock& block = SceneObject::Create("block", {2.5f, 3.5f, -0.5f}).Add<CellBlock>();
    EXPECT_EQ(Coordinate(block.Object().Position()), Coordinate(2, 4, 0));
}

}  // namespace
}  // namespace anvil
