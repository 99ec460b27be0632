/*
 * Turns the events posted between two ticks into one tick's input. The static posting functions
 * only append to `queue_`, so a post changes no answer until `BeginTick`. That drops the last
 * tick's touches, key edges and wheel, then replays the queue in order through the `Take`
 * overloads. `held_`, `fingers_` and `pointer_` outlast the tick, and the overloads compare new
 * events with them.
 */
#include "engine/input/input.h"

#include <utility>

std::optional<Key> KeyNamed(std::string_view name) {
    // The place in this list becomes the `Key`, so it must follow the enum's order; the assertion
    // catches a wrong length but not a swap.
    static constexpr std::string_view kNames[] = {"space", "1",     "2",  "3", "4", "escape",
                                                  "left",  "right", "up", "g", "h"};
    static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return {};
    return static_cast<Key>(found - kNames);
}

bool Input::TouchBegan() {
    return std::ranges::count(Touches(), Touch::Phase::Began, &Touch::phase) > 0;
}

void Input::Press(Vec2 position, int finger) {
    Get().queue_.push_back(Touch{finger, Touch::Phase::Began, position});
}

void Input::Move(Vec2 position, int finger) {
    Get().queue_.push_back(Touch{finger, Touch::Phase::Moved, position});
}

void Input::Release(int finger) {
    Get().queue_.push_back(Touch{finger, Touch::Phase::Ended});
}

void Input::SetKey(Key key, bool held) {
    Get().queue_.push_back(KeyChange{key, held});
}

void Input::TurnWheel(float notches) {
    Get().queue_.push_back(WheelTurn{notches});
}

void Input::CancelAll() {
    Get().queue_.push_back(Cancel{});
}

void Input::BeginTick() {
    touches_.clear();
    down_.reset();
    up_.reset();
    wheel_ = 0;
    for (const auto& posted : queue_) std::visit([this](auto what) { Take(what); }, posted);
    queue_.clear();
}

void Input::Take(Touch touch) {
    const auto known = std::ranges::find(fingers_, touch.finger, &Touch::finger);
    if (touch.phase == Touch::Phase::Began) {
        pointer_ = touch.position;
        if (known != fingers_.end()) {
            // Its release never reached us.
            touches_.push_back({touch.finger, Touch::Phase::Cancelled, known->position});
            fingers_.erase(known);
        }
        fingers_.push_back(touch);
    } else if (touch.phase == Touch::Phase::Moved) {
        pointer_ = touch.position;
        // A mouse that moves with no button down ends here: the pointer follows it, but no touch
        // is recorded.
        if (known == fingers_.end()) return;
        *known = touch;
    } else {
        if (known == fingers_.end()) return;
        // A posted release carries no position, so it takes the finger's last one, read before the
        // erase invalidates `known`.
        pointer_ = touch.position = known->position;
        fingers_.erase(known);
    }
    touches_.push_back(touch);
}

void Input::Take(KeyChange change) {
    const size_t key = Index(change.key);
    // A repeated press of a held key makes no second `down_` edge.
    if (held_[key] == change.held) return;
    held_[key] = change.held;
    (change.held ? down_ : up_).set(key);
}

void Input::Take(Cancel) {
    up_ |= std::exchange(held_, {});
    for (const Touch& finger : std::exchange(fingers_, {})) {
        touches_.push_back({finger.finger, Touch::Phase::Cancelled, finger.position});
    }
}
