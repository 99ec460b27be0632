/*
 * Slides its popup in on opening; the close button slides it out and closes the screen only after
 * that.
 */
#include "screens/lobby/ui_fuel_popup.h"

#include "engine/scene/schema.h"
#include "presentation/ui/ui_motion.h"

REGISTER_COMPONENT(UIFuelPopup);

void UIFuelPopup::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnCloseClick);
}

void UIFuelPopup::Initialize() {
    UIMotion::SlideIn(GetPart("PopupWidget"));
}

void UIFuelPopup::OnCloseClick() {
    UIMotion::SlideOut(GetPart("PopupWidget"), [this] { CloseSelf(); });
}
