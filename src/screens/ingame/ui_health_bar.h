#pragma once

#include "engine/scene/component.h"

class Sprite;
class ZombieController;

/// A zombie's head or body health as widgets. A hit swells the bar and drops its front layer; the back layer then
/// drains, and a second later the bar shrinks back. It does nothing until `SetHealthBar`.
class UIHealthBar : public Component {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    /// `target` chooses the head's bar.
    void SetHealthBar(ZombieController* zc, Object* go, bool target);
    void Hit(float damage);
    /// The swelling or the shrinking has ended.
    void ScaleEnd();
    void ttt();

    Ref<ZombieController> ParentController;
    Ref<Object> targetObject;
    bool targetHead = false;

private:
    struct Bar {
        void Show(bool shown) const;

        Ref<Object> object;
        Ref<Sprite> frame, back, front;
    };

    Bar& Current() { return targetHead ? head_ : body_; }
    void ScaleTo(float scale);

    Bar head_;
    Bar body_;
    /// The zombie's healths when it was given.
    float MaxHeadHealth = 0;
    float MaxBodyHealth = 0;
    bool raised_ = false;
    /// Seconds left of the hold.
    float fHealthDelaySec = 0;
    /// The back layer is draining.
    bool test = false;
    /// The bar holds before it shrinks.
    bool test2 = false;
};
