/*
 * Drives the overlay of a stage in play: money, score, brains, health, wave progress, buffs,
 * countdown and result. Initialize puts the counters and pictures back to their opening state and
 * subscribes to game state changes, and Dispose ends the subscription. Gold, cash and score run up
 * by tween when their update methods are called, while brains, health and wave progress are
 * advanced from OnFrame, which returns early in states where the game stands still. Several
 * methods turn UI places into world positions.
 */
#include "screens/ingame/ui_main_game.h"

#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(UIMainGame);

namespace {

constexpr float kCountSeconds = 0.3f;
constexpr float kSlideDelaySeconds = 1.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec3 kZombieCounterPlace(530, 250, 0);
constexpr float kWaveFlipSeconds = 0.2f;
constexpr float kWaveBarAlpha = 0.9f;
/// Fewer brains than this are counted one by one; more take a second in all.
constexpr float kFewBrains = 20;
constexpr float kBrainStepSeconds = 0.03f;
constexpr float kLowHealth = 0.4f;
constexpr int kBuffIcons = 5;
// Indexed by the number of the buff type, so the order must follow that enum, and a sixth type
// needs a sixth picture here.
constexpr const char* kBuffPictures[] = {"", "mushroom01", "magnet", "nocool", "pow_item"};
constexpr std::pair<const char*, const char*> kPortraits[] = {
    {"CHA_1", "hp_mike"}, {"CHA_2", "hp_jj"}, {"CHA_3", "hp_rook"}};

}  // namespace

void UIMainGame::Describe(Schema& schema) {
    DESCRIBE_FIELDS(rainEffect, thunderEffect, WaveZombieParticle, ClearBackEffect);
    DESCRIBE_METHOD(OnPauseGame);
    DESCRIBE_METHOD(OnUpdateWave);
    DESCRIBE_METHOD(OnPitchingEvent);
    DESCRIBE_METHOD(OnPitchingEvent2);
    DESCRIBE_METHOD(OnPitchingEvent3);
    DESCRIBE_METHOD(OnPitchingEvent4);
    DESCRIBE_METHOD(OnButtonPress);
    DESCRIBE_METHOD(OnButtonRelease);
    DESCRIBE_METHOD(OnSwingEvent);
    DESCRIBE_METHOD(OnSwingRelease);
    DESCRIBE_METHOD(OnAutoClick);
    DESCRIBE_METHOD(OnUseCarSirenActiveSkill);
    DESCRIBE_METHOD(OnUseAirborneTNTActiveSkill);
    DESCRIBE_METHOD(OnUseAirborneParachuteActiveSkill);
    DESCRIBE_METHOD(OnUseDebtorActiveSkill);
    DESCRIBE_METHOD(OnActiveSkillUse);
}

void UIMainGame::OnCreate() {
    GameUIBase::OnCreate();
    zombieCounterSlider = GetPart("ZombieCounter")->GetComponent<Slider>();
}

bool UIMainGame::InTutorial() {
    return ClientDataSettings::TutorialNumber() >= 0;
}

void UIMainGame::Initialize() {
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &UIMainGame::OnMainGameEventChanged});

    Reset("GoldLabel", currentGold, goldCount_, ClientDataSettings::TotalGold());
    Reset("JewelLabel", currentCash, cashCount_, ClientDataSettings::TotalCash());
    Reset("ScoreLabel", currentScore, scoreCount_, 0);
    updateBrain = false;
    // The total at opening is the base to which CountBrains adds the stage's earnings when it
    // works out its goal.
    currentBrain = originBrain = ClientDataSettings::TotalBrain();
    GetLabel("BrainLabel")->SetText(std::to_string(ClientDataSettings::TotalBrain()));

    isStart = waveStart = waveFlag = false;
    waveDelay = 0;
    ShowWaveNumbers();
    ShowWaveDisplay();
    zombieCounterSlider->SetValue(0);
    for (Object* weather : {rainEffect, thunderEffect}) weather->SetActive(StageManager::CurrentDesign().Rain);
    ClearBackEffect->SetActive(false);
    for (const char* part : {"StartSprite", "ResultWindow", "Warning"}) GetPart(part)->SetActive(false);
    for (int slot = 0; slot < kBuffIcons; ++slot) ReleaseBuffIcon(slot);

    const float maxHealth = PlayerManager::instance->GetPlayerMaxHealth();
    GetSprite("HealthSprite")->SetFillAmount(maxHealth > 0 ? 1 : 0);
    GetLabel("HealthLabel")->SetText(fmt::format("hp[{0}/{0}]", maxHealth));
    for (const auto& [id, portrait] : kPortraits) {
        // Matched by prefix, so longer IDs that begin alike share a portrait; with no match the
        // sprite keeps its picture.
        if (ClientDataSettings::CurrentPlayerID().starts_with(id)) GetSprite("HealthCharacter")->SetSprite(portrait);
    }

    missions_.SetMission();
    SetUpControls();
    SetUpSkills();
    SlideBarsIn();
}

