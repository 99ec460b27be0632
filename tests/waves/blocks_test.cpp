/*
 * Builds blocks from markup in a running street, disturbs them with balls, blasts or emptied
 * health, lets simulated time pass and checks what followed. Positions are offsets from the
 * camera, so a block put at x 5 stands at CameraX() + 5. Results are read partly from the block's
 * own reference, which turns false once the block is gone, and partly from shared managers that
 * count score, gold, kills, effects and sounds. Those counts add up over a test, so the order of
 * shots and waits within a test matters.
 */
#include "data/tables/block_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "support/batting_test.h"
#include "waves/balloon_component.h"
#include "waves/blocks/box_object_component.h"

namespace {

class BlocksTest : public BattingTest {
protected:
    using Block = Ref<BlockObjectComponent>;

    static Block Put(std::string_view kind, float x, float y = ZombieController::kStreetY) {
        // The lookup with at(0) fails loudly if the markup yields no block, so a misspelt kind
        // can't slip through as an empty reference.
        return Build(fmt::format("<Object extends='Block/{}' position='{} {}'/>", kind, x, y))->blockList.at(0);
    }
    static Vec2 Centre(const Block& block) { return block->GetComponentInChildren<Body>()->Position(); }
    // An empty name counts destroyed blocks of every kind together.
    static int Destroyed(const std::string& name = {}) { return MonsterManager::instance->GetDestroyObjectCount(name); }
    /// Takes its health without pushing it.
    static void Ruin(const Block& block) {
        // Both fields are written directly, without a hit or a push. The outcome only shows on
        // later ticks, so callers wait after this.
        block->Health = 0;
        block->destroyEvent = true;
    }

