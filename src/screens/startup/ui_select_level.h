#pragma once

#include <map>

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

class UIBaseballSlot;
struct BaseballData;
struct LevelDesignData;
struct StageInformation;

/// The popup before a stage, always about `StageManager::selectedStage`. It shows the record and the missions, lets
/// the player fill the ball slots from a drawer, and starts the stage. Slot changes act at once; playing saves them.
class UISelectLevel : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}

    void OnPlay();
    void OnCloseClick();
    void CloseSelectLevel();

    void OnSlotClick(Ref<Object> slot);
    void OnClosePanel();
    /// Puts the ball into the slot being edited, out of any other.
    void ChangeSlotBall(const BaseballData& ball);
    void RemoveSlotBall(const BaseballData& ball);

    /// The goal of the stage's mission `num`, from 0.
    static std::string GetStageMission(const StageInformation& stage, int num);

private:
    void SetSelectLevel();
    /// The stage whose zombies and missions come next: the selected one, or its present wave. Null, and logged, if
    /// the tables lack it.
    const StageInformation* StageToPlay() const;
    void ShowMissions(const StageInformation* stage);
    void CreateBaseballList();
    void SetBaseballList();
    void SetSlotState(bool state);
    void ShowSlot(int slot);
    void EmptySlot(int slot);
    /// The drawer's button of the ball in that slot, if there is one.
    Ref<UIBaseballSlot> ButtonOf(int slot) const;
    void ResizeDrawer(float from, float to);
    void OnPanelEnd();

    Template baseballObject;
    /// The slot being edited; 0 for none.
    int CurrentSlot = 0;
    const StageInformation* stageInfo = nullptr;
    std::map<std::string, Ref<UIBaseballSlot>> BaseballObjectList;
};
