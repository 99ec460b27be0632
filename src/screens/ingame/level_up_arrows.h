#pragma once

#include <string>

#include "engine/core/math.h"

class GameUIBase;

/// The endless one-second show beside something that has levelled up: a caption rises and fades while three arrows
/// light up in turn. Its parts are named `prefix` + "LevelUp" (the group), "LevelUpLabel" and "LevelArrow1" to 3.
class LevelUpArrows {
public:
    /// The caption starts at `from` and climbs `rise` units.
    LevelUpArrows(GameUIBase& owner, std::string prefix, Vec2 from, float rise)
        : owner_(owner), prefix_(std::move(prefix)), from_(from), rise_(rise) {}

    void Start();
    void Hide();
    void Update();

private:
    void ShowArrows(int count);

    GameUIBase& owner_;
    std::string prefix_;
    Vec2 from_;
    float rise_;
    bool running_ = false;
    int lit_ = 0;
    float seconds_ = 0;
};
