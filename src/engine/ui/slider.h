#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

class Sprite;

/// A value from 0 to 1, shown along the widget on its object by a sprite's fill and a thumb. With a thumb the player
/// can drag it; without one it is a progress bar.
class Slider : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

    float Value() const { return value_; }
    /// Raises `onChange` if the value differs from the last one, or has never been set.
    void SetValue(float value, bool notify = true);

    /// Its methods may take the value as a `float`.
    Action onChange;
    /// The player has let go.
    Action onRelease;

private:
    /// The stretch that the thumb travels, in the object's own space.
    Rect Track() const;
    void FollowFinger();
    void Show();

    float value_ = 0;
    bool everSet_ = false;
    Ref<Sprite> fill_;
    Ref<Object> thumb_;
};
