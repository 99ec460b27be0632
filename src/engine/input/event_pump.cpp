/*
 * Turns SDL events into calls on `Input` and tracks whether the game is in the foreground. `Pump`
 * drains the queue and `Take` sorts each event: window and app events change the focus and
 * minimised flags, while mouse, key and finger events are passed on. `fingers_` maps SDL's finger
 * ids to small indexes that stay the same while a finger is down. Leaving the foreground cancels
 * all input and empties that map.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace {

// Marks a free place in `fingers_`; this relies on no real finger having the id.
constexpr int64_t kNoFinger = std::numeric_limits<int64_t>::min();

/// By place on the keyboard, so that the digits need no shift on any layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_1: return Key::Digit1;
        case SDL_SCANCODE_2: return Key::Digit2;
        case SDL_SCANCODE_3: return Key::Digit3;
        case SDL_SCANCODE_4: return Key::Digit4;
        case SDL_SCANCODE_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_G: return Key::G;
        case SDL_SCANCODE_H: return Key::H;
        default: return {};
    }
}

}  // namespace

void EventPump::Pump(float waitSeconds) {
    SDL_Event event;
    // Waits for the first event only; the loop then takes what else is queued. The wait is cut to
    // whole milliseconds, so 0.0005 s doesn't wait at all.
    if (waitSeconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(waitSeconds * 1000))) Take(event);
    while (SDL_PollEvent(&event)) Take(event);
}

void EventPump::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
        // Mobile systems report app changes instead; treating them as minimise and restore sends
        // them through the same foreground check.
        case SDL_APP_WILLENTERBACKGROUND: TakeWindowEvent(SDL_WINDOWEVENT_MINIMIZED); break;
        case SDL_APP_DIDENTERFOREGROUND: TakeWindowEvent(SDL_WINDOWEVENT_RESTORED); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode)) Input::SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports a finger as the mouse.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // The focus is settled before the press is handed on.
            if (event.type == SDL_MOUSEBUTTONDOWN) TakeFocusFor(event.button.windowID);
            event.type == SDL_MOUSEBUTTONDOWN ? Input::Press({event.button.x, event.button.y}) : Input::Release();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) Input::Move({event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEWHEEL:
            // Both axes make one turn: 1 on y and 0.25 on x give 0.75.
            if (InForeground()) Input::TurnWheel(event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TakeFinger(event.tfinger); break;
        default: break;
    }
}

void EventPump::TakeWindowEvent(int what) {
    // Compared with the state after the event, so the cancelling happens once, on the way out: a
    // minimise that follows a loss of focus doesn't repeat it.
    const bool wasInForeground = InForeground();
    switch (what) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: break;
    }
    if (wasInForeground && !InForeground()) {
        // The matching releases may never arrive, so nothing can stay held. If a finger's release
        // does come later, its id is unknown and `TakeFinger` drops it.
        Input::CancelAll();
        fingers_.clear();
    }
}

void EventPump::TakeFocusFor(uint32_t windowId) {
    // Where nothing hands the focus to the window that is clicked, as with no window manager, a game that waited for
    // it would leave every tap on its picture unanswered until something else did.
    if (focused_ || minimised_) return;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    SDL_SetWindowInputFocus(window);
    // Set at once rather than on SDL's focus event, which may not come.
    focused_ = true;
}

void EventPump::TakeFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but in no window: it works the mouse.
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    if (!window || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 800 by 600 is (400, 150), the
    // units that the mouse uses.
    const Vec2 position = Vec2(event.x, event.y) * Vec2(size);

    const bool down = event.type == SDL_FINGERDOWN;
    if (down) TakeFocusFor(event.windowID);
    // A new finger looks for a free place, a known one for its own id. With 7, free, 9 held, a new
    // 12 gets index 1 and 9 stays at 2.
    const int finger =
        static_cast<int>(std::ranges::find(fingers_, down ? kNoFinger : event.fingerId) - fingers_.begin());
    // Not found: a new finger gets a place at the end, while a move or release of an unknown one
    // is ignored.
    if (finger == std::ssize(fingers_)) {
        if (!down) return;
        fingers_.emplace_back();
    }
    // The place is freed but not erased, as erasing would shift the indexes of fingers still down.
    fingers_[finger] = event.type == SDL_FINGERUP ? kNoFinger : event.fingerId;
    // `Release` takes no position, so a lifted finger is first moved to where it left the screen.
    down ? Input::Press(position, finger) : Input::Move(position, finger);
    if (event.type == SDL_FINGERUP) Input::Release(finger);
}
