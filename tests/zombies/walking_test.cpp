/*
 * Plays zombies on a live street and checks how they walk, strike, take balls and blasts, suffer
 * status effects, die and disappear. A test spawns a zombie, sets its health, hits it with Strike,
 * Smash or Blast, lets time pass with Wait, WaitUntil or Tick, and then reads positions, animator
 * states, effects, debris and the player's totals. WalkingZombies supplies the balls and the
 * measuring helpers, and WalkingKind runs one whole life for each row of kKinds. Managers and
 * totals are shared singletons, so much is compared as a difference from a value read beforehand,
 * and loops usually remove a zombie before spawning the next.
 */
#include <set>

#include "data/main_root.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle.h"
#include "presentation/effects/rigid_particle_component.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/block_object_component.h"
#include "zombie_test.h"

namespace {

// Single bits, so that a Kind can combine them in one int and ExpectLost can test one at a time:
// kArm | kHead | kHelmet is 7, and 7 & kShield is 0.
enum Loses { kArm = 1, kHead = 2, kHelmet = 4, kShield = 8, kBoard = 16 };
// The kinds that tests treat by name; the others appear as bare numbers. kCitizen is what a cured
// infected turns into and has no row in kKinds, where the row called "Citizen" is kGent.
enum Id {
    kShambler = 100,
    kBrain = 103,
    kHooligan = 109,
    kRiotCop = 111,
    kCitizen = 119,
    kGent = 120,
    kInfected = 121
};

// One row of the parameter table: what a kind is expected to lose and how it dies.
struct Kind {
    const char* name;
    int id;
    // Loses bits. A missing kArm or kHead is a demand too: that part must then stay on.
    int loses;
    /// Every death of it is a flight.
    bool hops = false;
};

// A new row runs the whole WalkingKind test for that kind. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
constexpr Kind kKinds[] = {
    {"Basic", kShambler, kArm | kHead},
    {"Bucket", 101, kArm | kHead | kHelmet},
    {"Punk", 102, kArm | kHead},
    {"Brain", kBrain, kArm | kHead},
    {"Fat", 125, kHead | kHelmet},
    {"Helmet", 106, kArm | kHead | kHelmet},
    {"Pumpkin", 107, kArm | kHead},
    {"Hooligan", kHooligan, kHead | kHelmet},
    {"Guardman", 110, kArm | kHead | kHelmet},
    {"Police", kRiotCop, kArm | kHead | kHelmet | kShield},
    {"Worker", 112, kHead | kHelmet | kShield},
    {"Trash", 113, kArm | kHead | kShield},
    {"Hoppity", 115, kHead | kHelmet, true},
    {"Pogo", 117, kHead | kHelmet, true},
    {"Skater", 118, kHelmet | kBoard},
    {"UKPolice", 126, kArm | kHead | kHelmet},
    {"Citizen", kGent, kHead},
    {"Infect", kInfected, 0},
    {"CitizenEvent", 124, kHead},
};

// Enough health to outlive the hits of a test, yet small enough for a float to keep steps below
// 0.01, so damage can still be read as the difference of two healths.
constexpr float kTough = 1e5f;

class WalkingZombies : public ZombieTest {
protected:
    // Switches the blocks off before each test body runs, so that none of them takes part in the
    // walks and fights measured here.
    WalkingZombies() {
        for (const auto& block : MonsterManager::instance->AllBlocks()) block->SetActive(false);
    }

    // Hands out a reference to the shared row, not a copy, so a WantedType read after a kill shows
    // what the kill changed.
    static const MonsterData& Row(int id) { return MonsterDataSettings::instance->DicMonsterData[id]; }
    static MonsterManager::Zombies& Street() { return MonsterManager::instance->monsterList; }

    // The distance counts from the stop position towards the side the zombies come from; a
    // negative one lies past the stop.
    Ref<ZombieController> SpawnTough(int id, float distance = 30) {
        const auto zombie = Spawn(id, distance);
        zombie->SetZombieHealth(kTough);
        return zombie;
    }
    /// The health that the batter loses to the next blow.
    float NextBlow(float seconds = 4) {
        const float before = BatterHealth();
        // Running out of time is no failure here. The difference is then 0, which the stun and
        // siren tests use as proof that no blow fell.
        WaitUntil([&] { return BatterHealth() < before; }, seconds);
        return before - BatterHealth();
    }
    // Zombies walk towards smaller x, so progress is positive and being knocked back would be
    // negative.
    float WalkedIn(float seconds, ZombieController& zombie) {
        const float start = zombie.Position().x;
        Wait(seconds);
        return start - zombie.Position().x;
    }
    // Adds up whatever a status effect keeps going while it lasts. One sum lets a test demand 0
    // once the effects have ended, whichever of them were on.
    static int Loops() {
        return Effects("stun") + Effects("iceball_smoke") + Effects("firaball_burn") + Effects("poison") +
               Sounds("BaseballFire");
    }
    // Compares exactly on purpose: a tint must be taken off completely, not merely fade to
    // something close to the neutral grey.
    static bool HasOwnColor(ZombieController& zombie) {
        const Color color = ColorOf(zombie);
        return color.r == 0.5f && color.g == 0.5f && color.b == 0.5f;
    }

    // SpeedReductionRatio is the share of the pace that is taken away, so 0.5 halves it for 5
    // seconds.
    static SKillParameters Ice() {
        SKillParameters ball = Ball("BaseballIce");
        ball.SlowDelaySec = 5;
        ball.SpeedReductionRatio = 0.5f;
        return ball;
    }
    // FireDeal is the damage of the whole burn, not of a second: with the default 2 seconds, about
    // 5 of the 10 are dealt after the first.
    static SKillParameters Fire(float seconds = 2) {
        SKillParameters ball = Ball("BaseballFire");
        ball.FireDelaySec = seconds;
        ball.FireDeal = 10;
        return ball;
    }
    static SKillParameters Poison() {
        SKillParameters ball = Ball("BaseballPoison");
        ball.PoisonDelaySec = 2;
        ball.PoisonDeal = 20;
        // A quarter of the pace goes, leaving 0.75 of it, which is the factor the poison case
        // below expects.
        ball.SpeedReductionRatio = 0.25f;
        return ball;
    }
};

// Adds the table row to the fixture; GetParam() gives the Kind under test.
class WalkingKind : public WalkingZombies, public testing::WithParamInterface<Kind> {
protected:
    void ExpectLost(ZombieController& zombie, std::string_view part, Loses what) {
        if (GetParam().loses & what) {
            // A listed part must be gone. Of the unlisted ones only arm and head are checked,
            // because a kind may have no helmet, shield or board to show in the first place.
            EXPECT_FALSE(Shows(zombie, part)) << part;
        } else if (what == kArm || what == kHead) {
            EXPECT_TRUE(Shows(zombie, part)) << part;
        }
    }

