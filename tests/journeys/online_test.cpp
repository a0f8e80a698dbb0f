/*
 * Plays real clients, each in its own process, against web, gateway and room servers that live in
 * the test. Start adds a client, Step moves all of them on by the same stretch of time, and Until
 * repeats Step until a condition on their states or logs holds. The battle fixture adds a room and
 * builds aiming, walking and firing from swipes and stick moves. A command given with Do moves
 * only its own client, so what the other one sees is waited for with Until.
 */
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

#include "engine/math/quaternion.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "foundation/color_scheme.h"
#include "journeys/driven_client.h"
#include "support/engine/engine_test.h"
#include "support/engine/private_keyring.h"
#include "support/engine/web_stand_in.h"
#include "support/net/gateway_stand_in.h"
#include "support/net/room_stand_in.h"

namespace anvil {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr const char* CONFIGURATION = "/kv/1.4.3/client_config_3.json";

/// Real clients against the stand-in servers. They run side by side, a step at a time, so neither
/// gets ahead of the other however busy the machine is; every wait is for a state.
class OnlineJourney : public testing::Test {
protected:
    static constexpr float STEP = 0.1f;

    OnlineJourney() {
        // These are served before any client starts. A test that needs other documents serves them
        // again under the same path before its own Start.
        gateway.ListOn(web);
        web.Serve("/probe", "online");
        web.Serve(CONFIGURATION, Configuration().dump());
    }

    static Json Configuration() {
        return {{"weapon1_ad_list1", {"ak:0"}},
                {"unlock_ad_infantrys_list", std::vector<std::string>(8, "class:0")},
                {"NetworkModeUnlockMatchCount", 0},
                {"victoryPoints", 35}};
    }

    /// Starts a client, and waits for its menu.
    DrivenClient& Start(const std::string& name, const std::string& keyring = PrivateKeyring::NONE) {
        // A deque keeps references to its elements valid when more are added at the end, so a test
        // can hold its first client while it starts the second. QuitAll ends them all.
        DrivenClient& client = clients.emplace_back(folder / name, settings, keyring);
        Until("the menu", [&] { return client.state["scene"] == "GameLogin"; });
        return client;
    }

    void Step(float seconds = STEP) {
        // All clients are begun before the first is waited for, so they run side by side. In one
        // loop each would have to finish before the next began.
        for (DrivenClient& client : clients) client.Begin(Format("wait {}", seconds));
        for (DrivenClient& client : clients) client.Finish();
    }

    /// Steps until `done`, for at most a minute of game time.
    void Until(const std::string& what, const std::function<bool()>& done) {
        // That makes about 600 steps. Commands that `done` gives are not counted, so a walk or a
        // fight may take more game time than this.
        for (float waited = 0; waited < 60; waited += STEP) {
            // The step comes before the check, so even a client just started has a state when
            // `done` looks at it.
            Step();
            if (done()) return;
        }
        std::string report = "waited in vain for " + what;
        for (const DrivenClient& client : clients) report += "\n" + client.state.dump() + "\n" + client.Log();
        throw std::runtime_error(report);
    }

    void UntilLogged(const DrivenClient& client, const std::string& text) {
        Until(text, [&] { return client.Log().find(text) != std::string::npos; });
    }

    void QuitAll() {
        for (DrivenClient& client : clients) {
            // The log is searched after the game has quit, so errors at shutdown are found too.
            // The word is part of the gateway's password, which must not get into a log.
            EXPECT_EQ(client.Quit(), 0) << client.Log();
            EXPECT_THAT(client.Log(), testing::AllOf(Not(HasSubstr(" error: ")), Not(HasSubstr("sesame"))));
        }
        // The processes have ended, so the next Start may use the same folder; references from
        // earlier ones are dead from here on.
        clients.clear();
    }

