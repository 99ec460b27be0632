#pragma once

#include "data/tables/achieve_data.h"
#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

/// One achievement's row: the progress towards its next tier, and the button that claims the tiers one by one.
class UIAchieve : public GameUIBase {
public:
    static std::string_view GetRewardSprite(AchieveRewardType type);

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    void Set(const AchieveData& data);
    void SetAchieveInfo();
    /// What the achievement counts.
    int GetAchieveValue() const;
    /// Whether a reward is waiting.
    bool GetAchieveClaim() const;
    void OnClaimClick();

    Template rewardObject;
    Ref<Object> rewardParticle;
    /// One for each tier.
    std::vector<Ref<Object>> starParticle;

private:
    int ClaimedTiers() const;
    void RewardAction(const AchieveRewardData& reward);

    AchieveData currentAchieveData;
};
