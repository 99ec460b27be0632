/*
 * Runs the popup in which the player reads a stage's record and missions, equips balls and starts
 * play. SetSelectLevel fills the popup from the selected stage, and StageToPlay swaps in the
 * present wave's map for a dungeon. CurrentSlot ties the slots to the drawer: a click on a slot
 * sets it, ChangeSlotBall fills that slot, and 0 means that the drawer is shut or closing. What a
 * slot holds is read from SkillManager, so ShowSlot has to follow each change there.
 */
#include "screens/startup/ui_select_level.h"

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/dungeon/dungeon.h"
#include "screens/startup/ui_baseball_slot.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UISelectLevel);

namespace {

constexpr int kStars = 3, kMissions = 3;
constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.3f, kSlotSeconds = 0.15f, kMusicFadeSeconds = 1;
constexpr float kSmallScale = 0.5f;
// In UI units.
constexpr float kDrawerShut = 100, kDrawerHalfOpen = 500, kDrawerOpen = 927;
// Seven whole buttons fill the drawer, so none stands cut at its edge until it is scrolled.
constexpr float kFirstButtonX = -384, kButtonSpacing = 128;

// Open slots run without a gap from the first: with a count of 3, slot 3 is open and slot 4 is
// locked. SetSlotState relies on this when it stops at the first locked one.
bool IsOpenSlot(int slot) {
    return slot <= ClientDataSettings::instance->PlayerSlotCount;
}

}  // namespace

void UISelectLevel::Describe(Schema& schema) {
    DESCRIBE_FIELDS(baseballObject);
    DESCRIBE_METHOD(OnPlay);
    DESCRIBE_METHOD(OnCloseClick);
    DESCRIBE_METHOD(OnSlotClick);
    DESCRIBE_METHOD(OnClosePanel);
}

void UISelectLevel::Initialize() {
    TweenAlpha::Begin(GetPart("SelectPanel"), kOpenSeconds, 1).From(0).SetEase(Ease::OutSine);
    TweenScale::Begin(GetPart("Base"), kOpenSeconds, Vec3(1)).From(Vec3(kSmallScale)).SetEase(Ease::OutQuad);
    GetPanel("BaseballPanel")->SetEnabled(false);
    GetPart("SelectBall")->SetActive(false);
    // The buttons must exist before SetSelectLevel, whose ShowSlot calls note on them which slot
    // holds their ball.
    CreateBaseballList();
    SetSelectLevel();
}

void UISelectLevel::OnCloseClick() {
    TweenAlpha::Begin(GetPart("SelectPanel"), kCloseSeconds, 0).SetEase(Ease::OutSine);
    // Both tweens last equally long, so the popup closes when it has fully faded.
    TweenScale::Begin(GetPart("Base"), kCloseSeconds, Vec3(kSmallScale))
        .SetEase(Ease::OutSine)
        .OnFinished({this, &UISelectLevel::CloseSelectLevel});
}

void UISelectLevel::CloseSelectLevel() {
    // Initialize does not reset CurrentSlot, so an edit still open here would carry over to the
    // next opening.
    SetSlotState(false);
    CloseSelf();
}

// Reads stageInfo, so SetSelectLevel must have run for the present selection.
const StageInformation* UISelectLevel::StageToPlay() const {
    const StageManager& stages = *StageManager::instance;
    const StageInformation* stage = stageInfo;
    if (StageID::IsDungeon(stages.selectedStage)) {
        const auto waves = Dungeon::SelectedWaves();
        const auto wave = static_cast<size_t>(ClientDataSettings::CurrentDungeonWave());
        // Waves count from 0. A negative number becomes a huge one in the cast and fails the same
        // bound test as a wave past the end.
        stage = wave < waves.size() ? stages.GetStageInfo(waves[wave].WaveMapID) : nullptr;
    }
    if (!stage) Log::Error("stage {} has no design or no wave to play", stages.selectedStage);
    return stage;
}

