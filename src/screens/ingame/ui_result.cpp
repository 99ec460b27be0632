/*
 * Plays the end-of-run screen as a chain of coroutines, tweens and per-frame steps. Initialize
 * clears the state of the last showing and builds the win or the loss from the run's outcome. A
 * win passes from Celebrate, with its banner and chests, to CountUp, then to StepStars, and ends
 * in OnResultEnd, which brings up the buttons; a loss reaches OnResultEnd straight from its
 * banner's tween. During a win's count-up OnFrame also fills the two experience panels, which are
 * built on this class's own Draw and level-up fields. Each button goes through Leave, which
 * settles unlocked balls, closes the screen and routes onward.
 */
#include "screens/ingame/ui_result.h"

#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_motion.h"
#include "screens/ingame/stage_exit.h"
#include "screens/ingame/treasure_box.h"
#include "screens/ingame/ui_get_ball.h"
#include "screens/ingame/ui_main_game.h"
#include "screens/startup/ui_select_stage.h"
#include "screens/startup/ui_tutorial.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UIResult);

namespace {

// Stars are numbered from 1 and their effects indexed from 0. StarResultEffect needs at least this
// many entries, because BuildSuccess reads each with at(), which throws past the end.
constexpr int kStars = 3;
constexpr float kBannerSeconds = 3.7f;
constexpr float kClaimSeconds = 0.3f;
constexpr float kBonusSeconds = 0.5f;
constexpr int kHealthText = 21018, kTimeText = 21019;
constexpr float kStarSeconds = 0.4f;
constexpr float kDimAlpha = 0.7f;
constexpr float kPanelsY = -294;
constexpr float kZombieTurnX = 820;
constexpr float kZombieRestSeconds = 1.5f;
constexpr float kZombieWalkSeconds = 4;
constexpr std::initializer_list<const char*> kSuccessButtons = {"SuccessPlayButton", "SuccessQuitButton",
                                                                "SuccessRestartButton", "SuccessShopButton"};
constexpr std::initializer_list<const char*> kFailureButtons = {"FailedQuitButton", "FailedRestartButton",
                                                                "FailedShopButton"};

/// Rounds down, but not a hair below a whole number.
int Floor(float value) {
    // The small addition absorbs float error in a product: 28.9996 becomes 29, while 28.99 still
    // becomes 28. The cast cuts toward zero, so this is a floor for values that are not negative.
    return static_cast<int>(value + 1e-3f);
}

ClientDataSettings& Run() {
    return *ClientDataSettings::instance;
}

/// Stands the actor's model at the origin of `stand`, and answers it.
Object* Stand(Component* actor, Object& stand) {
    // The stand is switched on even when there is no actor. The model itself is moved here, not a
    // copy, so it leaves whatever parent it had.
    stand.SetActive(true);
    if (!actor) return nullptr;
    const Ref<Object> object = actor->GetObject();
    object->SetParent(&stand, false);
    object->SetLocalPosition(Vec3(0));
    return object.Get();
}

void PutOnShow(Component* actor, Object& stand) {
    if (Object* object = Stand(actor, stand)) {
        object->SetLocalEuler(Vec3(0));
        object->SetLocalScale(1);
    }
}

/// The pet keeps a tenth of its size on the bus, which its stand makes up for, turned to face the window.
void PutPetOnShow(Component* pet, Object& stand) {
    if (Object* object = Stand(pet, stand)) {
        // Divides the scale the pet has at this moment, unlike PutOnShow, which sets a fixed one.
        // A second call on the same model would shrink it again.
        object->SetLocalScale(object->LocalScale() / 10.0f);
        object->SetLocalEuler({0, 270, 0});
    }
}

}  // namespace

