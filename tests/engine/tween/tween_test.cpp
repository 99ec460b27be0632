/*
 * Checks curves by sampling them, and tweens by running the engine for set times and comparing
 * positions and the order of callbacks. Each callback adds one letter to the fixture's notes, so a
 * short string shows which ones ran, how often and in what order. Several tests reuse finished
 * handles or start and stop tweens from inside callbacks.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace {

class Tweens : public testing::Test {
protected:
    // The callback writes through the fixture's pointer, so it may only run while the fixture is
    // alive.
    Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    // Declared before the object, because members are built in order and the object is created
    // inside a running engine.
    Engine engine;
    Ref<Object> object = Object::Create("Thing");
    std::string notes;
};

TEST(Curves, EasesHaveTheirShapesAndKeysAreMetWithoutOvershoot) {
    const struct {
        const char* text;
        float time, expected;
    } cases[] = {{"InQuad", 0.5f, 0.25f},
                 {"OutCubic", 0.5f, 0.875f},
                 {"InOutSine", 0.5f, 0.5f},
                 {"OutBack", 0.5f, 1.0877f},
                 {"OutBounce", 1 / 2.75f, 1},
                 {"OutBounce", 1.5f / 2.75f, 0.75f},
                 {"0:0 0.6:1.2 1:1", 0.6f, 1.2f},
                 {"0:1 0.6:1 1:0", 0.5f, 1},
                 {"0 4 0", 0.5f, 4},
                 {"3", 0.7f, 3},
                 {"0.2:5 0.8:7", 1, 7},
                 {"2 4", 0.25f, 2.5f}};
    // Keys without times are spread evenly, so "0 4 0" peaks at 0.5. Outside the keys the nearest
    // value holds, and between two equal keys the curve stays flat.
    for (const auto& c : cases) EXPECT_NEAR(Curve::Parse(c.text).value().Evaluate(c.time), c.expected, 1e-3) << c.text;
    // Refused are empty text, an unknown name, keys with and without times mixed, and times that
    // do not increase.
    for (const char* bad : {"", "Wobbly", "0:0 1", "0.5:0 0.5:1"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tween::MoveX(object, 10, 1).Delay(0.5f).Easing(Ease::Linear).OnComplete(Note('c'));
    engine.Run(0.25f);
    object->SetPosition({2, 3, 0});
    engine.Run(0.75f);
    // The start is read when the delay ends, after the object was moved to x = 2. Half a second
    // into the move it is halfway from 2 to 10, at 6.
    EXPECT_NEAR(object->Position().x, 6, 1e-3);
    engine.Run(0.5f);
    EXPECT_EQ(object->Position(), Vec3(10, 3, 0));
    EXPECT_EQ(notes, "c");

    Tween::MoveX(object, 0, 1);
    // The handle's tween has finished, so neither call may reach the new tween on the same object
    // or repeat the callback.
    tween.Kill();
    tween.Complete();
    EXPECT_TRUE(Tween::AnyOf(object));
    EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, KillAllFromACallbackSparesOnlyWhatComesAfterIt) {
    Tween::After(object, 0.1f, [&] {
        Tween::After(object, 0.1f, Note('x'));
        // x, y and the rest of the sequence die, although y is due at the same moment. The
        // sequence's s ran at 0.05, and n is started after the kill, so both remain.
        Tween::KillAll();
        Tween::After(object, 0.1f, Note('n'));
    });
    Tween::After(object, 0.1f, Note('y'));
    Tween::Sequence(object).Wait(0.05f).Call(Note('s')).Wait(0.1f).Call(Note('z'));
    engine.Run(1);
    EXPECT_EQ(notes, "sn");
}

TEST_F(Tweens, CompleteAllRunsCallbacksOnceAndSkipsEndlessLoops) {
    const Tween endless = Tween::Spin(object, 360, 1).Loop();
    Tween::Sequence(object)
        .Then(Tween::Scale(object, 3, 1).OnComplete(Note('a')))
        .Call(Tween::CompleteAll)
        .Call(Note('b'));
    // The yoyo ends on its far side, at 4. The tween its callback starts is born during the
    // completion and is left to run, so x is not noted.
    Tween::MoveX(object, 4, 1).Delay(5).Yoyo(3).OnComplete([&] { Tween::After(object, 1, Note('x')); });
    Tween::After(object, 1, Note('c'));
    Tween::CompleteId(7);
    EXPECT_EQ(notes, "");
    // The sequence notes a, and its nested CompleteAll then finishes the others, which notes c,
    // before the sequence goes on to b. The nested call must not run the sequence again.
    Tween::CompleteAll();
    EXPECT_EQ(notes, "acb");
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_EQ(object->Position().x, 4);
    EXPECT_TRUE(endless.IsAlive());
}

TEST_F(Tweens, PausesAndTheTimeScaleSpareThoseThatAreExempt) {
    Tween::After(object, 0.1f, Note('p'));
    Tween::After(object, 0.1f, Note('e')).IgnorePauseAll();
    Tween::PauseAll();
    Tween::After(object, 0.2f, Note('n'));
    // Only p is paused: e is exempt, and n was started after PauseAll. The next run stands at time
    // scale 0, so only the unscaled u gets through, and p follows last.
    engine.Run(1);
    Tween::PlayAll();
    Clock::SetTimeScale(0);
    Tween::After(object, 0.5f, Note('u')).Unscaled();
    engine.Run(1);
    Clock::SetTimeScale(1);
    engine.Run(1);
    EXPECT_EQ(notes, "enup");
}

TEST_F(Tweens, RunsOnAnInactiveOwnerAndDiesWithADestroyedOne) {
    object->SetActive(false);
    Tween::After(object, 0.1f, [&] { object->Destroy(); });
    const Tween move = Tween::Move(object, {1, 1, 1}, 1).OnComplete(Note('x'));
    Tween::After(nullptr, 1, Note('y')).Link(object);
    engine.Run(2);
    EXPECT_FALSE(object);
    EXPECT_FALSE(move.IsAlive());
    // The owner is already gone, so even a move of zero length must not report completion.
    Tween::Move(object, {1, 1, 1}, 0).OnComplete(Note('z'));
    engine.Tick();
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, ALoopingSequenceReplaysItsStepsInOrder) {
    Tween::Sequence(object)
        .Then(Tween::MoveX(object, 10, 1).Easing(Ease::Linear))
        .With(Tween::After(object, 0.5f, Note('a')))
        .Then(Tween::MoveX(object, 4, 1).Easing(Ease::Linear))
        .Call(Note('b'))
        .Loop(2)
        .OnComplete(Note('c'));
    // The halfway points are 5 on the way from 0 to 10 and 7 on the way from 10 to 4. The second
    // pass begins at 0 again; starting from 4 it would show 7 first.
    for (float expected : {5, 7, 5, 7}) {
        engine.Run(0.5f);
        EXPECT_NEAR(object->Position().x, expected, 1e-2);
        engine.Run(0.5f);
    }
    EXPECT_EQ(notes, "ababc");
}

TEST_F(Tweens, PathsAreEvenTurnsAreWholeAndShakesComeHome) {
    Tween::Path(object, {{0, 0, 0}, {-2, 0, 0}, {-10, 0, 0}}, 1, PathFacing::Upright).Easing(Ease::Linear);
    engine.Run(0.5f);
    // Speed is even along the whole length of 10, so half the time gives -5. Sharing the time
    // equally between the two stretches would give -2.
    EXPECT_NEAR(object->Position().x, -5, 0.05);
    EXPECT_NEAR(object->Right().x, -1, 1e-3);
    // The object faces left without turning upside down, as a half turn in the plane would have
    // made it.
    EXPECT_NEAR(object->Up().y, 1, 1e-3);
    engine.Run(0.5f);

    Tween::Spin(object, -720, 1).Easing(Ease::Linear);
    Tween::Shake(object, 1, 2, 20);
    engine.Run(0.25f);
    EXPECT_NEAR(object->LocalAngle(), -180, 0.1);
    EXPECT_GT(glm::distance(object->Position(), Vec3(-10, 0, 0)), 1);
    // Completing early must put the object back exactly where it stood before the shake.
    Tween::CompleteOf(object);
    EXPECT_EQ(object->Position(), Vec3(-10, 0, 0));
}

}  // namespace
