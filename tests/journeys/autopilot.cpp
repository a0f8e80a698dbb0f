/*
 * Steers the player's soldier by reading the game's state and answering with taps and swipes on
 * its controls. RunTo asks the seeker for a path and follows it corner by corner, turning by
 * swipes with the run button on. Kill alternates RunTo with ShootWhileInSight until the kill
 * notice shows, and Redeploy brings a dead player back before a new path is planned.
 */
#include "journeys/autopilot.h"

#include "actors/actor.h"
#include "engine/core.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"
#include "player/fps_actor_controller.h"
#include "player/touch/player_operation.h"
#include "support/engine/fingers.h"
#include "ui/battle/score_ui.h"

namespace anvil {
namespace {

/// Of a swipe, at the default sensitivity on the reference screen.
constexpr float DEGREES_PER_PIXEL = 0.22f;
constexpr int INFANTRY_GRAPH = 1;
constexpr float CORNER_REACHED = 0.5f;
constexpr float REPLAN_SECONDS = 3;
constexpr float SHOOTING_RANGE = 30;
constexpr float FIREFIGHT_SECONDS = 10;

FpsActorController& Player() {
    return *FpsActorController::instance;
}

Vector3 Eye() {
    return Player().fpCamera->Object().Position();
}

bool CanHit(const Actor& enemy) {
    // The range is measured to the enemy's position, but the line of sight goes to his centre, and
    // a hit on layer 0 between it and the eye blocks the shot.
    return !Player().actor->dead && !enemy.dead && Distance(Eye(), enemy.Position()) < SHOOTING_RANGE &&
           !Physics::Linecast(Eye(), enemy.CenterPosition(), MaskOf(0));
}

}  // namespace

Autopilot::Autopilot(DriveSession& session)
    : session(session), seeker(SceneObject::Create("Autopilot").Add<Seeker>()) {}

void Autopilot::Redeploy() {
    // The end of the match also ends the wait, since a player who is dead by then may get no more
    // chance to deploy.
    while (Player().actor->dead && !ScoreUi::instance->gameEnded) {
        if (Widgets::Locate("Deploy Button")) session.Tap("Deploy Button");
        session.RunFrame();
    }
}

void Autopilot::TurnTowards(Vector3 direction) {
    if (!Widgets::Locate("Look Area")) return;
    const Vector3 now = Quaternion::Look(Player().FacingDirection()).EulerAngles();
    const Vector3 wanted = Quaternion::Look(direction).EulerAngles();
    session.Hold("Look Area");
    // DeltaAngle takes the short way round: from a yaw of 350 to one of 10 is 20 degrees, a swipe
    // of about 91 pixels. The pitch operands are swapped, so a smaller wanted pitch gives a
    // positive vertical move.
    session.Move("Look Area", Vector2(DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)) / DEGREES_PER_PIXEL);
    session.Release("Look Area");
}

bool Autopilot::RunTo(const std::function<Vector3()>& goal, const std::function<bool()>& arrived, float seconds) {
    const float deadline = Time::Now() + seconds;
    const auto goOn = [&] { return !arrived() && Time::Now() < deadline && !ScoreUi::instance->gameEnded; };
    while (goOn()) {
        Redeploy();
        const Actor& soldier = *Player().actor;
        const PathPtr path = seeker->StartPath(soldier.Position(), goal(), INFANTRY_GRAPH);
        while (!path->done) session.RunFrame();

        // The goal is asked for again with each new path, so a moving one is followed with at most
        // about this much delay.
        const float replanAt = Time::Now() + REPLAN_SECONDS;
        for (const Vector3 corner : path->vectorPath) {
            const auto way = [&] { return (corner - soldier.Position()).WithY(0); };
            // Once the time for a new plan has come or the soldier has died, the remaining corners
            // fall through at once, and the outer loop redeploys and plans afresh.
            while (way().Length() > CORNER_REACHED && Time::Now() < replanAt && !soldier.dead && goOn()) {
                TurnTowards(way());
                if (!PlayerOperation::IsRunPressed() && Widgets::Locate("Run Button")) session.Tap("Run Button");
            }
        }
    }
    // Asked before stopping, which takes frames of its own.
    const bool reached = arrived();
    if (PlayerOperation::IsRunPressed()) session.Tap("Run Button");
    return reached;
}

void Autopilot::ShootWhileInSight(const Actor& enemy) {
    const float deadline = Time::Now() + FIREFIGHT_SECONDS;
    while (CanHit(enemy) && Time::Now() < deadline) {
        // The button toggles, so it is tapped only when the aim is not yet on; a second tap would
        // drop it.
        if (!PlayerOperation::IsFireStarePressed()) session.Tap("Aim Button");
        TurnTowards(enemy.CenterPosition() - Eye());
        session.Tap("Fire Button");
    }
    if (PlayerOperation::IsFireStarePressed()) session.Tap("Aim Button");
}

bool Autopilot::Kill(const Actor& enemy, float seconds) {
    const float deadline = Time::Now() + seconds;
    // While the enemy is dead the goal is the player's own place, so he waits there for the enemy
    // to return.
    const auto whereabouts = [&] { return enemy.dead ? Player().actor->Position() : enemy.Position(); };
    const auto inSight = [&] { return CanHit(enemy); };
    while (Time::Now() < deadline && RunTo(whereabouts, inSight, deadline - Time::Now())) {
        ShootWhileInSight(enemy);
        // The notice decides, not `enemy.dead`: if the enemy falls without it, the hunt goes on.
        if (Shows("defeat")) return true;
    }
    return false;
}

void Autopilot::Guard(const Actor& enemy) {
    ShootWhileInSight(enemy);
    session.Wait(1);
    Redeploy();
}

}  // namespace anvil
