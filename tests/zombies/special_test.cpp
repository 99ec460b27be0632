/*
 * Drives the special monsters through a running stage and checks what they do to the batter, the
 * player's totals, each other and the scene. Tests either let the referee release a monster
 * through its pre-create list or spawn it directly, then strike it or wait, and read the outcome
 * from the monster and from shared singletons. Since gold, score and kills accumulate in those
 * singletons, tests with several rounds usually note a total first and compare the difference.
 * Time passes only in ticks, sixty to the second, so every time limit here is a tick count. A
 * monster's Ref turns false once it has been removed, which is how tests wait for the end of a
 * death.
 */
#include "data/main_root.h"
#include "engine/scene/scene.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "zombie_test.h"
#include "zombies/special/airborne_zombie_component.h"
#include "zombies/special/balloon_zombie_component.h"
#include "zombies/special/barrel_zombie_component.h"
#include "zombies/special/bomb_particle_component.h"
#include "zombies/special/citizen_component.h"
#include "zombies/special/gold_zombie_component.h"
#include "zombies/special/manhole_zombie_component.h"
#include "zombies/special/ragdoll_zombie_component.h"

namespace {

// The values are the ids that CreateMonster takes and that index the monster table, so they must
// match the data. One test also uses kBalloon's number as the text "138", which has to change
// along with it.
enum Kind {
    kShambler = 100,
    kManhole = 108,
    kGold = 116,
    kCitizen = 119,
    kRagdoll = 122,
    kBarrel = 123,
    kPropeller = 127,
    kAirborne = 128,
    kHaole = 129,
    kBomb = 130,
    kBrainRagdoll = 132,
    kBalloon = 138
};

class SpecialZombies : public ZombieTest {
protected:
    SpecialZombies() {
        // The stage's crates and TNT would join in the explosions.
        for (const auto& block : Referee().AllBlocks()) block->SetActive(false);
    }

    static MonsterManager& Referee() { return *MonsterManager::instance; }
    static const MonsterData& Row(int id) { return MonsterDataSettings::instance->DicMonsterData[id]; }

    /// Parked and then released by the referee, as a stage's own are.
    template <class T = ZombieController>
    Ref<T> Release(int id, float distance = 30, float y = ZombieController::kStreetY) {
        // Start and parking come before the list entry, so the referee finds a monster that is set
        // up and inactive. The maximum count goes up with the entry, to make room for one monster
        // more. The two waits mean that 0.15 s of play have passed when this returns, and the
        // position lies distance to the right of the stop line.
        const auto zombie = Referee().CreateMonster(id);
        zombie->currentLine = 6;
        zombie->Start();
        zombie->SetActivate(false);
        Do("wait 0.1");
        Referee().preCreateMonsterList.push_back({false, {stopX + distance, y, 0}, zombie, 0});
        ++Referee().currentMaxZombieCount;
        Do("wait 0.05");
        return zombie.template As<T>();
    }

    // Stops early as soon as the condition holds, so the time is a limit and not a delay: 2
    // seconds allow at most 120 ticks. The condition runs before each tick and once more for the
    // result, so a lambda with side effects runs twice on the tick that succeeds.
    bool Within(float seconds, const std::function<bool()>& condition) {
        for (int ticks = RoundToInt(seconds * 60); ticks > 0 && !condition(); --ticks) Tick();
        return condition();
    }

    /// Ticks until the condition holds, with a second's pause a little way in, which must not count.
    int TicksWithAPause(const std::function<bool()>& condition) {
        int ticks = 0;
        // Gives up at 600 ticks, ten seconds, so a condition that never holds returns 600 and
        // fails the caller's comparison. The ticks of the pause are not counted. A one-second
        // timer that wrongly ran on through the pause would end with a count near 20 and not 60.
        for (; !condition() && ticks < 600; ++ticks) {
            if (ticks == 20) {
                MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
                Wait(1);
                MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
            }
            Tick();
        }
        return ticks;
    }

