/*
 * Draws one node of the stage path from the saved progress of its stage. SetInfo keeps a pointer
 * to the stage and lays out the node; SetType picks a picture by clear state and hands it to
 * ShowState. TryStage goes straight to ShowState to draw the locked look, and NextStage goes back
 * through SetType to restore the real one, so it belongs after TryStage.
 */
#include "screens/lobby/stage_level_data.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_select_stage.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(StageLevelData);

namespace {

constexpr int kMostStars = 3;
constexpr float kPressedScale = 0.8f, kPressSeconds = 0.15f;

}  // namespace

bool StageLevelData::IsBonus(const LevelDesignData& design) {
    return design.Type == STAGETYPE::BONUS || design.Type == STAGETYPE::INFINITE;
}

void StageLevelData::Describe(Schema& schema) {
    DESCRIBE_FIELDS(levelGlow, levelOpenEffect, bonusOpenEffect);
    DESCRIBE_METHOD(OnStagePress);
    DESCRIBE_METHOD(OnStageRelease);
    DESCRIBE_METHOD(OnStageClick);
}

void StageLevelData::SetInfo(int stage_id) {
    // Comes before the null check, so that a node for which no stage is found doesn't keep glowing
    // for the previous one.
    for (const Ref<Object>& effect : {levelGlow, levelOpenEffect, bonusOpenEffect}) effect->SetActive(false);
    stageInfo = StageManager::instance->GetStageInfo(stage_id);
    if (!stageInfo) return;
    const LevelDesignData& design = stageInfo->Design();
    GetLabel("Level")->SetText(std::to_string(design.StageIndex));
    GetLabel("Level")->SetEnabled(design.Type != STAGETYPE::BONUS);
    GetSprite("StageBackState")->SetEnabled(design.Type == STAGETYPE::BOSS);
    // A reused node may still stand at the pressed scale of 0.8.
    GetPart("StageState")->SetLocalScale(1);
    SetType();
    SetStarCount();
}

void StageLevelData::SetType() {
    if (!stageInfo) return;
    const bool locked = stageInfo->Progress().ClearType == StageClearType::NotClear;
    if (IsBonus(stageInfo->Design())) {
        ShowState(locked ? "bonus01" : "bonus02", IsToTry());
    } else if (locked || IsToTry()) {
        // Tested before the selected stage, so a stage still to be tried keeps "level_02" and its
        // glow even while it is selected.
        ShowState(locked ? "level_01" : "level_02", IsToTry());
    } else {
        ShowState(stageInfo->LevelDesignMapID == StageManager::instance->selectedStage ? "level_05" : "level_03",
                  false);
    }
}

void StageLevelData::ShowState(std::string_view picture, bool beckons) {
    const bool bonus = IsBonus(stageInfo->Design());
    GetSprite("StageState")->SetSprite(picture);
    // A bonus node beckons with its mark and any other with its glow; without beckoning both go
    // off.
    GetSprite("StageMark")->SetEnabled(beckons && bonus);
    levelGlow->SetActive(beckons && !bonus);
}

void StageLevelData::SetStarCount() {
    const int stars = stageInfo->Progress().StarCount;
    GetPart("StarObject")->SetActive(stars > 0);
    // With two stars, sprites 1 and 2 are enabled and 3 is not.
    for (int star = 1; star <= kMostStars; ++star) GetSprite("Star", star)->SetEnabled(star <= stars);
}

bool StageLevelData::IsToTry() const {
    return stageInfo && stageInfo->Progress().ClearType == StageClearType::Try;
}

void StageLevelData::TryStage() {
    // Only the look changes here, not the progress, so this same test still passes when NextStage
    // is called.
    if (!IsToTry()) return;
    const bool bonus = IsBonus(stageInfo->Design());
    ShowState(bonus ? "bonus01" : "level_01", false);
    (bonus ? bonusOpenEffect : levelOpenEffect)->SetActive(false);
}

void StageLevelData::NextStage() {
    if (!IsToTry()) return;
    const bool bonus = IsBonus(stageInfo->Design());
    SetType();
    (bonus ? bonusOpenEffect : levelOpenEffect)->SetActive(true);
    PlaySound(bonus ? "bonus_change" : "level_change");
}

void StageLevelData::OnStagePress() {
    TweenScale::Begin(GetPart("StageState"), kPressSeconds, Vec3(kPressedScale)).SetEase(Ease::OutSine);
}

void StageLevelData::OnStageRelease() {
    TweenScale::Begin(GetPart("StageState"), kPressSeconds, Vec3(1)).SetEase(Ease::InSine);
}

void StageLevelData::OnStageClick() {
    // A locked stage ignores taps, though the press and release tweens still play.
    if (!stageInfo || stageInfo->Progress().ClearType == StageClearType::NotClear) return;
    if (!GUIManager::instance->GetGameUI<UISelectStage>()->SelectStage(stageInfo->LevelDesignMapID))
        PlaySound("menu_next");
}
