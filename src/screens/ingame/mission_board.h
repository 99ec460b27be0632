#pragma once

#include <array>
#include <vector>

#include "data/tables/level_design_data.h"
#include "engine/scene/object.h"
#include "presentation/audio/sound_context.h"

class GameUIBase;

/// The HUD's mission rows. A row counts, is checked once it is met, and is stamped a moment later. The time mission
/// counts down, hurries the player in its last seconds, and calls the police when it runs out.
class MissionBoard {
public:
    explicit MissionBoard(GameUIBase& hud) : hud_(hud) {}

    /// Builds the rows of the stage being played, and slides them in.
    void SetMission();
    void MissionUpdate();

    /// Empty without a time mission.
    Ref<Object> TimeIcon() const;
    void PulseTimeIcon() const;
    void PauseHurrySound(bool pause) const { timeSound.Pause(pause); }
    void ReleaseHurrySound() const { timeSound.Release(); }

private:
    static constexpr int kRows = 3;

    /// Rows count from 0; their widgets are numbered from 1.
    void ShowRow(int row);
    void UpdateCount(int row);
    void UpdateClock(int row);
    void DrainClock(int row);
    void Check(int row);
    void Stamp(int row);

    GameUIBase& hud_;
    /// The stage's missions, in the design's order.
    std::vector<MissionDesignData> currentMissionData;
    /// For each row: it is met; the value that its label shows; seconds until it is stamped.
    std::array<bool, kRows> missionClear{};
    std::array<int, kRows> missionCondition{};
    std::array<float, kRows> missionClearDelay{};
    /// Seconds shown on the time mission.
    float DrawTime = 0;
    bool timeover = false;
    bool timehurry = false;
    SoundContext timeSound;
};