    /// A real ball, flying level at that point from a little way off.
    static void Shoot(Vec2 target) {
        // Starts 6 units to the left and flies right at 60 a second, so it arrives after about a
        // tenth of a second. Callers must allow at least that long before they look for the hit.
        // The target is a point and not a monster, so anything that moves away meanwhile is
        // missed.
        const auto ball =
            BaseballManager::instance->SpawnBaseball(SkillSlot::kDefaultBall, {target - Vec2(6, 0), 0}, false, false);
        ball->BaseballImpulse = {1, 0};
        ball->SetBaseballHit(true);
        ball->BaseballBody()->SetMask(BaseballController::kFlightMask);
        ball->BaseballBody()->SetVelocity({60, 0});
    }
};

TEST_F(SpecialZombies, EveryWayOfDyingPaysOnceAndEndsInRemoval) {
    enum Way { BodyShot, HeadShot, Explosion, Fire, Mine, Bat };
    const struct {
        int id;
        float y;
        /// Seconds that it is given to come out or come down.
        float wait;
        // By how much the kill count must rise. It is 0 for the propeller zombie and for this
        // ragdoll, which still pay their gold and score.
        int kills;
        // Only the ways listed are tried for a row. The manhole zombie has two rows because the
        // wait changes what is tried: a head shot or an explosion after 2 seconds, and body shots,
        // fire and mines as well after 12.
        std::vector<Way> ways;
    } cases[] = {
        {kGold, -8, 1, 1, {BodyShot, HeadShot, Explosion, Fire, Mine, Bat}},
        {kManhole, -8, 2, 1, {HeadShot, Explosion}},
        {kManhole, -8, 12, 1, {BodyShot, HeadShot, Explosion, Fire, Mine}},
        {kPropeller, 2, 1, 0, {BodyShot, HeadShot, Explosion, Fire}},
        {kAirborne, 20, 2, 1, {BodyShot, HeadShot, Explosion, Fire, Mine}},
        {kAirborne, 0, 5, 1, {BodyShot, HeadShot, Explosion, Fire, Mine}},
        {kBalloon, -2, 1, 1, {BodyShot, HeadShot, Explosion, Fire}},
        {kBarrel, -8, 1, 1, {HeadShot, Explosion, Mine}},
        {kRagdoll, -8, 1, 0, {BodyShot, HeadShot, Explosion, Fire}},
        {kBomb, -8, 1, 1, {BodyShot, HeadShot, Explosion, Fire, Bat}},
    };
    for (const auto& c : cases) {
        // Each way gets a monster of its own, and the round ends only when that one has been
        // removed, so rounds do not overlap.
        for (const Way way : c.ways) {
            SCOPED_TRACE(fmt::format("monster {} after {} s, way {}", c.id, c.wait, static_cast<int>(way)));
            const auto zombie = Release(c.id, 40, c.y);
            Do("wait {}", c.wait);
            // Read after the wait and just before the attack, so that only this death shows in the
            // differences. They must be differences, because the totals carry on from one round to
            // the next.
            const int gold = ClientDataSettings::TotalGold(), score = Player().ResultScore,
                      kills = Player().CurrentZombieKill;
            // With one point of health left, whatever harm the chosen way does is enough to kill,
            // and the table need not know each monster's health.
            zombie->SetZombieHealth(1);
            SKillParameters mine{.MainType = "BaseballMine", .Damage = 50, .Limits = 1, .PickMine = true};
            switch (way) {
                case BodyShot: Smash(*zombie, Part::Body); break;
                case HeadShot: Smash(*zombie, Part::Head); break;
                case Explosion: Blast(*zombie, 100); break;
                case Fire:
                    zombie->SetFireDealSkill({.MainType = "BaseballFire", .FireDelaySec = 3, .FireDeal = 60});
                    break;
                case Mine: zombie->SetMineSkill(mine); break;
                case Bat: zombie->OnBatHit(); break;
            }
            // Nine seconds cover the slow ways too, such as fire with its delay of 3. Waiting for
            // the removal, and not just for the death, also catches anything paid twice along the
            // way.
            ASSERT_TRUE(Within(9, [&] { return !zombie; }));
            EXPECT_EQ(ClientDataSettings::TotalGold() - gold, Row(c.id).DropGold);
            // A head shot doubles the score, except on the ragdoll: a row with a score of 100 pays
            // 200 for the head and 100 for any other way.
            EXPECT_EQ(Player().ResultScore - score, Row(c.id).Score * (way == HeadShot && c.id != kRagdoll ? 2 : 1));
            EXPECT_EQ(Player().CurrentZombieKill - kills, c.kills);
            // A count cannot be negative, so a sum of zero means that all three are zero: no fire
            // sound, propeller sound or barrel fire outlasts its monster.
            EXPECT_EQ(Sounds("BaseballFire") + Sounds("zombie_propeller") + Effects("barrelzom_fire"), 0);
        }
    }
}

TEST_F(SpecialZombies, TheCitizenWaitsAtABarrierAndOnceSafeCannotBeKilled) {
    const auto design = Referee().blockList.front();
    const auto barrier =
        Template("Block/Barrier").Instantiate({stopX + 8, -8, 0})->GetComponentInChildren<BlockObjectComponent>();
    // The barrier is made by hand, so it has to be entered in the design's block list as well as
    // placed in the scene.
    design->blockList.push_back(barrier);
    // This must run before Release. It marks whatever is in the list as created, and the citizen's
    // own entry, which Release appends, must stay open for the referee to act on.
    for (PreCreateMonsterData& entry : Referee().preCreateMonsterList) entry.Created = true;
    const auto citizen = Release<CitizenComponent>(kCitizen, 24);
    citizen->StartGameEvent();
    Do("wait 14");
    EXPECT_TRUE(citizen->selectedWaitBlock && citizen->balloonHelp->IsActive());
    // The citizen starts at 24 and the barrier stands at 8 from the stop line, so he has to halt
    // between 10 and 19: short of the barrier, but well on his way.
    EXPECT_GT(citizen->Position().x, barrier->Position().x + 2);
    EXPECT_LT(citizen->Position().x, barrier->Position().x + 11);
    // Neither the blast nor the head shot may harm him while he waits. That he reaches safety
    // further down confirms it.
    Blast(*citizen, 999);
    EXPECT_EQ(Smash(*citizen, Part::Head), 0);

    // With its health at 1 the barrier cannot survive the grenade, which opens the way for the
    // citizen to walk on.
    barrier->Health = 1;
    barrier->SetGrenadeSkill(999, 5, barrier->Position());
    ASSERT_TRUE(Within(25, [&] { return citizen->saveCitizen; }));
    // Once saveCitizen is set, even a direct bat hit must not spoil the rescue: the stage still
    // ends in success with one citizen saved.
    citizen->OnBatHit();
    Do("until Success 6");
    EXPECT_EQ(Referee().SaveCitizenCount, 1);
}

TEST_F(SpecialZombies, AZombieThatCatchesTheCitizenFailsTheStage) {
    Release(kCitizen, 30);
    // The shambler starts 5 units behind the citizen, on the side away from the batter.
    Release(kShambler, 35);
    const float health = BatterHealth();
    Do("until Failed 20");
    // The batter is unhurt, so the stage failed through the loss of the citizen and not through
    // the batter's own defeat.
    EXPECT_EQ(BatterHealth(), health);
}

TEST_F(SpecialZombies, AThornKillsTheCitizen) {
    // The thorn lies 6 units ahead of the citizen, between him and the stop line, so he walks into
    // it without any zombie near.
    Template("Block/Thorn").Instantiate({stopX + 24, -8, 0});
    Release(kCitizen, 30)->StartGameEvent();
    Do("until Failed 8");
}

TEST_F(SpecialZombies, TheStageFailsOneSecondOfPlayAfterTheCitizenIsStruck) {
    const auto citizen = Release<CitizenComponent>(kCitizen, 20);
    citizen->StartGameEvent();
    Do("wait 0.5");
    const int kills = Player().CurrentZombieKill;
    // Struck twice on purpose: the second hit must neither add another kill nor start the second's
    // delay again.
    citizen->OnBatHit();
    citizen->OnBatHit();
    // 60 ticks are the one second of play. The pause in between must hold the timer up and not use
    // it up.
    EXPECT_NEAR(TicksWithAPause([] { return MainRoot::CurrentGame() == GameReason::Failed; }), 60, 1);
    EXPECT_EQ(Player().CurrentZombieKill - kills, 1);
    EXPECT_EQ(Player().ResultScore, 0);
}

TEST_F(SpecialZombies, TheCitizenIsSafeTwoSecondsOfPlayAfterReachingTheStopLine) {
    const auto citizen = Release<CitizenComponent>(kCitizen, 2);
    citizen->StartGameEvent();
    // Released only 2 units from the stop line, he soon arrives. saveCitizen is set on arrival,
    // while the count of saved citizens follows two seconds of play later, or 120 ticks. Were the
    // pause counted, only about 60 would be seen.
    ASSERT_TRUE(Within(5, [&] { return citizen->saveCitizen; }));
    EXPECT_TRUE(citizen->balloonThanks->IsActive());
    EXPECT_NEAR(TicksWithAPause([&] { return Referee().SaveCitizenCount == 1; }), 120, 1);
}

// Both the kind of ball and its speed decide. The penetrating ball splits the ragdoll at 40 but
// not at 30, so the limit lies between them, and a default ball does not do it even at 200.
TEST_F(SpecialZombies, OnlyAHardDrillBallSplitsARagdollThatItDoesNotKill) {
    const struct {
        const char* ball;
        float speed;
        bool splits;
    } cases[] = {
        {"BaseballPenetration", 40, true},
        {"BaseballPenetration", 30, false},
        {"BaseballDefault", 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.ball, c.speed));
        const auto zombie = Spawn(kRagdoll, 15).As<RagdollZombieComponent>();
        // Far more health than a strike can take, so any split seen is the ball's doing and not
        // part of a death.
        zombie->SetZombieHealth(1e6f);
        Strike(*zombie, Part::Body, Ball(c.ball), c.speed);
        EXPECT_GT(zombie->ZombieHealth(), 0);
        EXPECT_EQ(zombie->destroyEvent, c.splits);
        EXPECT_EQ(Shows(*zombie, "CutTorso"), c.splits);
        // Removed, with a tick to let that take effect, so the next case strikes a fresh ragdoll
        // with nothing left in the way.
        zombie->Remove();
        Tick();
    }
}

