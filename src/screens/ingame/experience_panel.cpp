/*
 * Plays a member's gain in experience as a moving bar and rising stats. Remember sets the starting
 * point, Show draws it, and Fill, called once a frame, moves the shown experience towards the
 * stored one and hands a new level to ReachLevel. Finish takes the same path in a single step. The
 * running values are references to the screen's fields, so writing them here changes the screen's
 * state.
 */
#include "screens/ingame/experience_panel.h"

#include <fmt/format.h>

#include "data/tables/team_member_data.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/game_ui_base.h"

namespace {

constexpr float kStatSeconds = 0.3f;

const SKillParameters& At(const TeamMemberData& member, int level) {
    return member.DicSkillParameters[ClampLevel(level, member.DicSkillParameters)];
}

}  // namespace

ExperiencePanel::ExperiencePanel(GameUIBase& screen, std::string prefix, std::vector<Stat> stats, State state)
    : screen_(screen),
      prefix_(prefix),
      stats_(std::move(stats)),
      state_(state),
      arrows_(screen, prefix, {-30, -7}, 27, state.arrows) {}

void ExperiencePanel::Remember(const TeamMemberData& member) {
    state_.exp = member.CurrentExp();
    state_.originLevel = state_.level = member.CurrentLevel();
    // `shown` is a reference, so it can be written even through a const Stat.
    for (const Stat& stat : stats_) stat.shown = stat.valueOf(At(member, state_.level));
}

void ExperiencePanel::Show(const TeamMemberData& member) {
    arrows_.Hide();
    LevelUpEffect()->SetActive(false);
    GlowEffect()->SetActive(false);
    screen_.GetSprite(prefix_ + "Sprite")->SetSprite(member.SpriteName);
    for (const char* part : {"SkillSprite", "NewSprite"}) screen_.GetPart(prefix_ + part)->SetActive(false);
    for (const Stat& stat : stats_) {
        stat.shown = stat.valueOf(At(member, state_.level));
        // With the value as its own origin, no green gain is added.
        DrawStat(stat, stat.shown);
    }
    DrawBar(member);
}

void ExperiencePanel::Fill(const TeamMemberData& member, int perSecond) {
    const int stored = member.CurrentExp();
    if (state_.exp == stored) return;
    // Moves at least one point a frame and never past the stored value: at 100 a second, a frame
    // of 0.016 s gives 1.6, rounded up to 2.
    state_.exp = std::min(state_.exp + std::max(static_cast<int>(std::ceil(Clock::Delta() * perSecond)), 1), stored);
    if (const int level = member.LevelAt(state_.exp); level > state_.level) {
        ReachLevel(member, level, kStatSeconds);
        LevelUpEffect()->SetActive(true);
        ParticleSystem::PlayIn(LevelUpEffect());
        arrows_.Start();
    }
    // The glow marks a bar that is still moving, so it goes out on arrival and at the top level.
    GlowEffect()->SetActive(state_.exp != stored && !member.IsLevelMax(state_.level));
    DrawBar(member);
}

void ExperiencePanel::Finish(const TeamMemberData& member) {
    state_.exp = member.CurrentExp();
    GlowEffect()->SetActive(false);
    // Zero seconds stops any running count-up and writes the final values at once.
    ReachLevel(member, member.CurrentLevel(), 0);
    DrawBar(member);
}

void ExperiencePanel::ReachLevel(const TeamMemberData& member, int level, float seconds) {
    for (const Stat& stat : stats_) {
        // The gain is measured from the level before the run, so it adds up over several
        // level-ups, while each count-up starts at the level last reached.
        const int origin = stat.valueOf(At(member, state_.originLevel));
        const int goal = stat.valueOf(At(member, level));
        const Ref<Label> label = screen_.GetLabel(prefix_ + stat.label);
        Tween::KillOf(label);
        if (seconds <= 0) {
            stat.shown = goal;
            DrawStat(stat, origin);
            continue;
        }
        // The callback holds `this` and a reference into stats_, so neither may move or go away
        // while the tween runs.
        Tween::Between<float>(label, stat.valueOf(At(member, state_.level)), goal, seconds,
                              [this, &stat, origin](float value) {
                                  stat.shown = RoundToInt(value);
                                  DrawStat(stat, origin);
                              });
    }
    for (const SkillTooltipData& ability : member.skillTooltipList) {
        // Takes only what this run unlocked: going from level 3 to 5, abilities of levels 4 and 5.
        // If several match, the last one's picture stays.
        if (ability.UnlockLevel <= state_.originLevel || ability.UnlockLevel > level) continue;
        screen_.GetSprite(prefix_ + "SkillSprite")->SetSprite(ability.image);
        for (const char* part : {"SkillSprite", "NewSprite"}) screen_.GetPart(prefix_ + part)->SetActive(true);
    }
    // Set last, because the count-ups above read the old level as their start.
    state_.level = level;
}

void ExperiencePanel::DrawStat(const Stat& stat, int origin) {
    const int value = stat.shown;
    const std::string gain = value > origin ? fmt::format(" ([00FF00]▲{}[-])", value - origin) : "";
    screen_.GetLabel(prefix_ + stat.label)->SetText(fmt::format(fmt::runtime(stat.format), value) + gain);
}

void ExperiencePanel::DrawBar(const TeamMemberData& member) {
    const int level = state_.level;
    const bool last = member.IsLevelMax(level);
    // NeedExp is a running total, so the bar shows one step of it: at level 3 with NeedExp(2) =
    // 100, NeedExp(3) = 250 and 160 points, it reads (60/150). The top level has no next step and
    // shows the one before it as full.
    const int step = last ? level - 1 : level;
    const int needed = member.NeedExp(step) - member.NeedExp(step - 1);
    const int gained = last ? needed : std::max(state_.exp - member.NeedExp(step - 1), 0);
    // The slider's change handler on the screen fills the bar.
    state_.bar->SetValue(needed > 0 ? static_cast<float>(gained) / needed : 1);
    const Ref<Sprite> bar = screen_.GetSprite(prefix_ + "ExpSprite");
    // Uses the fill that SetValue has just brought about, so it must come after it. A bar 200 wide
    // and 0.75 full puts the glow at x = 50.
    GlowEffect()->SetLocalXY({bar->Width() * (bar->FillAmount() - 0.5f), 0});
    screen_.GetLabel(prefix_ + "ExpLabel")->SetText(fmt::format("({}/{})", gained, needed));
    screen_.GetLabel(prefix_ + "Level")->SetText(std::to_string(level));
}
