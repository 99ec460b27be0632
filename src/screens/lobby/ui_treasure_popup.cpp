/*
 * Slides the popup's widget in and clears its boxes at the start, then on the close click slides
 * it out before closing the popup.
 */
#include "screens/lobby/ui_treasure_popup.h"

#include "engine/scene/schema.h"
#include "presentation/ui/ui_motion.h"

REGISTER_COMPONENT(UITreasurePopup);

void UITreasurePopup::Describe(Schema& schema) {
    TreasureBoxPopup::Describe(schema);
    DESCRIBE_METHOD(OnCloseClick);
}

void UITreasurePopup::Initialize() {
    UIMotion::SlideIn(GetPart("PopupWidget"));
    ClearBoxes();
}

void UITreasurePopup::OnCloseClick() {
    UIMotion::SlideOut(GetPart("PopupWidget"), [this] { CloseSelf(); });
}
