#pragma once

#include "engine/scene/component.h"

class Animator;

/// Passes the touches of the button on its object to an animator, as the triggers "OnPress", "OnRelease" and
/// "OnClick".
class UIAnimationController : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

    void OnPress(bool bPress);
    void OnRelease();
    void OnClick();

    Ref<Animator> animator;
};
