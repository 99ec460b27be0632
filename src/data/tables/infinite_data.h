#pragma once

#include <vector>

enum class InfiniteRewardType { Gold, Cash, Brain, SilverBox, GoldBox };

struct InfiniteRewardData {
    InfiniteRewardType RewardType = InfiniteRewardType::Gold;
    int EarnPrice = 0;
};

struct InfiniteWavePatternData {
    /// The stage design that this wave plays.
    int WaveMapID = 0;
    std::vector<InfiniteRewardData> RewardDataList;
};

/// One dungeon level: its waves and what stopping after each one pays.
struct InfiniteData {
    int LevelID = 0;
    int DifficultyLevel = 0;
    int LockLevel = 0;
    int IsClearLevel = 0;
    std::vector<InfiniteWavePatternData> WaveDesignDataList;
};