    /// Kills it with every status effect on it, and follows the corpse to its removal.
    void ExpectToPayOnceAndGo(Ref<ZombieController> zombie, int scoreFactor, const std::function<void()>& kill) {
        const int id = GetParam().id;
        // All totals are read before the kill, as earlier deaths in the same test have already
        // added to them.
        const int gold = ClientDataSettings::TotalGold(), score = Player().ResultScore;
        const int kills = Player().CurrentZombieKill, brains = ClientDataSettings::TotalBrain();
        zombie->SetSlowSkill(Ice());
        // Nine seconds of fire and stun outlast the 3 seconds that a corpse stays, so the loops
        // can only be gone at the end if the death itself stopped them.
        zombie->SetFireDealSkill(Fire(9));
        zombie->SetPoisonDealSkill(Poison());
        zombie->SetStunSkill(9);
        // Set after the effects and just before the kill, so that the blow passed in is fatal
        // whatever its strength.
        zombie->SetZombieHealth(1);
        kill();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next step.
        ASSERT_TRUE(zombie->destroy);
        // A corpse that is hit and blasted again must not be paid for twice; the differences below
        // allow for exactly one kill.
        zombie->OnBatHit();
        Blast(*zombie, 1000);

        float highest = ZombieController::kStreetY, highestShadow = highest, last = 0;
        const bool flies = zombie->explosion;
        // Does two jobs: it tells WaitUntil when the zombie is gone, and on each poll before that
        // it samples the heights. The reference turns empty on removal, so last keeps the height
        // from the final poll at which the corpse still existed.
        const auto removed = [&] {
            if (!zombie) return true;
            highest = std::max(highest, last = zombie->Position().y);
            highestShadow = std::max(highestShadow, zombie->GetObject()->Find("shadow")->Position().y);
            return false;
        };
        ASSERT_TRUE(WaitUntil(removed, 3.2f));
        // Holds both ways: a corpse that flies must rise more than 2 above the street, and one
        // that does not must stay below that.
        EXPECT_EQ(highest > ZombieController::kStreetY + 2, flies);
        EXPECT_NEAR(highestShadow, ZombieController::kStreetY, 0.3f) << "its shadow stays on the street";
        EXPECT_NEAR(last, ZombieController::kStreetY, 0.3f);
        EXPECT_EQ(ClientDataSettings::TotalGold() - gold, Row(id).DropGold);
        // The factor is 2 for the kill by a hit on the head and 1 for those by a body hit or a
        // blast.
        EXPECT_EQ(Player().ResultScore - score, Row(id).Score * scoreFactor);
        // The comparison counts as a number: one brain for kBrain, none for any other kind.
        EXPECT_EQ(ClientDataSettings::TotalBrain() - brains, id == kBrain);
        // The infected is counted only when what it turns into falls.
        EXPECT_EQ(Player().CurrentZombieKill - kills, id != kInfected);
        // The street must be empty, except that a fallen infected has been replaced by one new
        // zombie. That one is removed here so that it cannot disturb the next round.
        ASSERT_EQ(std::ssize(Street()), id == kInfected);
        if (id == kInfected) Street().front()->Remove();
        Tick();
        EXPECT_EQ(Loops(), 0);
    }
};

// Follows one kind from its walk to the stop, through its blows and the loss of its gear, to four
// deaths: by a head hit, by a body hit and by a blast from either side.
TEST_P(WalkingKind, LivesItsLifeAndLeavesNothingBehind) {
    const Kind& kind = GetParam();
    // Taken before anything spawns and compared at the very end, so a physics body left behind by
    // a zombie or its debris shows up as a surplus.
    const int bodies = Physics::BodyCount();

    auto zombie = SpawnTough(kind.id, 8);
    ASSERT_TRUE(WaitUntil([&] { return zombie->attackStart; }, 15));
    EXPECT_EQ(NextBlow(), Row(kind.id).Damage);
    EXPECT_NEAR(zombie->Position().x, stopX, 0.4f);
    for (const auto& [part, what] : {std::pair{"Helmet", kHelmet}, {"Shield", kShield}, {"Board", kBoard}}) {
        // Reads as "if the kind can lose it, it must be wearing it now"; otherwise the later check
        // that it is gone would prove nothing.
        EXPECT_TRUE(!(kind.loses & what) || Shows(*zombie, part)) << part;
    }

    // Body and head are hit twice and the top of the head once. Which hit takes off which piece is
    // left open; only the state after all five counts.
    for (const Part part : {Part::Body, Part::Head, Part::HeadTop, Part::Body, Part::Head}) {
        EXPECT_GT(Smash(*zombie, part), 0);
        Wait(0.1f);
    }
    ExpectLost(*zombie, "Bip01 L Forearm", kArm);
    ExpectLost(*zombie, "Helmet", kHelmet);
    ExpectLost(*zombie, "Shield", kShield);
    ExpectLost(*zombie, "Board", kBoard);
    // Without a fatal hit the head stays on, even for kinds that can lose it.
    EXPECT_TRUE(Shows(*zombie, "Face"));
    // A helmet may come off as either sort of debris, so the two are added: exactly one piece if
    // the kind loses a helmet, none if it does not.
    EXPECT_EQ(Pieces(Debris::Helmet) + Pieces(Debris::HelmetPolygon), kind.loses & kHelmet ? 1u : 0u);
    EXPECT_EQ(NextBlow(), Row(kind.id).Damage) << "what is left of it fights on";

    // The check of the face sits inside the kill because the corpse is removed before the helper
    // returns.
    ExpectToPayOnceAndGo(zombie, 2, [&] {
        Smash(*zombie, Part::Head);
        ExpectLost(*zombie, "Face", kHead);
        EXPECT_EQ(zombie->explosion, kind.hops);
    });
    EXPECT_EQ(Row(kind.id).WantedType(), CollectionType::CHECK);

    zombie = Spawn(kind.id, 25);
    ExpectToPayOnceAndGo(zombie, 1, [&] { Strike(*zombie, Part::Body); });
    // A negative side puts the blast to the left of the zombie, a positive one to the right.
    for (const float side : {-3.0f, 3.0f}) {
        SCOPED_TRACE(side);
        zombie = Spawn(kind.id, 25);
        ExpectToPayOnceAndGo(zombie, 1, [&] {
            Blast(*zombie, 1000, side);
            EXPECT_TRUE(zombie->explosion);
        });
    }
    // Gives the debris of the last deaths time to go, together with its bodies, before they are
    // counted.
    Wait(6);
    EXPECT_EQ(Physics::BodyCount(), bodies);
}

INSTANTIATE_TEST_SUITE_P(, WalkingKind, testing::ValuesIn(kKinds), [](const auto& test) { return test.param.name; });

// At half pace 2.4 seconds cover what 1.2 seconds do otherwise. The iced walk is measured from 2
// to 4.4 seconds after the hit, inside the 5 seconds of ice, and the thawed one from 5.6 seconds
// on.
TEST_F(WalkingZombies, IceHalvesItsPaceUntilItThaws) {
    const auto zombie = SpawnTough(kShambler, 50);
    Wait(1.2f);
    const float pace = WalkedIn(1.2f, *zombie);
    Strike(*zombie, Part::Body, Ice());
    Wait(2);
    EXPECT_NEAR(WalkedIn(2.4f, *zombie), pace, 0.2f);
    EXPECT_GT(ColorOf(*zombie).b, 2 * ColorOf(*zombie).r);
    EXPECT_EQ(Effects("iceball_smoke"), 1);
    Wait(1.2f);
    EXPECT_NEAR(WalkedIn(1.2f, *zombie), pace, 0.2f);
    EXPECT_TRUE(HasOwnColor(*zombie));
    EXPECT_EQ(Loops(), 0);
}

TEST_F(WalkingZombies, FireAndPoisonDealTheirWholeDamageAndEnd) {
    // Each case gives the loops that run while it lasts, the whole damage, and the share of the
    // pace that the effect leaves.
    const struct {
        SKillParameters ball;
        const char* effect;
        int loops;
        float damage, speed;
    } cases[] = {{Fire(), "firaball_burn", 3, 10, 1}, {Poison(), "poison", 1, 20, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        const auto zombie = Spawn(kShambler, 50);
        Strike(*zombie, Part::Body, c.ball, 10);
        // Read after the strike, so the damage of the ball itself is left out and the speed is
        // already the slowed one. For poison it must later equal 0.75 of the recovered speed.
        const float health = zombie->ZombieHealth(), speed = zombie->zombieAnimator->Speed();
        Wait(1);
        // One of the two seconds has passed, so half is due: 5 of the 10 for fire, 10 of the 20
        // for poison.
        EXPECT_NEAR(health - zombie->ZombieHealth(), c.damage / 2, 0.3f);
        EXPECT_GT(Effects(c.effect), 0);
        EXPECT_EQ(Loops(), c.loops);
        EXPECT_LT(ColorOf(*zombie).g, 0.3f);
        Wait(1.5f);
        EXPECT_NEAR(health - zombie->ZombieHealth(), c.damage, 0.01f);
        EXPECT_FLOAT_EQ(speed, zombie->zombieAnimator->Speed() * c.speed);
        EXPECT_TRUE(HasOwnColor(*zombie));
        EXPECT_EQ(Loops(), 0);

        // Leaves health for only half of the damage, so the effect alone must kill after about one
        // second of its two.
        zombie->SetZombieHealth(c.damage / 2);
        zombie->SetFireDealSkill(c.ball);
        zombie->SetPoisonDealSkill(c.ball);
        EXPECT_TRUE(WaitUntil([&] { return zombie->destroy; }, 1.2f));
    }
    const auto zombie = Spawn(kShambler);
    // A burn with damage to deal but no time to deal it in must cost nothing.
    zombie->SetFireDealSkill(Fire(0));
    Tick();
    EXPECT_EQ(zombie->ZombieHealth(), Row(kShambler).Health);
}

// The kill comes half a second into a poison of 2 seconds, so its effect and tint can only be gone
// because of the death. The animator keeps the slowed speed on the corpse.
TEST_F(WalkingZombies, AKillEndsThePoisonButLeavesThePace) {
    const auto zombie = Spawn(kShambler, 50);
    Strike(*zombie, Part::Body, Poison(), 10);
    Wait(0.5f);
    const float pace = zombie->zombieAnimator->Speed();
    ASSERT_LT(pace, 1);
    ASSERT_EQ(Effects("poison"), 1);
    zombie->SetZombieHealth(1);
    Strike(*zombie, Part::Body);
    ASSERT_TRUE(zombie->destroy);
    EXPECT_EQ(Effects("poison"), 0);
    EXPECT_FALSE(zombie->poisonStatus.poison);
    EXPECT_TRUE(HasOwnColor(*zombie));
    // Far enough past the kill for a colour pulse already under way to have run out, in case it
    // would tint the corpse again.
    Wait(1.1f);
    EXPECT_TRUE(HasOwnColor(*zombie)) << "the pulse is over";
    EXPECT_FLOAT_EQ(zombie->zombieAnimator->Speed(), pace);
}

TEST_F(WalkingZombies, ABlastKnocksACorpseThatKeptItsHealthUnlessItIsAPlainWalker) {
    // Those that lie still whatever comes; the hoppers are flying by then, out of a blast's reach.
    const std::set<int> stillIds = {kShambler, 107, 125, kHooligan, 115, 117};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const auto zombie = Spawn(kind.id, 20);
        // Kills without using up the health, which the ASSERT_GT below confirms. The blasts of 1
        // damage therefore hit a corpse with health to spare.
        zombie->RandomDeathEvent();
        ASSERT_TRUE(WaitUntil([&] { return zombie->destroy; }, 2));
        Wait(0.5f);
        const float health = zombie->ZombieHealth();
        ASSERT_GT(health, 1);
        // One blast from each side, as each direction has its own knock trigger and both are
        // checked.
        for (const float side : {-3.0f, 3.0f}) Blast(*zombie, 1, side);
        EXPECT_EQ(zombie->zombieAnimator->GetBool("KnockbTrigger"), !stillIds.contains(kind.id));
        EXPECT_EQ(zombie->zombieAnimator->GetBool("KnockfTrigger"), !stillIds.contains(kind.id));
        // The triggers are set, but the corpse must still be in a death or flight state when they
        // are read.
        EXPECT_TRUE(zombie->zombieAnimator->StateName().starts_with(kind.hops ? "Fly" : "Death"))
            << zombie->zombieAnimator->StateName();
        if (kind.loses & kBoard) {
            EXPECT_FALSE(Shows(*zombie, "Board")) << "thrown off on the ground";
        }
        zombie->Remove();
        Tick();
    }
}

// The first hold catches it walking and the second right after a blow, so both its steps and its
// attack must stop and then resume.
TEST_F(WalkingZombies, AStunOrTheSirenHoldsItAndThenItCarriesOn) {
    for (const bool stun : {true, false}) {
        SCOPED_TRACE(stun ? "stun" : "siren");
        const auto zombie = Spawn(kShambler, 4);
        const auto hold = [&] { stun ? zombie->SetStunSkill(4) : zombie->SetActiveSirenSkill(4); };
        hold();
        Wait(0.5f);
        EXPECT_TRUE(zombie->zombieAnimator->IsInState(stun ? "Stun" : "Siren"));
        EXPECT_EQ(Effects("stun"), stun);
        // Covers 0.5 to 3.5 seconds of a hold that lasts 4.
        EXPECT_NEAR(WalkedIn(3, *zombie), 0, 0.01f);
        ASSERT_GT(NextBlow(6), 0);
        hold();
        // Watches for as long as the hold lasts; a result of 0 means that the wait ran out without
        // a blow.
        EXPECT_EQ(NextBlow(4), 0);
        EXPECT_GT(NextBlow(3), 0);
        EXPECT_EQ(Loops(), 0);
        zombie->Remove();
    }
}

// Unlike the test above, this one starts each hold just after a blow, so what is checked is
// whether the next attack is held back.
TEST_F(WalkingZombies, EachKindIsHeldByAStunOrTheSirenAsItsKindIs) {
    const struct {
        const char* name;
        int id;
        bool stunHolds, sirenHolds;
    } cases[] = {
        {"Basic", kShambler, true, true},
        {"Citizen", kGent, false, true},
        {"Infect", kInfected, true, true},
        {"Pogo", 117, true, true},
        // It keeps walking and stopping under both, but the hold has stopped its cooldown.
        {"Hoppity", 115, true, true},
    };
    for (const auto& c : cases) {
        for (const bool stun : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", c.name, stun ? "stunned" : "under the siren"));
            // Restores the batter before each of the ten runs, since each costs it at least two
            // blows.
            PlayerManager::instance->SetAddPlayerHealth(PlayerManager::instance->GetPlayerMaxHealth());
            const auto zombie = SpawnTough(c.id, 4);
            ASSERT_GT(NextBlow(6), 0);
            stun ? zombie->SetStunSkill(3) : zombie->SetActiveSirenSkill(3);
            const float before = BatterHealth();
            Wait(2.8f);
            // Checks both answers: where a hold works no blow may land in the 2.8 seconds, and
            // where it does not, as with a stunned citizen, one must.
            EXPECT_EQ(BatterHealth() == before, stun ? c.stunHolds : c.sirenHolds);
            EXPECT_GT(NextBlow(4), 0) << "it fights on once the hold is over";
            zombie->Remove();
            Tick();
        }
    }
}

TEST_F(WalkingZombies, ALostStageFreezesTheLivingAndAWonOneOnlyTheConstable) {
    // The loss comes first because play can be started again after it; the round with the win ends
    // the test.
    for (const GameReason outcome : {GameReason::Failed, GameReason::Success}) {
        SCOPED_TRACE(outcome == GameReason::Failed ? "lost" : "won");
        const bool lost = outcome == GameReason::Failed;
        const auto plain = SpawnTough(kShambler, 30), constable = SpawnTough(126, 30);
        const auto hoppers = {SpawnTough(115, 30), SpawnTough(117, 30)};
        const auto corpse = Spawn(kShambler, 30);
        Wait(0.6f);
        Strike(*corpse, Part::Body, Ball(), 400);
        ASSERT_TRUE(corpse->destroy);
        MainRoot::instance->OnActiveMainGameEventChanged(outcome);
        Wait(0.3f);

        const float plainX = plain->Position().x, constableX = constable->Position().x;
        Wait(1);
        EXPECT_EQ(plain->zombieAnimator->GetBool("Stop"), lost);
        // Demands that it moved more than half a unit after a win and that it did not after a
        // loss.
        EXPECT_EQ(plain->Position().x < plainX - 0.5f, !lost) << "a plain zombie walks on after a win";
        EXPECT_TRUE(constable->zombieAnimator->GetBool("Stop"));
        EXPECT_NEAR(constable->Position().x, constableX, 0.05f);
        for (const auto& hopper : hoppers) {
            // After a win nothing is asked of the hoppers.
            if (!lost) continue;
            EXPECT_TRUE(hopper->zombieAnimator->GetBool("Stop"));
            EXPECT_NEAR(hopper->Position().y, ZombieController::kStreetY, 0.02f) << "set down on the street";
        }
        // About 1.3 seconds have passed since the outcome, so 2 more reach beyond the 3 seconds
        // that a corpse stays.
        EXPECT_TRUE(WaitUntil([&] { return !corpse; }, 2)) << "the dead go all the same";
        if (!lost) break;
        // Loops over a copy of the list, so that removing a zombie cannot disturb the iteration.
        for (const auto& zombie : MonsterManager::Zombies(Street())) zombie->Remove();
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
        Tick();
    }
}

TEST_F(WalkingZombies, ABigBallKnocksAZombieBackButFirstThrowsASkaterOffItsBoard) {
    SKillParameters big = Ball();
    big.IsBigBall = true;
    // A skater meets the first ball with a hit reaction on layer 1, and only the second one knocks
    // it back. A plain zombie is knocked back both times, on layer 0.
    const struct {
        const char* name;
        int id;
        /// The animator layer that it walks on once hit.
        int layer;
        const char* first;
    } cases[] = {{"Basic", kShambler, 0, "Knockb"}, {"Skater", 118, 1, "HitHead"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto zombie = SpawnTough(c.id, 30);
        Wait(0.5f);
        const auto playsNext = [&](std::string_view state) {
            return WaitUntil([&] { return zombie->zombieAnimator->IsInState(state, c.layer); }, 0.3f);
        };
        Strike(*zombie, Part::Body, big);
        EXPECT_TRUE(playsNext(c.first)) << zombie->zombieAnimator->StateName(c.layer);
        EXPECT_FALSE(Shows(*zombie, "Board"));
        // The expected weight equals the layer number: 0 for the plain zombie, 1 for the skater
        // once it goes on foot.
        EXPECT_EQ(zombie->zombieAnimator->LayerWeight(1), c.layer);
        Wait(1);
        Strike(*zombie, Part::Body, big);
        EXPECT_TRUE(playsNext("Knockb")) << zombie->zombieAnimator->StateName(c.layer);
        zombie->Remove();
    }
}

TEST_F(WalkingZombies, ACorpseDropsItsBoxAndCoinsIsCountedAndGoesOnTime) {
    const struct {
        // The expected coins fit one for each full ten gold, but at least one and at most five: 9
        // gives 1, 35 gives 3, 90 gives 5. On stage 1000 there is neither gold nor a coin.
        int gold, stage;
        size_t coins;
    } cases[] = {{0, 100, 1}, {9, 100, 1}, {35, 100, 3}, {50, 100, 5}, {90, 100, 5}, {35, 1000, 0}};
    // A reference to the manager's own field, so assigning to it really switches the stage.
    int& stage = StageManager::instance->selectedStage;
    const int story = stage;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} gold on stage {}", c.gold, c.stage));
        const auto zombie = Spawn(kShambler, 30);
        zombie->CurrentMonsterData.DropGold = c.gold;
        zombie->dropBox = 1;
        const int gold = ClientDataSettings::TotalGold(), kills = Player().CurrentZombieKill;
        const size_t coins = Pieces(Debris::Coin), items = Pieces(Debris::Item);
        stage = c.stage;
        zombie->SetZombieHealth(1);
        Strike(*zombie, Part::Body);
        // Put back before any ASSERT can leave the test. The coins burst a second later and still
        // follow the stage of the kill, so their number must not depend on the stage at that
        // moment.
        stage = story;
        ASSERT_TRUE(zombie->destroy);
        EXPECT_EQ(ClientDataSettings::TotalGold() - gold, c.stage < 1000 ? c.gold : 0) << "paid at once";

        // The waits add up to a clock that starts at the kill and looks just before and just after
        // each event: 0.27 and 0.33 for the box, 0.97 and 1.03 for the coins, 1.37 and 1.43 for
        // the count, 2.96 and 3.02 for the removal.
        Wait(0.27f);
        EXPECT_EQ(Pieces(Debris::Item), items);
        Wait(0.06f);
        EXPECT_EQ(Pieces(Debris::Item), items + 1) << "the box drops 0.3 s after the kill";
        Wait(0.64f);
        EXPECT_EQ(Pieces(Debris::Coin), coins);
        Wait(0.06f);
        EXPECT_EQ(Pieces(Debris::Coin), coins + c.coins) << "the coins burst a second after it";
        Wait(0.34f);
        EXPECT_EQ(Player().CurrentZombieKill, kills);
        Wait(0.06f);
        EXPECT_EQ(Player().CurrentZombieKill, kills + 1) << "it is counted 1.4 s after it";
        Wait(1.53f);
        EXPECT_TRUE(zombie) << "the corpse stays 3 s";
        Wait(0.06f);
        EXPECT_FALSE(zombie);
    }
}