TEST_F(SpecialZombies, AMineKillsAnAirborneZombieWholeOnTheStreet) {
    const auto zombie = Release<AirborneZombieComponent>(kAirborne, 10, 20);
    Do("wait 1");
    // Makes sure that he is still high up, or the later check for street level would prove
    // nothing.
    ASSERT_GT(zombie->Position().y, 10);
    zombie->SetZombieHealth(1);
    SKillParameters mine{.MainType = "BaseballMine", .Damage = 50, .Limits = 1, .PickMine = true};
    zombie->SetMineSkill(mine);
    // No tick passes between the mine and these two checks, so SetMineSkill itself has to kill him
    // and end his flight.
    EXPECT_TRUE(zombie->destroy);
    EXPECT_FALSE(zombie->isAirborne);
    Do("wait 0.5");
    EXPECT_NEAR(zombie->Position().y, ZombieController::kStreetY, 0.01);
    EXPECT_FALSE(Shows(*zombie, "CutTorso"));
    EXPECT_FALSE(zombie->BallonScript);
}

TEST_F(SpecialZombies, TheCrowdCheersOutOfStepFreezesInAPauseAndDespairsAtTheWin) {
    const auto fan = [](int cheer, float start) {
        return Template::FromText(
                   fmt::format(R"(<Object extends="Scenery/CheerZombie" with.cheer="{}" with.start="{}"/>)", cheer,
                               start))
            .Instantiate({0, -8, 0})
            ->GetComponent<Animator>();
    };
    const auto early = fan(1, 0), late = fan(3, 0.5f);
    const auto roamer = Template("Scenery/RoamingZombie").Instantiate({-30, -8, 0});
    Tick();
    EXPECT_TRUE(early->IsInState("Cheer 1") && late->IsInState("Cheer 3"));
    // The two clips advance at different rates, and 0.6 / 1.1 turns progress through the first
    // into progress through the third. If the early fan stands at 0.22, the late one has advanced
    // by 0.12 and stands at 0.62. What remains after the subtraction is the late fan's starting
    // offset of 0.5.
    EXPECT_NEAR(late->NormalizedTime() - early->NormalizedTime() * 0.6f / 1.1f, 0.5f, 0.05f);

    // The roamer keeps walking through a pause, and turns at once, being past its turning point.
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    const float cheered = early->NormalizedTime(), x = roamer->Position().x;
    Wait(1);
    EXPECT_EQ(early->NormalizedTime(), cheered);
    EXPECT_GT(roamer->Position().x, x + 0.5f);
    EXPECT_LT(roamer->LocalScale().x, 0);
    // Starting a wave is not enough to end the freeze: the animation must stand at exactly the
    // same point until StartGame arrives.
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWave);
    Wait(0.2f);
    EXPECT_EQ(early->NormalizedTime(), cheered);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
    Wait(0.2f);
    EXPECT_GT(early->NormalizedTime(), cheered);

    PlayerManager::instance->Invincible = true;
    // Made after the flag was set, so this fan has to notice the state by itself and cannot rely
    // on seeing it change. Each cheer has its own way to despair: 1 sulks, 2 wails and 3 swoons.
    const auto latecomer = fan(2, 0);
    Wait(0.5f);
    EXPECT_TRUE(early->IsInState("Sulk") && late->IsInState("Swoon") && latecomer->IsInState("Wail"));
}

