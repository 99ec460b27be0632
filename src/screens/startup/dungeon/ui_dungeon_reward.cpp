#include "screens/startup/dungeon/ui_dungeon_reward.h"

#include "data/state/client_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/startup/dungeon/dungeon.h"

REGISTER_COMPONENT(UIDungeonReward);

namespace {

constexpr int kMostRewards = 4;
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
    const bool toCollect = waveNum + 1 == cleared, toPlay = waveNum == cleared;
    const Color mark = toCollect ? kToCollect : kToPlay;
    GetPart("WaveClearSprite")->SetActive(waveNum < cleared);
    GetSprite("WaveEdgeSprite")->SetColor(toCollect || toPlay ? mark : Color());
    GetLabel("WaveLabel")->SetColor(toCollect || toPlay ? mark : kPlainLabel);
    GetLabel("WaveLabel")->SetText(fmt::format("wave [{}/{}]", waveNum + 1, waveCount));
    GetSprite("WaveNextSprite")->SetEnabled(waveNum + 1 < waveCount);
    GetSprite("WaveNextSprite")->SetSprite(toCollect ? "reward_next02" : "reward_next");
}

void UIDungeonReward::RewardAction(size_t rewardIndex) {
    if (rewardIndex >= rewardParticle.size()) return;
    ParticleSystem::PlayIn(rewardParticle[rewardIndex]);
    const auto type = static_cast<size_t>(currentWaveData->RewardDataList.at(rewardIndex).RewardType);
    if (type >= std::size(kCurrencies)) return;
    UIMainScene::Get()->FlyReward(kCurrencies[type], rewardObject,
                                  *GetPart("RewardSprite", static_cast<int>(rewardIndex) + 1));
}