// Its waits add up as well: the growl is off at 2.4 seconds and on at 2.55, it still lies at 5.9,
// stands up at 6.0, the growl is invisible by 6.4, and by 7.9 it has walked more than one unit.
TEST_F(WalkingZombies, TheLyingZombieGrowlsAndThenStandsUp) {
    const auto zombie = Spawn(124, 40);
    const Ref<Object> growl = zombie->GetObject()->Find("Growl");
    const auto sprites = growl->GetComponentsInChildren<SpriteRenderer>(Search::All);
    ASSERT_GE(sprites.size(), 4u);
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("Lie"));
    Wait(2.4f);
    EXPECT_FALSE(growl->IsActiveSelf());
    Wait(0.15f);
    EXPECT_TRUE(growl->IsActiveSelf());
    EXPECT_EQ(Sounds("tuto_zombie_growl"), 1);
    const float x = zombie->Position().x;
    Wait(3.35f);
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("Lie")) << "it lies for 6 s";
    EXPECT_NEAR(zombie->Position().x, x, 0.01f);
    Wait(0.1f);
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("StandUp"));
    Wait(0.4f);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(sprites[i]->GetColor().a, 0) << "the growl has faded";
    Wait(1.5f);
    EXPECT_LT(zombie->Position().x, x - 1) << "and then it walks";
}

