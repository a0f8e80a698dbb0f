/*
 * Runs one battle of bots and prints its cost and course as a line of JSON. The options choose
 * between two ways: Run steps an offline battle as fast as the machine allows, and RunAgainstRoom
 * plays online at the clock's pace to see whether the client keeps up with the room's messages.
 * Both start through LoadBattle and condense their frame times with Summarise. In Run each frame
 * is stepped and timed, then observed, then drawn, so that neither watching nor drawing counts
 * towards the frame's time.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "actors/actor_manager.h"
#include "app/game.h"
#include "bench/battle_meter.h"
#include "bench/bot_battle.h"
#include "bench/memory.h"
#include "bench/room_load.h"
#include "engine/core.h"
#include "engine/render/graphics.h"
#include "foundation/color_scheme.h"
#include "net/room/public_data.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_BOTS = 1000;
constexpr float MAX_SECONDS = 86400;
/// The first wave of bots comes long before this.
constexpr float MAX_WAIT_FOR_BOTS = 300;
/// Members of the loopback room: each of its status messages is one of theirs.
constexpr int ROOM_SOLDIERS = 20;
constexpr int MAX_ROOM_RATE = 1000000;
// This wait and the next are measured on the real clock, unlike the wait for bots, which goes by
// the game's time.
constexpr auto MAX_WAIT_FOR_ROOM = std::chrono::seconds(10);
constexpr auto MAX_WAIT_FOR_SCORE = std::chrono::seconds(30);
constexpr int SCORE_BLUE = 3;
// The wait for the score ends once red shows this number, so it must be one that red does not show
// before.
constexpr int SCORE_RED = 7;

struct BenchOptions {
    AppOptions app;
    BotBattle battle;
    float seconds = 0;
    bool draw = false;
    std::string screenshot;
    /// Room messages a second, for a network battle against a loopback room; 0 for an offline battle.
    int roomRate = 0;
    /// The room's messages wound, blast and respawn the player and a few members rather than move them.
    bool roomCarnage = false;
};

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The clock decides what counts: the process clock adds up all threads, the thread clock only the
// caller's, and neither counts time asleep, which the monotonic clock does.
template <class Work>
double MillisecondsOf(clockid_t clock, Work work) {
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

// To four decimal places: 1.23456 becomes 1.2346.
double Rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

// Sorts its own copy, so the caller's times stay in the order of the frames. There must be at
// least one. The p99 is an element, not an average of two: of 200 times it is index 199 * 99 / 100
// = 197, the third largest.
Json Summarise(std::vector<double> times) {
    std::ranges::sort(times);
    return {{"mean", Rounded(std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()))},
            {"p99", Rounded(times[(times.size() - 1) * 99 / 100])},
            {"max", Rounded(times.back())}};
}

double TimeFrame(Game& game) {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID, [&] { game.RunFrame(); });
}

/// Draws frames, and keeps what they cost.
class DrawMeter {
public:
    // Three clocks around a single drawing. The wall clock is the innermost, so reading the other
    // two does not count towards it.
    void Draw(BotCamera& camera) {
        processTime += MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID, [&] {
            threadTime += MillisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
                wallTimes.push_back(MillisecondsOf(CLOCK_MONOTONIC, [&] { DrawAndFinish(camera); }));
            });
        });
        triangles.push_back(Graphics::LastFrame().triangles);
        calls.push_back(Graphics::LastFrame().drawCalls);
    }

    // Finish is part of what is timed, so that work DrawFrame has left pending is charged to its
    // own frame and not to the next.
    static void DrawAndFinish(BotCamera& camera) {
        camera.Shoot(Graphics::DrawFrame);
        Graphics::Finish();
    }

    /// Adds `draw_ms`, `draw_calls` and `triangles` to the report, and logs the processor's times.
    void Report(Json& report) const {
        // At least one frame must have been drawn, for the divisions here and for Summarise.
        const double frames = static_cast<double>(wallTimes.size());
        Log::Info("A drawn frame: {:.1f} ms of processor time, {:.1f} on the game's thread", processTime / frames,
                  threadTime / frames);
        Json summary = Summarise(wallTimes);
        Log::Info("The slowest took {:.0f} ms", summary["max"].get<double>());
        // The slowest frame goes to the log alone; the report keeps the mean and the p99.
        summary.erase("max");
        report["draw_ms"] = summary;
        report["draw_calls"] = Counted(calls);
        report["triangles"] = Counted(triangles);
    }

private:
    /// Per drawn frame, which a busy machine does not change.
    static Json Counted(const std::vector<int>& counts) {
        // The 0.0 makes the sum a double. As an int it would overflow in a long run: 100000
        // triangles over 30000 frames are 3000000000, and an int ends at 2147483647.
        const double sum = std::reduce(counts.begin(), counts.end(), 0.0);
        return {{"mean", RoundToInt(sum / static_cast<double>(counts.size()))}, {"max", std::ranges::max(counts)}};
    }

    std::vector<double> wallTimes;
    double processTime = 0;
    double threadTime = 0;
    std::vector<int> triangles;
    std::vector<int> calls;
};

/// Up to the end of the battle's first frame.
BotCamera& LoadBattle(Game& game, const BenchOptions& options) {
    // The scene loads at the end of this frame, so the next one is the battle's first.
    game.RunFrame();
    game.RunFrame();
    if (!GameManager::instance->ingame) throw std::runtime_error("\"" + options.battle.map + "\" is not a battle map");
    BotCamera& camera = BotCamera::Create();
    // Drawn once outside the DrawMeter, so that what only a first drawing costs stays out of
    // `draw_ms`.
    if (options.draw) DrawMeter::DrawAndFinish(camera);
    return camera;
}

/// Answers the time of the frame in which they come, which is the first that counts.
double WaitForBots(Game& game, const BotBattle& battle) {
    while (Time::SinceSceneLoad() < MAX_WAIT_FOR_BOTS) {
        const double frameTime = TimeFrame(game);
        // With no bots asked for there is nothing to wait for, and the first frame counts.
        if (battle.bots == 0 || BattleMeter::HasLivingBot()) return frameTime;
    }
    throw std::runtime_error("no bot has spawned");
}

// With no sightings the nearest is still infinite, which no integer can hold, so the report says
// null.
Json Summarise(const BoatMeter::Sightings& sightings) {
    return {{"count", sightings.count},
            {"seen", sightings.seen},
            {"close_by", sightings.closeBy},
            {"nearest_m", sightings.count > 0 ? Json(RoundToInt(sightings.nearest)) : Json()}};
}

/// Whether the view saw boats come and go.
void ReportBoatSightings(const BoatMeter& boats, Json& report) {
    report["made"] = Summarise(boats.made);
    report["taken"] = Summarise(boats.taken);
    report["replaced"] = boats.replaced;
}

void LogOutcome(const BattleMeter& meter) {
    const ScoreUi& score = *ScoreUi::instance;
    Log::Info("Blue against red: score {}:{}, points held {}:{}, points taken {}:{}", score.blueScore, score.redScore,
              score.blueFlags, score.redFlags, meter.captures[TEAM_BLUE], meter.captures[TEAM_RED]);
}

Json Run(const BenchOptions& options) {
    Game game(options.app);
    // A screenshot needs the graphics even when no frame is drawn along the way.
    if (options.draw || !options.screenshot.empty()) Graphics::Start();
    options.battle.Load();
    // Load only asks for the scene. The time runs over LoadBattle's two frames, in which it is
    // really loaded, and over the first drawing if there is one.
    const double loadStart = Milliseconds(CLOCK_MONOTONIC);
    BotCamera& camera = LoadBattle(game, options);
    Json report = {{"load_s", Rounded((Milliseconds(CLOCK_MONOTONIC) - loadStart) / 1e3)}};

    // At least one frame, since Summarise cannot take an empty list.
    const int frames = std::max(RoundToInt(options.seconds / Time::FIXED_STEP), 1);
    std::vector<double> frameTimes(frames);
    BattleMeter meter;
    DrawMeter drawing;
    double residentAtHalfTime = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Growth is measured over the second half only, so that what fills up early in a battle
        // does not pass for a leak. In a run of one frame, frames / 2 is 0 and the reading is
        // still taken.
        if (frame == frames / 2) residentAtHalfTime = ResidentMegabytes();
        // The frames spent waiting for the bots are neither kept nor observed; only the one in
        // which they appear becomes frame 0.
        frameTimes[frame] = frame == 0 ? WaitForBots(game, options.battle) : TimeFrame(game);
        meter.Observe();
        if (options.draw) drawing.Draw(camera);
    }

    Log::Info("The slowest frame was number {}", std::ranges::max_element(frameTimes) - frameTimes.begin());
    report["frame_ms"] = Summarise(frameTimes);
    if (options.draw) drawing.Report(report);
    // The peak of the whole process, loading included, unlike the growth below.
    report["rss_mb"] = Rounded(PeakResidentMegabytes());
    report["rss_growth_mb"] = Rounded(ResidentMegabytes() - residentAtHalfTime);
    report["deaths"] = meter.deaths;
    report["captures"] = meter.captures[TEAM_BLUE] + meter.captures[TEAM_RED];
    report["longest_death_s"] = Rounded(meter.LongestDeath());
    // Reported beside the longest death, as the measure to hold it against.
    report["respawn_wait_s"] = Rounded(ActorManager::instance->spawnTime + ActorManager::MIN_DEAD_TIME);
    report["alive_share"] = Rounded(meter.AliveShare());
    report["stuck_share"] = Rounded(meter.StuckShare());
    report["metres"] = {{"car", RoundToInt(meter.metres.car)},
                        {"tank", RoundToInt(meter.metres.tank)},
                        {"helicopter", RoundToInt(meter.metres.helicopter)},
                        {"boat", RoundToInt(meter.metres.boat)}};
    const BattleMeter::ByKind<int>& entries = meter.seatEntries;
    report["seat_entries"] = {
        {"car", entries.car}, {"tank", entries.tank}, {"helicopter", entries.helicopter}, {"boat", entries.boat}};
    const BoatMeter::Ends ends = meter.boats.TripEnds();
    report["boats"] = {{"trips", meter.boats.Trips()},
                       {"given_up", meter.boats.givenUp},
                       {"landed", ends.landed},
                       {"deep_water", ends.deepWater},
                       {"driver_killed", ends.driverKilled},
                       {"stuck", ends.stuck},
                       {"under_way", ends.underWay},
                       {"deep_water_deaths", meter.boats.deepWaterDeaths},
                       {"afloat", BoatMeter::Afloat()},
                       {"out_of_reach", BoatMeter::OutOfReach()}};
    // Adds to the object made just above, so it has to come after that assignment, which would
    // replace it.
    ReportBoatSightings(meter.boats, report["boats"]);
    report["boats"]["dry_running"] = meter.boats.dryRunning;
    report["boats"]["after_boat_s"] = RoundToInt(meter.boats.crews.secondsAfterBoat);
    report["boats"]["helms_left"] = meter.boats.crews.helmsLeft;
    report["boats"]["crews_out"] = {{"count", meter.boats.crews.out}, {"deep_water", meter.boats.crews.outInDeepWater}};
    LogOutcome(meter);
    // Taken with the screen's shape, from the state after the last frame.
    if (!options.screenshot.empty()) camera.Shoot([&] { Graphics::Capture().SavePng(options.screenshot); });
    // Read after the screenshot, so that errors from saving it are counted too.
    report["errors"] = Log::ErrorCount();
    // As text, because many JSON readers keep numbers as doubles, which are exact only up to 2^53.
    report["hash"] = Format("{:016x}", BattleMeter::Hash());
    return report;
}

/// Frames at the clock's pace, 30 a second, as a phone runs them.
class Pacer {
public:
    using Clock = RoomLoad::Clock;

    /// The game thread's processor time for the frame, in ms: the room's thread counts apart.
    double Frame(Game& game) {
        // The sleep that follows is outside the timed part.
        const double time = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] { game.RunFrame(); });
        // Each deadline is counted from the start and not from the frame before, so delays do not
        // add up. If the first frame takes 50 ms, the second is still due at about 67 ms; a frame
        // already late does not sleep at all.
        std::this_thread::sleep_until(start + ++frames * FRAME);
        return time;
    }

private:
    static constexpr auto FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(1 / 30.0f));

    // The pace counts from construction, so a Pacer is made right before its first frame. Made
    // before the loading, it would rush through frames to catch up.
    const Clock::time_point start = Clock::now();
    long frames = 0;
};

/// A network battle against a loopback room that sends its members' status at the given rate for the given seconds,
/// then a score: how late that score is applied tells whether the client keeps up.
Json RunAgainstRoom(const BenchOptions& options) {
    using Clock = RoomLoad::Clock;
    const RoomLoad::Behaviour behaviour =
        options.roomCarnage ? RoomLoad::Behaviour::Carnage : RoomLoad::Behaviour::Steady;
    // Comes before PublicData, which needs its port, and before the game, so that it is destroyed
    // after the game and outlives the client's connection.
    RoomLoad room({.behaviour = behaviour, .rate = options.roomRate, .soldiers = ROOM_SOLDIERS});
    // Has to be filled in before the battle loads, as an online battle takes its room from here.
    PublicData::ins() = {.port = room.Port(), .ip = "127.0.0.1", .room_rid = "1", .token = 1};
    Game game(options.app);
    BotBattle battle = options.battle;
    battle.online = true;
    battle.Load();
    LoadBattle(game, options);

    Pacer pacer;
    // The frames run in the loop's step, since the client can only join while the game goes on.
    // Their times are not kept.
    for (const Clock::time_point start = Clock::now(); !room.Admitted(); pacer.Frame(game)) {
        if (Clock::now() - start > MAX_WAIT_FOR_ROOM) throw std::runtime_error("the room has not admitted the player");
    }
    // Taken once the player is admitted, so that loading and joining do not count as growth.
    const double startMegabytes = ResidentMegabytes();
    std::vector<double> frameTimes(std::max(RoundToInt(options.seconds / Time::FIXED_STEP), 1));
    for (double& time : frameTimes) time = pacer.Frame(game);

    room.SendScore(SCORE_BLUE, SCORE_RED);
    // Stays null in the report if the score is not applied within the wait; the run does not fail
    // over it.
    Json lag = nullptr;
    for (const Clock::time_point asked = Clock::now(); Clock::now() - asked < MAX_WAIT_FOR_SCORE;) {
        pacer.Frame(game);
        if (ScoreUi::instance->redScore != SCORE_RED) continue;
        // Counted from when the room sent the score, while `asked` only limits the wait. The score
        // is looked at once a frame, after the sleep, so the lag is exact to about 33 ms.
        lag = Rounded(std::chrono::duration<double>(Clock::now() - room.ScoreSentAt()).count());
        break;
    }
    return {{"room",
             {{"rate", options.roomRate},
              {"sent", room.Sent()},
              {"score_lag_s", lag},
              {"network_error", InputCancasRoot::ins->neterr->IsActive()}}},
            {"frame_ms", Summarise(frameTimes)},
            {"rss_mb", Rounded(PeakResidentMegabytes())},
            {"rss_growth_mb", Rounded(ResidentMegabytes() - startMegabytes)},
            {"errors", Log::ErrorCount()}};
}

// The parser keeps references into `options` and fills them in when it parses, after this function
// has returned, so `options` must live until then.
void AddBenchOptions(CLI::App& parser, BenchOptions& options) {
    parser.add_option("--map", options.battle.map, "The battle scene's name")->required();
    parser.add_option("--bots", options.battle.bots, "How many, split evenly")
        ->required()
        ->check(CLI::Range(0, MAX_BOTS));
    // One step is the least, which makes one frame.
    parser.add_option("--seconds", options.seconds, "Game seconds from the bots' first spawn")
        ->required()
        ->check(CLI::Range(Time::FIXED_STEP, MAX_SECONDS));
    parser.add_option("--seed", options.app.seed, "The same seed gives the same battle")->required();
    parser.add_flag_callback(
        "--no-vehicles", [&] { options.battle.vehicles = false; }, "Infantry only");
    parser.add_flag("--night", options.battle.night, "Fight at night");
    // Sets the size and the wish to draw together, so that drawing is never switched on with a
    // size that could not be read.
    const auto drawAt = [&](const std::string& text) {
        const std::optional<ScreenSize> size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--draw", "expected a size such as 1136x640");
        options.app.size = *size;
        options.draw = true;
    };
    parser.add_option_function<std::string>("--draw", drawAt, "Draw every frame at this size")->type_name("WxH");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
    // The range starts at 1, so a rate of 0 can only mean that the option was not given, and that
    // is how main tells the two ways apart.
    parser
        .add_option("--room-rate", options.roomRate,
                    "Play online instead, at the clock's pace, against a loopback room that sends this many status "
                    "messages a second, and report how late the score behind them comes; frame times are then the "
                    "game thread's")
        ->check(CLI::Range(1, MAX_ROOM_RATE))
        ->type_name("N");
    parser
        .add_flag("--room-carnage", options.roomCarnage,
                  "With --room-rate: the room's messages are wounds, blasts and grenade deaths of the player and a "
                  "few members, each followed by their respawns")
        ->needs("--room-rate");
}

}  // namespace
}  // namespace anvil

int main(int argc, char** argv) {
    anvil::BenchOptions options;
    CLI::App parser("Measures a battle of bots, with no display, and prints one line of JSON.", "anvilfront-bench");
    anvil::AddBenchOptions(parser, options);
    // A status means that there is nothing to run, and it becomes the exit code.
    if (const std::optional<int> status = anvil::ParseCommandLine(parser, argc, argv)) return *status;
    return anvil::RunProgram(parser.get_name(), [&] {
        // Without an indent, dump writes everything on one line. The report is printed only once
        // it is complete, so a run that throws prints no part of it.
        std::cout << (options.roomRate > 0 ? anvil::RunAgainstRoom(options) : anvil::Run(options)).dump() << std::endl;
        return EXIT_SUCCESS;
    });
}