void UIMainGame::Dispose() {
    MainRoot::instance->ActiveMainGameEventChanged.Remove({this, &UIMainGame::OnMainGameEventChanged});
    missions_.ReleaseHurrySound();
    scoringSound.Release();
    coinupSound.Release();
}

void UIMainGame::SlideBarsIn() {
    const auto slide = [&](std::string_view bar, float from, float to) -> TweenPosition& {
        return TweenPosition::Begin(GetPart(bar), kSlideSeconds, {0, to, 0})
            .From({0, from, 0})
            .SetEase(Ease::OutBack)
            .SetDelay(kSlideDelaySeconds);
    };
    slide("TopObject", 50, -35);
    // The auto button pops in only after this bar has arrived, so its start hangs on the bar's
    // end; a tutorial leaves it out.
    slide("BottomObject", -100, 85).OnFinished([this] {
        if (InTutorial()) return;
        GetPart("AutoButtonSprite")->SetActive(true);
        TweenScale::Begin(GetPart("AutoButtonSprite"), 0.2f, Vec3(1)).From(Vec3(0)).SetEase(Ease::OutBounce);
    });
    // Parked to the side at its final height, so that the slide at StartGame is purely horizontal,
    // from x 1000 to 530.
    GetPart("ZombieCounter")->SetLocalXY({1000, kZombieCounterPlace.y});
}

void UIMainGame::OnMainGameEventChanged(GameReason reason) {
    if (reason == GameReason::StartGame) {
        TweenPosition::Begin(GetPart("ZombieCounter"), kSlideSeconds, kZombieCounterPlace)
            .SetEase(Ease::OutSine)
            .OnFinished([this] { waveStart = true; });
    } else if (reason == GameReason::Success || reason == GameReason::Failed) {
        missions_.ReleaseHurrySound();
    }
}

void UIMainGame::OnFrame() {
    // Must come before the state check below: this call is what lifts the pause once the question
    // is closed, and the check returns during a pause.
    HoldForQuitQuestion();
    UpdateCutIn();
    if (!InTutorial()) UpdateAffordability();
    const GameReason reason = MainRoot::CurrentGame();
    if (reason == GameReason::None || reason == GameReason::PauseGame || reason == GameReason::StartWait) return;

    // From here on the code also runs after Success or Failed, so brains still counting can reach
    // their goal; pitching is held to StartGame.
    UpdateWaveDisplay();
    UpdateControls();
    CountBrains();
    missions_.MissionUpdate();
    if (reason == GameReason::StartGame) PitchingUpdate();
    UpdateHealth();
}

void UIMainGame::HoldForQuitQuestion() {
    // The zombies wait while the player decides whether to leave the game, as they do for the pause button.
    const GameReason reason = MainRoot::CurrentGame();
    const bool asking = GUIManager::instance->IsOpen(GUIPrefabName::UIQuitPopup);
    if (asking && !InTutorial() && (reason == GameReason::StartWait || reason == GameReason::StartGame)) {
        // Keeps which of the two states to return to. Once the state is PauseGame this branch no
        // longer applies, so the memory is not overwritten.
        heldForQuit = reason;
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    } else if (!asking && heldForQuit != GameReason::None) {
        // If something else has changed the state meanwhile, that state stands. A pause made by
        // the button leaves heldForQuit at None, so closing the question does not end it.
        if (reason == GameReason::PauseGame) MainRoot::instance->OnActiveMainGameEventChanged(heldForQuit);
        heldForQuit = GameReason::None;
    }
}

