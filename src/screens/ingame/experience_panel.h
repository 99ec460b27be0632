#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "screens/ingame/level_up_arrows.h"

class Slider;
class TeamMemberData;
struct SKillParameters;

/// The result screen's panel for the batter or the pet. It remembers how things stood before the run's experience was
/// added, and fills its bar from there, through every level-up, to the stored value. What it shows is the screen's:
/// the experience and level on show and the level before the run, each stat's value on show, the bar's slider, the
/// effects, and the level-up arrows' state.
class ExperiencePanel {
public:
    /// A number that grows with the level.
    struct Stat {
        const char* label;
        const char* format;
        int (*valueOf)(const SKillParameters& level);
        int& shown;
    };
    struct State {
        int& exp;
        int& level;
        int& originLevel;
        Ref<Slider>& bar;
        const std::vector<Ref<Object>>& levelUpEffects;
        const std::vector<Ref<Object>>& glowEffects;
        /// Of this panel in the two lists of effects.
        size_t index;
        LevelUpArrows::State arrows;
    };

    /// The panel's parts have names that begin with `prefix`.
    ExperiencePanel(GameUIBase& screen, std::string prefix, std::vector<Stat> stats, State state);

    void Remember(const TeamMemberData& member);
    /// Shows the remembered state.
    void Show(const TeamMemberData& member);
    /// One frame's filling, at the pace of so much experience a second.
    void Fill(const TeamMemberData& member, int perSecond);
    /// Goes straight to the stored state.
    void Finish(const TeamMemberData& member);
    void UpdateArrows() { arrows_.Update(); }
    void HideGlow() { GlowEffect()->SetActive(false); }

private:
    const Ref<Object>& LevelUpEffect() const { return state_.levelUpEffects.at(state_.index); }
    const Ref<Object>& GlowEffect() const { return state_.glowEffects.at(state_.index); }
    void DrawBar(const TeamMemberData& member);
    void DrawStat(const Stat& stat, int origin);
    /// Runs the stats up from the level that was shown, and shows what the new one unlocks.
    void ReachLevel(const TeamMemberData& member, int level, float seconds);

    GameUIBase& screen_;
    std::string prefix_;
    std::vector<Stat> stats_;
    State state_;
    LevelUpArrows arrows_;
};
