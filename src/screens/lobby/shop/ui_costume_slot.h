#pragma once

#include "engine/scene/component.h"

/// One of the three costume buttons in a batter's or pet's status panel.
class UICostumeSlot : public Component {
public:
    void Describe(Schema& schema) override;

    /// Shows or hides the selection mark.
    void SetCostumeSlot(bool enable) { CostumeSelect->SetActive(enable); }
    void OnCostumeClick();

    std::string MainItemID;
    /// The costume's id; 0 for the base look.
    int slotID = 0;
    Ref<Object> CostumeSelect;
};