void UIMainGame::OnPauseGame() {
    const GameReason reason = MainRoot::CurrentGame();
    if (InTutorial() || (reason != GameReason::StartWait && reason != GameReason::StartGame)) return;
    PlaySound("button");
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainMenu);
}

void UIMainGame::Reset(std::string_view label, int& shown, Tween& count, int value) {
    // A count still running would write over the new value at its next step.
    count.Kill();
    shown = value;
    GetLabel(label)->SetText(std::to_string(value));
}

// Counts from the number on screen, so a second call in mid-count carries on without a jump. The
// tween holds `shown` and `sound` by reference, so both must outlive this call; the callers pass
// members.
void UIMainGame::RunUp(std::string_view label, int& shown, int& offset, Tween& count, int goal, SoundContext& sound,
                       std::string_view soundName) {
    count.Kill();
    offset = goal - shown;
    if (offset == 0) return;
    // One context serves overlapping rises, and gold and cash share theirs, so the sound is not
    // stacked.
    if (offset > 0 && !sound) sound = PlaySound(soundName);
    const int from = shown;
    const Ref<Label> text = GetLabel(label);
    // With 100 shown and a goal of 160, half the time gives 130. The product is taken in double
    // because a float holds whole numbers exactly only up to 16,777,216, and larger totals could
    // end on a wrong number.
    count = Tween::Between(this, 0.0f, 1.0f, kCountSeconds, [text, &shown, from, goal](float share) {
                shown = from + static_cast<int>((static_cast<double>(goal) - from) * share);
                text->SetText(std::to_string(shown));
            }).OnComplete([&sound] { sound.Release(); });
}

void UIMainGame::Pulse(std::string_view icon) {
    TweenScale::Begin(GetPart(icon), kCountSeconds, Vec3(0.7f)).From(Vec3(1)).SetEase(Ease::OutQuad);
}

void UIMainGame::UpdateGold() {
    RunUp("GoldLabel", currentGold, offsetGold, goldCount_, ClientDataSettings::TotalGold(), coinupSound,
          "coinup_ingame");
    Pulse("GoldSprite");
}

void UIMainGame::UpdateCash() {
    RunUp("JewelLabel", currentCash, offsetCash, cashCount_, ClientDataSettings::TotalCash(), coinupSound,
          "coinup_ingame");
}

void UIMainGame::UpdateScore() {
    if (MainRoot::CurrentScene() != SceneReason::MainGameScene) return;
    RunUp("ScoreLabel", currentScore, offsetScore, scoreCount_, ClientDataSettings::instance->ResultScore, scoringSound,
          "scoring_ingame");
}

void UIMainGame::UpdateBrain() {
    updateBrain = true;
    // Fixes the pace for the whole count: 40 brains to go are added at 40 per second, while 5 are
    // added singly, more than 0.03 seconds apart.
    offsetBrain = originBrain + ClientDataSettings::instance->EarnBrain - currentBrain;
    Pulse("BrainSprite");
}

void UIMainGame::CountBrains() {
    if (!updateBrain) return;
    if (offsetBrain >= kFewBrains) {
        currentBrain += offsetBrain * Clock::Delta();
    } else if ((updateBrainTime += Clock::Delta()) > kBrainStepSeconds) {
        updateBrainTime = 0;
        ++currentBrain;
    }
    const float goal = originBrain + ClientDataSettings::instance->EarnBrain;
    // Tested before the clamp below: the count stops only by passing its goal, and a value clamped
    // first would never pass it.
    updateBrain = currentBrain <= goal;
    currentBrain = std::min(currentBrain, goal);
    GetLabel("BrainLabel")->SetText(std::to_string(static_cast<int>(currentBrain)));
}

void UIMainGame::UpdateHealth() {
    const float health = PlayerManager::instance->GetPlayerHealth();
    const float maximum = PlayerManager::instance->GetPlayerMaxHealth();
    const float share = maximum > 0 ? health / maximum : 0;
    GetSprite("HealthSprite")->SetFillAmount(share);
    GetLabel("HealthLabel")->SetText(fmt::format("hp[{}/{}]", static_cast<int>(health), static_cast<int>(maximum)));
    // A maximum of zero gives a share of 0 and must not raise the warning. With 100 as the maximum
    // it comes on at 40.
    if (maximum > 0 && share <= kLowHealth) GetPart("Warning")->SetActive(true);
}