    LogWatch log;
    TemporaryFolder folder;
    WebStandIn web;
    GatewayStandIn gateway;
    // Needs `web` to be constructed first, for its address. The clients come last, so of these
    // members they are destroyed first, while the web server and the gateway are still there.
    Json settings = {{"web_base", web.Base()}, {"probe_urls", {web.Base() + "/probe", web.Base() + "/probe"}}};
    std::deque<DrivenClient> clients;
};

TEST_F(OnlineJourney, TheMenuShowsTheWebServersDocuments) {
    web.Serve("/kv/notify_3.json", R"({"notice": "今晚八点开服，欢迎各位新兵准时到海岛集合！"})");
    web.Serve("/kv/release_note_3.json", R"({"notice": "新增坦克与直升机。", "rule": 1})");
    DrivenClient& player = Start("player");
    UntilLogged(player, "SyncWeaponConfig");
    Until("the notice", [&] { return player.Shows("今晚八点开服"); });
    // The ticker has moved once the notice's beginning is gone while its end can be read.
    Until("the ticker", [&] { return !player.Shows("今晚八") && player.Shows("海岛集合"); });
    player.Screenshot("notice");

    player.Do(R"(tap "Release Note Button")");
    Until("the release note", [&] { return player.Shows("新增坦克与直升机。"); });
    EXPECT_TRUE(player.Shows("1.一方积分超过对方35分则获胜"));
    player.Screenshot("release_note");
    QuitAll();

    // The second run gets the usual configuration with a newer version on top, so nothing but the
    // update differs.
    Json newer = Configuration();
    newer.update({{"version", 8}, {"version_msg", "请下载新版本"}, {"show_close", true}});
    web.Serve(CONFIGURATION, newer.dump());
    DrivenClient& outdated = Start("player");
    Until("the update overlay", [&] { return outdated.Shows("请下载新版本"); });
    EXPECT_TRUE(outdated.CanReach("Update Button"));
    // The overlay covers the menu, so the button that is out of reach now and in reach after the
    // tap shows that it has closed.
    EXPECT_FALSE(outdated.CanReach("Offline Button"));
    outdated.Screenshot("forced_update");
    outdated.Do(R"(tap "Close Update")");
    Until("the menu again", [&] { return outdated.CanReach("Offline Button"); });
    QuitAll();
}

TEST_F(OnlineJourney, WithTheBundledDocumentsNoGatewayIsReached) {
    settings = Json::object();
    std::filesystem::create_directory(folder / "veteran");
    Files::Write(folder / "veteran/stored_settings.json", R"({"MatchCount": 3})");

    DrivenClient& player = Start("veteran");
    player.Do("wait 0.5\ntap \"Online Button\"\nwait 0.2\ntap \"Match Button\"");
    Until("the dialog", [&] { return player.Shows("无法连接服务器，请检查网络后再试"); });
    // A failed connection and a full server have dialogs of their own, and this must be the first.
    EXPECT_FALSE(player.Shows("服务器爆满"));
    QuitAll();
}

TEST_F(OnlineJourney, TheGatewaysMatchErrorIsShownWhereverThePlayerIs) {
    DrivenClient& player = Start("player");
    // The push goes to a client that has logged in, so the test waits for that before it leaves
    // the menu.
    UntilLogged(player, "login ok");
    player.Do(R"(tap "Offline Button")"
              "\n"
              R"(tap "Close News")"
              "\n"
              R"(tap "Start Button")");
    Until("the battle", [&] { return player.state["scene"] != "GameLogin"; });
    gateway.Push("lobby", "T1_ParkourMatchError", "");
    Until("the dialog", [&] { return player.Shows("服务器爆满，请稍后再试，去玩玩单人版吧"); });
    player.Screenshot("match_error_in_battle");
    player.Do(R"(tap "Confirm Button")");
    Until("the deploy screen", [&] { return player.CanReach("Deploy Button"); });
    QuitAll();
}

TEST_F(OnlineJourney, ThePasswordComesBackFromTheKeyringOnTheNextRun) {
    // Lives outside the loop, so that the second run finds what the first one stored.
    const PrivateKeyring keyring;
    for (std::size_t run = 1; run <= 2; ++run) {
        // Otherwise the first run's "login ok" would satisfy the wait of the second. In the first
        // run there is no file, and nothing is removed.
        std::filesystem::remove(folder / "player/log");
        UntilLogged(Start("player", keyring.Environment()), "login ok");
        QuitAll();
    }

    // The call at index 1 is the second run's login, which must bring the identity and password of
    // the first.
    EXPECT_EQ(gateway.Calls("login.login").at(1).json, R"({"uuid":"player-1","password":"sesame-1","ds":5})");
    // Goes through settings, logs and whatever else the client left in its folder: the password
    // may be in the keyring but in no file here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_THAT(Files::Read(entry.path()).value_or(""), Not(HasSubstr("sesame"))) << entry;
    }
}

