#pragma once

#include "data/tables/team_member_data.h"

/// The shop's status panel at rest, in UI units; it grows into the ability window.
constexpr Vec2 kStatusSize{362, 306};
constexpr float kStatusY = -8;
constexpr float kStatusSeconds = 0.15f;

/// How far a batter or pet has come within a level. The last level reads as the full step before it.
struct LevelProgress {
    LevelProgress(const TeamMemberData& row, int level, int exp) {
        const bool last = row.IsLevelMax(level);
        total = last ? row.NeedExp(level - 1) - row.NeedExp(level - 2) : row.NeedExp(level) - row.NeedExp(level - 1);
        gained = last ? total : exp - row.NeedExp(level - 1);
    }
    float Share() const { return total > 0 ? static_cast<float>(gained) / static_cast<float>(total) : 1; }

    int gained, total;
};
