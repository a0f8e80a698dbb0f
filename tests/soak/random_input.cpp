#include <nlohmann/json.hpp>

#include "actors/actor.h"
#include "drive/state.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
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
constexpr int VETERAN_MATCHES = 10;

/// What a player who wants to get away taps, the likeliest first. Any choice closes a dropdown's list.
constexpr std::string_view EXITS[] = {" Option 0",          "No Button",    "Confirm Button", "Close News",
                                      "Close Release Note", "Close Update", "Close Controls", "Cancel Options",
                                      "Victory Screen",     "OK Button",    "Back Button",    "Pause Button",
                                      "Settings Button"};

const Actor* Soldier() {
    return FpsActorController::instance ? FpsActorController::instance->actor.Get() : nullptr;
}

/// On the start screen, or in the pause menu, which leads there.
bool IsHome() {
    return Widgets::Locate("Offline Button") || Widgets::Locate("Menu Button");
}

std::optional<std::string> FindAnExit() {
    const std::vector<std::string> controls = Widgets::ReachableControls();
    for (const std::string_view exit : EXITS)
        for (const std::string& control : controls)
            if (control.ends_with(exit)) return control;
    return std::nullopt;
}

void RunASecond(DriveSession& session) {
    // Not `Wait`, which ends at once after the player has asked to quit.
    for (int frame = 0; frame < RoundToInt(1 / Time::FIXED_STEP); ++frame) session.RunFrame();
}

/// By fingers alone. Leaves the player in his battle, if he is in one.
void FindTheWayOut(DriveSession& session) {
    const std::string start = DescribeState();
    for (int taps = 0, idleSeconds = 0; !IsHome(); RunASecond(session)) {
        const std::optional<std::string> exit = FindAnExit();
        if (exit ? ++taps > MOST_STEPS_OUT : ++idleSeconds > PATIENCE_SECONDS)
            throw DriveError(Format("no way out from {}, which led to {}", start, DescribeState()));
        if (exit) session.Tap(*exit);
    }
    if (Widgets::Locate("Resume Button")) session.Tap("Resume Button");
}

}  // namespace

nlohmann::ordered_json PlayAtRandom(DriveSession& session, std::uint64_t seed, float minutes) {
    // Every other seed is a veteran, to whom the lobby is open.
    if (seed % 2 == 0) StoredSettings::SetInt("MatchCount", VETERAN_MATCHES);
    RandomPlayer player(seed);
    RandomStream schedule(~seed);
    const auto isDue = [&](float meanSeconds) { return schedule.Value() < Time::FIXED_STEP / meanSeconds; };
    int battles = 0, checks = 0, framesAlive = 0, framesSeated = 0;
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
            FindTheWayOut(session);
            ++checks;
        }
    }
    return {{"battles", battles},
            {"alive_s", RoundToInt(static_cast<float>(framesAlive) * Time::FIXED_STEP)},
            {"seated_s", RoundToInt(static_cast<float>(framesSeated) * Time::FIXED_STEP)},
            {"controls", player.Touched().size()},
            {"ways_out", checks}};
}

}  // namespace anvil
