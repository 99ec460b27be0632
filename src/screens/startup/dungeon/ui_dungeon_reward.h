#pragma once

#include "data/tables/infinite_data.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/game_ui_base.h"

/// One wave's card on the dungeon's reward screen: what it pays, and whether it is cleared or comes next.
class UIDungeonReward : public GameUIBase {
public:
    static std::string_view GetRewardSprite(InfiniteRewardType type);

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    /// A wave of the selected dungeon, from 0.
    void Set(int waveNum);
    /// Bursts that reward, from 0, and flies a currency to the top bar.
    void RewardAction(size_t rewardIndex);
    /// Where one of the card's sprites stands, as a target for something flying to it.
    Ref<Object> GetSpriteTransform(std::string_view spriteName) { return GetSprite(spriteName)->GetObject(); }

private:
    const InfiniteWavePatternData* currentWaveData = nullptr;
    /// One flying piece.
    Template rewardObject;
    std::vector<Ref<Object>> rewardParticle;
};