// Each stat row pairs a label and its format with a function that reads the value from a level's
// parameters and the Draw field that goes with it. A cooldown ratio of 0.25 gives Floor(25) and
// shows as "-25%". The sliders are not found until OnCreate, so they are still unset here.
UIResult::UIResult()
    : hitter_(
          *this, "Hitter",
          {{"HPLabel", "{}", [](const SKillParameters& level) { return level.Health; }, DrawHitterHP},
           {"PowerLabel", "{}", [](const SKillParameters& level) { return Floor(level.BatDamage); }, DrawHitterPower}},
          {DrawHitterExp,
           DrawHitterLevel,
           OriginHitterLevel,
           hitterExpSlider,
           LevelUpEffect,
           ExpGlowEffect,
           0,
           {hitterLevelUp, hitterLevelUpCount, hitterLevelUpArrowSec}}),
      pitcher_(*this, "Pitcher",
               {{"CooldownLabel", "-{}%",
                 [](const SKillParameters& level) { return Floor(level.BallCooldownReduceRatio * 100); },
                 DrawPitcherCooldown}},
               {DrawPitcherExp,
                DrawPitcherLevel,
                OriginPitcherLevel,
                pitcherExpSlider,
                LevelUpEffect,
                ExpGlowEffect,
                1,
                {pitcherLevelUp, pitcherLevelUpCount, pitcherLevelUpArrowSec}}) {}

void UIResult::Describe(Schema& schema) {
    DESCRIBE_FIELDS(PlayerRoot, PetRoot, TreasureBoxObject, ClearEffect, StarResultEffect, LevelUpEffect,
                    ExpGlowEffect);
    DESCRIBE_METHOD(OnQuit);
    DESCRIBE_METHOD(OnRestart);
    DESCRIBE_METHOD(OnShop);
    DESCRIBE_METHOD(OnPlay);
    DESCRIBE_METHOD(OnTreasureClaim);
    DESCRIBE_METHOD(OnResultSkip);
    DESCRIBE_METHOD(OnChangeHitterExp);
    DESCRIBE_METHOD(OnChangePitcherExp);
}

void UIResult::OnCreate() {
    GameUIBase::OnCreate();
    hitterExpSlider = GetPart("HitterExp")->GetComponent<Slider>();
    pitcherExpSlider = GetPart("PitcherExp")->GetComponent<Slider>();
}

void UIResult::OnChangeHitterExp() {
    GetSprite("HitterExpSprite")->SetFillAmount(hitterExpSlider->Value());
}

void UIResult::OnChangePitcherExp() {
    GetSprite("PitcherExpSprite")->SetFillAmount(pitcherExpSlider->Value());
}

void UIResult::UpdateExp() {
    hitter_.Remember(PlayerDataSettings::CurrentPlayer());
    pitcher_.Remember(PetDataSettings::CurrentPet());
}

void UIResult::Initialize() {
    // Routines go first: one left from an earlier showing could otherwise write to the fields and
    // parts that are reset below.
    StopAllRoutines();
    updateExp = ResultUpdate = resultStar = false;
    resultStarDelaySec = resultDelayTime = successOpenDelay = 0;
    resultStarCount = 0;
    claimBoxCount = 0;
    hitterLevelUp = pitcherLevelUp = false;
    hitterLevelUpCount = pitcherLevelUpCount = 0;
    hitterLevelUpArrowSec = pitcherLevelUpArrowSec = 0;
    hitter_.HideGlow();
    pitcher_.HideGlow();
    hitterExpSlider->SetValue(0);
    pitcherExpSlider->SetValue(0);
    for (Object* part :
         {PlayerRoot, PetRoot, ClearEffect, GetPart("SuccessWindow"), GetPart("FailedWindow"), GetPart("BackSprite")}) {
        part->SetActive(false);
    }
    // Any outcome other than a win or a loss builds nothing and leaves all the parts hidden, but
    // the save below still takes place.
    const GameReason outcome = MainRoot::CurrentGame();
    isSuccess = outcome == GameReason::Success;
    if (outcome == GameReason::Success || outcome == GameReason::Failed) {
        SoundManager::instance->StopSound();
        UIMainGame::Find()->SetResultWindow();
        outcome == GameReason::Success ? BuildSuccess() : BuildFailure();
    }
    // Saving comes after the build, since making the chests credits them; committed earlier, the
    // save would not hold what they gave.
    ClientDataSettings::SerializeJsonDataCommit();
    CloudManager::SaveCloudSync_NoPopup();
}