void UISelectLevel::SetSelectLevel() {
    const int id = StageManager::instance->selectedStage;
    stageInfo = StageManager::instance->GetStageInfo(id);
    // A stage missing from the tables is shown with a blank record instead of stopping the popup.
    const StageProgress progress = stageInfo ? stageInfo->Progress() : StageProgress();
    const bool story = stageInfo && id < StageID::kFirstEmergency;

    if (const InfiniteData* dungeon = StageID::IsDungeon(id) ? Dungeon::Selected() : nullptr) {
        GetSprite("LevelSprite")->SetSprite(fmt::format("level_b{}", dungeon->DifficultyLevel));
        // Wave 0 of 10 reads "wave 1/10".
        GetLabel("LevelLabel")
            ->SetText(fmt::format("wave {}/{}", ClientDataSettings::CurrentDungeonWave() + 1,
                                  dungeon->WaveDesignDataList.size()));
    } else {
        GetSprite("LevelSprite")->SetSprite("level_text");
        GetLabel("LevelLabel")->SetText(std::to_string(story ? stageInfo->Design().StageIndex : 0));
    }
    GetPart("Stars")->SetActive(story);
    for (int star = 1; star <= kStars; ++star) GetSprite("Star", star)->SetEnabled(story && progress.StarCount >= star);
    GetLabel("HighScore")->SetText(std::to_string(progress.HighScore));
    ShowMissions(StageToPlay());
    // Locked slots are gone through too, since ShowSlot also draws the lock.
    for (int slot = SkillSlot::kDefaultBall; slot <= SkillSlot::kLastBall; ++slot) ShowSlot(slot);
}

// Without a stage the count is 0 and the rows are all hidden. Missions beyond the third have no
// row and are left out.
void UISelectLevel::ShowMissions(const StageInformation* stage) {
    const int count = stage ? static_cast<int>(stage->Design().MissionDesignList.size()) : 0;
    for (int row = 1; row <= kMissions; ++row) {
        GetPart("StageMissionBackSprite", row)->SetActive(row <= count);
        if (row > count) continue;
        const MissionDesignData& mission = stage->Design().MissionDesignList[row - 1];
        GetSprite("StageMissionSprite", row)
            ->SetSprite(MissionDataSettings::instance->GetMissionSprite(mission.MissionID, mission.Target));
        GetLabel("StageMissionLabel", row)->SetText(GetStageMission(*stage, row - 1));
    }
}

// Counted goals start from "0/", as nothing has been done before the stage. A time of 90 gives "1m
// 30s" and one of 45 gives "45s", inside the label's colour markup. `num` must be an index into
// the mission list, and a kind not handled here gives an empty text.
std::string UISelectLevel::GetStageMission(const StageInformation& stage, int num) {
    const MissionDesignData& mission = stage.Design().MissionDesignList.at(num);
    const int goal = mission.Condition;
    switch (mission.MissionID) {
        case MissionKind::Kill:
        case MissionKind::Destroy:
        case MissionKind::SaveCitizen: return fmt::format("0/{}", goal);
        case MissionKind::Score: return std::to_string(goal);
        case MissionKind::Time:
            return fmt::format("[FFEA3E]{}{}s[-]", goal >= 60 ? fmt::format("{}m ", goal / 60) : "", goal % 60);
        default: return "";
    }
}

// Builds the drawer anew, so that opening the popup again doesn't double the buttons. Balls with a
// shop index below 1 get none, which is why ButtonOf can come back empty for an equipped ball.
void UISelectLevel::CreateBaseballList() {
    const Ref<Object> grid = GetPart("Grid");
    grid->DestroyChildren();
    BaseballObjectList.clear();
    for (auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        if (ball.ShopIndex < 1) continue;
        const Ref<Object> object = baseballObject.Instantiate(grid);
        object->SetName(ball.TypeName);
        // Places by the number of buttons made so far, so a ball that was passed over leaves no
        // gap: the third button stands at -384 + 2 * 128 = -128. The button must therefore enter
        // the list after this line.
        object->SetLocalPosition({kFirstButtonX + kButtonSpacing * BaseballObjectList.size(), 0, 0});
        const auto button = object->GetComponent<UIBaseballSlot>();
        button->SetBaseballType(ball);
        BaseballObjectList[ball.TypeName] = button;
    }
}

