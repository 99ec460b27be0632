/*
 * Shows one achievement's next unclaimed tier and pays it on a tap. The number of claimed tiers,
 * kept in the achievement record, drives everything: it is the index of the next tier, the count
 * of lit stars and the sign that the row is finished. A claim pays the reward, raises that number
 * by one and then redraws all sibling rows from the record.
 */
#include "screens/lobby/ui_achieve.h"

#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/lobby/ui_main_scene.h"

REGISTER_COMPONENT(UIAchieve);

namespace {

constexpr int kKillsAchievement = 1000, kGoldAchievement = 1001, kDungeonAchievement = 1002;
constexpr int kStars = 3;
constexpr double kBarWidth = 408;  // UI units

}  // namespace

// The enum's value is the index, so the table must keep the order of AchieveRewardType. A type
// past its end gets an empty name.
std::string_view UIAchieve::GetRewardSprite(AchieveRewardType type) {
    constexpr std::string_view kSprites[] = {"coin", "jewel", "brain", "tbox_normal", "tbox_epic"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kSprites) ? kSprites[index] : "";
}

void UIAchieve::Describe(Schema& schema) {
    DESCRIBE_FIELDS(rewardObject, rewardParticle, starParticle);
    DESCRIBE_METHOD(OnClaimClick);
}

void UIAchieve::Set(const AchieveData& data) {
    currentAchieveData = data;
    SetAchieveInfo();
}

void UIAchieve::SetAchieveInfo() {
    const auto& tiers = currentAchieveData.AchieveRewardList;
    if (tiers.empty()) return;
    const int claimed = ClaimedTiers();
    const bool finished = claimed >= std::ssize(tiers);
    // With three tiers and one claimed, tiers[1] is shown; with all three claimed, the last tier
    // stays on display.
    const AchieveRewardData& tier = finished ? tiers.back() : tiers[claimed];

    GetSprite("BlackSprite")->SetActive(finished);
    GetLabel("AchieveNameLabel")->SetText(currentAchieveData.achieveName);
    // The text from the table is itself a format string that takes the goal. It is only checked at
    // run time, where a malformed one throws.
    GetLabel("AchieveTextLabel")->SetText(fmt::format(fmt::runtime(currentAchieveData.achieveText), tier.GoalValue));
    for (int star = 1; star <= kStars; ++star) GetSprite("AchieveStar", star)->SetActive(star <= claimed);
    GetSprite("AchieveClaimSprite")->SetSprite(GetAchieveClaim() ? "claim_new01" : "claim_new02");
    GetSprite("RewardSprite")->SetSprite(GetRewardSprite(tier.RewardType));
    GetSprite("RewardSprite")->SetNativeSize();
    GetLabel("RewardLabel")->SetText(fmt::format("x {}", tier.RewardValue));

    // A finished row reads as goal/goal, however far the counter has gone on since.
    const int value = finished ? tier.GoalValue : GetAchieveValue();
    // A goal of zero counts as reached, which also avoids the division.
    const double share = tier.GoalValue > 0 ? std::clamp(static_cast<double>(value) / tier.GoalValue, 0.0, 1.0) : 1;
    GetSprite("AchieveGoalSprite")->SetActive(share > 0);
    // Rounding up keeps the smallest progress visible: 1 of 1000 gives 0.408 and so a width of 1,
    // while 50 of 200 gives 102.
    GetSprite("AchieveGoalSprite")->SetWidth(static_cast<float>(std::ceil(share * kBarWidth)));
    GetLabel("AchieveGoalLabel")->SetText(fmt::format("{}/{}", value, tier.GoalValue));
}

int UIAchieve::GetAchieveValue() const {
    switch (currentAchieveData.achieveID) {
        case kKillsAchievement: return ClientDataSettings::TotalZombieKill();
        case kGoldAchievement: return ClientDataSettings::CollectGold();
        case kDungeonAchievement: return ClientDataSettings::TotalDungeonClear();
        default: return 0;
    }
}

// Looks from the first unclaimed tier onwards. OnClaimClick pays that first tier on this answer,
// so goals must not fall from one tier to the next.
bool UIAchieve::GetAchieveClaim() const {
    const auto& tiers = currentAchieveData.AchieveRewardList;
    for (size_t tier = ClaimedTiers(); tier < tiers.size(); ++tier) {
        if (tiers[tier].GoalValue <= GetAchieveValue()) return true;
    }
    return false;
}

void UIAchieve::OnClaimClick() {
    if (!GetAchieveClaim()) return;
    // Read before the record changes. It is a valid index, since GetAchieveClaim has just found a
    // tier at or after it.
    const int tier = ClaimedTiers();
    PlaySound("button");
    RewardAction(currentAchieveData.AchieveRewardList[tier]);
    ParticleSystem::PlayIn(rewardParticle);
    if (tier < std::ssize(starParticle)) ParticleSystem::PlayIn(starParticle[tier]);
    // Must be written before the rows are redrawn, as they read it back. Claiming tier 0 stores 1.
    LevelDesignDataSettings::AchieveRecordData().GetProgress(currentAchieveData.achieveID).SetAchieveReward(tier + 1);
    GUIManager::instance->GetGameUI<UIMainLobby>()->AchieveNew();
    // Gold that is paid here counts towards another row.
    for (const auto& row : GetObject()->Parent()->GetComponentsInChildren<UIAchieve>()) row->SetAchieveInfo();
}

// A negative record counts as nothing claimed, so the result can serve as an index.
int UIAchieve::ClaimedTiers() const {
    return std::max(
        LevelDesignDataSettings::AchieveRecordData().GetProgress(currentAchieveData.achieveID).AchieveReward, 0);
}

void UIAchieve::RewardAction(const AchieveRewardData& reward) {
    const auto fly = [this](Currency currency) {
        UIMainScene::Get()->FlyReward(currency, rewardObject, *GetPart("RewardSprite"));
    };
    if (reward.RewardType == AchieveRewardType::Gold) {
        ClientDataSettings::instance->AddGold(reward.RewardValue);
        fly(Currency::Gold);
    } else if (reward.RewardType == AchieveRewardType::Cash) {
        ClientDataSettings::AddCash(reward.RewardValue);
        fly(Currency::Cash);
    } else if (reward.RewardType == AchieveRewardType::Brain) {
        ClientDataSettings::SetTotalBrain(ClientDataSettings::TotalBrain() + reward.RewardValue);
        fly(Currency::Brain);
    }
}