void UIResult::Dispose() {
    StopAllRoutines();
    scoringSound.Release();
    // The list is emptied before the chests are destroyed, so the next showing starts with none
    // and CreateChests makes its own. Entries may be null where a chest could not be made.
    for (TreasureBox* chest : std::exchange(treasureBox, {})) {
        if (chest) chest->GetObject()->Destroy();
    }
    Tween::KillAll();
}

void UIResult::BuildSuccess() {
    PlaySound("clear");
    PlaySound("success");
    PutOnShow(PlayerManager::instance->CurrentPlayerController(), *PlayerRoot);
    GetPart("SuccessWindow")->SetActive(true);
    ClearEffect->SetActive(true);
    // Made now, though they appear only after the banner, so that their contents are already
    // credited when Initialize saves.
    CreateChests();
    for (const char* part : {"TreasureClaimButton", "Treasure", "Success", "ClearShine"})
        GetPart(part)->SetActive(false);
    GetPart("Treasure")->FindChild("Label")->SetActive(true);
    for (const char* button : kSuccessButtons) GetPart(button)->SetActive(false);
    TweenScale::Begin(GetPart("ClearSprite"), 0.5f, Vec3(1)).From(Vec3(0)).SetEase(Ease::OutBounce);

    for (int star = 1; star <= kStars; ++star) {
        GetPart("Star", star)->SetActive(false);
        StarResultEffect.at(star - 1)->SetActive(false);
    }
    GetPart("StarObject")->SetActive(Run().ResultStar > 0);
    // A stage that gives no stars names itself in their place.
    GetPart("StageName")->SetActive(Run().ResultStar <= 0);
    GetLabel("StageName")->SetText(StageManager::CurrentDesign().StageName);
    DrawScore = DrawGold = DrawBrain = 0;
    for (const char* label : {"Score", "Gold", "Brain"}) GetLabel(label)->SetText("0");
    GetPart("Bonus")->SetActive(false);
    // The tutorial is no numbered stage.
    const bool tutorial = ClientDataSettings::TutorialNumber() >= 0;
    for (const char* title : {"StageTitle", "Level"}) GetPart(title)->SetActive(!tutorial);
    GetPart("TutorialTitle")->SetActive(tutorial);
    GetLabel("Level")->SetText(std::to_string(StageManager::CurrentDesign().StageIndex));
    hitter_.Show(PlayerDataSettings::CurrentPlayer());
    pitcher_.Show(PetDataSettings::CurrentPet());

    // The shine runs apart from the main sequence, which is the one whose handle is kept, so that
    // OnResultSkip can stop it.
    StartRoutine(SweepShine());
    show_ = StartRoutine(Celebrate());
}

void UIResult::CreateChests() {
    // The list's size marks how far EarnBoxList has been worked through, so the method can be
    // called again and makes just the boxes added since.
    while (treasureBox.size() < Run().EarnBoxList.size()) {
        const Ref<TreasureBox> chest =
            TreasureBox::Create(TreasureBoxObject, GetPart("Chests"), Run().EarnBoxList[treasureBox.size()], true);
        treasureBox.push_back(chest);
        if (chest) chest->Revealed.Add({this, &UIResult::ClaimEnable});
        // A chest that could not be made will never report being opened. It is counted at once, or
        // the claim button would wait for it for ever.
        if (!chest) ++claimBoxCount;
    }
}

