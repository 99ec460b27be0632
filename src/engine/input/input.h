#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"

/// The keys that the game reads. A phone's back button is Escape.
enum class Key { Space, Digit1, Digit2, Digit3, Digit4, Escape, Left, Right, Up, G, H, Count };

/// "space", "1" to "4", "escape", "left", "right", "up", "g" or "h".
std::optional<Key> KeyNamed(std::string_view name);

/// Something that a finger, or the mouse with its left button, has done.
struct Touch {
    /// A cancelled touch ends without counting as a click.
    enum class Phase { Began, Moved, Ended, Cancelled };
    static constexpr int kMouse = -1;

    int finger = kMouse;
    Phase phase = Phase::Began;
    /// In window pixels from the top left.
    Vec2 position;
};

/// What the player's hands do, tick by tick. The window and the driver post to one queue, which each tick takes
/// whole and in order, so a press and its release between two ticks are both seen.
class Input : public Current<Input> {
public:
    /// It went down for this tick.
    static bool KeyDown(Key key) { return Get().down_[Index(key)]; }
    /// Also true for the one tick that sees both its press and its release.
    static bool KeyHeld(Key key) { return Get().held_[Index(key)] || KeyDown(key); }
    static bool KeyUp(Key key) { return Get().up_[Index(key)]; }

    /// This tick's, oldest first.
    static const std::vector<Touch>& Touches() { return Get().touches_; }
    /// A finger came down for this tick, on a widget or not.
    static bool TouchBegan();
    static int FingersDown() { return static_cast<int>(Get().fingers_.size()); }
    /// Where the mouse or a finger last was, in window pixels from the top left: see `UIRoot::FromWindow`.
    static Vec2 PointerPosition() { return Get().pointer_; }
    /// The notches that the wheel turned for this tick; positive is away from the player.
    static float Wheel() { return Get().wheel_; }

    static void Press(Vec2 position, int finger = Touch::kMouse);
    /// Without a press before it, this only moves the pointer.
    static void Move(Vec2 position, int finger = Touch::kMouse);
    /// Where the finger last was.
    static void Release(int finger = Touch::kMouse);
    static void SetKey(Key key, bool held);
    static void TurnWheel(float notches);
    /// Lets go of every key and cancels every touch: their ends would go to another window.
    static void CancelAll();

    /// The engine's side: makes what was posted this tick's input.
    void BeginTick();

private:
    struct KeyChange {
        Key key;
        bool held;
    };
    struct WheelTurn {
        float notches;
    };
    struct Cancel {};
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void Take(Touch touch);
    void Take(KeyChange change);
    void Take(WheelTurn turn) { wheel_ += turn.notches; }
    void Take(Cancel);

    std::vector<std::variant<Touch, KeyChange, WheelTurn, Cancel>> queue_;
    std::vector<Touch> touches_;
    /// The last word of each finger that is down.
    std::vector<Touch> fingers_;
    Keys down_, held_, up_;
    Vec2 pointer_;
    float wheel_ = 0;
};
