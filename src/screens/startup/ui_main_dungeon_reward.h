#pragma once

#include <vector>

#include "data/tables/infinite_data.h"
#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

class TreasureBox;
class UIDungeonReward;

/// The selected dungeon's waves with their rewards. During a run it offers the choice between going on, which risks
/// everything, and collecting the reward of the last cleared wave, which ends the run.
class UIMainDungeonReward : public GameUIBase {
public:
    /// With the continue and collect buttons, or only to be looked at.
    static void Open(bool showButton);

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override;
    void OnFrame() override;

    void OnCloseClick();
    void OnContinueClick();
    /// As continuing, from a lobby whose top bar may still be held by a drive on the stage path.
    void OnDungeonPlayClick();
    void OnCollectRewardClick();
    /// A chest has been opened.
    void ClaimEnable();
    void OnClaimClick();
    /// Goes back to the dungeon screen after that many seconds.
    void DelayClose(float delayTime);
    /// All the chests among the collected rewards, in one row.
    void OpenTreasureBox();

    bool showButton = false;

private:
    void CreateRows();
    void CollectRewards(const InfiniteRewardData& reward);
    void ReturnToDungeon();

    Template DungeonRewardObject;
    /// The silver chest and the golden one.
    std::vector<Template> TreasureBoxObject;
    std::vector<Ref<UIDungeonReward>> dungeonRewardList;
    int claimBoxCount = 0;
    /// Seconds until the screen goes back to the dungeon; 0 when it is not about to.
    float rewardCloseDelay = 0;
    std::vector<Ref<TreasureBox>> chests_;
};
