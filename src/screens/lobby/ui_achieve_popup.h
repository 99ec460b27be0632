#pragma once

#include "engine/scene/template.h"
#include "screens/lobby/treasure_box_popup.h"

class UIAchieve;

/// The game's own achievements, a row each.
class UIAchievePopup : public TreasureBoxPopup {
public:
    void Describe(Schema& schema) override;
    void Initialize() override { RefreshAchieveList(); }

    /// Builds the rows the first time.
    void RefreshAchieveList();
    /// Whether some reward is waiting.
    bool CheckAchieve();
    void OnCloseClick();
    void Close() { CloseSelf(); }

    Template UIAchievePrefab;

private:
    std::vector<Ref<UIAchieve>> achieveList;
};
