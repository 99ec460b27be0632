#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

/// Takes the window's events: hands keys, mouse and fingers to `Input`, and keeps what the main loop must know.
class EventPump {
public:
    /// Takes all that is pending, after waiting up to that long if nothing is.
    void Pump(float waitSeconds = 0);

    /// The window was closed, or the system told the game to end.
    bool CloseRequested() const { return closeRequested_; }
    /// It has the focus and is not minimised. A press on the window gives it the focus.
    bool InForeground() const { return focused_ && !minimised_; }

private:
    void Take(const SDL_Event& event);
    void TakeWindowEvent(int what);
    void TakeFinger(const SDL_TouchFingerEvent& event);
    /// The player presses on a window that lost the focus: it is theirs again.
    void TakeFocusFor(uint32_t windowId);

    /// The system's ids of the fingers that are down; a finger's place here is its number in `Input`.
    std::vector<int64_t> fingers_;
    bool closeRequested_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};