TEST_F(SpecialZombies, TheGoldZombiePaysByTenthsKeepsToTheStreetAndEscapes) {
    const auto zombie = Release<GoldZombieComponent>(kGold, 45);
    const int gold = ClientDataSettings::TotalGold(), tenth = Row(kGold).DropGold / 10;
    // One tenth a hit, however many tenths the hit takes, until less than three tenths are left.
    const std::pair<float, int> shareAndTenthsPaid[] = {{0.05f, 0}, {0.4f, 1},  {0.01f, 2}, {0.01f, 3},
                                                        {0.01f, 4}, {0.01f, 4}, {0.3f, 5},  {0.1f, 5}};
    // Losses add up over the row. After 0.05 and 0.4, 45% is gone and four tenths are due, but
    // each hit pays just one, so the small hits after it bring the total to 2, 3 and 4. The next
    // finds nothing due. The hit of 0.3 goes from 51% left to 21% and still pays the fifth; the
    // last one starts below three tenths and pays nothing.
    for (const auto& [share, tenths] : shareAndTenthsPaid) {
        Blast(*zombie, share * static_cast<float>(Row(kGold).Health));
        EXPECT_EQ(ClientDataSettings::TotalGold() - gold, tenths * tenth);
    }

    // Start values beyond the street on the wrong sides, so the first tick replaces both.
    float leftmost = 1000, rightmost = -1000;
    ASSERT_TRUE(Within(91, [&] {
        // A blast without damage about every 5.3 seconds disturbs the zombie without costing it
        // health. It must stay within its stretch of street all the same, and no gold may come of
        // it.
        if (Clock::Ticks() % 317 == 0) Blast(*zombie, 0);
        leftmost = std::min(leftmost, zombie->Position().x);
        rightmost = std::max(rightmost, zombie->Position().x);
        return zombie->isOver;
    }));
    EXPECT_GT(leftmost, stopX - 2);
    EXPECT_LT(rightmost, stopX + 53);
    EXPECT_GT(rightmost - leftmost, 15);
    ASSERT_TRUE(Within(10, [&] { return !zombie; }));
    // Escaping adds no gold to the five tenths already paid and gives no score, yet it still
    // counts as one kill.
    EXPECT_EQ(ClientDataSettings::TotalGold() - gold, 5 * tenth);
    EXPECT_EQ(Player().ResultScore, 0);
    EXPECT_EQ(Player().CurrentZombieKill, 1);
}

