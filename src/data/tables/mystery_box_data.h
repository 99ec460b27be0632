#pragma once

#include <string>
#include <vector>

enum class DropType { NONE, GOLD, BRAIN, MUSHROOM, MAGNET, REFRESH, NOCOOL, POWER };

struct DropData {
    DropType type = DropType::NONE;
    int min = 0;
    int max = 0;
};

/// What a mystery box gives, one drop for each hit.
struct MysteryBoxData {
    std::string boxID;
    /// The chance, from 0 to 1, that the box is there at all.
    float prob = 0;
    bool invisible = false;
    int hitCount = 0;
    int num = 0;
    std::vector<DropData> DropDataList;
};
