#pragma once

#include "presentation/ui/game_ui_base.h"
#include "stagerun/game_play_system.h"

/// The HUD of a stage.
class UIMainGame : public GameUIBase {
public:
    /// Where its counters lie in the main camera's world.
    Vec3 GetCoinTarget();
    Vec3 GetBrainTarget();
    Vec3 GetTimeTarget();

    void SetStartCount();
    void SetSpecialSkillEnable();
    void TimeSoundPause(bool pause);
    void UpdateGold();
    void UpdateBrain();
    void UpdateScore();
    void UpdateTime();
    void SetWaveComplete();
    void SetUpdateWaveMode();
    void SetTweenNextWave();
    void SetBuffIcon(int slot, GamePlaySystem::BuffType buffType);
    void ReleaseBuffIcon(int slot);
    void UpdateBuffIcon(int slot, bool blink);
};
