/*
 * Pops the question in, then either asks the engine to quit or plays the closing motion, whose end
 * calls OnReleaseMessagePopup.
 */
#include "presentation/ui/ui_quit_popup.h"

#include "engine/engine.h"
#include "engine/scene/schema.h"
#include "engine/ui/panel.h"
#include "presentation/ui/ui_motion.h"

REGISTER_COMPONENT(UIQuitPopup);

void UIQuitPopup::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MessagePopupObject);
    DESCRIBE_METHOD(OnMessageYesClick);
    DESCRIBE_METHOD(OnMessageNoClick);
}

void UIQuitPopup::Initialize() {
    UIMotion::PopIn(MessagePopupObject, GetPanel("PopupPanel"));
    // Answering No leaves both buttons locked, so each opening has to unlock them.
    SetButtonsTouchable(true);
}

void UIQuitPopup::OnMessageYesClick() {
    Engine::Get().RequestQuit();
}

void UIQuitPopup::OnMessageNoClick() {
    // Keeps taps out while the popup fades.
    SetButtonsTouchable(false);
    UIMotion::PopOut(MessagePopupObject, GetPanel("PopupPanel"), {this, &UIQuitPopup::OnReleaseMessagePopup});
}

void UIQuitPopup::SetButtonsTouchable(bool touchable) {
    SetTouchable("MessageYesSprite", touchable);
    SetTouchable("MessageNoSprite", touchable);
}
