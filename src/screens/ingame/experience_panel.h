#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "screens/ingame/level_up_arrows.h"

class TeamMemberData;
struct SKillParameters;

/// The result screen's panel for the batter or the pet. It remembers how things stood before the run's experience was
/// added, and fills its bar from there, through every level-up, to the stored value.
class ExperiencePanel {
public:
    /// A number that grows with the level.
    struct Stat {
        const char* label;
        const char* format;
        int (*valueOf)(const SKillParameters& level);
    };

    /// The panel's parts have names that begin with `prefix`.
    ExperiencePanel(GameUIBase& screen, std::string prefix, std::vector<Stat> stats);

    void Remember(const TeamMemberData& member);
    /// Shows the remembered state.
    void Show(const TeamMemberData& member);
    /// One frame's filling, at the pace of so much experience a second.
    void Fill(const TeamMemberData& member, int perSecond);
    /// Goes straight to the stored state.
    void Finish(const TeamMemberData& member);
    void UpdateArrows() { arrows_.Update(); }

    Ref<Object> levelUpEffect;
    Ref<Object> glowEffect;

private:
    void DrawBar(const TeamMemberData& member);
    void DrawStat(const Stat& stat, int value, int origin);
    /// Runs the stats up from the level that was shown, and shows what the new one unlocks.
    void ReachLevel(const TeamMemberData& member, int level, float seconds);

    GameUIBase& screen_;
    std::string prefix_;
    std::vector<Stat> stats_;
    LevelUpArrows arrows_;
    int exp_ = 0;
    int level_ = 1;
    int originLevel_ = 1;
};
