/*
 * Runs small rigs, written as XML in the tests, on a stick figure and compares its bones, position
 * and events with values worked out by hand. The fixture builds the actor from a template, Use
 * gives its Animator a rig, and engine ticks then drive the states. Events reach the Listener
 * component by method name, and it writes what it hears into the fixture's vector. Run takes
 * seconds of game time, at 60 ticks a second.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace {

// Takes the calls of a rig's events, which find its methods by the names described here. heard
// must be set before OnBlow comes, since it is used unchecked.
class Listener : public Component {
public:
    void Describe(Schema& schema) override {
        DESCRIBE_METHOD(OnBlow);
        DESCRIBE_METHOD(OnDie);
    }
    void OnBlow(int value) { heard->push_back(value); }
    void OnDie() { GetObject()->Destroy(); }

    std::vector<int>* heard = nullptr;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        Content::Mount(PLONKFIELD_TESTS_DIR "/fixtures/animation");
        // The leg starts bent: the hip is at (0, 2), the knee at (-1, 1) and the foot at the
        // origin. It can thus both stretch and fold to reach a goal, and the foot's position reads
        // as its offset from rest.
        actor = Template::FromText(R"(<Object name="Actor">
            <Object name="Head" position="0 5" rotation="5"/>
            <Object name="Thigh" position="0 2"><Object name="Calf" position="-1 -1">
              <Object name="Foot" position="1 -1"/>
            </Object></Object>
            <Animator leftFoot="@Foot"/></Object>)")
                    .Instantiate();
        actor->AddComponent<Listener>()->heard = &heard;
        animator = actor->GetComponent<Animator>();
        head = actor->Find("Head");
        foot = actor->Find("Foot");
    }
    void Use(const std::string& states) { animator->SetRig(Rig::FromText("<Rig>" + states + "</Rig>")); }

    // Declared before the engine and so destroyed after it, because the Listener in the scene
    // keeps a pointer to it.
    std::vector<int> heard;
    Engine engine;
    Ref<Object> actor, head, foot;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, KeysAreOffsetsFromRestAndNeverOvershoot) {
    // Angles add to the head's rest angle of 5, and a state lasts 1 s unless it says otherwise.
    // Keys without times are spread evenly, so "0 40 40 0" is midway between its two 40s at 0.5 s
    // and must not swing above them. "2s" is a time in seconds: 8 * 0.5 / 2 = 2. A phase delays
    // the track: 0.75 - 0.25 = 0.5 is where a loop puts the second of two keys, and 20 * -1 = -20.
    // Reversed, the ramp is at 8 * 0.75 = 6 after 0.25 s, and mirrored at -6.
    const struct {
        const char* clip;
        float seconds, angle;
    } cases[] = {
        {R"(><Bone name="Head" angle="0:0 .5:12 1:0"/>)", 0.5f, 12},
        {R"(><Bone name="Head" angle="0 40 40 0"/>)", 0.5f, 40},
        {R"(><Bone name="Head" angle="0 30"/>)", 3, 30},
        {R"(length="4"><Bone name="Head" angle="0:0 2s:8/Linear"/>)", 0.5f, 2},
        {R"(><Bone name="Head" angle="0:3 .6:9/Step"/>)", 0.5f, 3},
        {R"(loop="true"><Bone name="Head" angle="0:0 1:360"/>)", 1.25f, 90},
        {R"(loop="true"><Bone name="Head" angle="-20 20" phase=".25" gain="-1"/>)", 0.75f, -20},
        {R"(like="Ramp" reverse="true" mirror="true">)", 0.25f, -6},
    };
    for (const auto& c : cases) {
        head->SetLocalAngle(5);
        // Each case closes the State tag itself, so that it can add attributes before its bones.
        Use(fmt::format(R"(<State name="A" {}</State>
            <Clip name="Ramp"><Bone name="Head" angle="0 8" ease="Linear"/></Clip>)",
                        c.clip));
        engine.Run(c.seconds);
        EXPECT_NEAR(head->LocalAngle(), 5 + c.angle, 0.01f) << c.clip;
    }
}

TEST_F(AnimatorTest, RootMotionAddsUpOverLoopsAndFollowsSpeedFacingAndScale) {
    Use(R"(<State name="Walk" length=".7" loop="true"><Root x="0:0 .3:-1.2 1:-1.4" z="0:0 1:.7"/></State>)");
    // 7 s are ten laps of 0.7 s, each moving the actor by -1.4 in x and 0.7 in z.
    engine.Run(7);
    EXPECT_NEAR(actor->Position().x, -14, 0.01f);
    EXPECT_NEAR(actor->Position().z, 7, 0.01f);
    EXPECT_NEAR(animator->NormalizedTime(), 10, 0.01f);

    actor->SetLocalEuler({0, 180, 0});
    actor->SetLocalScale(2);
    animator->SetSpeed(0.5f);
    // At half speed 1.4 s make one lap. Scale 2 doubles its -1.4 and the half turn flips the sign,
    // so x goes from -14 to -14 + 2.8 = -11.2.
    engine.Run(1.4f);
    EXPECT_NEAR(actor->Position().x, -11.2f, 0.01f);

    animator->SetRootMotion(false);
    engine.Run(1);
    EXPECT_NEAR(actor->Position().x, -11.2f, 0.01f);
}

TEST_F(AnimatorTest, EventsComeOnceALapEvenWhenATickSpansSeveral) {
    // Event times are fractions of the lap: 0.6 of 0.5 s is 0.3 s. In 0.9 s the events fall at 0,
    // 0.3, 0.5 and 0.8 s.
    Use(R"(<State name="A" length=".5" loop="true">
        <Event at="0" call="OnBlow" int="1"/><Event at=".6" call="OnBlow" int="2"/></State>)");
    engine.Run(0.9f);
    EXPECT_EQ(heard, (std::vector{1, 2, 1, 2}));
    // One tick now covers a whole second, which is two laps, and must raise all four of their
    // events in order.
    animator->SetSpeed(60);
    engine.Tick();
    EXPECT_EQ(heard, (std::vector{1, 2, 1, 2, 1, 2, 1, 2}));
}

TEST_F(AnimatorTest, ALayerAtWeightZeroRunsAndRaisesEventsButShowsNothing) {
    animator->SetRig(Rig::FromText(R"(<Rig extends="Test/Base"><Layer extends="Test/Base" weight="0">
        <State name="Walk" move="-6"><Bone name="Head" angle="30"/></State></Layer></Rig>)"));
    engine.Run(1);
    EXPECT_NEAR(actor->Position().x, -2, 0.01f);
    EXPECT_NEAR(head->LocalAngle(), 15, 0.01f);

    // Halfway between the layers: the base moves by -2 a second and the layer by -6, so this
    // second adds -4. The head goes from 15 halfway to 5 + 30 = 35, which is 25.
    animator->SetLayerWeight(1, 0.5f);
    engine.Run(1);
    EXPECT_NEAR(actor->Position().x, -6, 0.01f);
    EXPECT_NEAR(head->LocalAngle(), 25, 0.01f);
    EXPECT_NEAR(head->LocalPosition().x, 1, 0.01f);

    animator->SetLayerWeight(1, 0);
    animator->SetTrigger("AttackTrigger");
    engine.Run(2);
    EXPECT_EQ(heard, (std::vector{0, 1}));
    EXPECT_EQ(animator->StateName(1), "Walk");
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionCanUseThem) {
    Use(R"(<State name="Walk" loop="true"/><State name="Stop" while="Stop" from="Walk" loop="true"/>
        <State name="Hit" on="Hit" except="Attack"/><State name="Attack" on="Attack Kind=2"/>
        <State name="Death" on="Death" final="true"/>)");
    const auto after = [&](float seconds) {
        engine.Run(seconds);
        return animator->StateName();
    };
    animator->SetBool("Stop", true);
    // Kind isn't 2 yet, so the trigger has to wait while Stop is entered, and it isn't lost.
    animator->SetTrigger("Attack");
    EXPECT_EQ(after(0.2f), "Stop");
    animator->SetInteger("Kind", 2);
    // At speed 0 no transition is taken, even with its conditions met.
    animator->SetSpeed(0);
    EXPECT_EQ(after(0.2f), "Stop");
    animator->SetSpeed(1);
    EXPECT_EQ(after(0.2f), "Attack");
    // Hit may not interrupt Attack, so its trigger waits until the 1 s of Attack is over, and is
    // used up on entering Hit.
    animator->SetTrigger("Hit");
    EXPECT_EQ(after(0.7f), "Attack");
    EXPECT_EQ(after(0.3f), "Hit");
    EXPECT_FALSE(animator->GetBool("Hit"));
    // Looks at each tick, because when Hit ends with Stop still set, Walk must not show even for
    // one tick.
    for (int tick = 0; tick < 90; ++tick) EXPECT_NE(after(1.0f / 60), "Walk");
    animator->SetBool("Stop", false);
    EXPECT_EQ(after(0.1f), "Walk");

    animator->SetTrigger("Hit");
    animator->SetTrigger("Death");
    EXPECT_EQ(after(3), "Death");
    animator->SetFloat("Unheard of", 2.5f);
    EXPECT_EQ(animator->GetFloat("Unheard of"), 2.5f);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumpsAndSilencesTheStateItLeaves) {
    Use(R"(<State name="A"/><State name="C" on="C" fade=".5" then=""><Bone name="Head" angle="-60"/></State>
        <State name="B" on="B" fade=".5"><Bone name="Head" angle="60"/><Event at=".4" call="OnBlow"/></State>)");
    animator->SetTrigger("B");
    // The fade to B turns the head by 60 degrees in 30 ticks, 2 a tick. At tick 15 it has turned
    // by 30, and C takes it from there to -60: 90 degrees in 30 ticks, 3 a tick. B is left at 0.25
    // s, so its event at 0.4 s must not come.
    for (int tick = 0; tick < 60; ++tick) {
        if (tick == 15) animator->SetTrigger("C");
        const float before = head->LocalAngle();
        engine.Tick();
        EXPECT_LT(std::abs(head->LocalAngle() - before), 3.1f) << tick;
    }
    EXPECT_NEAR(head->LocalAngle(), -55, 0.01f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorTest, AnEventMayDestroyTheActor) {
    // The first event destroys the actor while the animator is still raising events, and the
    // second, due at the same moment, must then be dropped.
    Use(R"(<State name="A"><Event at=".5" call="OnDie"/><Event at=".5" call="OnBlow"/></State>)");
    animator->Play("A", 0, 0.45f);
    engine.Run(0.1f);
    EXPECT_FALSE(actor);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorTest, APlantedFootStaysPutWhileTheRootMoves) {
    Use(R"(<State name="Walk" loop="true" move="-2"><Bone name="Thigh" y="0 -.3"/>
        <Foot name="Foot" x="0:-.5 .5:-.5" y="0:0 .5:0 .75:.4" phase=".25"/></State>)");
    // Phase 0.25 puts the start of the planted half at 1.25 s, with the root at -2.5 and the foot
    // 0.5 ahead at -3. During the next 30 ticks the root moves on by 1 and the hip bobs, yet the
    // foot must hold its place and stay level.
    engine.Run(1.25f);
    for (int tick = 0; tick < 30; ++tick) {
        engine.Tick();
        EXPECT_NEAR(foot->Position().x, -3, 0.01f) << tick;
        EXPECT_NEAR(foot->Position().y, 0, 0.01f) << tick;
        EXPECT_NEAR(foot->Up().y, 1, 0.001f) << tick;
    }
}

TEST_F(AnimatorTest, TheCallbackPlacesAFootWhicheverWayTheActorFaces) {
    Use(R"(<State name="A"/>)");
    float weight = 1;
    // The goal is in world space, so both facings must give the same place and tilt; an angle of
    // 30 makes Up().x -sin 30 = -0.5. The weight is captured by reference, and setting it to 0
    // later lets the foot go back to rest.
    animator->PlacingFeet.Add([&] { animator->Goal(Animator::Foot::Left) = {{0.6f, 0.5f}, 30, weight, weight}; });
    for (float turn : {0, 180}) {
        actor->SetLocalEuler({0, turn, 0});
        engine.Tick();
        EXPECT_LT(glm::distance(Vec2(foot->Position()), Vec2(0.6f, 0.5f)), 0.01f) << turn;
        EXPECT_NEAR(foot->Up().x, -0.5f, 0.01f) << turn;
    }
    weight = 0;
    engine.Tick();
    EXPECT_LT(glm::length(foot->Position()), 0.01f);
}

TEST_F(AnimatorTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Bone name="Tail" x="1"/>)", "no bone 'Tail'"},
        {R"(<Bone name="Head" angel="1"/>)", "no attribute 'angel'"},
        {R"(<Bone name="Head" x=".5:1 .2:0"/>)", "must rise"},
        {R"(<Bone name="Head" x="1/Bouncy"/>)", "no ease 'Bouncy'"},
        {R"(<Event at="0" call="OnNothing"/>)", "no method 'OnNothing'"},
        {R"(<To state="Nowhere"/>)", "no state 'Nowhere'"},
        {R"(<Foot name="Head" y="1"/>)", "two bones above"},
    };
    for (const auto& [element, message] : cases) {
        Log::Capture log;
        Use(fmt::format("<State name=\"A\"><Bone name=\"Hat?\" x=\"1\"/>\n{}</State>", element));
        ASSERT_EQ(log.errors.size(), 1u) << element;
        EXPECT_TRUE(log.Contains(":2: ") && log.Contains(message)) << log.errors[0];
    }
}

TEST_F(AnimatorTest, AClipPlayerHoldsItsLastPoseAndStartsAfreshWhenEnabled) {
    const Ref<ClipPlayer> player = actor->AddComponent<ClipPlayer>();
    player->SetRig(Rig::FromText(R"(<Rig><Clip name="Rise"><Bone name="Head" y="0 2" active="0:1 .9:0"/></Clip>
        <Clip name="Nod"><Bone name="Head" angle="9"/></Clip></Rig>)"));
    int finished = 0;
    player->Finished.Add([&] { ++finished; });
    player->Play();
    engine.Run(2);
    EXPECT_EQ(head->LocalPosition().y, 7);
    EXPECT_FALSE(head->IsActive());
    EXPECT_EQ(finished, 1);

    // Enabling starts the clip from its beginning without a call to Play: after 0.5 s the head has
    // risen by 1 of 2, to 6.
    player->SetEnabled(false);
    player->SetEnabled(true);
    engine.Run(0.5f);
    EXPECT_NEAR(head->LocalPosition().y, 6, 0.01f);
    // Nod has no keys for y or active, so both must return to rest instead of keeping what Rise
    // left.
    player->Play("Nod");
    engine.Tick();
    EXPECT_EQ(head->LocalPosition().y, 5);
    EXPECT_TRUE(head->IsActive());
}

}  // namespace
