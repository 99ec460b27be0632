/*
 * Hooks the press, release and click events of its object's button at creation, and turns each
 * into an animator trigger.
 */
#include "presentation/ui/ui_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT(UIAnimationController);

void UIAnimationController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(animator);
}

void UIAnimationController::OnCreate() {
    const Ref<Widget> widget = GetComponent<Widget>();
    // On an object without a widget nothing is hooked, and the methods work only when called
    // directly.
    if (!widget) return;
    const Ref<Button> button = widget->GetButton();
    // The lambda supplies the argument, because the press event passes none.
    button->onPress.Add(Callback(this, [this] { OnPress(true); }));
    button->onRelease.Add(Callback(this, &UIAnimationController::OnRelease));
    button->onClick.Add(Callback(this, &UIAnimationController::OnClick));
}

void UIAnimationController::OnPress(bool bPress) {
    if (animator) animator->SetTrigger(bPress ? "OnPress" : "OnRelease");
}

void UIAnimationController::OnRelease() {
    OnPress(false);
}

void UIAnimationController::OnClick() {
    if (animator) animator->SetTrigger("OnClick");
}
