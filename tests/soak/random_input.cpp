#include <algorithm>
#include <nlohmann/json.hpp>

#include "actors/actor.h"
#include "drive/state.h"
#include "engine/core.h"
#include "engine/render/graphics.h"
#include "engine/widgets/widgets.h"
#include "player/fps_actor_controller.h"
#include "soak/random_player.h"
#include "soak/soak.h"

namespace anvil {
namespace {

constexpr float MEAN_SECONDS_BETWEEN_CHECKS = 15;
constexpr float MEAN_SECONDS_BETWEEN_DRAWS = 5;
/// Longer than the splash, and than the wait before the winner screen takes a tap.
constexpr int PATIENCE_SECONDS = 10;
constexpr int MOST_STEPS_OUT = 12;

/// What a player who wants to get away taps, the likeliest first.
constexpr const char* EXITS[] = {"No Button",      "Confirm Button", "Close News",        "Close Release Note",
                                 "Close Update",   "Close Controls", "Close Sensitivity", "Cancel Options",
                                 "Victory Screen", "OK Button",      "Back Button",       "Resume Button",
                                 "Deploy Button"};

const Actor* Soldier() {
    return FpsActorController::instance ? FpsActorController::instance->actor.Get() : nullptr;
}

/// On the start screen, or in a battle with nothing over it.
bool IsHome() {
    return Widgets::Locate("Offline Button") || Widgets::Locate("Pause Button");
}

bool TapAnExit(DriveSession& session) {
    const auto* exit = std::ranges::find_if(EXITS, [](const char* name) { return Widgets::Locate(name).has_value(); });
    if (exit != std::end(EXITS)) session.Tap(*exit);
    return exit != std::end(EXITS);
}

void RunASecond(DriveSession& session) {
    // Not `Wait`, which ends at once after the player has asked to quit.
    for (int frame = 0; frame < RoundToInt(1 / Time::FIXED_STEP); ++frame) session.RunFrame();
}

/// Answers whether fingers were enough. Some keys hide the controls; the pause menu then has to open by its key.
bool FindTheWayOut(DriveSession& session) {
    const std::string start = DescribeState();
    for (int taps = 0, idle = 0; taps < MOST_STEPS_OUT && idle < PATIENCE_SECONDS;) {
        if (IsHome()) return true;
        ++(TapAnExit(session) ? taps : idle);
        RunASecond(session);
    }
    Log::Info("No way out for a finger from {}", DescribeState());
    if (!Widgets::Locate("Menu Button")) session.PressKey("Escape");
    if (Widgets::Locate("Menu Button")) session.Tap("Menu Button");
    RunASecond(session);
    if (!IsHome()) throw DriveError(Format("no way out from {}, which led to {}", start, DescribeState()));
    return false;
}

}  // namespace

nlohmann::ordered_json PlayAtRandom(DriveSession& session, std::uint64_t seed, float minutes) {
    RandomPlayer player(seed);
    RandomStream schedule(~seed);
    const auto isDue = [&](float meanSeconds) { return schedule.Value() < Time::FIXED_STEP / meanSeconds; };
    int battles = 0, checks = 0, leftByKey = 0, framesAlive = 0, framesSeated = 0;
    Ref<FpsActorController> lastController;

    for (int framesLeft = RoundToInt(minutes * 60 / Time::FIXED_STEP); framesLeft > 0; --framesLeft) {
        player.Act();
        session.RunFrame();
        if (isDue(MEAN_SECONDS_BETWEEN_DRAWS)) Graphics::DrawFrame();

        if (const Actor* soldier = Soldier()) {
            battles += !lastController;
            lastController = FpsActorController::instance;
            framesAlive += !soldier->dead;
            framesSeated += soldier->IsSeated();
        }
        if (isDue(MEAN_SECONDS_BETWEEN_CHECKS) || framesLeft == 1) {
            player.LetGo();
            RunASecond(session);
            leftByKey += !FindTheWayOut(session);
            ++checks;
        }
    }
    return {{"battles", battles},
            {"alive_s", RoundToInt(static_cast<float>(framesAlive) * Time::FIXED_STEP)},
            {"seated_s", RoundToInt(static_cast<float>(framesSeated) * Time::FIXED_STEP)},
            {"controls", player.Touched().size()},
            {"ways_out", checks},
            {"ways_out_by_key", leftByKey}};
}

}  // namespace anvil
