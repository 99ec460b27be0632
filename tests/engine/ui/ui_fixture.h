/*
 * Builds an interface from text under one root and lets a test press, move and lift fingers in UI
 * units, which are turned into window pixels on the way. Build has to come first, since lookups by
 * name start from the root it keeps. Press, Move and Release each tick the engine once, so a test
 * can check the result right after them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_root.h"

/// An interface built from text, and a finger that works in UI units.
class UIFixture : public testing::Test {
protected:
    void Build(std::string_view children) {
        if (root_) root_->Destroy();
        root_ = Template::FromText("<UIRoot name='Root'>" + std::string(children) + "</UIRoot>").Instantiate();
        engine_.Tick();
    }

    Ref<Object> Find(std::string_view name) { return root_->Find(name); }
    template <class T>
    Ref<T> Get(std::string_view name) {
        return Find(name)->GetComponent<T>();
    }

    static Vec2 Pixels(Vec2 units) { return UIRoot::ToWindow(units / UIRoot::kUnitsPerWorld); }
    void Press(Vec2 at, int finger = 0) {
        Input::Press(Pixels(at), finger);
        engine_.Tick();
    }
    void Move(Vec2 to, int finger = 0) {
        Input::Move(Pixels(to), finger);
        engine_.Tick();
    }
    void Release(int finger = 0) {
        Input::Release(finger);
        engine_.Tick();
    }
    void Tap(Vec2 at) {
        // No tick comes between press and release, so both reach the interface in the same frame.
        Input::Press(Pixels(at), 0);
        Release();
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int ticks) {
        Press(from);
        // The last step lands exactly on the end point: from 0 to -8 in two ticks the finger goes
        // to -4, then -8.
        for (int tick = 1; tick <= ticks; ++tick) Move(Lerp(from, to, static_cast<float>(tick) / ticks));
    }

    Engine engine_;
    Ref<Object> root_;
};