TEST_F(WalkingZombies, APauseHoldsTheLivingAndTheirBurnsButNotACorpsesCountdown) {
    const auto walker = SpawnTough(kShambler, 40), corpse = Spawn(kShambler, 30);
    Strike(*walker, Part::Body, Fire(3));
    corpse->SetZombieHealth(1);
    Strike(*corpse, Part::Body);
    ASSERT_TRUE(corpse->destroy);
    Wait(0.5f);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    Tick();
    const float x = walker->Position().x, health = walker->ZombieHealth();
    // With the half second before the pause this makes 3.1 seconds since the kill, past the 3 at
    // which the corpse is due to go and past the 3 seconds of the walker's fire.
    Wait(2.6f);
    EXPECT_NEAR(walker->Position().x, x, 0.01f);
    EXPECT_EQ(walker->ZombieHealth(), health) << "no burn while paused";
    EXPECT_TRUE(walker->fireStatus.fire);
    ASSERT_TRUE(corpse);
    // The removal is marked as due during the pause but carried out only once play resumes, which
    // is why the reference is still valid here and empty after the next tick.
    EXPECT_TRUE(corpse->Destroy()) << "its removal fell due in the pause";
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
    Tick();
    EXPECT_FALSE(corpse);
    Wait(1);
    EXPECT_LT(walker->Position().x, x - 1);
    EXPECT_LT(walker->ZombieHealth(), health);
}

