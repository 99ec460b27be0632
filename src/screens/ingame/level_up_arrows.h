#pragma once

#include <string>

#include "engine/core/math.h"

class GameUIBase;

/// The endless one-second show beside something that has levelled up: a caption rises and fades while three arrows
/// light up in turn. Its parts are named `prefix` + "LevelUp" (the group), "LevelUpLabel" and "LevelArrow1" to 3.
/// Its state is the owner's: whether it runs, how many arrows are lit, and the clock of the cycle in seconds.
class LevelUpArrows {
public:
    struct State {
        bool& running;
        int& lit;
        float& seconds;
    };

    /// The caption starts at `from` and climbs `rise` units.
    LevelUpArrows(GameUIBase& owner, std::string prefix, Vec2 from, float rise, State state)
        : owner_(owner), prefix_(std::move(prefix)), from_(from), rise_(rise), state_(state) {}

    void Start();
    void Hide();
    void Update();

private:
    void ShowArrows(int count);

    GameUIBase& owner_;
    std::string prefix_;
    Vec2 from_;
    float rise_;
    State state_;
};
