#pragma once

#include "data/tables/monster_data.h"
#include "presentation/ui/game_ui_base.h"

class UICollection;

/// One wanted poster of the collection, with the button that claims its reward.
class UICollectionSlot : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    void Set(const MonsterData& monsterData);
    /// Takes on the kind's saved state.
    void Change();
    void ShowSelected(bool selected);
    void OnCollectionSlotClick();
    void OnClaimClick();

    MonsterData currentMonsterData;
    /// The state that the poster shows.
    CollectionType enCollectionType = CollectionType::NONE;

private:
    Ref<UICollection> uiCollection;
    /// The "new" badge's pulse grows back next, rather than shrinks.
    bool tweenNew = false;
};