void UIResult::ClaimEnable() {
    // With three boxes of which one could not be made, the count starts at 1 and the second chest
    // opened brings it to 3.
    if (++claimBoxCount < treasureBox.size()) return;
    // Every chest is open: the call to tap them gives way to the claim.
    GetPart("Treasure")->FindChild("Label")->SetActive(false);
    GetPart("TreasureClaimButton")->SetActive(true);
    UIMotion::BounceIn(GetPart("TreasureClaimButton"));
}

Routine UIResult::SweepShine() {
    const Ref<Object> shine = GetPart("ClearShine");
    // The wait does not include the sweep itself, as Begin returns at once: a sweep of 0.7 seconds
    // every 3.7 leaves 3 seconds of rest. The loop has no exit of its own and ends with
    // StopAllRoutines.
    for (float delay = 2;; delay = 3.7f) {
        co_await Seconds(delay);
        shine->SetActive(true);
        TweenPosition::Begin(shine, 0.7f, {500, 0, 0}).From({-400, 0, 0});
    }
}

void UIResult::OnTreasureClaim() {
    // A second press while the wait runs does not start it again.
    if (successOpenDelay <= 0) successOpenDelay = kClaimSeconds;
}

Routine UIResult::Celebrate() {
    resultDelayTime = kBannerSeconds;
    co_await CountDown(&resultDelayTime);
    resultDelayTime = 0;
    UIMainGame::Find()->ReleaseResultWindow();
    // Picks up boxes that joined the list while the banner was showing.
    CreateChests();
    // False when no box was earned, as 0 is not below 0, and when none of the chests could be
    // made. Both cases go straight on without a claim.
    if (claimBoxCount < treasureBox.size()) {
        UIMainGame::Find()->ReleaseShine();
        GetPart("Treasure")->SetActive(true);
        // At least 1 here, as the check above passed, so the division below is sound. Three chests
        // keep scale 1, four get 0.875 and seven get 0.5.
        const int count = static_cast<int>(treasureBox.size());
        // Three fit the screen at full size.
        GetPart("Chests")->SetLocalScale(std::min(3.5f / count, 1.0f));
        for (int i = 0; i < count; ++i) {
            if (treasureBox[i]) treasureBox[i]->Appear(i, count);
        }
        // successOpenDelay serves as both signal and timer: OnTreasureClaim raises it above zero,
        // which ends this wait, and the countdown then runs it back down.
        co_await Until([this] { return successOpenDelay > 0; });
        co_await CountDown(&successOpenDelay);
        successOpenDelay = 0;
    }
    // Emergency stages have no count-up and no buttons. PLAY is set because Route reaches its
    // emergency branch only when the type is none of the other three.
    if (StageManager::instance->selectedStage >= StageID::kFirstEmergency) {
        eResultType = ResultType::PLAY;
        ResultClose();
        co_return;
    }
    resultSequence = StartRoutine(CountUp());
}

void UIResult::StepStars() {
    if (!resultStar) return;
    // The first star skips the delay, and the later ones wait for the time to add up. The slack
    // lets a frame that lands a hair early count as on time.
    if (resultStarCount > 0 && (resultStarDelaySec += Clock::Delta()) < kStarSeconds - Clock::kSlackSeconds) return;
    resultStarDelaySec = 0;
    // Tested after the delay, so the last star gets its full time before the buttons come. Two
    // stars show at 0 and about 0.4 seconds, and the end follows at about 0.8.
    if (resultStarCount >= std::min(Run().ResultStar, kStars)) {
        resultStar = false;
        return OnResultEnd();
    }
    const int star = ++resultStarCount;
    ShowStar(star);
    TweenScale::Begin(GetPart("Star", star), kStarSeconds, Vec3(1)).From(Vec3(0)).SetEase(Ease::OutBounce);
    PlaySound(fmt::format("star{}", star));
}