TEST_F(WalkingZombies, ABlastThrowsTheCorpseAwayAndItsFlightEndsOnTheGround) {
    // The braces around kShambler turn the enumerator into an int, since a braced list in a range
    // loop needs elements of one type.
    for (const int id : {int{kShambler}, 125, 117}) {
        for (const float side : {-3.0f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} from {}", Row(id).PrefabName, side < 0 ? "the left" : "the right"));
            const auto zombie = Spawn(id, 25);
            // A blast from the left plays the states without a suffix, one from the right those
            // ending in "Left".
            const std::string way = side < 0 ? "" : "Left";
            const float x = zombie->Position().x;
            zombie->SetZombieHealth(1);
            Blast(*zombie, 1000, side);
            ASSERT_TRUE(zombie->explosion);
            EXPECT_TRUE(WaitUntil([&] { return zombie->zombieAnimator->IsInState("Fly" + way); }, 0.2f));
            EXPECT_TRUE(WaitUntil([&] { return zombie->zombieAnimator->IsInState("Drop" + way); }, 1.5f));
            EXPECT_TRUE(WaitUntil([&] { return zombie->zombieAnimator->IsInState("Impulse" + way); }, 1.5f));
            // Multiplying by -side makes a flight away from the blast positive on either side. As
            // side is 3 units, the result exceeds 1 once it has moved more than a third of a unit.
            EXPECT_GT((zombie->Position().x - x) * -side, 1) << "thrown away from the blast";
            EXPECT_NEAR(zombie->Position().y, ZombieController::kStreetY, 0.75f) << "down on the street";
            Wait(0.05f);
            EXPECT_EQ(Sounds("zombie_ghost"), 1) << "it landed";
            ASSERT_TRUE(WaitUntil([&] { return !zombie; }, 3));
            Wait(1);
        }
    }
}

