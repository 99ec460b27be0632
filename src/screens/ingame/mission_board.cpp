/*
 * Builds the mission rows for a stage and moves each through counting, being checked and being
 * stamped. SetMission resets all state and lays the rows out; after that MissionUpdate has to run
 * every frame, as it polls the mission values and counts the stamp delays down. Counted missions
 * are checked as soon as they are met. The time mission is checked only when the run is ending,
 * and its leftover seconds drain away before its stamp.
 */
#include "screens/ingame/mission_board.h"

#include "data/tables/mission_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/game_ui_base.h"
#include "stagerun/game_play_system.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"

namespace {

constexpr float kRowPitch = -70;
constexpr int kHurrySeconds = 20;
constexpr float kStampDelaySeconds = 1;
constexpr float kClockStampDelaySeconds = 0.5f;
constexpr Color kMetColor{0, 1, 0};
constexpr Color kHurryColor{1, 0, 0};

// 75 gives "1m 15s" and 45 gives "45s".
std::string MinutesAndSeconds(int seconds) {
    return seconds >= 60 ? fmt::format("{}m {}s", seconds / 60, seconds % 60) : fmt::format("{}s", seconds);
}

// Both callers start above full size, so the part shrinks into place.
void PopIn(TweenTarget part, float fromScale) {
    TweenScale::Begin(part, 0.2f, Vec3(1)).From(Vec3(fromScale)).SetEase(Ease::InQuad);
}

// With a Condition of 120 and a time value of 45, 75 seconds are left. The result goes below zero
// once the limit is passed.
int SecondsLeft(const MissionDesignData& mission) {
    return mission.Condition - MissionDataSettings::instance->GetMissionValue(MissionKind::Time);
}

}  // namespace

void MissionBoard::SetMission() {
    TweenPosition::Begin(hud_.GetPart("Mission"), 0.15f, {100, -48, 0})
        .From({-200, -48, 0})
        .SetEase(Ease::OutQuad)
        .SetDelay(2);
    // The new stage may have fewer missions than the last, so all rows go dark and ShowRow lights
    // the ones in use.
    for (int number = 1; number <= kRows; ++number) hud_.GetPart("Mission", number)->SetActive(false);

    missionClear = {};
    missionCondition = {};
    missionClearDelay = {};
    const LevelDesignData& design = StageManager::CurrentDesign();
    if (design.MissionDesignList.size() > kRows) Log::Warning("Stage {} has more than {} missions", design.ID, kRows);
    // The state arrays have kRows entries, so further missions are dropped; a longer list would
    // index past their end.
    const auto rows = std::min<std::size_t>(design.MissionDesignList.size(), kRows);
    currentMissionData.assign(design.MissionDesignList.begin(), design.MissionDesignList.begin() + rows);
    for (int row = 0; row < std::ssize(currentMissionData); ++row) ShowRow(row);
    // Cleared before the update below, which may already set them for the new stage.
    timeover = timehurry = false;
    MissionUpdate();
}

void MissionBoard::ShowRow(int row) {
    const MissionDesignData& mission = currentMissionData[row];
    const int number = row + 1;
    const Ref<Object> plate = hud_.GetPart("Mission", number);
    // Row 0 is widget 1, at y = -70 after 2.4 s; row 2 is widget 3, at y = -210 after 2.6 s. The
    // growing delay brings the rows in one after another.
    const float y = kRowPitch * number;
    const float delay = 2.3f + 0.1f * number;
    plate->SetActive(true);
    TweenPosition::Begin(plate, 0.4f, {24, y, 0}).From({-210, y, 0}).SetEase(Ease::OutBounce).SetDelay(delay);
    TweenAlpha::Begin(plate, 0.4f, 1).From(0).SetDelay(delay);

    const MissionDataSettings& missions = *MissionDataSettings::instance;
    hud_.GetSprite("MissionSprite", number)->SetSprite(missions.GetMissionSprite(mission.MissionID, mission.Target));
    // Check, Stamp and UpdateClock switch these on, so a reused row has to lose them here.
    for (const char* part : {"MissionCheck", "MissionComplete", "MissionTimeSprite"})
        hud_.GetPart(part, number)->SetActive(false);
    // Also undoes what an earlier stage did to the labels: Check recolours them and Stamp hides
    // them.
    const auto write = [&](std::string_view name, const std::string& text) {
        const Ref<Label> label = hud_.GetLabel(name, number);
        label->SetText(text);
        label->SetColor({});
        label->SetActive(true);
    };
    write("MissionLabel", std::to_string(missions.GetMissionValue(mission.MissionID, mission.Target)));
    write("MissionTargetLabel", fmt::format("/[00FF00]{}[-]", mission.Condition));
}

void MissionBoard::MissionUpdate() {
    for (int row = 0; row < std::ssize(currentMissionData); ++row) {
        if (currentMissionData[row].MissionID == MissionKind::Time) {
            // Once the mission is met the clock stands still, so that DrainClock can take over the
            // seconds on show.
            if (!missionClear[row]) UpdateClock(row);
            if (MainRoot::CurrentGame() == GameReason::Success) DrainClock(row);
        } else if (!missionClear[row]) {
            UpdateCount(row);
        }
        float& delay = missionClearDelay[row];
        // A delay of 0 means that no stamp is pending, so each row is stamped once: the step that
        // reaches zero stamps it, and the test fails from then on.
        if (missionClear[row] && delay > 0 && (delay -= Clock::Delta()) <= 0) {
            delay = 0;
            Stamp(row);
        }
    }
}

