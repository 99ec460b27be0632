/*
 * Feeds key and pointer events to Input between ticks and checks what it reports after each Engine
 * tick. Events gather until the tick, which makes them visible together, and the next tick clears
 * what lasts for one tick.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

std::vector<Touch::Phase> Phases() {
    std::vector<Touch::Phase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    return phases;
}

TEST(Input, APressAndReleaseBetweenTwoTicksAreBothSeenOnce) {
    Engine engine;
    Input::SetKey(Key::Space, true);
    Input::SetKey(Key::Space, false);
    Input::Press({10, 20});
    Input::Release();
    engine.Tick();
    EXPECT_TRUE(Input::KeyDown(Key::Space) && Input::KeyHeld(Key::Space) && Input::KeyUp(Key::Space));
    EXPECT_EQ(Phases(), (std::vector{Touch::Phase::Began, Touch::Phase::Ended}));
    EXPECT_EQ(Input::Touches().back().position, Vec2(10, 20));

    engine.Tick();
    EXPECT_FALSE(Input::KeyDown(Key::Space) || Input::KeyHeld(Key::Space) || Input::KeyUp(Key::Space));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, ARepeatingKeyGoesDownOnceAndLosingFocusLetsGoOfEverything) {
    Engine engine;
    Input::SetKey(*KeyNamed("left"), true);
    Input::Press({1, 1}, 0);
    engine.Tick();
    // The key is still down from before, so this repeat must not count as a new press.
    Input::SetKey(Key::Left, true);
    engine.Tick();
    EXPECT_FALSE(Input::KeyDown(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));

    Input::CancelAll();
    // The touch is already cancelled, so this release must add no Ended phase. The move after it
    // still shifts the pointer, though nothing is pressed.
    Input::Release(0);
    Input::Move({5, 6});
    engine.Tick();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_EQ(Phases(), std::vector{Touch::Phase::Cancelled});
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
}

}  // namespace
