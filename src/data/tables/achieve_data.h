#pragma once

#include <string>
#include <vector>

enum class AchieveRewardType { Gold, Cash, Brain, SilverBox, GoldBox };

struct AchieveRewardData {
    int GoalValue = 0;
    AchieveRewardType RewardType = AchieveRewardType::Gold;
    int RewardValue = 0;
};

/// A long-term goal, with the tiers in which it pays out.
struct AchieveData {
    int achieveID = 0;
    std::string achieveName;
    /// "{0}" stands for the tier's goal.
    std::string achieveText;
    std::vector<AchieveRewardData> AchieveRewardList;

    /// A new row is already as the loader wants it.
    void Release() {}
};