void MissionBoard::UpdateCount(int row) {
    const MissionDataSettings& missions = *MissionDataSettings::instance;
    const MissionDesignData& mission = currentMissionData[row];
    const Ref<Label> label = hud_.GetLabel("MissionLabel", row + 1);
    switch (mission.MissionID) {
        case MissionKind::Score:
            // Shows the score to reach rather than the score so far, which leaves the target label
            // without a use.
            label->SetText(std::to_string(mission.Condition));
            hud_.GetLabel("MissionTargetLabel", row + 1)->SetText("");
            break;
        case MissionKind::Tutorial:
        case MissionKind::Kill:
        case MissionKind::Destroy:
        case MissionKind::SaveCitizen:
            // The label is rewritten and popped only when the value changes. The remembered value
            // starts at 0, so a count still at 0 stays as ShowRow wrote it.
            if (const int value = missions.GetMissionValue(mission.MissionID, mission.Target);
                value != missionCondition[row]) {
                label->SetText(std::to_string(missionCondition[row] = value));
                PopIn(label, 3);
            }
            break;
        // Other kinds are not checked, and so never stamped.
        default: return;
    }
    if (!missions.IsMissionClear(mission)) return;
    Check(row);
    missionClearDelay[row] = kStampDelaySeconds;
}

void MissionBoard::UpdateClock(int row) {
    const MissionDesignData& mission = currentMissionData[row];
    const int left = SecondsLeft(mission);
    const Ref<Label> label = hud_.GetLabel("MissionLabel", row + 1);
    // The last value written before the mission is met is where DrainClock begins.
    DrawTime = left;
    // Happens once a stage. Setting timehurry here keeps the block below from starting the hurry
    // sound after time has run out, even if it had not played yet.
    if (left <= 0 && !std::exchange(timeover, true)) {
        timehurry = true;
        timeSound.Release();
        SoundManager::instance->PlaySound("mission_fail");
        MonsterManager::instance->TimeOverEvent();
    }
    if (left <= kHurrySeconds) {
        // This block runs every frame of the last 20 seconds, and the exchange lets the sound
        // start only on the first.
        if (!std::exchange(timehurry, true)) timeSound = SoundManager::instance->PlaySound("mission_time_02", true);
        label->SetColor(kHurryColor);
    }
    label->SetText(fmt::format("[FFEA3E]{}[-]", MinutesAndSeconds(std::max(left, 0))));
    hud_.GetLabel("MissionTargetLabel", row + 1)->SetText("");
    const Ref<Sprite> gauge = hud_.GetSprite("MissionTimeSprite", row + 1);
    gauge->SetActive(true);
    // The gauge fills with the time that has gone by; a Condition of 0 counts as full, which
    // avoids dividing by it.
    gauge->SetFillAmount(mission.Condition > 0 ? GamePlaySystem::instance->PlayGameSecond() / mission.Condition : 1);

    // Met only at EndWait, because until the run ends the time could still run out. No stamp delay
    // is set here; DrainClock sets it when the seconds are used up.
    if (MainRoot::CurrentGame() == GameReason::EndWait && MissionDataSettings::instance->IsMissionClear(mission)) {
        Check(row);
        timeSound.Release();
    }
}

void MissionBoard::DrainClock(int row) {
    const MissionDesignData& mission = currentMissionData[row];
    // At zero the draining is over; going on would set the stamp delay anew every frame and the
    // stamp would never come.
    if (DrawTime <= 0 || !MissionDataSettings::instance->IsMissionClear(mission)) return;
    // The pace is the whole remainder per second, so 90 seconds and 10 seconds both drain in about
    // one second while SecondsLeft stands still.
    DrawTime = std::max(DrawTime - Clock::Delta() * SecondsLeft(mission), 0.0f);
    if (DrawTime <= 0) missionClearDelay[row] = kClockStampDelaySeconds;
    hud_.GetLabel("MissionLabel", row + 1)->SetText(MinutesAndSeconds(static_cast<int>(DrawTime)));
}

// Setting the flag ends the row's counting in MissionUpdate. The stamp is timed separately through
// missionClearDelay.
void MissionBoard::Check(int row) {
    missionClear[row] = true;
    SoundManager::instance->PlaySound("mission_clear");
    for (const char* label : {"MissionLabel", "MissionTargetLabel"}) hud_.GetLabel(label, row + 1)->SetColor(kMetColor);
    const Ref<Object> check = hud_.GetPart("MissionCheck", row + 1);
    check->SetActive(true);
    TweenScale::Begin(check, 0.1f, Vec3(1)).From(Vec3(0)).SetEase(Ease::InQuad).SetDelay(0.5f);
}

void MissionBoard::Stamp(int row) {
    for (const char* label : {"MissionLabel", "MissionTargetLabel"}) hud_.GetPart(label, row + 1)->SetActive(false);
    const Ref<Object> stamp = hud_.GetPart("MissionComplete", row + 1);
    stamp->SetActive(true);
    PopIn(stamp, 2.5f);
}

Ref<Object> MissionBoard::TimeIcon() const {
    Ref<Object> icon;
    for (int row = 0; row < std::ssize(currentMissionData); ++row) {
        if (currentMissionData[row].MissionID != MissionKind::Time) continue;
        // The first time mission supplies the icon; a further one is only logged.
        if (icon) Log::Info("시간미션이 두개");
        if (!icon) icon = hud_.GetPart("MissionSprite", row + 1);
    }
    return icon;
}

void MissionBoard::PulseTimeIcon() const {
    if (const Ref<Object> icon = TimeIcon())
        TweenScale::Begin(icon, 0.3f, Vec3(1)).From({1.2f, 1.2f, 1}).SetEase(Ease::OutQuad);
}
