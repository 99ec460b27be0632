#pragma once

#include "presentation/ui/game_ui_base.h"

struct LevelDesignData;
struct StageInformation;

/// One node of the stage path: the stage's number, kind, progress and stars. It only shows the saved progress, and
/// hands a tap on to the path.
class StageLevelData : public GameUIBase {
public:
    /// Such a stage has the large node.
    static bool IsBonus(const LevelDesignData& design);

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    void SetInfo(int stage_id);
    const StageInformation* StageInfo() const { return stageInfo; }
    /// Another stage may have become the selected one.
    void StageChange() { SetType(); }
    /// Shows a newly opened stage as still locked, while the bus is on its way.
    void TryStage();
    /// Opens it, with its effect and sound.
    void NextStage();

    void OnStagePress();
    void OnStageRelease();
    void OnStageClick();

private:
    void SetType();
    void SetStarCount();
    bool IsToTry() const;
    void ShowState(std::string_view picture, bool beckons);

    const StageInformation* stageInfo = nullptr;
    Ref<Object> levelGlow, levelOpenEffect, bonusOpenEffect;
};
