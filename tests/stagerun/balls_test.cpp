/*
 * Throws balls of many kinds at zombies placed at chosen distances and checks wounds, marks,
 * spread, cooldowns and the slots that the balls come from. BattingTest supplies the steps: Pitch
 * throws a ball, Swing strikes it, Bat does both and hands the ball back, and Target sets up a
 * zombie. A ball can still be read after it has left the active list, and many cases compare
 * wounds with its own parameters. Parameters and slots are changed directly in the live tables.
 */
#include <set>

#include "data/tables/pet_data_settings.h"
#include "engine/render/sprite_renderer.h"
#include "support/batting_test.h"

namespace {

using BallsTest = BattingTest;

TEST_F(BallsTest, IceFireAndPoisonLeaveTheirMark) {
    const struct {
        const char* kind;
        bool (*mark)(const ZombieController&);
        // Whether the wounds keep growing after the strike for as long as the mark lasts.
        bool goesOnHurting;
    } cases[] = {{"BaseballIce", [](const ZombieController& z) { return z.slowStatus.slow; }, false},
                 {"BaseballFire", [](const ZombieController& z) { return z.fireStatus.fire; }, true},
                 {"BaseballPoison", [](const ZombieController& z) { return z.poisonStatus.poison; }, true}};
    // One zombie takes all three balls in turn, which works because each round waits for its mark
    // to fade.
    const auto zombie = Target(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Ball ball = Bat(c.kind, kPower);
        EXPECT_FALSE(Skills().IsSlotActive(kSlot));
        ASSERT_TRUE(WaitForHit(ball));
        // With the ball gone, any further wounds can come only from the mark.
        ball->SetDestroy(true);
        EXPECT_TRUE(c.mark(*zombie));
        const float struck = Wounds(zombie);
        EXPECT_TRUE(WaitUntil([&] { return !c.mark(*zombie); }, 8));
        EXPECT_EQ(Wounds(zombie) > struck, c.goesOnHurting);
    }
}

TEST_F(BallsTest, ASplitBallLeavesAsThreeEvenWhenTheRingComesRoundToIt) {
    // Balls are taken from a ring of MaxBaseballCount places. With all but one taken by others
    // after the split ball, the ring comes round to the split ball's own place just when it needs
    // two more.
    for (const int othersTaken : {0, BaseballManager::instance->MaxBaseballCount - 1}) {
        const Ball ball = Pitch("BaseballSplit");
        // Dropped at a height of -50, these are no longer active when the split is counted.
        for (int i = 0; i < othersTaken; ++i) Run().OnCreateMonsterBaseball(SkillSlot::kZombieBall, {0, -50, 0});
        Swing(ball, 2);
        ASSERT_EQ(Balls().size(), 3u);
        std::set<int> spread;
        for (const Ball& each : Balls()) {
            EXPECT_NEAR(Velocity(each).x, Velocity(ball).x, 0.01f);
            // The three differ only in upward speed: one keeps the speed of the original, the
            // others go 7 faster and 7 slower.
            spread.insert(RoundToInt(Velocity(each).y - Velocity(ball).y));
        }
        EXPECT_EQ(spread, (std::set{-7, 0, 7}));
        for (const Ball& each : Balls()) each->SetDestroy(true);
        Tick();
    }
}

TEST_F(BallsTest, ADrillGoesThroughARowHittingEachOnce) {
    const Ref<ZombieController> row[] = {Target(12), Target(20), Target(28)};
    const Ball ball = Bat("BaseballPenetration", kPower);
    EXPECT_TRUE(WaitUntil([] { return Balls().empty(); }, 2));
    EXPECT_EQ(ball->CurrentSkillParam.HitCount, 3);
    EXPECT_GT(Wounds(row[2]), 0);
    // Each zombie that the drill goes through takes some of its force, so the second is hurt less
    // than the first.
    EXPECT_LT(Wounds(row[1]), Wounds(row[0]));
}

TEST_F(BallsTest, ABombGoesOffAfterItsHitAndReachesOnlyThoseNearby) {
    const auto struck = Target(20), near = Target(23), far = Target(45);
    const Ball ball = Bat("BaseballBomb", 0.7f);
    ASSERT_TRUE(WaitForHit(ball));
    // The hit itself touches only the zombie that was struck; the blast comes within the next
    // quarter of a second.
    EXPECT_EQ(Wounds(near), 0);
    Wait(0.25f);
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(Effects("bomb_explosion"), 1);
    EXPECT_EQ(Wounds(near), ball->CurrentSkillParam.Damage);
    // The struck zombie takes the hit and then the blast, the near one the blast alone.
    EXPECT_GT(Wounds(struck), Wounds(near));
    EXPECT_EQ(Wounds(far), 0);
}

TEST_F(BallsTest, AMineOutlastsTheRingAndWaitsForAZombie) {
    const Ball mine = Bat("BaseballMine", kGrounder);
    ASSERT_TRUE(WaitUntil([&] { return mine->IsPlantedMine(); }, 2));
    // Twice the size of the ring, so its turn passes the mine's place again and again. The mine
    // must be skipped each time instead of being thrown anew.
    for (int i = 0; i < 2 * BaseballManager::instance->MaxBaseballCount; ++i) Pitch("BaseballDefault");
    Wait(6);
    ASSERT_EQ(Balls().size(), 1u);
    ASSERT_TRUE(mine->IsPlantedMine());
    EXPECT_FLOAT_EQ(mine->Position().y, -7.5f);

    // Two that walk into its reach together are both caught, once each, and it is spent.
    const float beyond = mine->Position().x - CameraX() + GamePlaySystem::kZoneOffset + 6;
    const Ref<ZombieController> pair[] = {Target(beyond, true), Target(beyond, true)};
    Wait(0.3f);
    EXPECT_EQ(Wounds(pair[0]), 0);
    EXPECT_TRUE(WaitUntil([] { return Balls().empty(); }, 5));
    // Equal to the damage of one explosion, so neither was caught twice.
    for (const auto& zombie : pair) EXPECT_EQ(Wounds(zombie), mine->CurrentSkillParam.Damage);
    EXPECT_EQ(Sounds("mine_explode"), 1);
}

TEST_F(BallsTest, OnlyAReadySlotSpendsAUseAndTheLastEmptiesIt) {
    Skills().EquipBall(kSlot, "BaseballBomb");
    Skills().Find(kSlot)->CurrentCount = 2;
    Pitch();
    // Comes while the slot is cooling down and so costs nothing: of the 2 uses only one is gone.
    Pitch();
    EXPECT_EQ(Skills().Find(kSlot)->CurrentCount, 1);
    Wait(Skills().Find(kSlot)->MaxCooldownSec - 0.1f);
    EXPECT_FALSE(Skills().IsSlotActive(kSlot));
    Wait(0.2f);
    EXPECT_TRUE(Pitch()->Is("BaseballBomb"));
    // The last use takes the slot away altogether. After that neither way of making a ball yields
    // one, and the bomb just pitched remains the only ball.
    EXPECT_FALSE(Skills().Find(kSlot));
    EXPECT_FALSE(Run().OnCreateMonsterBaseball(kSlot, Vec3(0)));
    Run().OnCreatePitchingBaseball(kSlot, Vec3(0));
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(BallsTest, DamageFollowsSpeedArmourAndThePartStruck) {
    PlayerDataSettings::CurrentPlayer().CurrentParameters().BatDamage = 10;
    PlayerDataSettings::CurrentBat().CurrentParameters().BatDamage = 20;
    PlayerDataSettings::CurrentBat().CurrentParameters().AddDamageRatio = 0.5f;
    const struct {
        const char* kind;
        int pierced;
        float speed, armour;
        bool head;
        float expected;
    } cases[] = {
        {"BaseballFire", 0, 0.8f, 0.2f, false, 31},
        {"BaseballFire", 0, 0.8f, 0.2f, true, 51},
        {"BaseballPenetration", 0, 0.8f, 0.2f, false, 31},
        {"BaseballPenetration", 3, 0.8f, 0.2f, false, 22},
        {"BaseballFire", 0, -1, 0, false, 0},
        {"BaseballFire", 0, 0.25f, 0, false, 22},
    };
    for (const auto& c : cases) {
        SKillParameters ball{.MainType = c.kind};
        // Given to every kind of ball alike, but it matters only to a drill that has already gone
        // through someone: 31 with none pierced, 22 with three.
        ball.PenetrationDamageReduction = 30;
        ball.PenetrationCount = c.pierced;
        // A hit on the head raises 31 to 51, and a negative speed does no damage at all. The
        // difference of addresses prints the row's index on failure.
        EXPECT_EQ(Skills().CalculateBallDamage(ball, c.speed, c.armour, c.head), c.expected) << &c - cases;
    }
    EXPECT_EQ(Skills().CalculateMeleeDamage(0), 3);
}

TEST_F(BallsTest, LifeStealHealsOnceABallAndNeverTheDead) {
    PlayerDataSettings::CurrentBat().CurrentParameters().LifeStealRatio = 0.5f;
    // Hurts the batter well beyond what the ball can give back, so that full health doesn't cut
    // the healing short.
    PlayerManager::instance->OnBaseballHitEvent(200);
    const float hurt = BatterHealth();
    const auto first = Target(12), second = Target(20);
    Bat("BaseballPenetration", kPower);
    Wait(1);
    EXPECT_GT(Wounds(second), 0);
    // Both zombies were wounded, but only half of the first one's wounds comes back.
    EXPECT_EQ(BatterHealth(), hurt + Wounds(first) / 2);

    const Ball late = Bat("BaseballDefault", kPower);
    // Kills the batter while the ball is in the air; its hit must not bring him back to life.
    PlayerManager::instance->OnFinalAttackEvent();
    ASSERT_TRUE(WaitForHit(late));
    EXPECT_EQ(BatterHealth(), 0);
}

TEST_F(BallsTest, ABallThatCarriesAZombieLetsItOutWhereItLands) {
    MonsterManager& monsters = *MonsterManager::instance;
    const int lastLane = monsters.GetLastCreateLine();
    const Ball ball = Run().OnCreateMonsterBaseball(SkillSlot::kZombieBall, {CameraX() + 5, 0, 0});
    ASSERT_TRUE(ball);
    ball->SpawnZombieID = 100;
    // Asked again and again until the ball has landed; the call that returns true is the one that
    // opens it.
    ASSERT_TRUE(WaitUntil([&] { return ball->SpawnZombie(); }, 2));
    const float landing = ball->Position().x;
    // Only the picture goes at this moment. The ball stays active until its zombie is out.
    EXPECT_FALSE(ball->BaseballSprite->IsEnabled());
    EXPECT_EQ(Effects("box_zombie"), 1);
    EXPECT_EQ(Sounds("zombie_box"), 1);
    Wait(0.8f);
    EXPECT_TRUE(monsters.monsterList.empty());

    // Together with the wait before it this sets the moment: the zombie appears between 0.8 and 1
    // second after the landing.
    ASSERT_TRUE(WaitUntil([&] { return !monsters.monsterList.empty(); }, 0.2f));
    const auto zombie = monsters.monsterList[0];
    EXPECT_EQ(zombie->CurrentMonsterData.MonsterID, 100);
    // Lanes run from 0 to 10 and start over: after lane 4 comes 5, after 10 comes 0.
    EXPECT_EQ(zombie->currentLine, lastLane == 10 ? 0 : lastLane + 1);
    EXPECT_NEAR(zombie->Position().x, landing, 0.5f);
    EXPECT_EQ(zombie->stopPosition, CameraX() - GamePlaySystem::kZoneOffset);
    EXPECT_TRUE(zombie->ActivateMonster());
    Tick();
    EXPECT_TRUE(Balls().empty());
    // A spent ball must not let out a second zombie.
    EXPECT_FALSE(ball->SpawnZombie());
}

TEST_F(BallsTest, ThePetShortensTheBallsCooldownsAndLengthensTheBuffs) {
    SKillParameters& pet = PetDataSettings::CurrentPet().CurrentParameters();
    pet.BallCooldownReduceRatio = 0.2f;
    pet.SkillBallCooldownReduceRatio = 0.1f;
    pet.AddBuffTimeRatio = 0.5f;
    // Only the special balls are shortened by the second ratio.
    const struct {
        const char* kind;
        float cooldown, expected;
    } cases[] = {{"BaseballFire", 10, 7}, {"BaseballDefault", 4, 3.2f}};
    for (const auto& c : cases) {
        Skills().EquipBall(kSlot, c.kind);
        EquipSkillData& slot = *Skills().Find(kSlot);
        slot.MaxCooldownSec = c.cooldown;
        slot.CurrentCount = -1;
        Pitch();
        EXPECT_NEAR(slot.CurrentCooldownSec, c.expected, 1e-4f) << c.kind;
        // Only the running cooldown is shortened. If the maximum shrank as well, every pitch would
        // shorten it further.
        EXPECT_EQ(slot.MaxCooldownSec, c.cooldown) << c.kind;
    }

    // The batter's own reduction goes to the siren alone, and the pet's to no active skill.
    PlayerDataSettings::CurrentPlayer().CurrentParameters().SirenCooldownReduction = 2;
    SKillParameters siren;
    ASSERT_TRUE(Skills().UseActiveSkill(SkillSlot::kSpecial, siren));
    ASSERT_EQ(siren.MainType, "CarSiren");
    // Exactly 2 seconds less, so the pet's ratios had no part in it. Unlike a ball's, the siren's
    // maximum is lowered too.
    EXPECT_FLOAT_EQ(Skills().Find(SkillSlot::kSpecial)->MaxCooldownSec, siren.CooldownSec - 2);
    EXPECT_FLOAT_EQ(Skills().Find(SkillSlot::kSpecial)->CurrentCooldownSec, siren.CooldownSec - 2);

    SKillParameters buff;
    const float lasts = Skills().Find(SkillSlot::kMagnet)->CurrentSkillParameter.BuffSkillDelaySec;
    ASSERT_GT(lasts, 0);
    ASSERT_TRUE(Skills().UseBuffSkill(SkillSlot::kMagnet, buff));
    EXPECT_FLOAT_EQ(buff.BuffSkillDelaySec, 1.5f * lasts);
    EXPECT_FLOAT_EQ(Skills().Find(SkillSlot::kMagnet)->CurrentCooldownSec, 1.5f * lasts);
    // For a buff, an active slot means that the buff is running; for the other skills it means
    // ready for use.
    EXPECT_TRUE(Skills().IsSlotActive(SkillSlot::kMagnet));

    // A record that already holds a count was never reset, and is refused.
    SKillParameters used{.Count = 1};
    EXPECT_FALSE(Skills().UseBuffSkill(SkillSlot::kNoCooldown, used));
    EXPECT_FALSE(Skills().IsSlotActive(SkillSlot::kNoCooldown));
}

TEST_F(BallsTest, TheLobbyRestoresEverySlotAndAnUndergroundStageForbidsTheActiveSkills) {
    const auto isActiveSkill = [](const std::string& type) {
        return std::set<std::string>{"DebtorTolm", "CarSiren",    "Pitching",
                                     "MiniBomb",   "AirborneTNT", "AirborneParachute"}
            .contains(type);
    };
    // Leaves traces of every sort for the lobby to clear: a cooldown, a running buff, changed
    // counts and a ball in a supply slot.
    Pitch("BaseballFire");
    Run().SetBuffSkill(Buff::MAGNET);
    Skills().Find(SkillSlot::kParachute)->CurrentCount = 3;
    Skills().Find(SkillSlot::kTnt)->CurrentCount = 0;
    Skills().EquipBall(SkillSlot::kSupplyOffset + 1, "BaseballFire");
    Do("tap UIMainGame/PauseButton; until UIMainMenu/QuitButton; tap UIMainMenu/QuitButton; until UIMainLobby");

    // A supply slot is emptied, not refilled, as it belongs to the stage in which it was won.
    EXPECT_FALSE(Skills().Find(SkillSlot::kSupplyOffset + 1));
    EXPECT_EQ(Skills().Find(SkillSlot::kParachute)->CurrentCount, 10);
    EXPECT_EQ(Skills().Find(SkillSlot::kTnt)->CurrentCount,
              Skills().Find(SkillSlot::kTnt)->CurrentSkillParameter.Count);
    // The balls and the batter's own skill are equipped afresh after the reset, ready at once all the same.
    for (const auto& [slot, skill] : Skills().DicCurrentEquipSkillData) {
        EXPECT_TRUE(skill.Enabled) << slot;
        // At rest the buffs are off and everything else is ready.
        EXPECT_EQ(skill.Active, !skill.BuffSkill) << slot;
        if (slot > SkillSlot::kSpareBall && slot != SkillSlot::kSpecial) {
            EXPECT_EQ(skill.CurrentCooldownSec, 0) << slot;
        }
    }

    // The gold vault, like the dungeons, lies underground.
    Enter(106);
    // The debtor, the batter's own skill, the bombardment and the supplies.
    int forbidden = 0;
    for (const auto& [slot, skill] : Skills().DicCurrentEquipSkillData) {
        EXPECT_EQ(skill.Enabled, !isActiveSkill(skill.MainType)) << slot;
        forbidden += isActiveSkill(skill.MainType);
    }
    // Without this count the loop would also pass if no active skill were equipped.
    EXPECT_EQ(forbidden, 4);
}

}  // namespace
