#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"

class Button;
class ScrollView;

/// Turns touches into presses, clicks and drags. A finger belongs to what it came down on until it is lifted.
class TouchRouter {
public:
    void Deliver();

private:
    /// Places are in world space.
    struct Grip {
        int finger;
        Vec2 start;
        Vec2 last;
        Ref<Button> button;
        /// The one that this finger may drag, and whether it does.
        Ref<ScrollView> scrollView;
        bool scrolling = false;
        /// It has been further from its start than a tap wobbles.
        bool strayed = false;
    };

    void Begin(int finger, Vec2 point);
    void Move(Grip& grip, Vec2 point);
    void End(Grip grip, bool cancelled);
    void TurnWheel();
    static void BeginScrolling(Grip& grip);
    static void ReleaseButton(Grip& grip);
    static bool WouldClick(const Grip& grip);

    std::vector<Grip> grips_;
};