Routine UIResult::CountUp() {
    PlayerRoot->SetActive(false);
    PlaySound("cheer");
    scoringSound = SoundManager::instance->PlaySound("scoring", true);
    GetPart("BackSprite")->SetActive(true);
    TweenAlpha::Begin(GetPart("BackSprite"), 0.5f, kDimAlpha).From(0);
    TweenScale::Begin(GetPart("ClearSprite"), 0.15f, Vec3(0)).SetEase(Ease::OutExpo);
    GetPart("Treasure")->SetActive(false);
    GetPart("Success")->SetActive(true);
    // Experience starts to fill once the panel has slid in, and then runs alongside the counting,
    // driven by OnFrame.
    TweenPosition::Begin(GetPart("PlayerLevel"), 0.2f, {0, kPanelsY, 0})
        .From({-UIRoot::kWidth, kPanelsY, 0})
        .OnFinished([this] { updateExp = true; });
    // From here until OnResultEnd a tap may skip; before this line OnResultSkip does nothing.
    ResultUpdate = true;

    // The run's own score first, and then what the health and the time left add to it or take from it.
    co_await Count("Score", &DrawScore, Run().ResultScore - Run().ResultHealthBonus - Run().ResultTimeBonus);
    // For a total of 1200 with +150 for health and -50 for time, the label stands at 1100 by now.
    // The next count takes it to 1200 in half a second.
    ShowBonus();
    co_await Count("Score", &DrawScore, Run().ResultScore, kBonusSeconds);
    scoringSound.Release();
    // Count takes its full second even when nothing changes, so a run that earned no brains or no
    // gold leaves that wait out.
    if (DrawBrain != Run().EarnBrain) co_await Count("Brain", &DrawBrain, Run().EarnBrain);
    if (DrawGold != Run().EarnGold) co_await Count("Gold", &DrawGold, Run().EarnGold);
    if (Run().ResultStar <= 0) {
        OnResultEnd();
        co_return;
    }
    resultStar = true;
    resultStarDelaySec = 0;
    resultStarCount = 0;
    // Called directly so that the first star comes out now and not on the next frame; OnFrame
    // carries on with the rest.
    StepStars();
}

Routine UIResult::Count(const char* label, int* shown, int goal, float length) {
    // The start is kept fixed because *shown changes on every frame. From 0 to 1000 over one
    // second, OutQuad gives a share of 0.75 at half time, so 750 shows.
    const int from = *shown;
    for (float seconds = 0; seconds < length;) {
        co_await NextFrame();
        seconds += Clock::Delta();
        // Capping the share at 1 makes the last frame land exactly on the goal, however long that
        // frame was. The double keeps the product exact for totals too large for a float.
        const double share = Eased(Ease::OutQuad, std::min(seconds / length, 1.0f));
        *shown = from + static_cast<int>((goal - from) * share);
        GetLabel(label)->SetText(std::to_string(*shown));
    }
}

void UIResult::ShowBonus() {
    const StringDataSettings& texts = *StringDataSettings::instance;
    // The sign is always written, and zero counts as a gain: 0 shows as "+0" in the colour used
    // for positive points.
    const auto term = [&](int textId, int points) {
        return fmt::format("{} {}{:+}[-]", texts.GetString(textId), points < 0 ? "[ff6b5e]" : "[8cf05a]", points);
    };
    GetLabel("Bonus")->SetText(
        fmt::format("{}   {}", term(kHealthText, Run().ResultHealthBonus), term(kTimeText, Run().ResultTimeBonus)));
    // A skip calls this again when the line may already be up; the text is refreshed but the
    // bounce is not replayed.
    if (GetPart("Bonus")->IsActiveSelf()) return;
    GetPart("Bonus")->SetActive(true);
    UIMotion::BounceIn(GetPart("Bonus"));
}

