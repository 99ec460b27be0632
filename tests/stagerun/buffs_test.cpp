/*
 * Plays shots while a buff is on and measures what the buff changes, such as the pet's size, a
 * ball's speed or the coins left. A test puts the buff into the running game, pitches or bats
 * through the BattingTest helpers, and in several cases lets the buff run out to see the normal
 * values return. Buffs live in the slots of arrBuffInfo, which the tests read directly.
 */
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "support/batting_test.h"
#include "waves/block_object_component.h"

namespace {

class BuffsTest : public BattingTest {
protected:
    static Buff Held(int slot) { return Run().arrBuffInfo[slot].Type; }
    static float PetSize() { return PetManager::instance->CurrentPetController()->GetObject()->LocalScale().y; }
    void WaitOut() {
        // Only slot 0 is watched, so a buff held in a later slot may still be running afterwards.
        ASSERT_TRUE(WaitUntil([] { return Held(0) == Buff::NONE; }, 30));
        Tick();
    }
};

TEST_F(BuffsTest, SizeUpDoublesThePetAndTheBallForAWhile) {
    const float normal = PetSize();
    const auto zombie = Target(20);
    Run().SetBuffSkill(Buff::SIZEUP);
    const Ball ball = Bat("BaseballDefault", 0.7f);
    EXPECT_FLOAT_EQ(PetSize(), 2 * normal);
    // 66.6 is 1.125 times the 59.2 of the same ball without the buff, checked at the end.
    EXPECT_NEAR(Speed(ball), 66.6f, 0.1f);
    ASSERT_TRUE(WaitForHit(ball));
    EXPECT_GT(Wounds(zombie), 0);

    WaitOut();
    EXPECT_FLOAT_EQ(PetSize(), normal);
    // Once round the ring, so that the big ball is used again.
    for (int i = 1; i < BaseballManager::instance->MaxBaseballCount; ++i) Pitch()->SetDestroy(true);
    Tick();
    // Getting the same object back matters, since a size or speed left on it by the buff would
    // show only there.
    ASSERT_EQ(Bat("BaseballDefault", kRising), ball);
    EXPECT_NEAR(Speed(ball), 59.2f, 0.1f);
}

TEST_F(BuffsTest, PowerMakesEveryHitAPowerShot) {
    Run().SetBuffSkill(Buff::POWER);
    const Ball ball = Bat("BaseballDefault", 2);
    // Height 2 normally gives 59.2, so the doubled speed comes from the buff and not from where
    // the bat met the ball.
    EXPECT_NEAR(Speed(ball), 118.5f, 0.1f);
    EXPECT_FALSE(ball->CurrentSkillParam.IsPowerShot);
    WaitOut();
    EXPECT_FALSE(Bat("BaseballDefault", 2)->isPowerShot);
}

TEST_F(BuffsTest, NoCooldownReadiesTheBallsAndKeepsThemReady) {
    Pitch("BaseballFire");
    Run().SetBuffSkill(Buff::NOCOOL);
    EXPECT_TRUE(Skills().IsSlotActive(kSlot));
    Pitch();
    Tick();
    EXPECT_TRUE(Skills().IsSlotActive(kSlot));
    WaitOut();
    Pitch();
    Wait(1);
    // Without the buff a pitch keeps the slot busy for more than a second, so the readiness seen
    // above was the buff's doing.
    EXPECT_FALSE(Skills().IsSlotActive(kSlot));
}

TEST_F(BuffsTest, AMagnetBallCollectsTheCoinsThatItPasses) {
    Build("<Object extends='Block/Coin' position='0 6'/><Object extends='Block/Coin' position='0 40'/>");
    const auto coinsLeftAfterAShot = [&] {
        Bat("BaseballDefault", 0.9f);
        Wait(4);
        return MonsterManager::instance->AllBlocks().size();
    };
    EXPECT_EQ(coinsLeftAfterAShot(), 2u);
    Run().SetBuffSkill(Buff::MAGNET);
    // The coin at height 6 goes, while the one at 40 stays out of reach.
    EXPECT_EQ(coinsLeftAfterAShot(), 1u);
    EXPECT_GT(Player().EarnGold, 0);
}

TEST_F(BuffsTest, ACoinWhoseBallEndsFirstJumpsToItsLastPlaceAndWaits) {
    const auto coin = Build("<Object extends='Block/Coin' position='20 14'/>")->blockList[0];
    const Ball ball = Bat("BaseballDefault", kRising);
    coin->SetMagnet(ball);
    Wait(0.1f);
    // Read before the ball is destroyed, as this is the place where the coin must end up.
    const Vec2 last = ball->Position();
    ball->SetDestroy(true);
    Wait(1);
    ASSERT_TRUE(coin);
    EXPECT_LT(glm::distance(Vec2(coin->Position()), last), 1.5f);
    EXPECT_FALSE(coin->isMagnet);
}

TEST_F(BuffsTest, EachKindKeepsOneSlotAndAPauseHoldsItsTime) {
    Run().SetBuffSkill(Buff::NOCOOL);
    Run().SetBuffSkill(Buff::MAGNET);
    const float full = Run().arrBuffInfo[1].BuffDelayTime;
    WaitOut();
    // Slot 0 is free by now, yet MAGNET must return to slot 1, which leaves slot 0 for POWER and
    // slot 2 empty.
    Run().SetBuffSkill(Buff::MAGNET);
    Run().SetBuffSkill(Buff::POWER);
    EXPECT_EQ(Held(0), Buff::POWER);
    EXPECT_EQ(Held(2), Buff::NONE);
    Do("tap UIMainGame/PauseButton; wait 30");
    EXPECT_NEAR(Run().arrBuffInfo[1].BuffDelayTime, full, 0.1f);
    EXPECT_TRUE(Skills().IsSlotActive(SkillSlot::kMagnet));
}

}  // namespace