TEST_F(WalkingZombies, AHardHeadKillIsSilentAndBeheadsButNotASkater) {
    const struct {
        int id;
        bool hard, sounds, beheads;
    } cases[] = {{kShambler, false, true, false},
                 {kShambler, true, false, true},
                 {118, false, true, false},
                 {118, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", Row(c.id).PrefabName, c.hard ? "hard" : "soft"));
        const float speed = c.hard ? 400 : 20;
        const auto tough = SpawnTough(c.id, 25);
        // The damage is measured on a tough twin, because one with a single point of health cannot
        // show how hard the hit was. The ASSERT below then makes sure that the two speeds really
        // lie on either side of the beheading limit.
        const float damage = Strike(*tough, Part::Head, Ball(), speed);
        tough->Remove();
        ASSERT_GT(damage, 0);
        ASSERT_EQ(damage >= ZombieController::kBeheadingDamage, c.hard) << damage;

        const auto zombie = Spawn(c.id, 25);
        zombie->SetZombieHealth(1);
        const std::string& death = Row(c.id).DeathSoundName;
        const int sounds = Sounds(death);
        const size_t heads = Pieces(Debris::Head);
        Strike(*zombie, Part::Head, Ball(), speed);
        ASSERT_TRUE(zombie->destroy);
        EXPECT_EQ(Sounds(death) - sounds, c.sounds);
        EXPECT_EQ(Shows(*zombie, "Face"), !c.beheads);
        EXPECT_EQ(Pieces(Debris::Head) - heads, c.beheads);
        zombie->Remove();
        // Long enough that the next death is heard as a sound of its own, not as one more at the same moment.
        Wait(SoundManager::instance->crowdSeconds + Clock::kTickSeconds);
    }
}

TEST_F(WalkingZombies, AHitFlashesAndSoundsButDoesNotInterruptABlow) {
    const auto zombie = SpawnTough(kShambler, 3);
    ASSERT_TRUE(WaitUntil([&] { return zombie->zombieAnimator->IsInState("Attack"); }, 4));
    Wait(0.1f);
    const float before = BatterHealth();
    const int sounds = Sounds(Row(kShambler).BodySoundName);
    EXPECT_GT(Strike(*zombie, Part::Body, Ball(), 20), 0);
    EXPECT_EQ(Sounds(Row(kShambler).BodySoundName) - sounds, 1);
    // Only 0.05 seconds after the hit the flash must show, and 0.1 seconds later it must be over.
    Wait(0.05f);
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("Attack"));
    EXPECT_GT(ColorOf(*zombie).r, 0.6f) << "flashed";
    Wait(0.1f);
    EXPECT_TRUE(HasOwnColor(*zombie));
    EXPECT_TRUE(WaitUntil([&] { return BatterHealth() < before; }, 0.8f)) << "the blow lands all the same";

    // The same hit between two blows does play the reaction, so it was the attack that suppressed
    // it before.
    ASSERT_TRUE(WaitUntil([&] { return zombie->zombieAnimator->IsInState("Stop"); }, 2));
    Strike(*zombie, Part::Body, Ball(), 20);
    Wait(0.05f);
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("HitBody"));
}

TEST_F(WalkingZombies, ArmourLowersBallsAndBlastsWhileItsPoolLastsButNeverMines) {
    const auto zombie = SpawnTough(kShambler, 40);
    const float bare = Strike(*zombie, Part::Body, Ball(), 20);
    // Needed for the next step: half of more than 10 is more than the pool of 5, so a single ball
    // uses the pool up.
    ASSERT_GT(bare, 10);
    zombie->SetZombieArmor(0.5f);
    zombie->SetZombieArmorHealth(5);
    EXPECT_EQ(Strike(*zombie, Part::Body, Ball(), 20), std::nearbyint(bare / 2)) << "the whole of it off the health";
    EXPECT_EQ(zombie->ZombieArmor(), 0) << "the pool is spent";
    EXPECT_EQ(zombie->ZombieArmorHealth(), 0);
    EXPECT_EQ(Strike(*zombie, Part::Body, Ball(), 20), bare);

    zombie->SetZombieArmor(0.5f);
    zombie->SetZombieArmorHealth(100);
    const auto costOf = [&](const std::function<void()>& hurt) {
        const float health = zombie->ZombieHealth();
        hurt();
        return health - zombie->ZombieHealth();
    };
    // Halves go to the even neighbour.
    for (const auto& [damage, blast] : {std::pair{11.0f, 6.0f}, {13.0f, 6.0f}, {15.0f, 8.0f}}) {
        // The blasts are halved first: 5.5 becomes 6, 6.5 also becomes 6, and 7.5 becomes 8.
        EXPECT_EQ(costOf([&] { Blast(*zombie, damage); }), blast) << damage;
    }
    // Mines skip the halving and are only rounded: 12.5 becomes 12 and 13.5 becomes 14.
    for (const auto& [damage, dealt] : {std::pair{12.5f, 12.0f}, {13.5f, 14.0f}}) {
        SKillParameters mine = Ball("BaseballMine");
        mine.Damage = damage;
        EXPECT_EQ(costOf([&] { zombie->SetMineSkill(mine); }), 0) << "a mine that lies in wait is not a mine yet";
        mine.PickMine = true;
        EXPECT_EQ(costOf([&] { zombie->SetMineSkill(mine); }), dealt) << damage;
    }
    EXPECT_EQ(zombie->ZombieArmorHealth(), 100) << "mines and blasts leave the armour alone";
}