Vec3 UIMainGame::WorldUnder(Vec3 uiPosition) {
    // Goes by way of the viewport, a measure that the UI and the camera's world have in common.
    return Camera::Main()->ViewportToWorld({UIRoot::ToViewport(uiPosition), 0});
}

Ref<UIMainGame> UIMainGame::Find() {
    return GUIManager::instance ? GUIManager::instance->GetGameUI<UIMainGame>() : nullptr;
}

Vec3 UIMainGame::GetCoinTarget() {
    return WorldUnder(GetPart("Gold")->Position());
}

Vec3 UIMainGame::GetBrainTarget() {
    return WorldUnder(GetPart("Brain")->Position());
}

Vec3 UIMainGame::GetTimeTarget() {
    const Ref<Object> icon = missions_.TimeIcon();
    return WorldUnder(icon ? icon->Position() : Vec3(0));
}

// Collects, in world units, the visible parts of the widgets inside the bars, one rectangle for
// each, rather than the bars' whole extents.
std::vector<Rect> UIMainGame::BarAreas() {
    if (!IsActive()) return {};
    const Ref<Object> bars[] = {GetPart("TopAnchor"), GetPart("TopRightCorner"), GetPart("Buffs"),
                                GetPart("MissionAnchor"), GetPart("BottomAnchor")};
    std::vector<Rect> areas;
    const UIList drawn(UIList::Purpose::Drawing);
    for (const UIList::Item& item : drawn.Items()) {
        if (!item.widget) continue;
        const Rect area = item.Visible(item.widget->LocalRect());
        const auto within = [&](const Ref<Object>& bar) { return item.object->IsWithin(bar.Get()); };
        if (area.width <= 0 || area.height <= 0 || std::ranges::none_of(bars, within)) continue;
        const Vec3 a = WorldUnder({area.Min(), 0}), b = WorldUnder({area.Max(), 0});
        // Taking the smaller and larger of each coordinate keeps the rectangle upright even if the
        // two spaces run in opposite directions.
        areas.push_back(Rect::Between(glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))));
    }
    return areas;
}

void UIMainGame::ShowWaveNumbers() {
    const StageInformation* stage = StageManager::instance->GetStageInfo(StageManager::instance->selectedStage);
    const InfiniteData* waves =
        stage ? LevelDesignDataSettings::instance->DicInfiniteData.Find(stage->Design().InfiniteDesignID) : nullptr;
    // Waves count from 0, so the first is shown as 1; a stage with no infinite data reads 1/1.
    GetLabel("WaveCurrentCountLabel")->SetText(std::to_string(waves ? GamePlaySystem::instance->WaveCount() + 1 : 1));
    GetLabel("WaveTotalCountLabel")->SetText(fmt::format("/{}", waves ? waves->WaveDesignDataList.size() : 1));
}

void UIMainGame::ShowWaveDisplay() {
    // Zero seconds applies the alpha at once, which also brings back what SetWaveComplete faded
    // out.
    TweenAlpha::Begin(GetPart("WaveZombieSprite"), 0, 1);
    TweenAlpha::Begin(GetPart("WaveSprite"), 0, kWaveBarAlpha);
    GetPart("WaveZombieAlphaSprite")->SetActive(true);
    WaveZombieParticle->SetActive(true);
}

void UIMainGame::SetTweenNextWave() {
    const int wave = GamePlaySystem::instance->WaveCount();
    if (wave == 0) return;
    const Ref<Label> number = GetLabel("WaveCurrentCountLabel");
    number->SetText(std::to_string(wave + 1));
    TweenScale::Begin(number, 0.2f, Vec3(1)).From(Vec3(3)).SetEase(Ease::InQuad);
    ShowWaveDisplay();
}

void UIMainGame::SetWaveComplete() {
    for (const char* part : {"WaveZombieSprite", "WaveSprite"})
        TweenAlpha::Begin(GetPart(part), 1, 0).SetEase(Ease::InQuad);
    GetPart("WaveZombieAlphaSprite")->SetActive(false);
    WaveZombieParticle->SetActive(false);
}

