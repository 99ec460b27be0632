#pragma once

#include "engine/core/math.h"
#include "presentation/ui/game_ui_base.h"

struct BaseballData;

/// One ball's button in the level popup's drawer. A tap on an owned ball has the popup put it into the slot being
/// edited or take it out again; one on a ball not owned yet offers the shop.
class UIBaseballSlot : public GameUIBase {
public:
    static constexpr int kNoSlot = -1;
    /// The tint of a ball or slot that is not the one being edited.
    static inline const Color kDimmed{0.4f, 0.4f, 0.4f};

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    void SetBaseballType(BaseballData& baseballData);
    /// Marks it as selected if it is that ball's; it never clears the mark.
    void BaseballSelect(const std::string& typeName);
    void SetBaseballState();
    void OnBaseballClick();

    /// A row of the ball table, which outlives every screen.
    BaseballData* slotBaseballData = nullptr;
    int EquippedSlot = kNoSlot;
    /// Its ball is in the slot being edited.
    bool selected = false;
    /// Its ball sits in a slot. The slot says so, so the two can't disagree.
    bool equipped() const { return EquippedSlot != kNoSlot; }

private:
    void GoToShop() const;
};