/// Two players in one room, who both spawn at its first point.
class OnlineBattleJourney : public OnlineJourney {
protected:
    static constexpr int KIND_TANK = 2;
    static constexpr float DEGREES_PER_PIXEL = 250.0f / 1136;

    static Vector3 PositionOf(DrivenClient& player) {
        return DrivenClient::VectorOf(player.state["player"]["position"]);
    }
    // With two players in the room, the first remote is the other one.
    static Json& OtherAsSeenBy(DrivenClient& player) { return player.state["room"]["remotes"][0]; }
    static Vector3 OthersPositionAt(DrivenClient& player) {
        return DrivenClient::VectorOf(OtherAsSeenBy(player)["position"]);
    }

    static bool SeesFlying(DrivenClient& player, const std::string& name) {
        // Searches the whole list as text, so it does not depend on which field holds the name.
        return player.state["room"]["projectiles"].dump().find(name) != std::string::npos;
    }

    static Vector3 OfVehicle(DrivenClient& player, int id, const char* field) {
        for (const Json& vehicle : player.state["room"]["vehicles"]) {
            if (vehicle["id"] == id) return DrivenClient::VectorOf(vehicle[field]);
        }
        throw std::runtime_error("no such vehicle");
    }

    static void Swipe(DrivenClient& player, Vector2 pixels) {
        // The three commands go in one batch, so the finger is up again when the new state comes
        // back.
        player.Do(Format("hold \"Look Area\"\nmove \"Look Area\" {} {}\nrelease \"Look Area\"", pixels.x, pixels.y));
    }

    /// One swipe toward a point, as seen from the player's eyes. Answers whether he was on it already.
    static bool AimAt(DrivenClient& player, Vector3 target) {
        const Vector3 now = Quaternion::Look(DrivenClient::VectorOf(player.state["player"]["facing"])).EulerAngles();
        // The eyes are 1.6 above the position. Without that, near targets would be aimed at too
        // low or too high.
        const Vector3 wanted = Quaternion::Look(target - PositionOf(player) - Vector3(0, 1.6f, 0)).EulerAngles();
        const Vector2 turn(DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x));
        if (turn.Length() < 1.5f) return true;
        // A swipe is at most 250 pixels, about 55 degrees, so turning right round takes four:
        // three full ones and one for the last 15 degrees. The answer is false even after a swipe
        // that lands, as the aim is checked on the next call.
        Swipe(player, ClampLength(turn / DEGREES_PER_PIXEL, 250));
        return false;
    }

    /// Sidesteps, ever wider, whenever something is in the way.
    void WalkTo(DrivenClient& player, Vector3 target, float distance) {
        int detours = 0;
        Until("the walk", [&] {
            const Vector3 start = PositionOf(player);
            if (Distance(start.WithY(0), target.WithY(0)) < distance) return true;
            // The target is put at the height of his own eyes: 1.6 is added here and taken off in
            // AimAt, so he looks level and a slope does not tilt the view.
            if (!AimAt(player, target.WithY(start.y + 1.6f))) return false;
            Push(player, {0, 60}, 0.4f);
            // More than half a unit in 0.4 seconds counts as a free way; less means that something
            // blocks him.
            if (Distance(PositionOf(player), start) > 0.5f) return false;
            ++detours;
            // Sides alternate and each sidestep is longer: 0.4 seconds to one side, 0.8 to the
            // other, then 1.2 back. He thus ends up on either side of his line in turn, further
            // out each time, and gets round wide obstacles too.
            Push(player, {detours % 2 ? 60.0f : -60.0f, 0}, 0.4f * static_cast<float>(detours));
            return false;
        });
    }

    void Push(DrivenClient& player, Vector2 stick, float seconds) {
        player.Do(Format("hold Stick\nmove Stick {} {}", stick.x, stick.y));
        // Runs every client while the stick is held, so the others receive the movement as it
        // happens.
        Step(seconds);
        player.Do("release Stick");
    }

    void Fire(DrivenClient& player) {
        player.Do(R"(hold "Fire Button")");
        // The button stays down for a step, so that frames pass between press and release.
        Step();
        player.Do(R"(release "Fire Button")");
    }

    /// Uses the weapon of that key until the other side sees what it throws.
    void ThrowUntilSeen(DrivenClient& thrower, int key, DrivenClient& watcher, const std::string& name) {
        thrower.Do(Format("key {}", key));
        Until(name, [&] {
            // Fires again only when nothing of his is in the air, so a throw that was missed or
            // came too early is repeated without a shower of them.
            if (thrower.state["room"]["projectiles"].empty()) Fire(thrower);
            return SeesFlying(watcher, name);
        });
    }

    // Walking up to the flag must not take it before the test is ready; capturing is switched on
    // just before the kill.
    RoomStandIn room{{.startNeutral = true, .capturesByPresence = false}};
};

