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
    void OnFrame() override;

    /// A wave of the selected dungeon, from 0.
    void Set(int waveNum);
    /// Plays the wave's rewards one after another, up to its first chest; after the last, the screen closes.
    void RewardStart();
    /// Bursts the present reward and flies a currency to the top bar, or has the chests opened.
    void RewardAction();
    /// Where one of the card's sprites stands, as a target for something flying to it.
    Ref<Object> GetSpriteTransform(std::string_view spriteName) { return GetSprite(spriteName)->GetObject(); }

private:
    const InfiniteWavePatternData* currentWaveData = nullptr;
    /// The reward being played, from 0.
    size_t rewardIndex = 0;
    /// Seconds until the next reward plays; 0 when none is due.
    float rewardDelay = 0;
    /// Seconds until the chests are opened; 0 when they are not about to be.
    float openDelay = 0;
    /// One flying piece.
    Template rewardObject;
    std::vector<Ref<Object>> rewardParticle;
};