void UIResult::OnFrame() {
    // Must stay above the updateExp check, or the stars would stall whenever the panel had not
    // finished sliding in.
    StepStars();
    if (!updateExp) return;
    hitter_.Fill(PlayerDataSettings::CurrentPlayer(), Run().ResultScore);
    pitcher_.Fill(PetDataSettings::CurrentPet(), Run().ResultScore);
    hitter_.UpdateArrows();
    pitcher_.UpdateArrows();
}

void UIResult::ShowStar(int star) {
    GetPart("Star", star)->SetActive(true);
    StarResultEffect.at(star - 1)->SetActive(true);
}

void UIResult::OnResultSkip() {
    if (!ResultUpdate) return;
    // Both sequences stop before the totals are written, or a running Count would overwrite them
    // on its next frame.
    show_.Stop();
    resultSequence.Stop();
    // Keeps StepStars from revealing more stars and from calling OnResultEnd a second time.
    resultStar = false;
    scoringSound.Release();
    DrawScore = Run().ResultScore;
    DrawBrain = Run().EarnBrain;
    DrawGold = Run().EarnGold;
    GetLabel("Score")->SetText(std::to_string(DrawScore));
    ShowBonus();
    GetLabel("Brain")->SetText(std::to_string(DrawBrain));
    GetLabel("Gold")->SetText(std::to_string(DrawGold));
    for (int star = 1; star <= std::min(Run().ResultStar, kStars); ++star) {
        ShowStar(star);
        // A tween of no length puts a star at full size at once, even one that was still growing.
        TweenScale::Begin(GetPart("Star", star), 0, Vec3(1));
    }
    hitter_.Finish(PlayerDataSettings::CurrentPlayer());
    pitcher_.Finish(PetDataSettings::CurrentPet());
    OnResultEnd();
}

void UIResult::OnResultEnd() {
    // Ends the time in which a skip is accepted, so a late tap cannot bring the buttons in again.
    ResultUpdate = false;
    if (!isSuccess) {
        ShowButtons(kFailureButtons);
        // WalkZombie flips this before using it, so the first walk starts on the right.
        failedZombie = false;
        StartRoutine(WalkZombie());
        return;
    }
    ShowButtons(kSuccessButtons);
    const auto tutorial = GUIManager::instance->GetGameUI<UITutorial>();
    if (tutorial && tutorial->eTutorialScene == UITutorial::TutorialScene::TUTORIAL_RESULT_WAIT)
        tutorial->NextTutorial();
}

void UIResult::ShowButtons(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        GetPart(name)->SetActive(true);
        UIMotion::BounceIn(GetPart(name));
    }
}

void UIResult::BuildFailure() {
    PlaySound("fail");
    PutPetOnShow(PetManager::instance->CurrentPetController(), *PetRoot);
    GetPart("FailedWindow")->SetActive(true);
    GetPart("FailedZombie")->SetActive(false);
    for (const char* button : kFailureButtons) GetPart(button)->SetActive(false);
    GetPart("BackSprite")->SetActive(true);
    TweenAlpha::Begin(GetPart("BackSprite"), 0.5f, kDimAlpha).From(0);

    const Ref<Object> banner = GetPart("FailedSprite");
    TweenScale::Begin(banner, 0.5f, Vec3(1)).From(Vec3(5)).SetEase(Ease::InCirc);
    // The buttons and the zombie wait for this tween to finish. 1440 degrees are four full turns,
    // made while the banner shrinks from five times its size.
    TweenRotation::Begin(banner, 0.5f, 1440).From(0).SetEase(Ease::InCirc).OnFinished({this, &UIResult::OnResultEnd});
}