TEST_F(WalkingZombies, AHitOfFiftyTakesAnArmOffWithItsPieceOnlyFromABall) {
    for (const bool ball : {true, false}) {
        SCOPED_TRACE(ball ? "ball" : "mine");
        const auto zombie = SpawnTough(kShambler, 30);
        // Remembers the pieces already lying about, so that the new one can be told apart below.
        const auto before = ObjectParticleManager::instance->ActivePieces(Debris::Body);
        const size_t arms = before.size();
        const int sounds = Sounds("zombie_seperate");
        SKillParameters mine = Ball("BaseballMine");
        mine.PickMine = true;
        // Harder and harder: every hit below 50 leaves the arm on.
        float damage = 0;
        // Balls get faster in steps of 5, while mines start at 45 damage and grow by 0.5. The
        // limit of 400 ends the loop if the arm never comes off.
        for (float force = 0; Shows(*zombie, "Bip01 L Forearm") && force < 400; force += ball ? 5 : 0.5f) {
            const float health = zombie->ZombieHealth();
            mine.Damage = 45 + force;
            // Strike returns its damage, so the cast gives both branches of the conditional the
            // same type, void.
            ball ? void(Strike(*zombie, Part::Body, Ball(), force)) : zombie->SetMineSkill(mine);
            damage = health - zombie->ZombieHealth();
            if (Shows(*zombie, "Bip01 L Forearm")) {
                ASSERT_LT(damage, 50);
            }
        }
        EXPECT_FALSE(Shows(*zombie, "Bip01 L Forearm"));
        EXPECT_GE(damage, 50);
        // Both take the arm off the figure, but only a ball leaves a piece and makes the sound.
        EXPECT_EQ(Pieces(Debris::Body) - arms, ball);
        EXPECT_EQ(Sounds("zombie_seperate") - sounds, ball);
        // The piece leaves as the arm lay.
        for (const auto& piece : ObjectParticleManager::instance->ActivePieces(Debris::Body)) {
            if (std::ranges::count(before, piece) > 0) continue;
            const float arm = zombie->GetObject()->Find("Bip01 L Forearm")->Angle();
            const float angle = piece.As<RigidParticleComponent>()->BodyCom()->GetObject()->Angle();
            // The remainder compares the angles around the circle: 359.8 and 0.1 degrees differ by
            // 0.3, not by 359.7.
            EXPECT_NEAR(std::remainder(angle - arm, 360.0f), 0, 0.5f);
        }
        zombie->Remove();
        Tick();
    }
}

TEST_F(WalkingZombies, AKillAfterTheTutorialMarksItsKindInTheCollectionOnce) {
    ASSERT_EQ(Row(kBrain).WantedType(), CollectionType::NONE);
    // A number below zero stands for a finished tutorial. The 0 has to come first, as the kill
    // after it changes the entry for good.
    for (const int tutorial : {0, -1}) {
        ClientDataSettings::SetTutorialNumber(tutorial);
        const auto zombie = Spawn(kBrain, 25);
        zombie->SetZombieHealth(1);
        Strike(*zombie, Part::Body);
        ASSERT_TRUE(zombie->destroy);
        EXPECT_EQ(Row(kBrain).WantedType(), tutorial < 0 ? CollectionType::CHECK : CollectionType::NONE) << tutorial;
        zombie->Remove();
    }
    Row(kBrain).SetWantedType(CollectionType::CLAIM);
    const auto zombie = Spawn(kBrain, 25);
    zombie->SetZombieHealth(1);
    Strike(*zombie, Part::Body);
    EXPECT_EQ(Row(kBrain).WantedType(), CollectionType::CLAIM) << "a later kill changes nothing";
}

// It is released 3 units beyond the stop and must be set back to it rather than walk on.
TEST_F(WalkingZombies, OneReleasedPastItsStopAttacksAtOnce) {
    const auto zombie = SpawnTough(kShambler, -3);
    EXPECT_TRUE(zombie->attackStart);
    EXPECT_NEAR(zombie->Position().x, stopX, 0.1f);
    Tick();
    EXPECT_TRUE(zombie->zombieAnimator->IsInState("Attack"));
}

TEST_F(WalkingZombies, ACorpseBlinksFourTimesAndStaysHidden) {
    const auto zombie = Spawn(kShambler, 25);
    zombie->SetZombieHealth(1);
    Strike(*zombie, Part::Body);
    ASSERT_TRUE(zombie->destroy);
    int hides = 0;
    bool shown = true;
    // Ends before the 3 seconds at which the corpse is removed, so the zombie can still be read on
    // each tick.
    for (float seconds = 0; seconds < 2.9f; seconds += Clock::kTickSeconds) {
        Tick();
        // The exchange stores the new state and returns the old one, so the condition holds only
        // on the tick where it goes from shown to hidden.
        if (std::exchange(shown, Shows(*zombie, "Face")) && !shown) {
            ++hides;
            EXPECT_GT(seconds, 1.4f) << "not before it is counted";
        }
    }
    EXPECT_EQ(hides, 4);
    EXPECT_FALSE(shown);
}