TEST_F(SpecialZombies, ARagdollStandsUntilItIsKnockedOverAndGivesUpOneBrain) {
    const auto zombie = Spawn(kBrainRagdoll, 25).As<RagdollZombieComponent>();
    zombie->SetZombieHealth(10000);
    const int brains = ClientDataSettings::TotalBrain();
    Do("wait 5");
    ASSERT_FALSE(zombie->destroyEvent);
    // Five seconds on its feet may not tilt the body by more than 2, so the fall checked below
    // comes from the ball.
    EXPECT_NEAR(zombie->ZombieBodyScript->Rotation(), 0, 2);
    EXPECT_FALSE(Shows(*zombie, "CutTorso"));

    Shoot(zombie->ZombieHeadScript->Position());
    // The two waits follow each other: first the ragdoll goes limp, and its death comes after
    // that.
    ASSERT_TRUE(Within(2, [&] { return zombie->ragdollState == RagdollZombieComponent::RagdollState::ragdolled; }));
    ASSERT_TRUE(Within(4, [&] { return zombie->destroy; }));
    EXPECT_TRUE(Shows(*zombie, "CutTorso"));
    EXPECT_EQ(ClientDataSettings::TotalBrain(), brains + 1);
}

TEST_F(SpecialZombies, TheManholeZombiePeeksDucksAndClimbsOutToAttack) {
    const auto zombie = Release<ManholeZombieComponent>(kManhole, 14);
    const auto inState = [&](std::string_view state) {
        // The state is captured by value because the returned lambda outlives the parameter. The
        // zombie is a local of the test and can be captured by reference.
        return [&, state] { return zombie->zombieAnimator->IsInState(state); };
    };
    Blast(*zombie, 999);
    // Right after its release it is still under cover, so even a blast of 999 takes nothing.
    EXPECT_EQ(zombie->ZombieHealth(), Row(kManhole).Health);
    ASSERT_TRUE(Within(2, inState("ManHoleIdle")));
    Do("wait 0.2");
    Shoot(zombie->ZombieHeadScript->Position());
    // The limit is short because the hit is what has to send it down, and not the normal end of
    // its peek.
    ASSERT_TRUE(Within(0.8f, inState("Wait")));
    EXPECT_LT(zombie->ZombieHealth(), Row(kManhole).Health);

    // A stun that outlasts its last rise must not leave it in the hole.
    ASSERT_TRUE(Within(3, inState("ManHoleIdle")) && Within(4, inState("Wait")) && Within(3, inState("Up")));
    zombie->SetStunSkill(1);
    const float health = BatterHealth();
    // The drop in the batter's health proves that it came all the way out and walked to the stop
    // line despite the stun.
    EXPECT_TRUE(Within(12, [&] { return BatterHealth() < health; }));
    EXPECT_FALSE(Shows(*zombie, "Hole"));
}

TEST_F(SpecialZombies, ThePropellerZombiePitchesThroughTheStrikeZone) {
    for (const float y : {0.0f, 6.0f}) {
        const auto zombie = Release(kPropeller, 40, y);
        // Stops the zombie 30 units out, so it throws from a distance and does not come on to the
        // batter.
        zombie->stopPosition = stopX + 30;
        Ref<BaseballController> skull;
        ASSERT_TRUE(Within(6, [&] {
            for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
                // CreateMonster tells a monster's ball from the player's. The position limit
                // leaves out a skull that is already near the batter.
                if (ball->CreateMonster() && ball->Position().x > stopX + 10) skull = ball;
            }
            return static_cast<bool>(skull);
        }));
        EXPECT_EQ(zombie->Position().y, y);
        ASSERT_TRUE(Within(2, [&] { return skull->Position().x <= stopX; }));
        // From a height of 0 or 6 alike, the skull must cross the stop line between -5.6 and -2.4,
        // so the throw has to be aimed to suit the height.
        EXPECT_NEAR(skull->Position().y, -4, 1.6);
        Blast(*zombie, 999);
    }
}

TEST_F(SpecialZombies, AirborneZombiesLandAndWalkAndOnlyOneKeepsItsUmbrella) {
    for (const int id : {kAirborne, kHaole}) {
        const auto zombie = Release<AirborneZombieComponent>(id, 10, 20);
        Do("wait 3");
        // He comes down slowly: after 3 seconds, between 6 and 14 are left of the 20 he started
        // from.
        EXPECT_NEAR(zombie->Position().y, 10, 4);
        // A touch at speed 1 while he hangs in the air must not keep him from landing and
        // attacking.
        Strike(*zombie, Part::Body, Ball(), 1);
        ASSERT_TRUE(Within(7, [&] { return !zombie->isAirborne; }));
        EXPECT_EQ(Shows(*zombie, "Umbrella"), id == kHaole);
        const float health = BatterHealth();
        EXPECT_TRUE(Within(8, [&] { return BatterHealth() < health; }));
        EXPECT_NEAR(zombie->Position().y, ZombieController::kStreetY, 0.01);
        Blast(*zombie, 999);
    }
}