void UIMainGame::UpdateWaveDisplay() {
    if (waveStart && (waveDelay += Clock::Delta()) > kWaveFlipSeconds) {
        waveDelay = 0;
        waveFlag = !waveFlag;
        GetSprite("WaveZombieSprite")->SetSprite(waveFlag ? "wave_z01" : "wave_z02");
    }
    if (MainRoot::CurrentGame() != GameReason::StartGame) return;

    const MonsterManager& monsters = *MonsterManager::instance;
    const float time = monsters.RealGameTime(), start = monsters.StartCreateSec(), end = monsters.EndCreateSec();
    float progress = 0;
    // Tested first so that, for a positive time, the division below has an end later than its
    // start. The check for a positive time also keeps the bar empty while time and end are both 0.
    // Between 10 and 60, a time of 35 gives 0.5.
    if (time > 0 && time >= end) {
        progress = 1;
    } else if (time > start) {
        progress = (time - start) / (end - start);
    }
    zombieCounterSlider->SetValue(progress);
}

// With a bar 200 wide, the marker stands at x 100 for a value of 0, at 0 for 0.5 and at -100 for
// 1.
void UIMainGame::OnUpdateWave(float value) {
    const Ref<Sprite> bar = GetSprite("WaveSprite");
    bar->SetFillAmount(value);
    // The zombie leads the fill, from right to left as in the street.
    GetPart("WaveMarker")->SetLocalXY({bar->Width() * (0.5f - value), 0});
}

void UIMainGame::SetStartCount() {
    StartRoutine(CountDown());
}

Routine UIMainGame::CountDown() {
    co_await Seconds(0.5f);
    const Ref<Sprite> sign = GetSprite("StartSprite");
    // Each number waits until no more than that many seconds are left, so the signs follow the
    // game's own delay; numbers already past do not hold up the rest.
    for (int count = 3; count >= 0; --count) {
        // Only the first of two countdowns shows "start"; the other then gives way.
        co_await Until([this, &count] { return isStart || GamePlaySystem::instance->StartDealyGameSec() <= count; });
        if (isStart) co_return;
        sign->SetActive(true);
        sign->SetSprite(count > 0 ? fmt::format("start_{}", count) : "start");
        TweenScale& unfold = TweenScale::Begin(sign, 0.5f, Vec3(1)).From({1, 0, 1}).SetEase(Ease::OutBack);
        if (count > 0) {
            TweenAlpha::Begin(sign, 0.5f, 1).From(0).SetEase(Ease::OutBack);
        } else {
            // Set as soon as the sign says start, so another countdown waiting above leaves at its
            // next check; Initialize clears it for the next stage.
            isStart = true;
            unfold.OnFinished([sign] { sign->SetActive(false); });
        }
    }
}

void UIMainGame::SetBuffIcon(int slot, GamePlaySystem::BuffType buffType) {
    // Slots count from 0 but the widgets from 1: slot 4 is BuffSprite 5.
    const Ref<Sprite> icon = GetSprite("BuffSprite", slot + 1);
    icon->SetSprite(kBuffPictures[static_cast<int>(buffType)]);
    // A blink may have left this icon at alpha 0.
    icon->SetAlpha(1);
    icon->SetActive(true);
}

void UIMainGame::ReleaseBuffIcon(int slot) {
    GetSprite("BuffSprite", slot + 1)->SetActive(false);
}

void UIMainGame::UpdateBuffIcon(int slot, bool blink) {
    GetSprite("BuffSprite", slot + 1)->SetAlpha(blink ? 0 : 1);
}

void UIMainGame::SetResultWindow() {
    // Read from the current state, so Success must already be set when this is called for a won
    // stage.
    const bool won = MainRoot::CurrentGame() == GameReason::Success;
    GetPart("ResultWindow")->SetActive(true);
    ClearBackEffect->SetActive(won);
    // Their tweens play as they are shown.
    for (const char* shine : {"VictoryShine", "VictoryShine2"}) GetPart(shine)->SetActive(won);
    TweenAlpha::Begin(GetPart("BackSprite"), 0.5f, 0.7f).From(0);
}

void UIMainGame::ReleaseResultWindow() {
    // The window itself stays active here; Initialize hides it for the next stage.
    ClearBackEffect->SetActive(false);
}

void UIMainGame::ReleaseShine() {
    for (const char* shine : {"VictoryShine", "VictoryShine2"}) GetPart(shine)->SetActive(false);
}