TEST_F(OnlineBattleJourney, TwoClientsPlayABattleToItsVerdict) {
    constexpr int MEDIC = 3;
    gateway.MatchInto(room.Port(), 2);
    room.RespawnAt(0);

    // Both log in and queue, the second as a medic.
    DrivenClient& rifleman = Start("rifleman");
    DrivenClient& medic = Start("medic");
    for (DrivenClient& player : clients) {
        UntilLogged(player, "SyncWeaponConfig");
        UntilLogged(player, "login ok");
        player.Do("tap \"Online Button\"\nwait 0.1");
    }
    // One tap moves the choice on by one class, so three lead from the first to the medic.
    for (int i = 0; i < MEDIC; ++i) medic.Do(R"(tap "Right Arrow")");
    rifleman.Do(R"(tap "Match Button")");
    // The match needs two players, so the first must be seen waiting before the second joins and
    // ends the queue.
    Until("the queue", [&] { return rifleman.Shows("匹配中("); });
    rifleman.Screenshot("queued");
    medic.Do(R"(tap "Match Button")");

    Until("both to spawn", [&] {
        // Each client must show its own player and its copy of the other alive, four conditions in
        // all.
        return std::all_of(clients.begin(), clients.end(), [](DrivenClient& player) {
            return player.state["player"]["dead"] == false && OtherAsSeenBy(player)["dead"] == false;
        });
    });
    // Both side channels must be open before the test moves anyone.
    Until("the side channels", [&] { return room.Wire().HasUdp(0) && room.Wire().HasUdp(1); });
    EXPECT_EQ(rifleman.state["network"], true);
    EXPECT_EQ(rifleman.state["actors"], 2);
    const int riflemanId = OtherAsSeenBy(medic)["id"];
    const int riflemanTeam = rifleman.state["player"]["team"];
    // The teams are 0 and 1, so this says that the two are opponents.
    EXPECT_EQ(medic.state["player"]["team"], 1 - riflemanTeam);

    // Each sees the other walk, to either side of the flag.
    const Vector3 flag = room.Points().at(0).position;
    // They end up about six apart with the flag between them, near enough to hit each other and
    // far enough not to stand in the way.
    for (const auto& [walker, watcher, side] :
         {std::tuple(&rifleman, &medic, -3.0f), std::tuple(&medic, &rifleman, 3.0f)}) {
        DrivenClient& player = *walker;
        DrivenClient& other = *watcher;
        Push(player, {0, 60}, 0.5f);
        WalkTo(player, flag + Vector3(side, 0, 2), 1.2f);
        // The copy follows with a delay, so its place is compared with a tolerance, and waited
        // for.
        Until("the copy to arrive", [&] { return Distance(OthersPositionAt(other), PositionOf(player)) < 0.3f; });
    }

    // A bag.
    Until("the medic's aim", [&] { return AimAt(medic, OthersPositionAt(medic)); });
    ThrowUntilSeen(medic, 4, rifleman, "RemoteMedicPack");
    Until("the rifleman's aim", [&] { return AimAt(rifleman, OthersPositionAt(rifleman) + Vector3::UP); });
    rifleman.Screenshot("face_to_face");

    // One shoots the other. Alone at the flag he takes the point, and then the other comes back.
    room.HoldRespawns();
    // With respawns held the medic stays dead, so both clients get to show it, and the rifleman is
    // alone at the flag.
    room.SetCapturesByPresence(true);
    // A copy, since `state` is replaced at each step and the capture is checked as one more than
    // this.
    const Json flagsBefore = medic.state["flags"];
    Until("the kill", [&] {
        // Shoots only when the last look was on target already; otherwise this round is spent on
        // the swipe.
        if (AimAt(rifleman, OthersPositionAt(rifleman) + Vector3::UP * 1.2f)) Fire(rifleman);
        return medic.state["player"]["dead"] == true && OtherAsSeenBy(rifleman)["dead"] == true;
    });
    rifleman.Screenshot("kill");
    medic.Screenshot("killed");
    Until("the score and the capture", [&] {
        // The medic's score and flags are checked against the numbers, and the rifleman's against
        // the medic's, so both clients must agree.
        return medic.state["score"][riflemanTeam] == 1 && rifleman.state["score"] == medic.state["score"] &&
               medic.state["flags"][riflemanTeam] == flagsBefore[riflemanTeam].get<int>() + 1 &&
               rifleman.state["flags"] == medic.state["flags"];
    });
    room.RespawnAt(0);
    Until("the respawn",
          [&] { return medic.state["player"]["dead"] == false && OtherAsSeenBy(rifleman)["dead"] == false; });

    // A grenade, thrown high and away.
    Until("the throw's aim", [&] { return AimAt(rifleman, flag + Vector3(0, 20, 40)); });
    // Key 4 again: for the medic it was the bag, for the rifleman it is the grenade.
    ThrowUntilSeen(rifleman, 4, medic, "RemoteGrenade");

    // A tank: its turret turns, it drives, it fires.
    const auto spawners = room.Spawners();
    const auto isTank = [](const RoomStandIn::Spawner& spawner) { return spawner.kind == KIND_TANK; };
    // Vehicle ids count from 1 in the order of the spawners, so a tank at index 0 has id 1.
    const int tank = static_cast<int>(std::find_if(spawners.begin(), spawners.end(), isTank) - spawners.begin()) + 1;
    room.Seat(riflemanId, tank, 0);
    Until("the seat",
          [&] { return rifleman.state["player"]["seated"] == true && OtherAsSeenBy(medic)["seated"] == true; });
    // Taken from the medic's client, so the drive is measured on the copy and not on the driver's
    // own tank.
    const Vector3 parkedAt = OfVehicle(medic, tank, "position");
    const Vector3 parkedGun = OfVehicle(medic, tank, "gun");
    Until("the turret", [&] {
        Swipe(rifleman, {-40, 5});
        return Angle(OfVehicle(rifleman, tank, "gun"), parkedGun) > 15;
    });
    Push(rifleman, {0, 60}, 2);
    Until("the tank's copy", [&] {
        const Vector3 copy = OfVehicle(medic, tank, "position");
        // The copy must have left its place as well as match the driver's tank; agreement alone
        // would hold if neither had moved.
        return Distance(copy, parkedAt) > 2 && Distance(copy, OfVehicle(rifleman, tank, "position")) < 0.3f &&
               Angle(OfVehicle(medic, tank, "gun"), OfVehicle(rifleman, tank, "gun")) < 2;
    });
    Until("the medic's look", [&] { return AimAt(medic, OfVehicle(medic, tank, "position") + Vector3::UP); });
    Until("the shell", [&] {
        Fire(rifleman);
        return SeesFlying(medic, "Shell");
    });
    medic.Screenshot("tank_shot");
    rifleman.Do(R"(tap "Vehicle Button")");
    Until("the driver to get out", [&] { return OtherAsSeenBy(medic)["seated"] == false; });

    // The verdict, and the way back.
    room.DeclareWinner(TEAM_RED);
    Until("the winner screens",
          [&] { return rifleman.CanReach("Victory Screen") && medic.CanReach("Victory Screen"); });
    // Gives a network error time to appear after the verdict, before its absence is checked.
    Step(1);
    for (DrivenClient& player : clients) {
        EXPECT_EQ(player.state["ended"], true);
        EXPECT_FALSE(player.CanReach("Network Error Button"));
    }
    medic.Screenshot("verdict");
    Until("the menu", [&] {
        // The winner screen may be gone some steps before the menu's scene is there, so the tap is
        // made only while it can be reached.
        if (medic.CanReach("Victory Screen")) medic.Do(R"(tap "Victory Screen")");
        return medic.state["scene"] == "GameLogin";
    });
    QuitAll();
}

}  // namespace
}  // namespace anvil