TEST_F(WalkingZombies, AFatalBlastLaunchesOnceWithItsOwnLiftOrAFatZombieWithTheWholeBlast) {
    const struct {
        int id;
        // The bounds are impulses. For the fat zombie they come to 1020 to 1360 of lift and at
        // most 255 of push.
        float leastLift, mostLift, mostPush;
    } cases[] = {{kShambler, 190, 240, 150}, {125, 1.7f * 600, 1.7f * 800, 1.7f * 150}, {117, 190, 240, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Row(c.id).PrefabName);
        const auto zombie = Spawn(c.id, 25);
        const Ref<Body> body = zombie->ZombieBodyScript->ZombieBody();
        zombie->SetZombieHealth(1);
        Blast(*zombie, 1000, -3);
        ASSERT_TRUE(WaitUntil([&] { return body->Velocity().y > 1; }, 0.2f));
        // Mass times velocity gives back the impulse, so bodies of different weight can be held
        // against the same kind of bounds.
        const Vec2 impulse = body->Velocity() * body->Mass();
        // One step of double gravity is in it too, more of it on a heavier body.
        constexpr float kGravity = 28;  // the street's, in units a second squared
        // The velocity is first read after a physics step, in which gravity has already taken this
        // much off the lift; the lower bound is eased by it.
        const float oneStep = body->Mass() * 2 * kGravity * Clock::kTickSeconds;
        EXPECT_GE(impulse.y, c.leastLift - oneStep - 0.1f);
        EXPECT_LE(impulse.y, c.mostLift + 2);
        EXPECT_GT(impulse.x, 0) << "away from the blast";
        EXPECT_LE(impulse.x, c.mostPush + 0.1f);
        EXPECT_EQ(body->GravityScale(), 2);
        const float rise = body->Velocity().y;
        Tick();
        // A second launch would speed it up again, whereas a body in free flight can only slow
        // down.
        EXPECT_LT(body->Velocity().y, rise) << "only once";
        zombie->Remove();
        Tick();
    }
}

TEST_F(WalkingZombies, AHelmetVariantPicksTheHelmetsLookAndItsPiece) {
    const struct {
        int id, variant;
        const char *picture, *piece;
    } cases[] = {{106, 0, nullptr, "Helmet0"},
                 {106, 2, "walkers/knight", "Helmet2"},
                 {117, 0, nullptr, "Pogo"},
                 {117, 2, "walkers/stunt-helmet", "Pogo2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", Row(c.id).PrefabName, c.variant));
        // Put together by hand instead of with Spawn, because the helmet variant has to be set
        // before Start runs.
        const Ref<ZombieController> zombie = Template("Monster/" + Row(c.id).PrefabName)
                                                 .Instantiate({stopX + 25, ZombieController::kStreetY, 0})
                                                 ->GetComponentInChildren<ZombieController>();
        zombie->SetMonsterData(Row(c.id));
        zombie->HelmetType = c.variant;
        zombie->stopPosition = stopX;
        const Ref<Renderer> helmet = zombie->GetObject()->Find("Helmet")->GetComponent<Renderer>();
        // Read before Start, which may replace the picture; variant 0 must leave this one in
        // place.
        const Picture* own = helmet->GetPicture();
        zombie->Start();
        zombie->SetActivate(true);
        MonsterManager::instance->AddZombieController(*zombie);
        Tick();
        EXPECT_EQ(helmet->GetPicture(), c.picture ? Picture::Find(c.picture) : own);

        zombie->SetZombieHealth(kTough);
        // With no head health left, the next hit on the head takes the helmet off, whatever its
        // damage.
        zombie->SetZombieHeadHealth(0);
        Strike(*zombie, Part::Head);
        ASSERT_FALSE(Shows(*zombie, "Helmet"));
        const Ref<Object> piece = ObjectParticleManager::instance->ActivePieces(Debris::Helmet).back()->GetObject();
        EXPECT_TRUE(piece->Find(c.piece) && piece->Find(c.piece)->IsActiveSelf());
        zombie->Remove();
        Tick();
    }
}

// A cured infected becomes a citizen, and a killed one rises as a gent. In both cases the newcomer
// takes over the line of the old zombie.
TEST_F(WalkingZombies, TheInfectedIsCuredOnceOrRisesAgain) {
    auto infected = Spawn(kInfected);
    infected->currentLine = 4;
    const int score = Player().ResultScore;
    EXPECT_EQ(Strike(*infected, Part::Body, Ball("Cure")), 0);
    // A second cure before the change has taken place must not produce a second citizen; the
    // street may hold only one zombie afterwards.
    Strike(*infected, Part::Head, Ball("Cure"));
    Wait(0.2f);
    ASSERT_EQ(Street().size(), 1u);
    EXPECT_EQ(Street()[0]->CurrentMonsterData.PrefabName, Row(kCitizen).PrefabName);
    EXPECT_TRUE(Street()[0]->activateMonster);
    EXPECT_EQ(Street()[0]->currentLine, 4);
    EXPECT_FLOAT_EQ(Street()[0]->stopPosition, stopX - 4) << "a citizen goes a little further";
    EXPECT_EQ(Street()[0]->GetObject()->Rotation(), Quat(1, 0, 0, 0));
    // A cure is not a kill and earns no score.
    EXPECT_EQ(Player().ResultScore, score);
    Street()[0]->Remove();

    infected = Spawn(kInfected, 3);
    infected->currentLine = 2;
    Smash(*infected, Part::Body);
    Wait(1.6f);
    ASSERT_EQ(Street().size(), 1u);
    EXPECT_EQ(Street()[0]->CurrentMonsterData.PrefabName, Row(kGent).PrefabName);
    EXPECT_EQ(Street()[0]->currentLine, 2);
    EXPECT_FLOAT_EQ(Street()[0]->stopPosition, stopX);
    EXPECT_EQ(NextBlow(), Row(kGent).Damage);
}

TEST_F(WalkingZombies, ARiotHelmetComesOffSoonerFromAbove) {
    for (const Part part : {Part::Head, Part::HeadTop}) {
        const auto zombie = SpawnTough(kRiotCop);
        // Head health is set so that one hit leaves some of it either way. The same remaining
        // health can therefore keep the helmet on after a hit from the front and lose it after one
        // from above.
        zombie->SetZombieHeadHealth(61);
        Strike(*zombie, part);
        ASSERT_GT(zombie->ZombieHeadHealth(), 0);
        EXPECT_EQ(Shows(*zombie, "Helmet"), part == Part::Head);
    }
}

TEST_F(WalkingZombies, TheHooliganRunsInAndThenWalks) {
    const auto zombie = Spawn(kHooligan, 45);
    // The run is measured over the first 2 seconds from 45 units out; once it is within 23 units
    // of the stop, the same time must cover less than half that distance.
    const float run = WalkedIn(2, *zombie);
    ASSERT_TRUE(WaitUntil([&] { return zombie->Position().x < stopX + 23; }, 4));
    EXPECT_LT(WalkedIn(2, *zombie), run / 2);
}

}  // namespace