Ref<UIBaseballSlot> UISelectLevel::ButtonOf(int slot) const {
    const EquipSkillData* equipped = SkillManager::instance->Find(slot);
    const auto found = equipped ? BaseballObjectList.find(equipped->BaseballTypeName) : BaseballObjectList.end();
    return found == BaseballObjectList.end() ? Ref<UIBaseballSlot>() : found->second;
}

// Shows one of three states: locked, holding a ball, or open and empty. `ball` can be set only
// when `equipped` is, so testing `ball` is enough before reading the count.
void UISelectLevel::ShowSlot(int slot) {
    const EquipSkillData* equipped = IsOpenSlot(slot) ? SkillManager::instance->Find(slot) : nullptr;
    const BaseballData* ball =
        equipped ? BaseballDataSettings::instance->DicBaseballData.Find(equipped->BaseballTypeName) : nullptr;
    GetSprite("SlotLock", slot)->SetEnabled(!IsOpenSlot(slot));
    GetPart("SlotBall", slot)->SetActive(ball != nullptr);
    GetPart("SlotEmpty", slot)->SetActive(IsOpenSlot(slot) && !ball);
    GetLabel("BallAmount", slot)->SetEnabled(ball && equipped->CurrentCount > 0);
    if (!ball) return;
    GetPart("SlotBall", slot)->SetLocalScale(1);
    GetSprite("SlotBall", slot)->SetSprite(ball->SpriteName);
    GetLabel("BallAmount", slot)->SetText(std::to_string(equipped->CurrentCount));
    // RemoveSlotBall later finds the slot through this number.
    if (const auto button = ButtonOf(slot)) button->EquippedSlot = slot;
}

void UISelectLevel::EmptySlot(int slot) {
    if (!SkillManager::instance->Find(slot)) return;
    // ButtonOf goes by what the slot holds, so the button has to be found before the ball is taken
    // out.
    if (const auto button = ButtonOf(slot)) button->EquippedSlot = UIBaseballSlot::kNoSlot;
    BaseballManager::instance->OnRemoveBaseball(slot);
    ShowSlot(slot);
}

void UISelectLevel::OnSlotClick(Ref<Object> slot) {
    // The number is the last character of the object's name, so slot names must end in a single
    // digit.
    const int number = slot->Name().back() - '0';
    // The default ball could never be put back into its slot.
    if (number == SkillSlot::kDefaultBall || number == CurrentSlot || !IsOpenSlot(number)) return;
    PlaySound("button");
    // Takes the new slot and learns whether one was already being edited. Going from slot 2 to
    // slot 3 only moves the highlight, and the drawer stays open.
    const bool drawerShut = std::exchange(CurrentSlot, number) == 0;
    SetSlotState(true);
    if (!drawerShut) return;
    GetPart("SelectBall")->SetActive(true);
    ResizeDrawer(kDrawerShut, kDrawerOpen);
}

void UISelectLevel::OnClosePanel() {
    if (CurrentSlot == 0) return;
    SetSlotState(false);
    // The list goes off before the drawer shrinks and comes back only once it is fully open; the
    // drawer itself stays active until OnPanelEnd.
    GetPanel("BaseballPanel")->SetEnabled(false);
    ResizeDrawer(kDrawerOpen, kDrawerShut);
}

void UISelectLevel::ResizeDrawer(float from, float to) {
    TweenWidth::Begin(GetPart("SelectBall"), kSlotSeconds, to)
        .From(from)
        .SetEase(Ease::OutQuad)
        .OnFinished({this, &UISelectLevel::OnPanelEnd});
}

// Serves both directions and tells them apart by the width reached: 927 lies above the half-way
// mark of 500, 100 below it.
void UISelectLevel::OnPanelEnd() {
    if (GetSprite("SelectBall")->Width() > kDrawerHalfOpen) {
        GetPanel("BaseballPanel")->SetEnabled(true);
    } else {
        GetPart("SelectBall")->SetActive(false);
    }
}