TEST_F(SpecialZombies, AnAirborneZombiesBalloonRestsWhileParkedAndLetsGoWhenHeIsShotDown) {
    // Repeats the steps of Release by hand, because the checks need the time between parking and
    // release, which Release does not give its caller.
    const auto zombie = Referee().CreateMonster(kAirborne).As<AirborneZombieComponent>();
    zombie->currentLine = 6;
    zombie->Start();
    zombie->SetActivate(false);
    const Ref<BalloonComponent> balloon = zombie->BallonScript;
    const Ref<Body> lift = balloon->BalloonParentBody, hinge = balloon->RevoluteParentBody;
    const Ref<Joint> swing = balloon->RevoluteJoint;
    ASSERT_TRUE(lift && hinge && balloon->WeldJoint && swing);
    Do("wait 1");
    EXPECT_FALSE(balloon->activateBalloon);
    for (const Ref<Body>& body : {lift, hinge}) {
        EXPECT_EQ(body->Type(), BodyType::Static);
        // A parked body must be static and also left out of updates, or the balloon would move
        // while its zombie waits.
        EXPECT_FALSE(body->UpdateBody());
    }

    Referee().preCreateMonsterList.push_back({false, {stopX + 10, 20, 0}, zombie, 0});
    ++Referee().currentMaxZombieCount;
    Do("wait 1");
    EXPECT_TRUE(balloon->activateBalloon);
    for (const Ref<Body>& body : {lift, hinge}) {
        EXPECT_TRUE(body->IsDynamic());
        // Both bodies have to travel with the zombie to his new place, about 11 above him and
        // slightly to the left, within 1.5.
        EXPECT_LT(glm::distance(body->Position(), Vec2(zombie->Position()) + Vec2(-0.8f, 11)), 1.5f);
    }
    EXPECT_TRUE(balloon->WeldJoint->IsAttached());
    EXPECT_TRUE(swing->IsAttached());
    // The balloon holds him back to a drift; without it, he falls as fast as anything else.
    const float y = zombie->Position().y;
    Do("wait 0.5");
    const float drift = y - zombie->Position().y;
    EXPECT_TRUE(drift > 0.5f && drift < 2.5f) << drift;

    zombie->SetZombieHealth(1);
    Smash(*zombie, Part::Body);
    Tick();
    EXPECT_FALSE(zombie->BallonScript);
    // The hinge goes with the balloon script and its joint is taken away, so nothing holds him up
    // any longer.
    EXPECT_FALSE(hinge);
    EXPECT_TRUE(swing->IsRemoved());
    // From here on his fall is measured on a body of the corpse. In the same half second it has to
    // fall at least 2 further than the drift: after a drift of 1.5, more than 3.5.
    const float cut = zombie->DisabledBodys.front()->Position().y;
    Do("wait 0.5");
    EXPECT_GT(cut - zombie->DisabledBodys.front()->Position().y, drift + 2);
}

TEST_F(SpecialZombies, ABalloonZombiesBalloonPopsOnceAndFloatsOffWhenHeIsKilledInstead) {
    const auto popped = Release<BalloonZombieComponent>(kBalloon, 40, -2),
               killed = Release<BalloonZombieComponent>(kBalloon, 20, -2);
    Do("wait 4");
    const auto balloonOf = [](ZombieController& zombie) {
        // Looks from the parent object, so the balloon is found without going through the zombie's
        // own BallonScript.
        return zombie.ParentObject->GetComponentInChildren<BalloonComponent>();
    };
    const Vec3 place = balloonOf(*popped)->Position();
    // Both balls go to the same point. The first pops the balloon, and the second, passing where
    // it was, must not set off another pop.
    for (int shot = 0; shot < 2; ++shot) {
        Shoot(place);
        Do("wait 0.3");
    }
    EXPECT_EQ(Effects("balloon_pop"), 1);
    EXPECT_FALSE(popped->BallonScript);

    // The one that is killed drops, and lets go of his balloon, which floats away with its rope.
    const Ref<BalloonComponent> loose = balloonOf(*killed);
    const Ref<Joint> tie = loose->WeldJoint;
    const Vec3 tied = loose->Position();
    Do("wait 2");
    // Two seconds without moving while tied, so the rise after the kill can only come from letting
    // go.
    EXPECT_LT(glm::distance(loose->Position(), tied), 0.2f);
    Blast(*killed, 999);
    Do("wait 2");
    // The balloon must outlive the kill, as the checks below go on reading it.
    ASSERT_TRUE(loose);
    EXPECT_TRUE(tie->IsRemoved());
    EXPECT_GT(loose->Position().y, tied.y + 3);
    EXPECT_LT(killed->Position().y, -6);
}

