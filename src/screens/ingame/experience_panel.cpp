#include "screens/ingame/experience_panel.h"

#include <fmt/format.h>

#include "data/tables/team_member_data.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/game_ui_base.h"

namespace {

constexpr float kStatSeconds = 0.3f;

const SKillParameters& At(const TeamMemberData& member, int level) {
    return member.DicSkillParameters[ClampLevel(level, member.DicSkillParameters)];
}

}  // namespace

ExperiencePanel::ExperiencePanel(GameUIBase& screen, std::string prefix, std::vector<Stat> stats)
    : screen_(screen), prefix_(prefix), stats_(std::move(stats)), arrows_(screen, prefix, {-30, -7}, 27) {}

void ExperiencePanel::Remember(const TeamMemberData& member) {
    exp_ = member.CurrentExp();
    originLevel_ = level_ = member.CurrentLevel();
}

void ExperiencePanel::Show(const TeamMemberData& member) {
    arrows_.Hide();
    levelUpEffect->SetActive(false);
    glowEffect->SetActive(false);
    screen_.GetSprite(prefix_ + "Sprite")->SetSprite(member.SpriteName);
    for (const char* part : {"SkillSprite", "NewSprite"}) screen_.GetPart(prefix_ + part)->SetActive(false);
    for (const Stat& stat : stats_) DrawStat(stat, stat.valueOf(At(member, level_)), stat.valueOf(At(member, level_)));
    DrawBar(member);
}

void ExperiencePanel::Fill(const TeamMemberData& member, int perSecond) {
    const int stored = member.CurrentExp();
    if (exp_ == stored) return;
    exp_ = std::min(exp_ + std::max(static_cast<int>(std::ceil(Clock::Delta() * perSecond)), 1), stored);
    if (const int level = member.LevelAt(exp_); level > level_) {
        ReachLevel(member, level, kStatSeconds);
        levelUpEffect->SetActive(true);
        ParticleSystem::PlayIn(levelUpEffect);
        arrows_.Start();
    }
    glowEffect->SetActive(exp_ != stored && !member.IsLevelMax(level_));
    DrawBar(member);
}

void ExperiencePanel::Finish(const TeamMemberData& member) {
    exp_ = member.CurrentExp();
    glowEffect->SetActive(false);
    ReachLevel(member, member.CurrentLevel(), 0);
    DrawBar(member);
}

void ExperiencePanel::ReachLevel(const TeamMemberData& member, int level, float seconds) {
    for (const Stat& stat : stats_) {
        const int origin = stat.valueOf(At(member, originLevel_));
        const int goal = stat.valueOf(At(member, level));
        const Ref<Label> label = screen_.GetLabel(prefix_ + stat.label);
        Tween::KillOf(label);
        if (seconds <= 0) {
            DrawStat(stat, goal, origin);
            continue;
        }
        Tween::Between<float>(label, stat.valueOf(At(member, level_)), goal, seconds,
                              [this, &stat, origin](float value) { DrawStat(stat, RoundToInt(value), origin); });
    }
    for (const SkillTooltipData& ability : member.skillTooltipList) {
        if (ability.UnlockLevel <= originLevel_ || ability.UnlockLevel > level) continue;
        screen_.GetSprite(prefix_ + "SkillSprite")->SetSprite(ability.image);
        for (const char* part : {"SkillSprite", "NewSprite"}) screen_.GetPart(prefix_ + part)->SetActive(true);
    }
    level_ = level;
}

void ExperiencePanel::DrawStat(const Stat& stat, int value, int origin) {
    const std::string gain = value > origin ? fmt::format(" ([00FF00]▲{}[-])", value - origin) : "";
    screen_.GetLabel(prefix_ + stat.label)->SetText(fmt::format(fmt::runtime(stat.format), value) + gain);
}

void ExperiencePanel::DrawBar(const TeamMemberData& member) {
    const bool last = member.IsLevelMax(level_);
    const int step = last ? level_ - 1 : level_;
    const int needed = member.NeedExp(step) - member.NeedExp(step - 1);
    const int gained = last ? needed : std::max(exp_ - member.NeedExp(step - 1), 0);
    const Ref<Sprite> bar = screen_.GetSprite(prefix_ + "ExpSprite");
    bar->SetFillAmount(needed > 0 ? static_cast<float>(gained) / needed : 1);
    glowEffect->SetLocalXY({bar->Width() * (bar->FillAmount() - 0.5f), 0});
    screen_.GetLabel(prefix_ + "ExpLabel")->SetText(fmt::format("({}/{})", gained, needed));
    screen_.GetLabel(prefix_ + "Level")->SetText(std::to_string(level_));
}
