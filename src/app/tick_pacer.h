#pragma once

/// Turns the real time between pictures into whole ticks.
class TickPacer {
public:
    /// How many ticks are due after that much more real time. What is beyond a few is dropped, so that a stall is
    /// not followed by a burst.
    int Advance(double seconds);
    /// How far the picture stands between the last two ticks, from 0 to 1.
    float Fraction() const { return static_cast<float>(owedTicks_); }

private:
    double owedTicks_ = 0;
};
