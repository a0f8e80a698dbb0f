#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "actors/actor.h"
#include "actors/capture_point.h"
#include "content/maps/place_name.h"
#include "content/vehicles/vehicles.h"
#include "content/weapons/descriptions.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widgets.h"
#include "foundation/color_scheme.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "support/player_test.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

using GuidanceTest = PlayerTest;

/// Channels summed: a plain difference, and one that only a control's own ink makes.
constexpr int PLAIN = 150;
constexpr int INKED = 300;

int Apart(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// The pictures of a control with something placed over it (`covered`), with nothing there (`clear`), and without its
/// icon and label (`bare`). Answers the share of the icon's and the label's plainly inked pixels that the thing placed
/// there changes: none, when the control is drawn over it.
float ShareOfInkChanged(const Bitmap& covered, const Bitmap& clear, const Bitmap& bare, const Rect& area) {
    int inked = 0;
    int changed = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Max().x); ++x) {
            if (Apart(clear.At(x, y), bare.At(x, y)) < INKED) continue;
            ++inked;
            changed += Apart(covered.At(x, y), clear.At(x, y)) > PLAIN;
        }
    }
    EXPECT_GT(inked, 100) << "the control shows an icon or a label";
    return static_cast<float>(changed) / static_cast<float>(std::max(inked, 1));
}

/// Hides a control's icon and label, and shows them again when it goes.
class Bared {
public:
    explicit Bared(SceneObject& control) {
        for (SceneObject* child : control.Children())
            if (child->IsActiveSelf()) hidden.emplace_back(child);
        for (const Ref<SceneObject>& child : hidden) child->SetActive(false);
    }
    ~Bared() {
        for (const Ref<SceneObject>& child : hidden) child->SetActive(true);
    }

private:
    std::vector<Ref<SceneObject>> hidden;
};

/// The named flag's marker, with its badge and its caption.
SceneObject& NamedMarker() {
    for (SceneObject* badge : Scenes::FindObject("Flag Markers")->Children())
        if (badge->IsActive() && badge->FindChild("Tag")->IsActive()) return *badge;
    throw std::runtime_error("no named marker");
}

TEST_F(GuidanceTest, TheNextFlagIsMarkedAndItsCaptureIsTold) {
    constexpr Vector3 MILL(0, 0, -40);
    StartBattle({.build = [&] { AddCapturePoint(MILL, TEAM_RED).Object().Add<PlaceName>(Words{"Mill", "Mill"}); }});
    Deploy();
    EXPECT_TRUE(Shows("Mill 40 m")) << "though it lies behind him";
    EXPECT_FALSE(Shows("CAPTURING"));

    Player().Object().SetPosition(MILL + Vector3(3, 1, 0));
    RunFrames(2);
    EXPECT_TRUE(Shows("CAPTURING"));
    SpawnSoldier(TEAM_RED, MILL);
    RunFrames(1);
    EXPECT_TRUE(Shows("CONTESTED"));
    SpawnSoldier(TEAM_RED, MILL);
    RunFrames(1);
    EXPECT_TRUE(Shows("OUTNUMBERED"));

    Press(Key::K);
    EXPECT_FALSE(Shows("OUTNUMBERED"));
}

// The place far ahead keeps its marker in view, and the marker is laid over each control of a jeep's driver in turn.
TEST_F(GuidanceTest, AMarkerLiesBeneathTheControlsAtEverySize) {
    StartBattle({.build = [&] {
        AddCapturePoint({0, 0, 120}, TEAM_RED).Object().Add<PlaceName>(Words{"Beach", "Beach"});
    }});
    const auto& jeep = VehicleTemplate(VehicleKind::Jeep).Instantiate({0, 0.4f, 0}, {}).Require<Vehicle>();
    const Vector3 seat = jeep.seats[0]->Object().Position();
    Deploy({-2.4f, 0, seat.z});
    LookAt(seat + Vector3::UP * 0.3f);
    RunFrames(2);
    Tap("Vehicle Button");
    RunFrames();
    ASSERT_TRUE(Soldier().IsDriver());

    for (const auto& [width, height] : {std::pair(1136, 640), {768, 1024}}) {
        Screen::SetSize(width, height);
        RunFrames(2);
        for (const char* name : {"Vehicle Button", "Seat Button"}) {
            SCOPED_TRACE(Format("{} at {}x{}", name, width, height));
            SceneObject& control = *Scenes::FindObject(name);
            SceneObject& marker = NamedMarker();
            marker.Require<RectTransform>().SetScreenPosition(*Widgets::Locate(name));
            ASSERT_TRUE(
                marker.Require<RectTransform>().ScreenArea().Overlaps(control.Require<RectTransform>().ScreenArea()));
            EXPECT_TRUE(CanReach(name)) << "a finger still reaches it";

            const Bitmap covered = anvil::Screenshot(Format("marker_over_{}_{}x{}", control.name, width, height));
            marker.SetActive(false);
            const Bitmap clear = anvil::Screenshot("clear");
            Bitmap bare;
            {
                const Bared bared(control);
                bare = anvil::Screenshot("bare");
            }
            marker.SetActive(true);
            EXPECT_LT(ShareOfInkChanged(covered, clear, bare, control.Require<RectTransform>().ScreenArea()), 0.02f)
                << "its icon and label are drawn over the marker";
        }
    }
}

TEST_F(GuidanceTest, TheArmouryDescribesEveryWeapon) {
    StartBattle();
    for (const auto& entry : WeaponManager::instance->weapons)
        EXPECT_NE(DescribeWeapon(entry->name), "") << entry->name;
}

}  // namespace
}  // namespace anvil