TEST_F(SpecialZombies, OnlyAPoppedBalloonCountsForMissions) {
    const auto popped = Release(kBalloon, 40, -2), killed = Release(kBalloon, 20, -2);
    Do("wait 4");
    EXPECT_NEAR(popped->Position().y, -2, 0.5);
    Shoot(popped->ParentObject->GetComponentInChildren<BalloonComponent>()->Position());
    Blast(*killed, 999);
    ASSERT_TRUE(Within(6, [&] { return !popped && !killed; }));
    EXPECT_EQ(Referee().GetDeadMonsterCount(""), 2);
    // Both deaths score, but only the popped balloon counts under the id "138".
    EXPECT_EQ(Referee().GetDeadMonsterCount("138"), 1);
    EXPECT_EQ(Player().ResultScore, 2 * Row(kBalloon).Score);
}

TEST_F(SpecialZombies, BlastsOnTheFlyingAndExplosiveKindsAreNotedInTheDeveloperLog) {
    const struct {
        int id;
        float y;
        bool noted;
    } cases[] = {
        {kAirborne, 20, true}, {kBalloon, -2, true},  {kBomb, -8, true},
        {kBarrel, -8, true},   {kManhole, -8, false}, {kGold, -8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("monster {}", c.id));
        const auto zombie = Release(c.id, 40, c.y);
        Do("wait 0.3");
        // 30 from 1000 leaves it alive, so the note is about the damage itself and not about a
        // death.
        zombie->SetZombieHealth(1000);
        const Log::Capture log;
        Blast(*zombie, 30);
        EXPECT_EQ(log.Contains("폭탄 대미지 : 30"), c.noted);
    }

    // The exploding ball's own blast on a barrel is not noted.
    const auto barrel = Release(kBarrel, 30);
    const Log::Capture log;
    barrel->SetGrenadeHit(30, 5, Vec2(barrel->Position()) - Vec2(3, 0));
    EXPECT_TRUE(barrel->explosion);
    // Searches for the word alone, without an amount, so a note with any figure would be caught.
    EXPECT_FALSE(log.Contains("대미지"));
}

TEST_F(SpecialZombies, AMineRoundsItsDamageBeforeAnAirborneZombiesArmourAndNotesIt) {
    const auto zombie = Release(kAirborne, 40, 20);
    Do("wait 0.3");
    zombie->SetZombieArmor(0.2f);
    const float health = zombie->ZombieHealth();
    const Log::Capture log;
    SKillParameters mine{.MainType = "BaseballMine", .Damage = 2.5f, .Limits = 1, .PickMine = true};
    zombie->SetMineSkill(mine);
    // 2.5 is first rounded to 2, and armour of 0.2 then lets 80% through: 2 * 0.8 = 1.6. Without
    // the rounding it would be 2.0, and rounding up to 3 would give 2.4.
    EXPECT_NEAR(health - zombie->ZombieHealth(), 1.6f, 1e-4);
    EXPECT_TRUE(log.Contains("mine : 1.6"));
}

TEST_F(SpecialZombies, EveryThrownSkullIsNotedWithItsSpeed) {
    const auto zombie = Release(kPropeller, 40, 2);
    zombie->stopPosition = stopX + 30;
    const Log::Capture log;
    // The minus sign is part of the search: the throw must go left, towards the batter.
    ASSERT_TRUE(Within(6, [&] { return log.Contains("skull thrown at (-"); }));
    const auto skull = std::ranges::find_if(BaseballManager::instance->ActiveBaseballList(),
                                            [](const auto& ball) { return ball->CreateMonster(); });
    ASSERT_NE(skull, BaseballManager::instance->ActiveBaseballList().end());
    // The figure in the log must be the speed that the ball really has, to two decimals, and level
    // when thrown.
    EXPECT_TRUE(log.Contains(fmt::format("skull thrown at ({:.2f}, 0)", (*skull)->BaseballBody()->Velocity().x)));
}

TEST_F(SpecialZombies, BarrelsRollAfterThreeHitsAndSetEachOtherOff) {
    const auto first = Release<BarrelZombieComponent>(kBarrel, 40),
               second = Release<BarrelZombieComponent>(kBarrel, 46);
    const auto bystander = Release(kShambler, 33);
    for (const auto& barrel : {first, second}) {
        for (int hit = 0; hit < 3; ++hit) {
            // Checked before each hit, so rolling may begin with the third and no sooner. None of
            // the three hits returns anything but 0.
            EXPECT_FALSE(barrel->rolling);
            EXPECT_EQ(Smash(*barrel, Part::Body), 0);
        }
        EXPECT_TRUE(barrel->rolling);
    }
    // The fourth hit sets off the first barrel. The second stands 6 units to its right and the
    // shambler 7 to its left, and both are destroyed by the chain.
    Smash(*first, Part::Body);
    EXPECT_TRUE(second->destroy && bystander->destroy);
    EXPECT_EQ(Player().CurrentZombieKill, 2);
}

