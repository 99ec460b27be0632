/*
 * A tap on a costume button reaches the shop screen as that button's slotID, which UIMainShop
 * takes as the costume to set.
 */
#include "screens/lobby/shop/ui_costume_slot.h"

#include "engine/scene/schema.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_shop.h"

REGISTER_COMPONENT(UICostumeSlot);

void UICostumeSlot::Describe(Schema& schema) {
    DESCRIBE_FIELDS(CostumeSelect);
    DESCRIBE_METHOD(OnCostumeClick);
}

void UICostumeSlot::OnCostumeClick() {
    GUIManager::instance->GetGameUI<UIMainShop>()->SetCostume(slotID);
}
