#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/random.h"

class BaseballController;
class Driver;

/// Plays a stage as a person would: it sees the street, and acts only by touching the screen. It pitches whatever is
/// ready, times each swing for the nearest zombie, and is early or late by up to its slop.
class Bot {
public:
    enum class Outcome { Success, Failed, WaveCleared, TimedOut };

    Bot(Driver& driver, float slopSeconds, uint64_t seed) : driver_(driver), slop_(slopSeconds), random_(seed) {}

    Outcome Play(float limitSeconds);

private:
    void Act();
    void Pitch();
    /// Seconds until the press that sends this pitch at the target; nothing if it is too late for that.
    std::optional<float> PlanSwing(const BaseballController& ball, Vec2 target) const;
    bool ThrownBallIsDue();
    void Swing();
    /// False if it can't be touched now.
    bool Touch(const char* widget);

    Driver& driver_;
    float slop_;
    /// Its own stream, so that its mistakes don't change the game's draws.
    RandomStream random_;
    std::optional<double> swingAt_;
    /// Scaled times before which it doesn't swing or pitch again.
    double swingFreeAt_ = 0, pitchFreeAt_ = 0;
    std::map<const BaseballController*, Vec2> lastSeen_;
};

std::string_view ToString(Bot::Outcome outcome);
