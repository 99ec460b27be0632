/*
 * Lays out the selected level's waves as a row of cards and pays for the last one cleared. A level
 * must be selected before Open, which stores showButton for Initialize to choose the buttons by.
 * Collecting credits everything at once; what follows is only show. The wave's card plays its
 * rewards and calls back either DelayClose or OpenTreasureBox, and both paths end in
 * ReturnToDungeon.
 */
#include "screens/startup/ui_main_dungeon_reward.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_motion.h"
#include "screens/ingame/treasure_box.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/startup/dungeon/dungeon.h"
#include "screens/startup/dungeon/ui_dungeon_reward.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UIMainDungeonReward);

namespace {

// In UI units.
constexpr float kFirstRowX = -440, kRowSpacing = 340, kRowMargin = 200, kCollectButtonX = -114;
constexpr float kRowSeconds = 0.2f, kRowGapSeconds = 0.1f;
/// A longer row is shrunk.
constexpr float kChestsThatFit = 3.5f;

// For a chest EarnPrice is the number of chests. A currency gives 0, and so does a negative count.
int ChestsIn(const InfiniteRewardData& reward) {
    return reward.RewardType >= InfiniteRewardType::SilverBox ? std::max(reward.EarnPrice, 0) : 0;
}

}  // namespace

void UIMainDungeonReward::Open(bool showButton) {
    GUIManager::instance->GetGameUI<UIMainDungeonReward>()->showButton = showButton;
    GUIManager::instance->OpenGameUI<UIMainDungeonReward>();
}

void UIMainDungeonReward::Describe(Schema& schema) {
    DESCRIBE_FIELDS(DungeonRewardObject, TreasureBoxObject);
    DESCRIBE_METHOD(OnCloseClick);
    DESCRIBE_METHOD(OnContinueClick);
    DESCRIBE_METHOD(OnDungeonPlayClick);
    DESCRIBE_METHOD(OnCollectRewardClick);
    DESCRIBE_METHOD(OnClaimClick);
}

void UIMainDungeonReward::Initialize() {
    Dispose();
    for (const char* part : {"PopupCollider", "BoxPanel", "ClaimButton"}) GetPart(part)->SetActive(false);
    for (int level = 0; level < Dungeon::kLevels; ++level)
        GetLabel("FloorTextLabel", level)
            ->SetEnabled(StageManager::instance->selectedStage == StageID::kFirstDungeon + level);

    const int cleared = ClientDataSettings::CurrentDungeonWave();
    // The first test keeps a level without waves, where 0 of 0 are cleared, from passing as
    // finished.
    const bool finished = cleared > 0 && cleared >= std::ssize(Dungeon::SelectedWaves());
    const Ref<Object> collect = GetPart("CollectRewardButton");
    collect->SetLocalXY({finished ? 0 : kCollectButtonX, collect->LocalPosition().y});
    // A finished run offers only this button, centred. An unfinished one adds the continue button,
    // and a mere look from the level list has neither.
    collect->SetActive(showButton || finished);
    GetPart("ContinueButton")->SetActive(showButton && !finished);
    GetPart("Back")->SetActive(!finished);
    GetLabel("DescLabel")
        ->SetText(finished     ? "collect rewards"
                  : showButton ? fmt::format("complete wave {} for next reward", cleared + 1)
                               : "complete wave for rewards");
    CreateRows();
}

void UIMainDungeonReward::Dispose() {
    StopAllRoutines();
    // A close still pending from an earlier showing would otherwise shut the new one.
    rewardCloseDelay = 0;
    GetPart("RewardScrollView")->DestroyChildren();
    GetPart("Box")->DestroyChildren();
    dungeonRewardList.clear();
    chests_.clear();
}

void UIMainDungeonReward::CreateRows() {
    const Ref<ScrollView> list = GetScrollView("RewardScrollView");
    const int waves = static_cast<int>(Dungeon::SelectedWaves().size());
    const auto rowX = [](int wave) { return kFirstRowX + kRowSpacing * wave; };
    // With 5 waves the last card is at -440 + 4 * 340 = 920, and the content ends 200 beyond it,
    // at 1120. The maximum keeps it at least one screen wide for a short list or an empty one.
    const float length = std::max(UIRoot::kWidth, rowX(waves - 1) + kRowMargin + UIRoot::kWidth / 2);
    list->SetContentBounds(Rect::Around({(length - UIRoot::kWidth) / 2, 0}, {length, 1}));
    // The choice is between the last cleared wave and the next, so those two are in the middle.
    list->MoveTo(
        {kRowSpacing / 2 - rowX(ClientDataSettings::CurrentDungeonWave()), list->GetObject()->LocalPosition().y});
    // With 2 waves cleared the list moves by 170 - 240 = -70, which puts the cards at -100 and 240
    // at -170 and 170. Near either end of the row such a move would go past the content, and this
    // pulls it back.
    list->RestrictWithinBounds();

    // Cards are placed in the list's own coordinates, so the scroll offset is added to start them
    // beyond the right edge. It is read after the list has been moved.
    const Vec3 offScreen(UIRoot::kWidth + list->ClipOffset().x, 0, 0);
    for (int wave = 0; wave < waves; ++wave) {
        const Ref<Object> row = DungeonRewardObject.Instantiate(list->GetObject());
        row->SetName(fmt::format("Wave{}", wave + 1));
        TweenPosition::Begin(row, kRowSeconds, {rowX(wave), 0, 0})
            .From(offScreen)
            .SetEase(Ease::OutSine)
            .SetDelay(kRowGapSeconds * wave);
        // Cards are added in wave order, and OnCollectRewardClick relies on that to find a card by
        // its wave.
        dungeonRewardList.emplace_back(row->GetComponent<UIDungeonReward>())->Set(wave);
    }
}

