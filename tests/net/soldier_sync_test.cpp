/*
 * Checks how the client keeps soldiers, wounds, blasts, shots and thrown objects in step with the
 * room. Room messages are written field by field and handed to Apply, while what the client
 * reports is read back through Sent or room.Received. Damage that the client deals to the foe
 * yields a report, and his health changes when the room's message is applied. Several results need
 * frames to show, so the order of messages, RunSeconds and expectations matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "actors/body_effects.h"
#include "actors/resupply_bags.h"
#include "content/weapons/projectiles.h"
#include "engine/widgets/widgets.h"
#include "foundation/color_scheme.h"
#include "net/online_battle.h"
#include "player/fps_actor_controller.h"
#include "ui/quality_level_settings.h"
#include "weapons/grenade_projectile.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using Type = CustomMsgType;
using Kind = SyncableSceneObject::Type;

class SoldierSyncTest : public OnlineBattle {
protected:
    SoldierSyncTest() {
        JoinAndSpawn();
        // The tests run seconds of frames faster than the room can echo pings, and the watchdog
        // would take that for a lost link.
        StopPingWatchdog();
    }

    // Returns the stream it was given, so that calls nest and one message can list several
    // soldiers. An entry is 28 bytes: 1 for the id, 12 for the position, 6 for the facing, 2 and 2
    // for the short floats, 4 for the bits and 1 for the slot.
    static MsgStream& AddStatus(MsgStream& msg, int id, Vector3 position, int bits = 0, int slot = 255) {
        msg.WriteByte(id).WriteXyz(position).WriteShortXyz(Vector3::RIGHT).WriteShortFloat(0).WriteShortFloat(1);
        return msg.WriteInt32(bits).WriteByte(slot);
    }

    static void Status(Vector3 position, int bits = 0, int slot = 255) {
        MsgStream msg = Command(Type::player_status);
        Apply(AddStatus(msg, FOE, position, bits, slot));
    }

    // `health` is what the victim is left with, not what he loses; 0 kills him.
    static void Hit(int victim, int damager, float damage, int health) {
        MsgStream msg = Command(Type::send_take_damage);
        Apply(msg.WriteByte(1).WriteInt16(victim).WriteInt16(damager).WriteFloat(damage).WriteInt16(health));
    }

    static void SpawnObject(int id, Kind kind, int waitingKey) {
        MsgStream msg = Command(Type::sync_sceneobject);
        msg.WriteByte(1).WriteInt16(id).WriteByte(static_cast<int>(kind)).WriteInt32(waitingKey);
        Apply(msg.WriteXyz({5, 0, 5}).WriteXyzw(Quaternion::Euler(-20, 40, 0)));
    }
};

TEST_F(SoldierSyncTest, TheLocalPlayerSendsHisFeetAlsoWhileTheGameIsPaused) {
    Time::SetScale(0);
    // Sent counts from 1, so this waits for the twentieth status after those already received,
    // which cannot come from before the pause.
    const std::size_t earlier = room.Received(0, Type::player_status, NetTransferrType::Udp).size();
    MsgStream status = Sent(Type::player_status, NetTransferrType::Udp, earlier + 20);

    // A header of 3 bytes, then an entry as AddStatus writes it but without the id: 28 - 1 = 27.
    EXPECT_EQ(status.stream.Length(), 3 + 27);
    EXPECT_TRUE(IsNear(status.Xyz(), Soldier(ME).Position().WithY(0), 0.15f));
    EXPECT_TRUE(IsNear(status.ShortXyz(), FpsActorController::instance->FacingDirection(), 0.02f));
    // Nine zero bytes are the two short floats (4), the bits (4) and weapon slot 0 (1).
    EXPECT_THAT(Hex(status), testing::EndsWith("00 00 00 00 00 00 00 00 00"));
}

TEST_F(SoldierSyncTest, ARemoteCopyGlidesToANearStatusAndJumpsToAFarOne) {
    Actor& foe = Soldier(FOE);
    MsgStream list = Command(Type::player_status);
    AddStatus(AddStatus(AddStatus(list, 9, {1, 0, 1}), ME, {2, 0, 2}), FOE, Vector3::ZERO);
    // An id of 0 ends the list, so the foe's second entry, at 50, must not be read. The entry for
    // id 9 has to be passed over whole for the later ones to be read at the right place, and the
    // player's own entry must not move him.
    Apply(AddStatus(list.WriteByte(0), FOE, {50, 0, 0}));
    EXPECT_TRUE(IsNear(foe.Position(), Vector3::ZERO));
    EXPECT_TRUE(IsNear(Soldier(ME).Position(), BLUE_HOME, 15));

    Status({10, 0, 0}, 0, 1);
    // Ten metres is near enough to glide: the weapon slot changes at once, the position only as
    // frames run.
    EXPECT_TRUE(IsNear(foe.Position(), Vector3::ZERO));
    EXPECT_EQ(foe.ActiveWeaponSlot(), 1);
    Watch({9, 1.6f, 3.5f}, {10, 1, 0});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(foe.Position(), {10, 0, 0}, 0.05f));
    EXPECT_TRUE(IsNear(foe.Object().Forward(), Vector3::RIGHT, 0.05f));

    constexpr int FIRING = 4;
    Status({10, 0, 0}, FIRING, 200);
    RunFrames(3);
    Screenshot("remote_soldier");
    EXPECT_TRUE(foe.IsAiming());
    EXPECT_FALSE(Scenes::Find<Projectile>()) << "only the shooter's own client makes projectiles";

    // The last two are finite, so a test for NaN and infinity alone would let them through; the
    // position must also be within a range.
    for (const float x : {NAN, INFINITY, 3e38f, 1e9f}) Status({x, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(foe.Position(), {10, 0, 0}, 0.05f));
    EXPECT_EQ(log.Count("Skipped a player_status"), 4);
}

TEST_F(SoldierSyncTest, AHitIsReportedAndOnlyTheServersAnswerKills) {
    Actor& foe = Soldier(FOE);
    foe.Damage(200, 0, false, foe.Position(), Vector3::FORWARD, {}, &Soldier(ME), 6);
    // Low byte first: 02 00 is the victim, 01 00 the damager, and 00 00 48 43 the float 200.
    EXPECT_EQ(Hex(Sent(Type::send_take_damage)), "01 07 1e 02 00 01 00 00 48 43 00 00 00 00 64 00 06 00 00 00");
    Hit(FOE, 9, 100, 0);
    Hit(FOE, ME, NAN, 0);
    EXPECT_EQ(foe.health, 100);

    // The room's health counts, not the damage: a huge but finite amount still leaves exactly 40.
    Hit(FOE, ME, 3e38f, 40);
    EXPECT_EQ(foe.health, 40);
    Hit(FOE, ME, 40, 0);
    RunFrames(5);
    EXPECT_TRUE(foe.dead);
    EXPECT_EQ(ActorManager::instance->m_iLocalPlayerScore, 1);
    EXPECT_THAT(Widgets::VisibleTexts(), testing::Contains("5defeat2"));

    // An order whose last number is -1 is refused. The next one is accepted, and he returns with
    // 100 health although it carries a 1 where this one has 100.
    Apply(Command(Type::respawn_player).WriteByte(FOE).WriteInt16(100).WriteInt32(-1));
    EXPECT_TRUE(foe.dead);
    Apply(Command(Type::respawn_player).WriteByte(FOE).WriteInt16(1).WriteInt32(7));
    RunSeconds(1);
    EXPECT_EQ(foe.health, 100);
    EXPECT_TRUE(IsNear(foe.Position(), RED_HOME, 15));
}

TEST_F(SoldierSyncTest, ARecordsWoundBleedsAsAHitOfItsDamageOffline) {
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Normal);
    Hit(ME, FOE, 300, 40);
    // The drops follow the record's damage, 300 / 10 = 30, and not the 40 of health that is left.
    EXPECT_EQ(BloodParticle::Live(), 30) << "a drop for every 10 of damage";
}

TEST_F(SoldierSyncTest, BlastsApplyToTheirFirstSixtyNineVictims) {
    MsgStream blast = Command(Type::explode_custom);
    blast.WriteXyz({}).WriteInt16(9).WriteFloat(70).WriteInt16(ME).WriteInt16(30);
    // The pair of zeros ends the victims, so the foe behind it is not killed, which the last
    // expectation also covers.
    Apply(blast.WriteInt16(0).WriteInt16(0).WriteInt16(FOE).WriteInt16(0));
    EXPECT_EQ(Soldier(ME).health, 30);

    MsgStream grenade = Command(Type::grendade_explode);
    grenade.WriteXyz({});
    // Ids that match neither player still use up places: after 68 of them the player is the 69th
    // victim and dies, and the foe is the 70th and is left out.
    for (int i = 0; i < 68; ++i) grenade.WriteInt16(9);
    Apply(grenade.WriteInt16(ME).WriteInt16(FOE));
    RunSeconds(3);
    EXPECT_TRUE(Soldier(ME).dead);
    EXPECT_FALSE(Soldier(FOE).dead);
}

TEST_F(SoldierSyncTest, ThePlayersBlastsAreReportedForTheServerToJudge) {
    static const Template shell = MakeShell({.damage = 300.7f, .blastRadius = 6});
    // Damage is reported as a whole number, so 0.9 comes to 0 and this blast is not reported.
    static const Template dud = MakeShell({.damage = 0.9f, .blastRadius = 6});
    const Vector3 ground = Soldier(ME).Position().WithY(0) + Vector3(8, 0, 8);
    const auto launch = [&](const Template& kind, int shooter) -> Ref<Projectile> {
        auto& projectile =
            kind.Instantiate(ground + Vector3::UP * 3, Quaternion::Look(Vector3::DOWN)).Require<Projectile>();
        projectile.source = Soldier(shooter);
        return &projectile;
    };

    launch(shell, ME);
    MsgStream blast = Sent(Type::explode_custom);
    EXPECT_EQ(blast.Byte(), 1);
    EXPECT_TRUE(IsNear(blast.Xyz(), ground, 0.01f));
    EXPECT_EQ(blast.Short(), 300);
    // The radius travels squared: 6 * 6 = 36. The damage above is cut, not rounded, from 300.7 to
    // 300.
    EXPECT_FLOAT_EQ(blast.Float(), 36);

    const Ref<Projectile> weak = launch(dud, ME);
    const Ref<Projectile> foreign = launch(shell, FOE);
    RunSeconds(0.5f);
    EXPECT_FALSE(weak->IsEnabled() || foreign->IsEnabled()) << "both explode here";

    // The foe's grenade goes first, so that a report of it would precede the player's and show in
    // the count below.
    for (const int thrower : {FOE, ME}) {
        const Ref<Projectile> grenade = launch(FragGrenadeTemplate(), thrower);
        EXPECT_TRUE(RunUntil([&] { return !grenade->IsEnabled(); }, grenade->configuration.lifetime + 0.5f));
    }
    // One socket keeps the order, so whatever the client sent before this report has arrived.
    MsgStream thrown = Sent(Type::grendade_explode);
    EXPECT_TRUE(IsNear(thrown.Xyz(), ground, 1.5f));
    EXPECT_THAT(room.Received(0, Type::grendade_explode), testing::SizeIs(1)) << "only the player's own grenade";
    EXPECT_THAT(room.Received(0, Type::explode_custom), testing::SizeIs(1)) << "nor the weak or the foreign shell";
}

TEST_F(SoldierSyncTest, ARemoteCopysShotIsOnlyShownAndEachOfThePlayersIsNumbered) {
    Weapon& copied = *Soldier(FOE).activeWeapon;
    const int loaded = copied.ammo;
    copied.Shoot(Vector3::FORWARD, true);
    EXPECT_FALSE(Scenes::Find<Projectile>());
    EXPECT_EQ(copied.ammo, loaded);

    Actor& me = Soldier(ME);
    const int before = me.validMask;
    me.activeWeapon->Shoot(Vector3::FORWARD, true);
    me.activeWeapon->Shoot(Vector3::FORWARD, true);
    std::vector<int> numbers;
    for (const Projectile* shot : Scenes::FindAll<Projectile>()) numbers.push_back(shot->damageServerMask);
    // The expectation is about the numbers given, not the order in which the scene lists the
    // shots.
    std::ranges::sort(numbers);
    EXPECT_THAT(numbers, testing::ElementsAre(before + 1, before + 2));
    EXPECT_EQ(me.validMask, before + 2);
}

TEST_F(SoldierSyncTest, WhatThePlayerThrowsIsGivenItsIdAndNotCopied) {
    Actor& me = Soldier(ME);
    me.activeWeapon->SpawnProjectile(Vector3::UP);
    MsgStream shot = Sent(Type::spawn_projectile_validate);
    EXPECT_THAT(Hex(shot), testing::StartsWith("01 07 27 01 00 00 00 00 00"));
    EXPECT_EQ(shot.stream.Length(), 3 + 6 + 24 + 1);

    const char* reports[] = {"02 00 00 00 02 03 45 00 00 00", "03 00 00 00 03 01 85 00 00 00",
                             "04 00 00 00 04 02 c5 00 00 00"};
    // `slot` is both the weapon's slot and the report's place in the stream: the shot above was
    // report 1, so the throw from slot 2 is report 2.
    for (int slot = 2; const char* report : reports) {
        me.SwitchWeapon(slot);
        me.activeWeapon->SpawnProjectile(Vector3::FORWARD);
        const MsgStream thrown = Sent(Type::spawn_projectile_validate, NetTransferrType::Tcp, slot++);
        EXPECT_THAT(Hex(thrown), testing::StartsWith(std::string("01 07 27 ") + report));
        EXPECT_EQ(thrown.stream.Length(), 3 + 10 + 40);
    }

    // The keys below are those of the last two throws: 85 hex is 133 and c5 hex is 197. The first
    // finds the player's medic bag and makes no second one. The ammo box is gone by then, and its
    // message must not make a copy either, so one bag remains.
    DestroyNow(&Scenes::Find<Ammobox>()->Object());
    SpawnObject(11, Kind::medicpack, 133);
    SpawnObject(12, Kind::ammopack, 197);
    EXPECT_THAT(Scenes::FindAll<ResupplyBag>(), testing::SizeIs(1));

    // Id 12 has no object left, and that must not keep the bag of id 11 from being removed.
    Apply(Command(Type::sync_sceneobject).WriteByte(4).WriteInt16(12).WriteInt16(11));
    RunFrames();
    EXPECT_FALSE(Scenes::Find<ResupplyBag>());
}

TEST_F(SoldierSyncTest, WhatOthersThrowIsCopiedAndOnlyTheServerResupplies) {
    SpawnObject(11, Kind::medicpack, 66);
    SpawnObject(12, Kind::grenade, 130);
    SpawnObject(13, Kind::none, 194);
    ExpectError("error");
    EXPECT_TRUE(Scenes::Find<GrenadeProjectile>());
    // The grenade flies as a projectile but is not kept among the scene objects, and the object of
    // kind none is refused with an error.
    EXPECT_THAT(BattleServer::ins->sceneobjs, testing::ElementsAre(testing::Key(11)));
    RunSeconds(1);
    Watch({4, 1, 3.5f}, {5, 0, 5});
    Screenshot("remote_bag");
    EXPECT_TRUE(IsNear(Scenes::Find<RemoteMedicPack>()->Object().Position(), {5, 0, 5}, 0.3f));

    Actor& me = Soldier(ME);
    const int spare = me.spareAmmo[1] = 2;
    Apply(Command(Type::sync_sceneobject).WriteByte(3).WriteInt16(11).WriteByte(1).WriteInt16(55));
    // Health is set to the number sent, while ammunition is added to what he has: 2 + 7 = 9.
    Apply(Command(Type::sync_sceneobject).WriteByte(3).WriteInt16(11).WriteByte(2).WriteInt16(0).WriteInt16(7));
    EXPECT_EQ(me.health, 55);
    EXPECT_EQ(me.spareAmmo[1], spare + 7);

    EXPECT_TRUE(RunUntil([] { return BattleServer::ins->sceneobjs.empty(); }, 120)) << "a bag's life ends by itself";
}

TEST_F(SoldierSyncTest, APlayerWhoLeavesIsHiddenUntilHisIdIsInUseAgain) {
    Apply(Command(Type::player_leave).WriteInt32(FOE));
    RunSeconds(1);
    EXPECT_FALSE(Soldier(FOE).Object().IsActive());

    // The id returns on the other team, so the same soldier must change sides as well as reappear:
    // with the player, that makes two alive on blue.
    Apply(Command(Type::new_player_enter).WriteByte(FOE).WriteByte(TEAM_BLUE));
    Status({3, 0, 3});
    RunSeconds(1);
    EXPECT_TRUE(Soldier(FOE).Object().IsActive());
    EXPECT_TRUE(IsNear(Soldier(FOE).Position(), {3, 0, 3}, 0.05f));
    EXPECT_THAT(ActorManager::AliveActorsOnTeam(TEAM_BLUE), testing::SizeIs(2));
}

}  // namespace
}  // namespace anvil
