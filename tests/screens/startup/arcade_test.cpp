/*
 * Drives the side-scrolling arcade stage through simulated keys and checks where the runner, his
 * feet and the camera end up. The fixture's constructor opens stage 1900 and waits for play to
 * begin, so a test starts with him ready to move. Tests steer with script commands, with direct
 * key changes, or by placing his body, and then read position and velocity through the current
 * player object. Keys set directly stay down until they are released.
 */
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "screens/startup/arcade/arcade_player_body_component.h"
#include "screens/startup/arcade/arcade_player_controller.h"
#include "support/quiet_stage_test.h"

namespace {

class ArcadeTest : public QuietStageTest {
protected:
    ArcadeTest() { Do("stage 1900; until StartGame 10; wait 0.5"); }

    static Ref<ArcadePlayerController> Runner() {
        return PlayerManager::instance->currentPlayerObject->GetComponentInChildren<ArcadePlayerController>();
    }
    static Vec2 Place() { return Runner()->Position(); }
    static Vec2 Velocity() { return Runner()->ArcadePlayerBody->PlayerBody()->Velocity(); }

    /// Holds space for that long, and gives the height reached within a second.
    float Jump(float heldSeconds) {
        // Height is measured from where he stands at the call. The loop runs for one second
        // whatever the argument, so a hold of 2 leaves space down on return, and the next call
        // then begins without a fresh press.
        const float floor = Place().y;
        float height = 0;
        for (float time = 0; time < 1; time += Clock::kTickSeconds) {
            Input::SetKey(Key::Space, time < heldSeconds);
            Tick();
            height = std::max(height, Place().y - floor);
        }
        return height;
    }
};

TEST_F(ArcadeTest, AJumpIsAsHighAsTheKeyIsHeldAndNeedsAFreshPress) {
    ASSERT_TRUE(Runner()->IsOnGround());
    EXPECT_LT(Jump(0.03f), 2.5f);
    EXPECT_GT(Jump(2), 4);
    // Space is still down from the call before, so this one holds it without pressing it anew and
    // he must stay on the ground.
    EXPECT_LT(Jump(2), 0.1f);
    EXPECT_TRUE(Runner()->IsOnGround());
}

TEST_F(ArcadeTest, RightWinsOverLeftAndTheRunCoastsToAStop) {
    Do("hold left 2; wait 1");
    EXPECT_EQ(Camera::Main()->Position().x, CameraX());
    // Left stays down while right is held, so a speed of +15 shows that right takes precedence.
    Input::SetKey(Key::Left, true);
    Do("hold right 0.6");
    Input::SetKey(Key::Left, false);
    EXPECT_NEAR(Velocity().x, 15, 0.1f);
    Wait(0.8f);
    EXPECT_GT(Velocity().x, 0);
    Wait(0.3f);
    // The feet's bodies, welded to his, leave a trace of speed.
    EXPECT_NEAR(Velocity().x, 0, 1e-4f);
}

TEST_F(ArcadeTest, TheCourseCanBeRunToItsEndAndBack) {
    // Hops with the direction key down until the goal is reached, giving up after 30 jumps of one
    // second each.
    const auto run = [&](Key key, const std::function<bool()>& arrived) {
        Input::SetKey(key, true);
        for (int jumps = 0; jumps < 30 && !arrived(); ++jumps) Jump(0.2f);
        Input::SetKey(key, false);
        return arrived();
    };
    ASSERT_TRUE(run(Key::Right, [] { return Place().x > CameraX() + 45; })) << Place().x;
    EXPECT_NEAR(Camera::Main()->Position().x, Place().x + 12, 0.01f);
    EXPECT_TRUE(run(Key::Left, [] { return Place().x < CameraX() - 18; })) << Place().x;
}

TEST_F(ArcadeTest, AJumpThatNeverLeavesTheStreetStillLands) {
    // Put under the bridge, where there is no room to stand, he jumps into the girders while the street keeps touching
    // his feet: that contact goes on all along and never begins again.
    const Ref<Body> body = Runner()->ArcadePlayerBody->PlayerBody();
    for (const float x : {10.3f, 12.5f, 13.6f}) {
        body->SetPosition({CameraX() + x, body->Position().y + 1});
        body->SetVelocity({0, 0});
        Wait(0.4f);
        Input::SetKey(Key::Right, true);
        Wait(0.2f);
        Do("hold space 0.3");
        Wait(1.5f);
        Input::SetKey(Key::Right, false);
        EXPECT_TRUE(Runner()->IsOnGround()) << x;
        Do("hold left 0.6");
        EXPECT_LT(Velocity().x, -1) << "he can run again, from " << x;
    }
}

TEST_F(ArcadeTest, AWeightedFootKeepsToTheFirstGroundFoundUnderIt) {
    const Ref<Object> figure = Runner()->GetObject();
    const Ref<Object> held = figure->Find("FarFoot"), free = figure->Find("NearFoot");
    const Ref<Object> target = Runner()->FootLeftTrans;
    const Vec2 foothold = target->Position();
    EXPECT_NEAR(foothold.y, Place().y + 0.5f, 0.05f) << "the ground he landed on";
    EXPECT_NEAR(Runner()->FootRightTrans->Position().y, foothold.y, 0.05f);
    Runner()->WeightFootLeft = 1;
    Tick();
    EXPECT_NEAR(held->Position().x, foothold.x, 0.1f);
    // Taken before the body is moved, as the reference for the foot without weight.
    const float freeX = free->Position().x;

    const Ref<Body> body = Runner()->ArcadePlayerBody->PlayerBody();
    // A shift of 0.3 to the left must carry the free foot along, while the weighted foot and its
    // target stay at the old foothold.
    body->SetPosition(body->Position() + Vec2(-0.3f, 0));
    Wait(0.1f);
    EXPECT_EQ(Vec2(target->Position()), foothold) << "it is put only once";
    EXPECT_NEAR(held->Position().x, foothold.x, 0.1f);
    EXPECT_NEAR(free->Position().x, freeX - 0.3f, 0.1f);
}

TEST_F(ArcadeTest, TheBatWinsTheStageAndNothingHurts) {
    const float health = BatterHealth();
    // Ends as soon as the game leaves StartGame; the cap of 150 swings, 0.6 s apart, keeps a stage
    // that cannot be won from looping forever.
    for (int swings = 0; swings < 150 && MainRoot::CurrentGame() == GameReason::StartGame; ++swings)
        Do("key space; wait 0.6");
    EXPECT_EQ(BatterHealth(), health);
    Do("until Success 5; until UIResult 10; wait 5");
}

}  // namespace
