/*
 * Fills one wave's card from the selected level's design and the saved progress, then plays its
 * rewards by countdown. Set stores the wave that the later calls read, so it comes first.
 * RewardStart and OnFrame form a loop: each reward arms rewardDelay, and its expiry moves
 * rewardIndex on and calls RewardStart again. The loop ends when the list runs out, which closes
 * the screen, or at a chest, which switches to openDelay.
 */
#include "screens/startup/dungeon/ui_dungeon_reward.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/startup/dungeon/dungeon.h"
#include "screens/startup/ui_main_dungeon_reward.h"

REGISTER_COMPONENT(UIDungeonReward);

namespace {

constexpr int kMostRewards = 4;
constexpr float kRewardGapSeconds = 0.3f, kChestDelaySeconds = 0.5f, kCloseDelaySeconds = 1;
const Color kPlainLabel{0.73f, 0.73f, 0.73f}, kToCollect{0.67f, 0.105f, 1}, kToPlay{0.12f, 1, 0};

/// By `InfiniteRewardType`; chests do not fly.
constexpr Currency kCurrencies[] = {Currency::Gold, Currency::Cash, Currency::Brain};

}  // namespace

void UIDungeonReward::Describe(Schema& schema) {
    DESCRIBE_FIELDS(rewardObject, rewardParticle);
}

std::string_view UIDungeonReward::GetRewardSprite(InfiniteRewardType type) {
    switch (type) {
        case InfiniteRewardType::Gold: return "coin";
        case InfiniteRewardType::Cash: return "jewel";
        case InfiniteRewardType::Brain: return "brain";
        case InfiniteRewardType::SilverBox: return "tbox_normal";
        case InfiniteRewardType::GoldBox: return "tbox_epic";
    }
    return "";
}

void UIDungeonReward::Set(int waveNum) {
    const auto waves = Dungeon::SelectedWaves();
    const int waveCount = static_cast<int>(waves.size());
    if (waveNum >= waveCount) return;
    // Points into the design's own list instead of copying it. After an early return on a fresh
    // card it is still null, and RewardStart then goes straight to the closing.
    currentWaveData = &waves[waveNum];
    const std::vector<InfiniteRewardData>& rewards = currentWaveData->RewardDataList;
    for (int n = 1; n <= kMostRewards; ++n) {
        const bool shown = n <= std::ssize(rewards);
        GetPart("Reward", n)->SetActive(shown);
        if (!shown) continue;
        GetSprite("RewardSprite", n)->SetSprite(GetRewardSprite(rewards[n - 1].RewardType));
        GetLabel("RewardLabel", n)->SetText(fmt::format("x {}", rewards[n - 1].EarnPrice));
    }

    const int cleared = ClientDataSettings::CurrentDungeonWave();
    // `cleared` is a count and waveNum an index. With 3 waves cleared, card 2 is the one to
    // collect, card 3 the one to play, and cards 0 to 2 bear the clear mark.
    const bool toCollect = waveNum + 1 == cleared, toPlay = waveNum == cleared;
    const Color mark = toCollect ? kToCollect : kToPlay;
    GetPart("WaveClearSprite")->SetActive(waveNum < cleared);
    GetSprite("WaveEdgeSprite")->SetColor(toCollect || toPlay ? mark : Color());
    GetLabel("WaveLabel")->SetColor(toCollect || toPlay ? mark : kPlainLabel);
    GetLabel("WaveLabel")->SetText(fmt::format("wave [{}/{}]", waveNum + 1, waveCount));
    GetSprite("WaveNextSprite")->SetEnabled(waveNum + 1 < waveCount);
    GetSprite("WaveNextSprite")->SetSprite(toCollect ? "reward_next02" : "reward_next");
}

void UIDungeonReward::RewardStart() {
    if (currentWaveData && rewardIndex < currentWaveData->RewardDataList.size()) {
        // Armed before RewardAction, which sets it back to 0 at a chest. In the other order the
        // show would run on past the chests.
        rewardDelay = kRewardGapSeconds;
        return RewardAction();
    }
    // Three currencies play at 0, 0.3 and 0.6 seconds; this is reached at 0.9, and the screen
    // closes a second later.
    GUIManager::instance->GetGameUI<UIMainDungeonReward>()->DelayClose(kCloseDelaySeconds);
    rewardIndex = 0;
}

void UIDungeonReward::RewardAction() {
    if (rewardIndex < rewardParticle.size()) ParticleSystem::PlayIn(rewardParticle[rewardIndex]);
    const InfiniteRewardData& reward = currentWaveData->RewardDataList.at(rewardIndex);
    if (reward.RewardType >= InfiniteRewardType::SilverBox) {
        // A chest ends the show, and hands over to the chests; a reward of no chests is passed over.
        if (reward.EarnPrice <= 0) return;
        rewardDelay = 0;
        openDelay = kChestDelaySeconds;
        return;
    }
    UIMainScene::Get()->FlyReward(kCurrencies[static_cast<size_t>(reward.RewardType)], rewardObject,
                                  *GetPart("RewardSprite", static_cast<int>(rewardIndex) + 1));
}

void UIDungeonReward::OnFrame() {
    if (rewardDelay > 0 && (rewardDelay -= Clock::Delta()) <= Clock::kSlackSeconds) {
        // Cleared before RewardStart, which arms it again for the next reward.
        rewardDelay = 0;
        ++rewardIndex;
        RewardStart();
    }
    if (openDelay > 0 && (openDelay -= Clock::Delta()) <= Clock::kSlackSeconds) {
        openDelay = 0;
        GUIManager::instance->GetGameUI<UIMainDungeonReward>()->OpenTreasureBox();
    }
}