// With true, dims the open slots other than CurrentSlot, which must be set beforehand. With false,
// ends the edit and restores the colours at once, in 0 seconds.
void UISelectLevel::SetSlotState(bool state) {
    if (!state) CurrentSlot = 0;
    for (int slot = SkillSlot::kDefaultBall; slot <= SkillSlot::kLastBall && IsOpenSlot(slot); ++slot) {
        const Color tint = state && slot != CurrentSlot ? UIBaseballSlot::kDimmed : Color();
        for (const char* part : {"Slot", "SlotBall"})
            TweenColor::Begin(GetPart(part, slot), state ? kSlotSeconds : 0, tint);
    }
    SetBaseballList();
}

void UISelectLevel::SetBaseballList() {
    const EquipSkillData* edited = SkillManager::instance->Find(CurrentSlot);
    for (const auto& [type, button] : BaseballObjectList) {
        button->selected = false;
        if (edited) button->BaseballSelect(edited->BaseballTypeName);
        // Comes last, once the button's selection has been brought up to date.
        button->SetBaseballState();
    }
}

void UISelectLevel::ChangeSlotBall(const BaseballData& ball) {
    if (CurrentSlot == 0) return;
    for (int slot = SkillSlot::kDefaultBall; slot <= SkillSlot::kLastBall; ++slot) {
        const EquipSkillData* equipped = SkillManager::instance->Find(slot);
        // Empties the edited slot and any other that holds this ball, so it never sits in two.
        // With the ball in slot 4 and slot 2 being edited, both are emptied and slot 2 then takes
        // it.
        if (slot == CurrentSlot || (equipped && equipped->BaseballTypeName == ball.TypeName)) EmptySlot(slot);
    }
    PlaySound("ball_equip");
    BaseballManager::instance->OnEquipBaseball(CurrentSlot, ball.TypeName);
    ShowSlot(CurrentSlot);
    TweenScale::Begin(GetPart("SlotBall", CurrentSlot), kSlotSeconds, Vec3(1))
        .From(Vec3(kSmallScale))
        .SetEase(Ease::OutBounce);
    SetBaseballList();
}

void UISelectLevel::RemoveSlotBall(const BaseballData& ball) {
    PlaySound("zombie_hit_headfall");
    // The slot is the one that holds the ball, not necessarily the one being edited. It is passed
    // by value, which matters because EmptySlot resets this very field. The ball must have a
    // button in the drawer.
    EmptySlot(BaseballObjectList.at(ball.TypeName)->EquippedSlot);
    SetBaseballList();
}

void UISelectLevel::OnPlay() {
    // Leaves the popup, the music and the saved slots untouched when there is nothing to play.
    if (!StageToPlay()) return;
    GUIManager& gui = *GUIManager::instance;
    StageManager& stages = *StageManager::instance;
    SoundManager::instance->FadeBGM(true, kMusicFadeSeconds);
    PlaySound("button");
    SkillManager::instance->SaveBaseballSlots();
    CloseSelectLevel();

    // Between waves the run goes on in the present scene, so that path returns before the loading
    // screen; the other paths start a stage and go on to it.
    if (StageID::IsDungeon(stages.selectedStage)) {
        gui.CloseGameUI(GUIPrefabName::UIMainDungeon);
        gui.CloseGameUI(GUIPrefabName::UIMainDungeonReward);
        if (Dungeon::IsBetweenWaves()) {
            // No stage is loaded that would bring the music back.
            SoundManager::instance->PlayBGMSound("bonus_bgm_01", false);
            return MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWave);
        }
        stages.StartDungeonStage(stages.selectedStage);
    } else {
        if (StageID::IsEmergency(stages.selectedStage)) gui.CloseGameUI(GUIPrefabName::UIEmergencyPopup);
        stages.StartStage(stages.selectedStage);
    }
    PlaySound("bonus_start");
    gui.OpenGameUI(GUIPrefabName::UILoading);
}
