/*
 * Builds the movements of first-person weapons as keyframed clips. Movement gathers keys for the
 * gun, its magazine, its action and both hands, and its Clip() turns them into tracks. The Work
 * helpers add the handling of a bolt, pump or cocking handle between two shares of a longer
 * movement, so that shots and reloads can use the same motion. Neighbouring clips rely on each
 * other's first and last poses: most end at rest, while throws and the steps of a shell reload end
 * where the next state takes over.
 */
#include "content/weapons/weapon_clips.h"

#include "content/weapons/arms.h"
#include "content/weapons/handling_sounds.h"

namespace anvil::clips {
namespace {

constexpr Vector3 OUT_OF_SIGHT{0.04f, -0.42f, -0.12f};
constexpr Vector3 HANGING{40, -10, 0};
/// From the gun to the pouches on the belt.
constexpr Vector3 TO_POUCH{-0.04f, -0.45f, -0.2f};
constexpr float BOLT_LIFT = 60;
constexpr float INSTANT = 0.001f;

/// Collects the keys of one movement. Times are shares of its length, and rise from call to call for each part; hands
/// are placed in the gun's space, everything else by its offset from rest.
class Movement {
public:
    // The model may be left out only when a movement is made of Gun, Magazine, ShowMagazine and
    // Event calls. Action, Right, Left and Carry read it without a check.
    explicit Movement(float seconds, const WeaponModel* model = nullptr)
        : seconds(seconds), model(model), clip(seconds) {}

    Movement& Gun(float at, Vector3 offset = {}, Vector3 angles = {}) {
        return Key(gun, at, offset, Quaternion::Euler(angles));
    }
    Movement& Magazine(float at, Vector3 offset = {}) { return Key(magazine, at, offset, {}); }
    /// `open` is the share of its travel, `lift` the turn of a bolt in degrees.
    Movement& Action(float at, float open = 0, float lift = 0) {
        return Key(action, at, Vector3::BACK * (open * model->actionTravel), Quaternion::Euler(0, 0, lift));
    }
    Movement& Right(float at, HandPose pose) { return Hand(right, at, pose, model->rightHand); }
    // Needs a model that has a left hand, as do Carry, WorkPump and WorkHandle.
    Movement& Left(float at, HandPose pose) { return Hand(left, at, pose, *model->leftHand); }
    /// The left hand carries the magazine.
    Movement& Carry(float at, Vector3 offset) {
        // Both parts get the same offset at the same time, so the magazine cannot slide in the
        // hand between two Carry keys.
        return Magazine(at, offset).Left(at, model->magazineHand.Moved(offset));
    }
    // Two scale keys a millisecond apart make a switch instead of a slow shrinking. In a clip of
    // 0.6 s, hiding at 0.55 gives full size at 0.33 s and nothing at 0.331 s.
    Movement& ShowMagazine(float at, bool shown) {
        magazineScales.push_back({at * seconds, shown ? Vector3::ZERO : Vector3::ONE});
        magazineScales.push_back({at * seconds + INSTANT, shown ? Vector3::ONE : Vector3::ZERO});
        return *this;
    }
    Movement& Event(float at, const char* name) {
        clip.Event(at * seconds, name);
        return *this;
    }

    // Call this last, since keys added later do not reach the returned clip. A part without keys
    // gets no track.
    AnimationClip Clip() {
        for (const Part* part : {&gun, &magazine, &action, &right, &left})
            if (!part->positions.empty()) clip.Move(part->node, part->positions).Rotate(part->node, part->rotations);
        if (!magazineScales.empty()) clip.Scale(MAGAZINE_NODE, magazineScales);
        return clip;
    }

private:
    struct Part {
        const char* node;
        std::vector<AnimationClip::Key> positions{};
        std::vector<AnimationClip::RotationKey> rotations{};
    };

    Movement& Key(Part& part, float at, Vector3 offset, Quaternion rotation) {
        part.positions.push_back({at * seconds, offset});
        part.rotations.push_back({at * seconds, rotation});
        return *this;
    }
    // Turns a pose in the gun's space into an offset from rest. A key at the rest pose itself
    // comes out as no movement and no turn.
    Movement& Hand(Part& part, float at, HandPose pose, HandPose rest) {
        return Key(part, at, pose.position - rest.position, pose.rotation * rest.rotation.Inverse());
    }