TEST_F(SpecialZombies, ABarrelsFuseBlinksFasterEachSecondAndARollingOneUntilItIsSetOff) {
    // The blinks in each second, counted from the tint's changes, until it explodes.
    const auto blinks = [&](const Ref<BarrelZombieComponent>& barrel, int seconds) {
        std::vector<int> counts(seconds);
        Color last = ColorOf(*barrel);
        for (int tick = 0; tick < seconds * 60; ++tick) {
            Tick();
            // Tested before the colour is read, because the barrel may be gone after any tick.
            // Seconds that it does not live to see keep their count of 0.
            if (!barrel || barrel->destroy) break;
            // Ticks 0 to 59 fall in the first second, 60 to 119 in the next, and so on. Each
            // change of tint counts as one.
            if (ColorOf(*barrel) != last) ++counts[tick / 60];
            last = ColorOf(*barrel);
        }
        return counts;
    };
    const auto enraged = Release<BarrelZombieComponent>(kBarrel, 40);
    Strike(*enraged, Part::Body, Ball("BaseballFire"));
    ASSERT_TRUE(enraged->rage && enraged->destroyBoomEvent);
    const std::vector<int> fuse = blinks(enraged, 4);
    EXPECT_TRUE(!enraged || enraged->destroy);
    // Nothing in the fourth second: the fuse has run out by then, after counts of about 4, 6 and
    // 17.
    EXPECT_EQ(fuse[3], 0);
    EXPECT_NEAR(fuse[0], 4, 1);
    EXPECT_NEAR(fuse[1], 6, 1);
    EXPECT_NEAR(fuse[2], 17, 3);

    const auto rolling = Release<BarrelZombieComponent>(kBarrel, 45);
    for (int hit = 0; hit < 3; ++hit) Strike(*rolling, Part::Body);
    ASSERT_TRUE(rolling->rolling);
    // Past the fade of the hits' tint.
    Wait(0.2f);
    // Rolling alone keeps an even pace of about 5 and lights no fuse, so the barrel is still there
    // three seconds later.
    for (const int count : blinks(rolling, 3)) EXPECT_NEAR(count, 5, 1);
    EXPECT_FALSE(rolling->destroy);
}

TEST_F(SpecialZombies, WhatExplodesAtTheStopLineHurtsTheBatterOnceAndPaysNothing) {
    const struct {
        int id;
        std::function<void(ZombieController&)> treatment;
    } cases[] = {
        {kBomb, [](auto&) {}},
        {kBarrel, [](auto&) {}},
        {kBarrel, [this](auto& zombie) { Strike(zombie, Part::Body, Ball("BaseballFire")); }},
        {kBarrel,
         [this](auto& zombie) {
             // Three hits start the barrel rolling, so this case reaches the batter at a roll and
             // not on foot.
             for (int hit = 0; hit < 3; ++hit) Strike(zombie, Part::Body);
         }},
    };
    for (const auto& c : cases) {
        const float health = BatterHealth();
        const auto zombie = Release(c.id, 12);
        c.treatment(*zombie);
        ASSERT_TRUE(Within(8, [&] { return !zombie; }));
        // Exactly the damage in the monster's row, measured over its whole life up to removal, so
        // a second hit from the same explosion would show.
        EXPECT_EQ(health - BatterHealth(), Row(c.id).Damage);
        EXPECT_EQ(Player().ResultScore, 0);
    }
}

TEST_F(SpecialZombies, ADroppedBombRollsToTheBatterUnlessABallStopsIt) {
    const auto dropBomb = [&] {
        const auto zombie = Release(kBomb, 48);
        zombie->SetZombieHealth(1);
        Smash(*zombie, Part::Body);
        // Finds the bomb left in the scene by the body shot. The result is empty if none was
        // dropped, which the callers check or run into at once.
        return Scene::Get().FindComponent<BombParticleComponent>();
    };
    const float health = BatterHealth();
    auto bomb = dropBomb();
    ASSERT_TRUE(bomb);
    Do("wait 3");
    Shoot(bomb->Position());
    EXPECT_TRUE(Within(0.5f, [&] { return !bomb; }));
    // The starting health is kept for the second bomb too, which works only because the first one
    // did no harm.
    EXPECT_EQ(BatterHealth(), health);

    bomb = dropBomb();
    ASSERT_TRUE(Within(12, [&] { return !bomb; }));
    EXPECT_EQ(health - BatterHealth(), Row(kBomb).Damage);
    // Only two zombies have been released so far, yet the count is 4.
    EXPECT_EQ(Referee().GetDeadMonsterCount(""), 4);

    const auto zombie = Release(kBomb, 30), bystander = Release(kShambler, 35);
    zombie->SetZombieHealth(1);
    Smash(*zombie, Part::Head);
    // A head shot sets the bomb off on the spot: it takes the shambler 5 units away with it and
    // leaves nothing to roll.
    EXPECT_TRUE(bystander->destroy);
    EXPECT_FALSE(Scene::Get().FindComponent<BombParticleComponent>());
}

}  // namespace