Routine UIResult::WalkZombie() {
    const Ref<Object> zombie = GetPart("FailedZombie");
    // Read once, before the tweens begin to set the position, so that each walk keeps the height
    // of the layout.
    const float y = zombie->LocalPosition().y;
    zombie->SetActive(true);
    for (;;) {
        failedZombie = !failedZombie;
        const float side = failedZombie ? 1 : -1;
        zombie->SetLocalScale({side, 1, 1});
        // He turns as far beyond the screen's edges as on a 16:9 one, whatever its shape.
        const float turnX = UIRoot::Screen().width / 2 + kZombieTurnX - UIRoot::kWidth / 2;
        // The tween's delay equals the wait below, so the sound falls on the first step and one
        // pass takes 5.5 seconds. The mirrored scale turns him to face the way he walks.
        TweenPosition::Begin(zombie, kZombieWalkSeconds, {-side * turnX, y, 0})
            .From({side * turnX, y, 0})
            .SetDelay(kZombieRestSeconds);
        co_await Seconds(kZombieRestSeconds);
        PlaySound("fail_zom");
        co_await Seconds(kZombieWalkSeconds);
    }
}

void UIResult::Leave(ResultType way) {
    PlaySound("button");
    // Set first because ResultClose and Route read it. The balls come next, as ResultClose reveals
    // the one whose name is left in newballName.
    eResultType = way;
    NewballTutorial();
    ResultClose();
}

void UIResult::NewballTutorial() {
    if (MainRoot::CurrentGame() != GameReason::Success) return;
    for (auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        if (ball.ZombieBall || ball.UnlockStage != StageManager::CurrentDesign().ID) continue;
        ball.SetOwned();
        ball.Newball = true;
        // One name is kept: if a stage unlocks several balls, all become owned and marked new, but
        // the last one visited is the one revealed.
        newballName = ball.TypeName;
    }
    ClientDataSettings::SerializeJsonDataCommit();
}

void UIResult::ResultClose() {
    // Read before EndRun takes the run down. The result type and the ball's name are still needed
    // after CloseSelf, and Dispose leaves both alone.
    const bool won = MainRoot::CurrentGame() == GameReason::Success;
    CloseSelf();
    StageExit::EndRun();
    // The tutorial returns to the lobby whichever button was pressed; Route and the ball's reveal
    // are not reached.
    if (ClientDataSettings::TutorialNumber() >= 0) {
        GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainBG);
        StageExit::OpenLobby();
        return;
    }
    StageExit::AbandonDungeon();
    Route();

    StageManager& stages = *StageManager::instance;
    // Leaving for the lobby or the shop keeps the stage just won selected. PLAY moves on through
    // Route instead, and RESTART leaves the selection as it is.
    if (won && stages.NextStageInfo() && (eResultType == ResultType::QUIT || eResultType == ResultType::SHOP)) {
        stages.selectedStage = StageManager::CurrentDesign().ID;
        stages.InfiniteDesignLevelID = StageManager::CurrentDesign().InfiniteDesignID;
    }
    // The exchange clears the name, so a ball is revealed once. After a restart the name stays and
    // waits for a later close.
    if (!newballName.empty() && eResultType != ResultType::RESTART) UIGetBall::Reveal(std::exchange(newballName, {}));
}

void UIResult::Route() {
    using enum GUIPrefabName;
    GUIManager& gui = *GUIManager::instance;
    if (eResultType == ResultType::QUIT) {
        StageExit::OpenLobby();
    } else if (eResultType == ResultType::RESTART) {
        StageExit::ReopenChoice();
    } else if (eResultType == ResultType::SHOP) {
        for (GUIPrefabName screen : {UIMainBG, UIMainScene, UIMainShop}) gui.OpenGameUI(screen);
    } else if (StageManager::instance->selectedStage >= StageID::kFirstEmergency) {
        StageExit::OpenLobby();
        gui.OpenGameUI(UIEmergencyPopup);
    } else {
        // The enum's UISelectStage hides the class of that name, hence the leading colons. The
        // flag is set before the screens below are opened.
        if (const auto path = gui.GetGameUI<::UISelectStage>()) path->moveNextLevel = true;
        for (GUIPrefabName screen : {UIMainBG, UIMainScene, UISelectStage}) gui.OpenGameUI(screen);
    }
}
