/*
 * Plays battles back to back through the menu and holds the number of scene objects after each
 * against the number after the one before, so that a pile-up ends the run with an error. Each
 * round starts from the menu, fights for a limited time and goes back to the menu, which the next
 * round needs as its starting point. Memory is reported but not judged.
 */
#include <nlohmann/json.hpp>

#include "bench/memory.h"
#include "content/maps/maps.h"
#include "engine/core.h"
#include "engine/render/graphics.h"
#include "engine/widgets/widgets.h"
#include "soak/soak.h"
#include "ui/battle/score_ui.h"

namespace anvil {
namespace {

constexpr float WINNER_SCREEN_SECONDS = 5.5f;

void TapIfThere(DriveSession& session, const std::string& control) {
    if (Widgets::Locate(control)) session.Tap(control);
}

void StartBattle(DriveSession& session, int number, int bots) {
    session.Tap("Offline Button");
    TapIfThere(session, "Close News");
    session.Tap(Format("{}Toggle", number % 2 == 0 ? ISLAND_SCENE : DESERT_SCENE));
    if (number % 3 == 2) session.Tap("Night Toggle");
    session.Type("Bots Input", std::to_string(bots));
    session.Type("Respawn Input", "1");
    session.Tap("Start Button");
    session.Wait(1.5f);
}

void Fight(DriveSession& session, float seconds) {
    const float end = Time::Now() + seconds;
    // A battle that ends before the time is up leaves the loop early, and `Leave` then finds the
    // flag set.
    while (Time::Now() < end && !ScoreUi::instance->gameEnded) {
        TapIfThere(session, "Deploy Button");
        TapIfThere(session, "Fire Button");
        session.Wait(1);
    }
    Graphics::DrawFrame();
}

void Leave(DriveSession& session, bool asWinner) {
    if (asWinner) ScoreUi::Win(true);
    // Asks the flag and not `asWinner`, since a battle may have ended by itself in `Fight` and
    // then has to go by the winner screen too.
    if (ScoreUi::instance->gameEnded) {
        session.Wait(WINNER_SCREEN_SECONDS);
        session.Tap("Victory Screen");
    } else {
        session.PressKey("Escape");
        session.Tap("Menu Button");
    }
    session.Wait(1);
    Graphics::DrawFrame();
}

int CountObjects(const SceneObject& tree) {
    int count = 1;
    for (const SceneObject* child : tree.Children()) count += CountObjects(*child);
    return count;
}

int CountObjects() {
    int count = 0;
    for (const SceneObject* root : Scenes::Roots()) count += CountObjects(*root);
    return count;
}

}  // namespace

nlohmann::ordered_json PlayBattles(DriveSession& session, int count, int bots, float secondsEach) {
    session.Wait(1);
    int objectsInMenu = 0;
    double residentAtHalfTime = 0;
    for (int number = 0; number < count; ++number) {
        // With a count of 20 this is taken after ten battles, so the reported growth leaves out
        // what the first half loaded and kept. With a count of 1 it is taken before the only
        // battle.
        if (number == count / 2) residentAtHalfTime = ResidentMegabytes();
        StartBattle(session, number, bots);
        Fight(session, secondsEach);
        // Battles 0 and 1 are won, 2 and 3 are left by the menu, 4 and 5 are won again. As the map
        // changes with each battle, both maps get both endings.
        Leave(session, number / 2 % 2 == 0);

        const int objects = CountObjects();
        Log::Info("After battle {}: {} objects, {:.1f} MB resident", number + 1, objects, ResidentMegabytes());
        // The first battle has nothing to be compared with and only sets the mark. The mark then
        // moves with each battle, down as well as up.
        if (number > 0 && objects > objectsInMenu)
            throw DriveError(Format("battle {} left {} objects behind", number + 1, objects - objectsInMenu));
        objectsInMenu = objects;
    }
    return {{"battles", count},
            {"rss_mb", PeakResidentMegabytes()},
            {"rss_growth_mb", ResidentMegabytes() - residentAtHalfTime}};
}

}  // namespace anvil