void UIMainDungeonReward::OnContinueClick() {
    GUIManager::instance->OpenGameUI(GUIPrefabName::UISelectLevel);
}

void UIMainDungeonReward::OnDungeonPlayClick() {
    UIMainScene::Get()->collide = false;
    OnContinueClick();
}

void UIMainDungeonReward::OnCloseClick() {
    PlaySound("button");
    CloseSelf();
    // A screen opened just to look has the level list beneath it, and closing is enough.
    if (!showButton) return;
    if (Dungeon::IsBetweenWaves()) {
        // The run stays saved, so the level list opened next comes up unseen and leads back to
        // this screen.
        Dungeon::ReturnToBasement();
        GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainDungeon);
    } else {
        GUIManager::instance->CloseGameUI(GUIPrefabName::UIMainDungeon);
        Dungeon::ClimbToLobby();
    }
}

void UIMainDungeonReward::OnCollectRewardClick() {
    const auto waves = Dungeon::SelectedWaves();
    // Only the last cleared wave pays: 3 cleared gives index 2. A count beyond the design falls to
    // its last wave, and none cleared gives -1, which is caught below.
    const int wave = std::min(ClientDataSettings::CurrentDungeonWave(), static_cast<int>(waves.size())) - 1;
    // The top bar comes up before the credit, so that it has something to count up to.
    if (Dungeon::IsBetweenWaves()) Dungeon::ReturnToBasement();
    // The run ends here even if there is nothing to pay. The wave was worked out above because the
    // count is now lost.
    ClientDataSettings::SetCurrentDungeonID(0);
    ClientDataSettings::SetCurrentDungeonWave(0);
    if (wave < 0) return ReturnToDungeon();
    for (const InfiniteRewardData& reward : waves[wave].RewardDataList) CollectRewards(reward);
    // One commit takes in both the ended run and the credits, before the show starts, so quitting
    // during it neither loses the pay nor allows it twice.
    ClientDataSettings::SerializeJsonDataCommit();
    GetPart("PopupCollider")->SetActive(true);
    dungeonRewardList[wave]->RewardStart();
}

void UIMainDungeonReward::CollectRewards(const InfiniteRewardData& reward) {
    switch (reward.RewardType) {
        case InfiniteRewardType::Gold: return ClientDataSettings::instance->AddGold(reward.EarnPrice);
        case InfiniteRewardType::Cash: return ClientDataSettings::AddCash(reward.EarnPrice);
        case InfiniteRewardType::Brain:
            return ClientDataSettings::SetTotalBrain(ClientDataSettings::TotalBrain() + reward.EarnPrice);
        default: break;
    }
    // A chest credits its content as it is made, so it is made now, out of sight: a quit must not lose it.
    const int kind = reward.RewardType == InfiniteRewardType::GoldBox ? TreasureBox::kGolden : TreasureBox::kSilver;
    if (kind >= std::ssize(TreasureBoxObject)) return Log::Error("UIMainDungeonReward has no chest of kind {}", kind);
    for (int i = 0; i < ChestsIn(reward); ++i)
        chests_.push_back(TreasureBox::Create(TreasureBoxObject[kind], GetPart("Box"), kind, false));
}

void UIMainDungeonReward::DelayClose(float delayTime) {
    rewardCloseDelay = delayTime;
}

void UIMainDungeonReward::OnFrame() {
    // 0 means that no close is pending, so the countdown fires once and then rests.
    if (rewardCloseDelay > 0 && (rewardCloseDelay -= Clock::Delta()) <= 0) ReturnToDungeon();
}

void UIMainDungeonReward::OpenTreasureBox() {
    const int count = static_cast<int>(chests_.size());
    claimBoxCount = 0;
    GetPart("BoxPanel")->SetActive(true);
    // 5 chests are shrunk to 3.5 / 5 = 0.7; up to 3 keep their full size.
    GetPart("Box")->SetLocalScale(std::min(1.0f, kChestsThatFit / count));
    for (int num = 0; num < count; ++num) {
        const Ref<TreasureBox> chest = chests_[num];
        chest->GetObject()->SetName(fmt::format("Chest{}", num + 1));
        // Subscribed before the chest appears, so that its reveal is sure to be counted.
        chest->Revealed.Add({this, &UIMainDungeonReward::ClaimEnable});
        chest->Appear(num, count);
    }
}

void UIMainDungeonReward::ClaimEnable() {
    // Each chest reports once it is revealed, and only the last gets past this line: of 3 chests,
    // the first two return.
    if (++claimBoxCount != GetPart("Box")->ChildCount()) return;
    GetPart("ClaimButton")->SetActive(true);
    UIMotion::BounceIn(GetPart("ClaimButton"));
    for (const char* button : {"CollectRewardButton", "ContinueButton"}) GetPart(button)->SetActive(false);
}

void UIMainDungeonReward::OnClaimClick() {
    PlaySound("button");
    // Neither what a chest paid nor what came after it in the list has flown to the top bar.
    if (const auto topBar = GUIManager::instance->GetGameUI<UIMainScene>()) {
        topBar->UpdateGold();
        topBar->UpdateCash();
        topBar->UpdateBrain();
    }
    ReturnToDungeon();
}

void UIMainDungeonReward::ReturnToDungeon() {
    // The saved run has been cleared by the time any caller gets here, so the level list comes up
    // visible instead of resuming it.
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainDungeon);
    CloseSelf();
}
