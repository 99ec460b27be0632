/*
 * Checks the path of a ball from the pitch through the swing to the flight, the hit and its end.
 * The tests bat at a chosen height, which decides angle, speed and kind of shot, and then follow
 * the ball tick by tick or wait for it to strike a zombie. Others miss on purpose, send a ball at
 * the batter, or set a ball's speed by hand to single out one step of its motion. Balls and
 * zombies share one running game, so several tests remove a ball before the next shot.
 */
#include "engine/render/sprite_renderer.h"
#include "support/batting_test.h"

namespace {

using SwingTest = BattingTest;

TEST_F(SwingTest, ThePetPitchesAndTheBatConnectsAtOnce) {
    Do("tap UIMainGame/Button1");
    // The swing is held back until the ball has dropped below -1.5, and from there the hit has to
    // follow within 0.1 seconds.
    ASSERT_TRUE(WaitUntil([] { return !Balls().empty() && Balls()[0]->Position().y < -1.5f; }, 3));
    Do("press UIMainGame/SwingButtonSprite");
    EXPECT_TRUE(WaitUntil([] { return Balls()[0]->BaseballHit(); }, 0.1f));
}

TEST_F(SwingTest, TheHeightOfTheHitDecidesTheShot) {
    // Below the lob the angle falls with the height of the hit: 2 gives 20 to 26 degrees upward
    // and -1.5 gives 18 to 25 downward. The near-level power shot has twice the speed of the rest.
    const struct {
        float height, lowestDegrees, highestDegrees, speed;
        bool power, lob;
        const char* sound;
    } cases[] = {
        {kLob, 81.3f, 81.5f, 59.2f, false, true, "hitting_baseball_high"},
        {2, 20, 26, 59.2f, false, false, "hitting_baseball_high"},
        {0.9f, 6, 13, 59.2f, false, false, "hitting_baseball_mid"},
        {kPower, -3, 3, 118.5f, true, false, "hitting_baseball_power"},
        {-1.5f, -25, -18, 59.2f, false, false, "hitting_baseball_low"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const Ball ball = Bat("BaseballDefault", c.height);
        const float degrees = std::atan2(Velocity(ball).y, Velocity(ball).x) * kRadToDeg;
        EXPECT_GE(degrees, c.lowestDegrees);
        EXPECT_LE(degrees, c.highestDegrees);
        EXPECT_NEAR(Speed(ball), c.speed, 0.1f);
        EXPECT_EQ(ball->IsPowerShot(), c.power);
        EXPECT_EQ(ball->IsEephusBall(), c.lob);
        EXPECT_GE(Sounds(c.sound), 1);
        EXPECT_EQ(Effects("powershot_trail") > 0, c.power);
        // Lets the shot die away. The low hit follows the power shot and expects no trail, so one
        // still showing would fail it.
        Wait(4);
    }
}

TEST_F(SwingTest, AMissedBallBouncesBackIntoTheZoneAndEndsAfterFiveSeconds) {
    const Ball ball = Pitch("BaseballDefault");
    Wait(0.5f);
    // Half a second after the pitch is too early, so this swing goes through the air.
    Run().OnSwingEvent();
    EXPECT_FALSE(ball->BaseballHit());

    ASSERT_TRUE(WaitUntil([&] { return ball->ballVelocity().y > 0; }, 1));
    // The moment when the ball stops rising is the top of its bounce, where its height is measured
    // next.
    ASSERT_TRUE(WaitUntil([&] { return ball->ballVelocity().y <= 0; }, 1.1f));
    EXPECT_NEAR(ball->Position().y, -0.3f, 0.4f);
    EXPECT_TRUE(ball->IsSensor());
    // The ball must survive this wait and be gone 0.4 seconds later. A life of five seconds fits
    // if the top of the bounce comes 2.1 to 2.5 seconds after the pitch, as 2.1 + 2.5 + 0.4 = 5.
    Wait(2.5f);
    EXPECT_EQ(Balls().size(), 1u);
    Wait(0.4f);
    EXPECT_TRUE(Balls().empty());
}

TEST_F(SwingTest, TheDotsLieOnTheBallsPath) {
    for (const float height : {2.4f, kRising, kPower, kGrounder}) {
        const Ball ball = Bat("BaseballDefault", height);
        const std::vector<Vec2> dots = Run().GuideComponent->Path();
        ASSERT_GE(dots.size(), 5u) << height;
        Vec2 from = ball->Position(), to = from;
        for (const Vec2& dot : dots) {
            // Beyond the picture a power shot is taken out of play, and at the street a ball bounces.
            if (dot.x > CameraX() + 32 || dot.y < ZombieController::kStreetY + BaseballController::kRadius) break;
            // Ticks until the ball has reached or passed the dot, so that from and to lie on
            // either side of it. Ten ticks without getting there end the search, and the height
            // check then judges the last two places.
            for (int ticks = 0; to.x < dot.x && ticks < 10; ++ticks) {
                Tick();
                from = std::exchange(to, ball->Position());
            }
            // The ball rarely stops right at a dot, so its height there is taken from the line
            // between two ticks. With from.x at 10, to.x at 11 and a dot at 10.4, that is 0.4 of
            // the way.
            EXPECT_NEAR(Lerp(from.y, to.y, (dot.x - from.x) / (to.x - from.x)), dot.y, 0.3f) << height << " " << dot.x;
        }
    }
}

TEST_F(SwingTest, APowerShotFliesLevelHitsHarderAndThenFalls) {
    const auto zombie = Target(20);
    ASSERT_TRUE(WaitForHit(Bat("BaseballDefault", 0.7f)));
    const float plain = Wounds(zombie);
    EXPECT_GT(plain, 0);
    // The plain ball has to be gone first, or it could add wounds to those of the power shot.
    EXPECT_TRUE(WaitUntil([] { return Balls().empty(); }, 15));

    const Ball ball = Bat("BaseballDefault", kPower);
    const float climb = Velocity(ball).y;
    Wait(0.05f);
    // Gravity would have changed the climb within 0.05 seconds, so an equal value means level
    // flight.
    EXPECT_FLOAT_EQ(Velocity(ball).y, climb);
    ASSERT_TRUE(WaitForHit(ball));
    // Wounds add up over both shots, so the plain ball's share is taken off before the comparison.
    EXPECT_GT(Wounds(zombie) - plain, 1.5f * plain);
    EXPECT_TRUE(WaitUntil([&] { return ball->Position().y < -7; }, 5));
}

TEST_F(SwingTest, ALobThatComesDownOnAHeadStuns) {
    // A first lob finds out where such a ball comes down, and the zombie is then placed there for
    // the second.
    const Ball scout = Bat("BaseballDefault", kLob);
    ASSERT_TRUE(WaitUntil([&] { return Velocity(scout).y < 0 && scout->Position().y < -0.5f; }, 5));
    // Target counts its distance from the batting zone, so the world position is converted by
    // taking off the camera's x and adding the zone's offset.
    const auto zombie = Target(scout->Position().x - CameraX() + GamePlaySystem::kZoneOffset + 0.3f);
    scout->SetDestroy(true);

    ASSERT_TRUE(WaitForHit(Bat("BaseballDefault", kLob)));
    // Together with the next wait this places the end of the stun between 7.5 and 8.5 seconds
    // after the hit.
    Wait(7.5f);
    EXPECT_TRUE(zombie->stunStatus.isStun);
    Wait(1);
    EXPECT_FALSE(zombie->stunStatus.isStun);
}

TEST_F(SwingTest, SomePowerShotsOfAGiftedBatterStun) {
    PlayerDataSettings::CurrentPlayer().CurrentParameters().LottoPowerShotStunTime = 1;
    const auto zombie = Target(20);
    int stuns = 0;
    constexpr int kShots = 8;
    for (int shot = 0; shot < kShots; ++shot) {
        const Ball ball = Bat("BaseballDefault", kPower);
        ASSERT_TRUE(WaitForHit(ball));
        // The ball knows whether it stuns, and the zombie's state has to agree with it on every
        // shot, stunning or not.
        EXPECT_EQ(zombie->stunStatus.isStun, ball->IsStunShot());
        stuns += zombie->stunStatus.isStun;
        ball->SetDestroy(true);
        // Restores the health after each hit, so that the same zombie lasts for all eight shots.
        zombie->SetZombieHealth(kToughHealth);
    }
    EXPECT_GT(stuns, 0);
    EXPECT_LT(stuns, kShots);
}

TEST_F(SwingTest, AZombiesBallHurtsUnlessItIsBattedBack) {
    const auto hurl = [&] {
        const Ball ball = Run().OnCreateMonsterBaseball(SkillSlot::kZombieBall, {CameraX() - 12, -2.9f, 0});
        ball->BaseballBody()->SetVelocity({-40, 0});
        return ball;
    };
    const float full = BatterHealth();
    ASSERT_TRUE(WaitForHit(hurl()));
    const float left = BatterHealth();
    EXPECT_NEAR(full - left, 45, 4);

    const auto zombie = Target(15);
    Wait(3);
    const Ball ball = hurl();
    // A swing before the ball has become a sensor would come too early to bat it back.
    ASSERT_TRUE(WaitUntil([&] { return ball->IsSensor(); }, 1));
    EXPECT_EQ(Wounds(zombie), 0);
    Run().OnSwingEvent();
    ASSERT_TRUE(WaitForHit(ball));
    EXPECT_GT(Wounds(zombie), 0);
    // A ball that was batted back must cost the batter nothing.
    EXPECT_EQ(BatterHealth(), left);
}

TEST_F(SwingTest, ThePreviewSweepsTheAimUntilItDropsABallIntoTheZone) {
    GuidelineComponent& guide = *Run().GuideComponent;
    const Ref<Object> aim = guide.GetObject()->Find("Aim"), ball = guide.GetObject()->Find("Ball");
    const Vec2 pivot(guide.Position().x - GuidelineComponent::kPivotOffset, GamePlaySystem::kZoneY);
    guide.SetGuideBall();
    // Both start beyond the far end of the range, so the first angle read replaces them.
    float lowest = 180, highest = -180;
    for (int tick = 0; tick < 400; ++tick) {
        Tick();
        // Brings the angle into -180 to 180, so that 350 counts as -10 and the two ends of the
        // sweep can be compared.
        const float angle = std::remainder(aim->Angle(), 360.0f);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        ASSERT_NEAR(glm::distance(Vec2(aim->Position()), pivot), 4.5f, 0.01f);
    }
    // The sweep reaches 0.63 radians to either side, which is about 36.1 degrees.
    EXPECT_NEAR(highest, 0.63f * kRadToDeg, 0.5f);
    EXPECT_NEAR(lowest, -0.63f * kRadToDeg, 0.5f);
    EXPECT_EQ(aim->GetComponent<SpriteRenderer>()->GetColor().a, 1);

    guide.SetOutlineSprite2();
    const float stopped = aim->Angle();
    EXPECT_TRUE(ball->GetComponent<SpriteRenderer>()->IsEnabled());
    EXPECT_FLOAT_EQ(ball->LocalPosition().y, 10.8f);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(ball->LocalPosition().y, 3.6f);
    EXPECT_FALSE(ball->GetComponent<SpriteRenderer>()->IsEnabled());
    // An exact match, since the aim must not move at all once the ball has been dropped.
    EXPECT_EQ(aim->Angle(), stopped);
}

TEST_F(SwingTest, ADroppingBallBouncesOffTheStreetWithSevenTenthsOfItsSpeedUnlessItIsSlow) {
    constexpr float kDropGravity = -28 * 0.6f, kStep = 1.0f / 60;
    // A landing speed of 12 leaves with 8.4 and one of 2 with 1.4, but 0.9 is too slow to bounce
    // and ends at rest.
    const struct { float landing, leaving; } cases[] = {{-12, 0.7f * 12}, {-2, 1.4f}, {-0.9f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landing);
        const Ball ball = Pitch("BaseballDefault");
        // On the line, where it has landed.
        ball->currentPosition = {ball->currentPosition.x, -7.3f};
        // The tick adds gravity before the ball lands, so one step of it is taken off beforehand.
        // That step is -16.8 / 60 = -0.28, so a landing at -12 starts from -11.72.
        ball->vel = {0, c.landing - kDropGravity * kStep};
        Tick();
        EXPECT_NEAR(ball->ballVelocity().y, c.leaving, 1e-3f);
        Tick();
        // A second tick shows that the ball doesn't sink through the street after landing, with
        // 0.01 allowed for rounding.
        EXPECT_GE(ball->Position().y, -7.31f);
        ball->SetDestroy(true);
        Tick();
    }

    // A pause holds it in the air, where it goes on as it would have.
    const Ball ball = Pitch("BaseballDefault");
    Do("wait 0.3; tap UIMainGame/PauseButton; wait 0.1");
    ASSERT_TRUE(MainRoot::IsPaused());
    const Vec2 place = ball->Position(), speed = ball->ballVelocity();
    Wait(2);
    EXPECT_EQ(Vec2(ball->Position()), place);
    EXPECT_EQ(ball->ballVelocity(), speed);
}

}  // namespace
