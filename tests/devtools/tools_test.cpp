/*
 * Runs the developer scenes as a user would open them and checks the files, log lines and network
 * calls they leave behind. The fixture registers the scenes and moves into a temporary folder,
 * where relative output paths then land. A test opens a scene, may still adjust settings or
 * announce errors, and then runs frames. Log counts add up over a whole test, so a second scene
 * continues from the first one's count. A separate test at the end covers a protobuf message.
 */
#include <filesystem>

#include "content/devtools/devtools.h"
#include "devtools/demos.h"
#include "devtools/weapon_photo_shoot.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/platform/files.h"
#include "engine/platform/operator_settings.h"
#include "engine/render/debug_lines.h"
#include "net/gateway/rpc_client.h"
#include "net/test_message.pb.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"
#include "support/engine/temporary_folder.h"
#include "support/net/gateway_stand_in.h"

namespace anvil {
namespace {

class DeveloperScene : public EngineTest {
protected:
    // The folder member is already built when this body runs, so its path can be entered here.
    DeveloperScene() {
        RegisterDeveloperTools();
        std::filesystem::current_path(folder.Path());
    }

    /// Leaves the scene before its first frame.
    void Open(std::string_view name) {
        Scenes::Load(name);
        RunFrames();
    }

    TemporaryFolder folder;
};

TEST_F(DeveloperScene, PortraitsShowTheWholeWeaponAtBothSizes) {
    for (const auto& [scene, width] : {std::pair("Portrait", 840), std::pair("LargePortrait", 1760)}) {
        Open(scene);
        RunFrames();
        // Both scenes write to the same file name, so each picture has to be read before the next
        // scene replaces it.
        const Bitmap portrait = Bitmap::Decode(Files::Read("weapon_render.png").value()).value();
        KeepPicture(portrait, scene);
        EXPECT_EQ(portrait.width, width);
        EXPECT_EQ(portrait.height, 608);

        // The corner pixel stands for the background, and whatever has more red than it counts as
        // the weapon. The shape must fill over 40% of the width, 336 of 840 pixels, and must not
        // touch the picture's border, or part of the weapon could be cut off.
        Bounds shape;
        for (int y = 0; y < portrait.height; ++y) {
            for (int x = 0; x < portrait.width; ++x) {
                if (portrait.At(x, y).r > portrait.At(0, 0).r) shape.Include(Vector3(x, y, 0));
            }
        }
        EXPECT_GT(shape.Size().x, width * 0.4f) << scene;
        EXPECT_TRUE(shape.min.x > 0 && shape.min.y > 0 && shape.max.x < width - 1 && shape.max.y < 607) << scene;
    }
    EXPECT_EQ(log.Count("Done!"), 2);
}

TEST_F(DeveloperScene, APortraitOfTheFallbackModelIsFramedByItsLength) {
    WeaponPhotoShoot& shoot = AddPortraitStudio("", false);
    shoot.sizeMultiplier = 0.9f;
    // The model stands away from the origin and is long only along z, 0.8 against 0.1, so neither
    // its place nor its other sides can pass for the length.
    shoot.fallbackTarget = SceneObject::Create("Model", {5, 5, 5});
    const auto mesh = std::make_shared<Mesh>();
    mesh->bounds = Bounds::Around({}, {0.1f, 0.1f, 0.8f});
    AddMesh(*shoot.fallbackTarget, mesh);
    RunFrames();
    EXPECT_FLOAT_EQ(shoot.camera->orthographicSize, 0.7f);
}

TEST_F(DeveloperScene, APortraitWithoutAWeaponOrAWritableFileIsAnError) {
    AddPortraitStudio("", false);
    ExpectError("No weapon target");
    RunFrames();
    EXPECT_FALSE(std::filesystem::exists("weapon_render.png"));

    // A directory with the picture's name makes the write fail, because it cannot be opened as a
    // file for writing.
    std::filesystem::create_directory("weapon_render.png");
    Open("Portrait");
    ExpectError("Cannot write");
    RunFrames();
    EXPECT_EQ(log.Count("Done!"), 0);
}

TEST_F(DeveloperScene, TheHarnessMakesItsThreeCallsAndLogsTheLastReply) {
    GatewayStandIn gateway;
    gateway.Answer("account.forgot_pwd_sms", "{\"sent\":true}");
    OperatorSettings& settings = OperatorSettings::Current();
    settings.testGatewayPort = static_cast<std::uint16_t>(gateway.Port());
    settings.testAccount = "123456";
    settings.testPassword = "ab123456789";
    settings.testPhone = "555";
    Open("GatewayHarness");
    RunFrames();
    // However slow the machine, no game time passes until the link is up.
    Time::SetScale(0);
    ASSERT_TRUE(WaitUntil([] { return RpcClient::ins().IsConnected(); }));
    // Game time runs for just over a second, then stops again so that waiting for the reply adds
    // none.
    Time::SetScale(1);
    RunSeconds(1.1f);
    Time::SetScale(0);
    ExpectError("{\"sent\":true}");
    ASSERT_TRUE(WaitUntil([&] { return log.Count("{\"sent\":true}") > 0; }));

    EXPECT_EQ(gateway.Calls("verify.trust_me").back().json, "zop.1.17.0-2018924");
    EXPECT_EQ(gateway.Calls("login.login").at(0).json, R"({"uuid":"123456","pwd":"ab123456789","ds":5})");
    EXPECT_EQ(gateway.Calls("account.forgot_pwd_sms").at(0).json, R"({"phone":"555"})");
    // The password is sent to the gateway but must not show up in the log.
    EXPECT_EQ(log.Count("ab123456789"), 0);
}

TEST_F(DeveloperScene, TheHarnessEndsQuietlyWithoutAServer) {
    OperatorSettings::Current().testGatewayPort = static_cast<std::uint16_t>(GatewayStandIn().Port());
    Open("GatewayHarness");
    RunSeconds(35);
}

TEST_F(DeveloperScene, TheWaitDemosResumeWhenTheirWaitsEnd) {
    ExpectError("1111111");
    ExpectError("2222222222");
    Open("WaitDemo2");
    // The wait must end after frame 45 and by frame 55.
    RunFrames(45);
    EXPECT_EQ(log.Count("2222222222"), 0);
    RunFrames(10);
    EXPECT_EQ(log.Count("2222222222"), 1);
    EXPECT_EQ(Scenes::Find<WaitDemoScript2>()->c, 51);

    Open("WaitDemo1");
    // The count is 2 because the line logged by the previous scene is still included.
    EXPECT_TRUE(WaitUntil([&] { return log.Count("2222222222") == 2; }, 120));
}

TEST_F(DeveloperScene, TheAnimationTestHopsOnceASecond) {
    ExpectError("1111111111");
    Open("AnimationTest");
    // Hops after 1, 2 and 3 seconds make three log lines, and at 3.4 the box is still in the air
    // from the last one.
    RunSeconds(3.4f);
    EXPECT_EQ(log.Count("1111111111"), 3);
    EXPECT_GT(Scenes::FindObject("Box")->Position().y, 0.5f);
}

TEST_F(DeveloperScene, TheGeometryTestDrawsTheShortestWayToItsSegment) {
    Open("GeometryTest");
    RunFrames(3);
    Screenshot("GeometryTest");
    ASSERT_EQ(DebugLines::Lines().size(), 2u);
    const auto along = [](int line) { return DebugLines::Lines()[line].to - DebugLines::Lines()[line].from; };
    // The shortest way to a line meets it at a right angle, so the dot product of the two
    // directions is near zero.
    EXPECT_NEAR(Dot(along(0), along(1)), 0, 1e-3f);
}

TEST(TestMessage, HoldsOneFixedSizeFloatAndKeepsFieldsThatItDoesNotKnow) {
    // The length is given because the literal contains zero bytes, and without it the string would
    // end after its first byte. Serializing must return all seven bytes, including those that `id`
    // does not account for.
    const std::string bytes("\x0d\x00\x00\x80\x3f\x10\x07", 7);
    prolve::Test message;
    ASSERT_TRUE(message.ParseFromString(bytes));
    EXPECT_EQ(message.id(), 1);
    EXPECT_EQ(message.SerializeAsString(), bytes);
}

}  // namespace
}  // namespace anvil
