#pragma once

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
    struct Row {
        MissionDesignData mission;
        /// From 1, as in the widgets' names.
        int number = 0;
        bool met = false;
        int shownValue = 0;
        /// Seconds until the stamp.
        float stampDelay = 0;
    };

    void ShowRow(const Row& row);
    void UpdateCount(Row& row);
    void UpdateClock(Row& row);
    void DrainClock(Row& row);
    void Check(Row& row);
    void Stamp(const Row& row);

    GameUIBase& hud_;
    std::vector<Row> rows_;
    /// Seconds shown on the time mission.
    float DrawTime = 0;
    bool timeover = false;
    bool timehurry = false;
    SoundContext timeSound;
};