    float seconds;
    const WeaponModel* model;
    AnimationClip clip;
    Part gun{GUN_NODE}, magazine{MAGAZINE_NODE}, action{ACTION_NODE}, right{RIGHT_HAND_NODE}, left{LEFT_HAND_NODE};
    std::vector<AnimationClip::Key> magazineScales;
};

// The right hand lifts the bolt, draws it, and closes it again.
void WorkBolt(Movement& move, const WeaponModel& model, float from, float to) {
    // Maps shares of the bolt work onto shares of the whole movement. Between 0.2 and 0.98, the
    // half-way point at(0.5) is 0.59.
    const auto at = [&](float share) { return Lerp(from, to, share); };
    const HandPose closed{model.actionHandle + Vector3(0.004f, -0.012f, -0.012f), Quaternion::Euler(-10, -15, 25)};
    const HandPose lifted{closed.position + Vector3(-0.012f, 0.052f, 0), Quaternion::Euler(-10, -15, 55)};
    move.Right(at(0), model.rightHand).Right(at(0.2f), closed).Right(at(0.33f), lifted);
    move.Right(at(0.5f), lifted.Moved(Vector3::BACK * model.actionTravel));
    move.Right(at(0.67f), lifted).Right(at(0.8f), closed).Right(at(1), model.rightHand);
    // These times repeat those of the right hand above, so that hand and bolt move as one; change
    // them together. The bolt turns fully before it slides, and slides home before it turns back.
    move.Action(at(0.2f)).Action(at(0.33f), 0, BOLT_LIFT).Action(at(0.5f), 1, BOLT_LIFT);
    move.Action(at(0.67f), 0, BOLT_LIFT).Action(at(0.8f));
    move.Event(at(0.35f), HandlingSounds::OPEN).Event(at(0.65f), HandlingSounds::CLOSE);
}

// The pump is fully back half-way through, and the closing sound comes half-way along the return:
// from 0.35 to 0.85 that is 0.6 and 0.725.
void WorkPump(Movement& move, const WeaponModel& model, float from, float to) {
    const float open = (from + to) / 2;
    move.Left(from, *model.leftHand).Left(open, model.leftHand->Moved(Vector3::BACK * model.actionTravel));
    move.Left(to, *model.leftHand).Action(from).Action(open, 1).Action(to);
    move.Event(from, HandlingSounds::OPEN).Event(Lerp(open, to, 0.5f), HandlingSounds::CLOSE);
}

// The left hand draws the cocking handle and lets it fly.
void WorkHandle(Movement& move, const WeaponModel& model, float from, float to) {
    const auto at = [&](float share) { return Lerp(from, to, share); };
    const HandPose hold{model.actionHandle + Vector3(-0.006f, -0.02f, -0.01f), Quaternion::Euler(-15, 25, -20)};
    const HandPose drawn = hold.Moved(Vector3::BACK * model.actionTravel);
    move.Left(at(0.3f), hold).Left(at(0.52f), drawn).Left(at(0.62f), drawn.Moved({-0.03f, -0.01f, 0}));
    // The handle is home at 0.6, while the hand has barely moved from where it let go. There is no
    // hand key at `from`: the hand comes from wherever the caller's last key left it.
    move.Left(at(1), *model.leftHand).Action(at(0.3f)).Action(at(0.52f), 1).Action(at(0.6f));
    move.Event(at(0.33f), HandlingSounds::OPEN).Event(at(0.57f), HandlingSounds::CLOSE);
}

struct Presented {
    Vector3 offset;
    Vector3 angles;
};

// Holds the gun so that the player sees the side on which it is loaded.
Presented ForLoading(const WeaponModel& model) {
    // The order matters: a magazine that comes out both downwards and forwards counts as coming
    // out downwards. The last case takes the rest, such as one that comes out at the top.
    if (model.magazineOut.y < 0) return {{-0.02f, 0.085f, 0.07f}, {-16, -24, -24}};
    if (model.magazineOut.z > 0) return {{-0.02f, -0.03f, -0.1f}, {-12, -14, 8}};
    return {{-0.01f, -0.01f, 0.08f}, {-6, -16, 10}};
}

// Starts in full recoil with no run-up and is back at rest at `settled`. Later gun keys must come
// after that share.
Movement& Kick(Movement& move, float settled) {
    return move.Gun(0, {0, 0.002f, -0.03f}, {-1.2f, 0, 0}).Gun(settled);
}

}  // namespace

AnimationClip Draw(float seconds) {
    // Rises slightly past the resting place, then settles into it, so that the cut to the idle
    // state does not jump.
    return Movement(seconds)
        .Gun(0, OUT_OF_SIGHT * 0.7f, HANGING)
        .Gun(0.65f, {0, 0.008f, 0.01f}, {-3, 0, -4})
        .Gun(1)
        .Event(0.1f, HandlingSounds::CLOTH)
        .Clip();
}

AnimationClip Lowered() {
    return Movement(1).Gun(0, OUT_OF_SIGHT, HANGING).ShowMagazine(0, false).Clip();
}

AnimationClip Shot(const WeaponModel& model) {
    Movement move(0.12f, &model);
    // The action is already open at time 0, stays so until 0.036 s and is shut at 0.084 s.
    return move.Gun(0, {0, 0, -0.014f}).Gun(1).Action(0, 1).Action(0.3f, 1).Action(0.7f).Clip();
}

AnimationClip BoltShot(const WeaponModel& model, float seconds) {
    Movement move(seconds, &model);
    Kick(move, 0.2f).Gun(0.42f, {0, -0.025f, 0.07f}, {-3, -4, 14}).Gun(0.75f, {0, -0.025f, 0.08f}, {-1, -4, 10}).Gun(1);
    // The hand leaves the grip as the recoil settles at 0.2 and is back on it at 0.98, just before
    // the cooldown ends. With a cooldown of 1.5 s that is 0.3 s to 1.47 s.
    WorkBolt(move, model, 0.2f, 0.98f);
    return move.Clip();
}

AnimationClip PumpShot(const WeaponModel& model, float seconds) {
    Movement move(seconds, &model);
    Kick(move, 0.3f).Gun(0.55f, {0, -0.006f, -0.01f}, {-3, 0, -5}).Gun(1);
    WorkPump(move, model, 0.35f, 0.85f);
    return move.Clip();
}

AnimationClip Launch() {
    Movement move(0.4f);
    return Kick(move, 1).ShowMagazine(0, false).Clip();
}

// What is held vanishes at the same share, 0.55 or 0.33 s, at which "SpawnThrowable" is sent, so
// that it seems to leave the hand. The clip ends below the view and not at rest, because the
// lowered Empty state follows it.
AnimationClip Throw() {
    return Movement(0.6f)
        .Gun(0)
        .Gun(0.35f, {0.14f, 0.16f, -0.14f}, {-45, 20, -15})
        .Gun(0.58f, {-0.05f, 0.15f, 0.2f}, {30, 0, 0})
        .Gun(1, {-0.12f, -0.4f, 0.05f}, {70, 0, 10})
        .ShowMagazine(0.55f, false)
        .Event(0.3f, HandlingSounds::SWISH)
        .Event(0.55f, "SpawnThrowable")
        .Clip();
}

// Shares its length and release time with Throw; only the path of the hand differs.
AnimationClip Toss() {
    return Movement(0.6f)
        .Gun(0)
        .Gun(0.3f, {-0.08f, -0.08f, 0})
        .Gun(0.58f, {0.16f, 0.06f, 0}, {0, 0, 15})
        .Gun(1, {0, -0.45f, 0})
        .ShowMagazine(0.55f, false)
        .Event(0.3f, HandlingSounds::SWISH)
        .Event(0.55f, "SpawnThrowable")
        .Clip();
}

AnimationClip Swing(float strikeTime, float seconds) {
    // Turns the strike time into a share, so that the blow falls between the wind-up and the
    // follow-through whatever the cooldown. For 0.2 s in 0.8 s the share is 0.25 and the keys fall
    // at 0.09, 0.23 and 0.34 s. `seconds` must exceed 1.7 times `strikeTime`, or the keys would
    // run past the last one.
    const float strike = strikeTime / seconds;
    return Movement(seconds)
        .Gun(0)
        .Gun(strike * 0.45f, {0.1f, 0.1f, -0.08f}, {-35, 15, -25})
        .Gun(strike * 1.15f, {-0.1f, 0.06f, 0.2f}, {40, 0, 35})
        .Gun(strike * 1.7f, {-0.2f, -0.12f, 0.18f}, {60, -10, 60})
        .Gun(1)
        .Clip();
}

AnimationClip Nod() {
    return Movement(0.3f).Gun(0).Gun(0.3f, {0, -0.008f, 0.025f}, {4, 0, 0}).Gun(1).Clip();
}

AnimationClip Reload(const WeaponModel& model, ReloadStyle style, float seconds) {
    using Closing = ReloadStyle::Closing;
    // The share at which the magazine is home. The times in at() are scaled to it, which leaves
    // the rest for closing the action: in a reload of 3 s with a handle, the magazine is home at
    // 1.86 s.
    const float seated = style.closing == Closing::None ? 0.8f : 0.62f;
    const auto at = [&](float share) { return share * seated; };
    const Vector3 out = model.magazineOut;
    const Vector3 beside = out + Vector3(-0.1f, -0.04f, -0.03f);
    const auto [offset, angles] = ForLoading(model);
    // A 14 mm push in the direction in which the magazine goes in. The gun leans against it
    // beforehand and gives way just after the magazine is home.
    const Vector3 shove = out.Normalized() * -0.014f;

    Movement move(seconds, &model);
    move.Gun(0).Gun(at(0.22f), offset, angles).Gun(at(0.55f), offset - shove, angles + Vector3(2, 0, 3));
    move.Gun(at(0.94f), offset, angles).Gun(at(1.02f), offset + shove, angles + Vector3(-2, 0, -3));
    // Taking off 0.05 keeps this key ahead of the last one. With `seated` at 0.8, at(1.25) is 1
    // and the key falls at 0.95; with 0.62 it falls at 0.725.
    move.Gun(at(1.25f) - 0.05f, offset * 0.6f, Scale(angles, {0.5f, 0.7f, -0.3f})).Gun(1);

    move.Left(0, *model.leftHand);
    if (style.startsEmpty) {
        // The hand goes down empty, carrying the hidden magazine, which appears only at the pouch.
        move.ShowMagazine(0, false).ShowMagazine(at(0.45f), true).Carry(at(0.3f), out + TO_POUCH);
    } else {
        // One node plays both the old and the new magazine: it is carried down to the pouch and
        // comes back up as the fresh one, without being hidden.
        move.Carry(at(0.2f), {}).Carry(at(0.32f), out).Carry(at(0.48f), beside + TO_POUCH);
        move.Event(at(0.22f), HandlingSounds::OUT);
    }
    // Passing through `out` makes the magazine go in along the line on which it came out.
    move.Carry(at(0.55f), beside + TO_POUCH).Carry(at(0.75f), beside).Carry(at(0.87f), out).Carry(at(1), {});
    move.Event(at(0.5f), HandlingSounds::CLOTH).Event(at(0.96f), HandlingSounds::IN);

    if (style.closing == Closing::Handle) {
        WorkHandle(move, model, seated, 1);
    } else {
        // The left hand is back at its grip at 0.77, or at 0.95 when nothing is closed. A bolt is
        // worked meanwhile by the right hand, from 0.65.
        move.Left(seated + 0.15f, *model.leftHand);
        if (style.closing == Closing::Bolt) WorkBolt(move, model, seated + 0.03f, 1);
    }
    return move.Clip();
}

// Needs no model: the gun stays down from 0.25 to 0.72, and the two sounds within that time tell
// what happens.
AnimationClip ReloadOutOfSight(float seconds) {
    return Movement(seconds)
        .Gun(0)
        .Gun(0.25f, OUT_OF_SIGHT, HANGING)
        .Gun(0.72f, OUT_OF_SIGHT, HANGING)
        .Gun(1)
        .Event(0.3f, HandlingSounds::OUT)
        .Event(0.65f, HandlingSounds::IN)
        .Clip();
}

AnimationClip BeginShells(const WeaponModel& model) {
    const auto [offset, angles] = ForLoading(model);
    Movement move(0.3f, &model);
    return move.Gun(0).Gun(1, offset, angles).Left(0, *model.leftHand).Left(1, model.magazineHand).Clip();
}

AnimationClip LoadShell(const WeaponModel& model) {
    const auto [offset, angles] = ForLoading(model);
    Movement move(0.55f, &model);
    move.Gun(0, offset, angles).Gun(0.7f, offset, angles).Gun(0.85f, offset + Vector3(0, 0.006f, 0.01f), angles);
    move.Gun(1, offset, angles).ShowMagazine(0, false).ShowMagazine(0.3f, true);
    // The round is hidden while the hand goes back for it and appears at 0.3, in the hand. From
    // 0.85 hand and round stay at the place where the loop starts, so the repeat does not jump.
    move.Carry(0, {}).Carry(0.3f, TO_POUCH * 0.6f).Carry(0.62f, model.magazineOut).Carry(0.85f, {});
    return move.Event(0.75f, HandlingSounds::IN).Event(0.82f, "NewShell").Clip().Loop();
}

AnimationClip EndShells(const WeaponModel& model, float seconds) {
    const auto [offset, angles] = ForLoading(model);
    Movement move(seconds, &model);
    // Takes over from the loading pose. The hand's way back to the pump needs no key here, as
    // WorkPump's first one puts it there at 0.35.
    move.Gun(0, offset, angles).Gun(0.7f).Left(0, model.magazineHand);
    WorkPump(move, model, 0.35f, 0.9f);
    return move.Clip();
}

}  // namespace anvil::clips