    /// Shoots a ball, level and weightless, from just left of that point.
    Ball Shoot(Vec2 at, const std::string& kind = "BaseballDefault") {
        Skills().EquipBall(kSlot, kind);
        Run().OnCreatePitchingBaseball(kSlot, {at - Vec2(6, 0), 0});
        // The ball just created is the newest, hence the last in the list.
        const Ball ball = Balls().back();
        // Balls fly at more than 100 units a second here, so a tenth of a second is enough to
        // cross the 6 units to the target.
        Wait(0.1f);
        return ball;
    }
};

TEST_F(BlocksTest, AStackStandsUntilItIsHitAndThenTopples) {
    // The repeat runs with i = -8 and -2: posts at those heights, planks at -3 and 3, and one
    // crate at 4 on top. The crate is written last, which is why back() finds it.
    const auto tower = Build(R"(<Repeat in="-8, -2"><Object extends="Block/Post" position="2.5 ${i}"/>
        <Object extends="Block/Post" position="7.5 ${i}"/><Object extends="Block/Plank" position="5 ${i + 5}"/></Repeat>
        <Object extends="Block/Crate" position="5 4"/>)");
    const Block top = tower->blockList.back();
    const Vec2 place = Centre(top);
    const float health = top->Health;
    Wait(20);
    EXPECT_LT(glm::distance(Centre(top), place), 0.15f);
    // Exact equality is meant: settling contacts may not cost the crate any health at all.
    EXPECT_EQ(top->Health, health);

    Bat("BaseballDefault", kPower - 0.3f);
    // The crate may break instead of falling. Testing the reference first also keeps Centre from
    // being called on a block that is gone.
    EXPECT_TRUE(WaitUntil([&] { return !top || Centre(top).y < place.y - 4; }, 6));
}

TEST_F(BlocksTest, ADesignAppearsPieceByPieceEachInsideItsPuffAndHoldsInAPause) {
    const auto design = Build(R"(<Repeat count="3"><Object extends="Block/Crate" position="${i * 5} -8"/></Repeat>)");
    design->SetBlockRendererList();
    std::vector<Ref<Renderer>> looks;
    for (const auto& block : design->blockList) looks.push_back(block->GetComponentInChildren<Renderer>());
    for (const auto& look : looks) EXPECT_FALSE(look->IsEnabled());

    design->SetBlockRendererEvent();
    // Zero stands for "not seen yet". Times are stored as ticks + 1, so even a piece shown on the
    // first tick gets a value above zero.
    std::vector<float> shown(looks.size(), 0);
    int ticks = 0, playing = 0;
    for (; ticks < 150; ++ticks) {
        // Six ticks is 0.1 s, before the first puff. The paused second passes inside Wait and
        // isn't counted in ticks, so a reveal that ran on during the pause would come out too
        // early below.
        if (ticks == 6) {
            MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
            Wait(1);
            MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
            // Asked again once it has begun, it doesn't start over.
            design->SetBlockRendererEvent();
        }
        Tick();
        // Keeps the highest number heard at once, so that three pieces each starting the sound
        // would show up as more than one.
        playing = std::max(playing, Sounds("spawn_object"));
        for (size_t i = 0; i < looks.size(); ++i) {
            if (shown[i] == 0 && looks[i]->IsEnabled()) shown[i] = static_cast<float>(ticks + 1) / 60;
        }
    }
    // Half a second to the first puff, its piece 0.2 s later, and the others a puff apiece after.
    constexpr float kTick = 1.0f / 60, kApart = 0.08f + kTick;
    // The expected times are about 0.7, 0.797 and 0.893 s, each with two ticks of leeway.
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_NEAR(shown[i], 0.7f + static_cast<float>(i) * kApart, 2 * kTick) << i;
    EXPECT_EQ(Effects("block_spawn"), 3);
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(Sounds("spawn_object"), 0);
}

TEST_F(BlocksTest, ABrokenBlockPaysOnceWithTheBrainThatItHides) {
    const Block crate = Put("Crate", 5);
    crate->SetSpawnBrain(1);
    // With one point of health left, a single ball is enough.
    crate->Health = 1;
    const int brains = ClientDataSettings::TotalBrain();
    Shoot(Centre(crate));
    ASSERT_TRUE(WaitUntil([&] { return !crate; }, 6));
    const BlockData& row = BlockDataSettings::instance->DicBlockData["Crate"];
    // Score and gold must equal the row's figures exactly; a block that paid twice would show
    // double.
    EXPECT_EQ(Player().ResultScore, row.Score);
    EXPECT_EQ(Player().EarnGold, row.EarnGold);
    EXPECT_EQ(ClientDataSettings::TotalBrain(), brains + 1);
    EXPECT_EQ(Destroyed("Crate"), 1);
    EXPECT_EQ(Destroyed("Tnt"), 0);
}

TEST_F(BlocksTest, ATimeBoxGivesFiveSecondsBack) {
    const float played = Run().PlayGameSecond();
    Ruin(Put("TimeBox", 5));
    // Seven seconds pass and five come back, which leaves two on the clock.
    Wait(7);
    EXPECT_NEAR(Run().PlayGameSecond() - played, 2, 0.05f);
}

TEST_F(BlocksTest, OutOfViewABlockLeavesAndOnlyTntExplodes) {
    const auto zombie = Target(GamePlaySystem::kZoneOffset + 58);
    // A barrel is explosive too, as the chain test shows, yet leaving the view it counts as
    // destroyed without wounding the zombie.
    Put("BarrelPrefab", 55);
    Wait(1.4f);
    EXPECT_EQ(Destroyed(), 1);
    EXPECT_EQ(Wounds(zombie), 0);
    Put("Tnt", 55);
    Wait(1.4f);
    EXPECT_GT(Wounds(zombie), 0);
}

TEST_F(BlocksTest, AChainOfExplosivesRunsToItsEnd) {
    const Block first = Put("Tnt", 0);
    Put("Tnt", 5);
    Put("BarrelPrefab", -5);
    Put("BalloonTnt", 1, -1.5f);
    Wait(0.2f);
    // Only the first is ruined by hand. The other three have to be set off by their neighbours for
    // the count to reach four.
    Ruin(first);
    EXPECT_TRUE(WaitUntil([] { return Destroyed() == 4; }, 15)) << Destroyed();
}

TEST_F(BlocksTest, EveryBlastOfAKindHurtsAfreshAndOneAtABlocksCentreIsBounded) {
    const auto zombie = Target(GamePlaySystem::kZoneOffset + 4);
    for (int blasts = 1; blasts <= 2; ++blasts) {
        // The place is worked out from where the zombie stands now, so each charge goes off 4 to
        // his left even if the blast before moved him.
        Ruin(Put("Tnt", zombie->Position().x - CameraX() - 4));
        Wait(2);
        // Wounds add up: one blast's damage after the first pass, twice that after the second. If
        // a kind could hurt him only once, the second pass would fail.
        EXPECT_EQ(Wounds(zombie),
                  blasts * BlockDataSettings::instance->DicBlockData["Tnt"].BlockSkillParameter->Damage);
    }
    const Block stone = Put("Stone", 25);
    // The blast starts at the stone's own centre, where there is no distance to take a direction
    // from. A speed that isn't a number fails both comparisons below.
    stone->SetGrenadeSkill(10, 5, Centre(stone));
    const float speed = stone->GetComponentInChildren<Body>()->Velocity().x;
    EXPECT_TRUE(speed > 0 && speed < 50) << speed;
}

TEST_F(BlocksTest, FireSetsABarrelOffInThreeSecondsWhateverItsHealth) {
    const Block barrel = Put("BarrelPrefab", -5);
    // Far more health than the fire should need to burn through, so that the fuse has to end the
    // barrel.
    barrel->Health = 5000;
    Shoot(Centre(barrel), "BaseballFire");
    // Shoot has already used 0.1 s, so the checks fall at 2.8 s, when the barrel still stands, and
    // at 3.2 s, when it is gone.
    Wait(2.7f);
    EXPECT_EQ(Effects("barrel_fire"), 1);
    ASSERT_TRUE(barrel);
    Wait(0.4f);
    EXPECT_FALSE(barrel);
}

TEST_F(BlocksTest, ABoxLetsItsZombieOutAndRaisesTheTarget) {
    MonsterManager& monsters = *MonsterManager::instance;
    const int target = monsters.currentMaxZombieCount;
    const Block box = Put("ZombieBox", 5);
    box->CreateSpawnZombie();
    Ruin(box);
    Wait(0.7f);
    // The zombie is held back while the box is still breaking, and joins the list by the time the
    // box is gone.
    EXPECT_TRUE(monsters.monsterList.empty());
    ASSERT_TRUE(WaitUntil([&] { return !box; }, 1));
    ASSERT_EQ(monsters.monsterList.size(), 1u);
    EXPECT_EQ(monsters.currentMaxZombieCount, target + 1);
    EXPECT_NEAR(monsters.monsterList[0]->Position().x, CameraX() + 5, 0.2f);
    Wait(5);
    EXPECT_LT(monsters.monsterList[0]->Position().x, CameraX() + 3);
}

TEST_F(BlocksTest, AZombieOutOfABoxWearsNoHelmetThoughHisKindMay) {
    constexpr int kLinebacker = 105;
    // Without a helmet in this kind's row, the last check would pass for the wrong reason.
    ASSERT_GT(MonsterDataSettings::instance->DicMonsterData[kLinebacker].Helmet, 0);
    const Block box = Put("ZombieBox", 5);
    // The kind has to be chosen before the zombie is made; the MonsterID check below confirms that
    // it took effect.
    box->SpawnZombieID = kLinebacker;
    box->CreateSpawnZombie();
    Ruin(box);
    ASSERT_TRUE(WaitUntil([] { return !MonsterManager::instance->monsterList.empty(); }, 2));
    const auto zombie = MonsterManager::instance->monsterList[0];
    EXPECT_EQ(zombie->CurrentMonsterData.MonsterID, kLinebacker);
    EXPECT_EQ(zombie->HelmetType, 0);
}

TEST_F(BlocksTest, AMysteryBoxGivesADropASecondAndLeavesWhenUsedUp) {
    const auto box = Put("MysteryBox", 5, 6).As<BoxObjectComponent>();
    MysteryBoxData row;
    row.invisible = true;
    row.DropDataList = {{DropType::GOLD, 30, 30}, {DropType::POWER}, {DropType::NONE}};
    box->Set(row);
    // Put has just built this design, so it is the last in the manager's list.
    const auto design = MonsterManager::instance->blockList.back();
    design->SetBlockRendererList();
    // Showing the whole design must still leave this box hidden, because its row says invisible.
    // The first hit reveals it.
    design->SetAllVisibility();
    const auto look = box->GetObject()->Find("Box")->GetComponent<Renderer>();
    EXPECT_FALSE(look->IsEnabled());

    EXPECT_EQ(Effects("mysterybox_glow"), 1);
    // The two shots are about 0.1 s apart, inside the same second, so only the gold may come out.
    // The empty buff slot further down proves that the second shot didn't draw the power.
    Shoot(Centre(box));
    Shoot(Centre(box));
    EXPECT_TRUE(look->IsEnabled());
    Wait(4);
    EXPECT_EQ(Player().EarnGold, 30);
    EXPECT_EQ(Run().arrBuffInfo[0].Type, Buff::NONE);
    Shoot(Centre(box));
    EXPECT_TRUE(WaitUntil([] { return Run().arrBuffInfo[0].Type == Buff::POWER; }, 5));
    // This hit draws the last entry, NONE. The list is then used up, so the glow ends and the box
    // leaves.
    Shoot(Centre(box));
    Wait(1);
    EXPECT_EQ(Effects("mysterybox_glow"), 0);
    EXPECT_TRUE(WaitUntil([&] { return !box; }, 4));
}

TEST_F(BlocksTest, ABallCollectsACoinWithoutSlowing) {
    const Ball ball = Shoot(Centre(Put("Coin", 5, 6)));
    Wait(0.1f);
    EXPECT_FALSE(ball->IsHit());
    EXPECT_GT(Velocity(ball).x, 100);
    EXPECT_GT(Player().EarnGold, 0);
}

TEST_F(BlocksTest, HangingTntHoversFallsWhenItsBalloonPopsAndGoesOffWhenHit) {
    const auto zombie = Target(GamePlaySystem::kZoneOffset + 9);
    const Block dropped = Put("BalloonTnt", 5, 6), shot = Put("BalloonTnt", 25, 6);
    Wait(30);
    ASSERT_TRUE(dropped && shot);
    EXPECT_NEAR(Centre(dropped).y, 6, 1);
    // Kept before the shot, since the block can't be asked for its parent once it has gone off.
    const Ref<Object> assembly = shot->ParentObject;

    Shoot(Centre(shot));
    EXPECT_EQ(Effects("bomb_explosion"), 1);
    EXPECT_TRUE(WaitUntil([&] { return !assembly; }, 8));
    EXPECT_EQ(Player().CurrentObjectDestroy, 1);

    // A second ball through where the balloon was finds nothing to pop.
    const Vec2 balloon = dropped->ParentObject->GetComponentInChildren<BalloonComponent>()->BalloonBody->Position();
    Shoot(balloon);
    Shoot(balloon);
    EXPECT_EQ(Effects("balloon_pop"), 1);
    // Both parts of the burst take the balloon's red.
    int tinted = 0;
    for (const auto& part : Scene::Get().FindComponents<ParticleSystem>()) {
        // The parts are recognised by the name of their parent, so a particle system without a
        // parent is skipped.
        if (part->GetObject()->Parent() && part->GetObject()->Parent()->Name() == "balloon_pop") {
            EXPECT_EQ(part->StartColor(), ParticleSystemManager::instance->balloonColorList.at(0));
            ++tinted;
        }
    }
    // Guards the loop above, which would also pass if it had found no parts.
    EXPECT_EQ(tinted, 2);
    EXPECT_TRUE(WaitUntil([&] { return !dropped; }, 8));
    EXPECT_GT(Wounds(zombie), 0);
}

TEST_F(BlocksTest, AnElevatorCarriesItsLoadUpAndDownUntilItBreaks) {
    const Block elevator = Put("Elevator", 10), crate = Put("Crate", 10, -6.9f);
    const float bottom = Centre(crate).y;
    // The checks fall at 6 s with the load 9 up, at 15 s back at the bottom, and at 22 s near the
    // top again.
    Wait(6);
    EXPECT_NEAR(Centre(crate).y, bottom + 9, 0.2f);
    Wait(9);
    EXPECT_NEAR(Centre(crate).y, bottom, 0.2f);
    Wait(7);
    EXPECT_GT(Centre(crate).y, bottom + 8);
    elevator->SetGrenadeSkill(1000, 5, Centre(elevator));
    Wait(2);
    EXPECT_EQ(Destroyed("Elevator"), 1);
    // Without its platform the crate either breaks or ends up lower than where it rode at the
    // bottom.
    EXPECT_TRUE(!crate || Centre(crate).y < bottom);
}

TEST_F(BlocksTest, AWormholeSendsABallOnFromItsOtherEnd) {
    const Ball ball = Shoot(Centre(Put("WormHole", 0, 2)));
    // The hole is at height 2 and the ball is already at 12 and beyond x 20 when Shoot returns,
    // still at full speed.
    EXPECT_NEAR(ball->Position().y, 12, 0.1f);
    EXPECT_GT(ball->Position().x, CameraX() + 20);
    EXPECT_GT(Velocity(ball).x, 100);
}

}  // namespace
