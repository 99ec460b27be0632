/*
 * Leads a stage from loading to its result, driven by the scene and game events it subscribes to
 * and by timers counted in OnFrame. LoadStage builds the street, underground or arcade setting and
 * ends in a wait; StartGame arms the timer behind BeginPlay. Endless stages come back through
 * GetWaveMode and BeginWave, whose camera steps arm it again. Success or failure runs through
 * EndGame to ShowOutcome, and the lobby event clears up in LeaveStage. waveCount,
 * targetCameraPosition and the guide are shared by these steps.
 */
#include "stagerun/game_play_system.h"

#include "data/state/client_data_settings.h"
#include "data/tables/car_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/gui_object.h"
#include "screens/ingame/ui_main_game.h"
#include "screens/startup/ui_main_dungeon_reward.h"
#include "screens/startup/ui_tutorial.h"
#include "screens/startup/ui_tutorial_cinema.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/camera_manager.h"
#include "stagerun/car_controller.h"
#include "stagerun/car_manager.h"
#include "stagerun/guideline_component.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "stagerun/tutorial_stage_event_component.h"
#include "waves/monster_manager.h"
#include "waves/scenery/map_bonus_object_component.h"

REGISTER_COMPONENT(GamePlaySystem);

namespace {

constexpr float kPlaySize = 18, kArrivalSize = 22;
constexpr float kStreetCameraY = 0.46f, kUndergroundCameraY = 1.7f, kBasementCameraY = -59;
constexpr float kEndSeconds = 2;
constexpr float kWaveJumpSeconds = 1.5f, kWaveStepSeconds = 1;
constexpr float kArcadeDropSeconds = 1;
constexpr float kFirstLessonSeconds = 6.5f;
constexpr float kFullHealthBonus = 1000, kBonusPerSecond = 25;

// From the stage's camera x.
constexpr Vec3 kPetPlace{-19.26623f, 3.78f, 11.45685f}, kBatterPlace{-24.27512f, -8, 0}, kArcadePlace{-18, 22, 0};
constexpr Vec3 kCarStart{0, -8, 51.4538f}, kCarFollowOffset{22, 8.46f, 0};
/// The last stage is watched from where it is played.
constexpr int kUnfollowedStage = 139;

constexpr int kBrainZombiePlaces[] = {2,  6,  9,  11, 14, 17, 21, 22, 25, 28, 30, 32, 34, 37, 41, 43, 44, 46, 49, 50,
                                      53, 56, 58, 61, 64, 66, 68, 72, 74, 76, 79, 81, 83, 85, 87, 90, 93, 95, 97, 99};
constexpr int kBoxBrainPlaces[] = {1,  3,  7,  14, 17, 18, 22, 25, 33, 37, 41, 43, 48, 52, 55,
                                   56, 60, 63, 67, 72, 74, 76, 79, 82, 84, 88, 90, 93, 97, 99};

int DrawTreasureCount() {
    // Two separate draws: the first decides whether there is treasure at all, the second how much.
    // A first draw of 650 gives none; 300 followed by 25 gives two.
    if (Random::Range(0, 1000) >= 600) return 0;
    const int luck = Random::Range(0, 1000);
    return luck < 10 ? 3 : luck < 50 ? 2 : 1;
}

void PlaceCamera(Vec2 position, float size) {
    Camera::Main()->GetObject()->SetXY(position);
    Camera::Main()->size = size;
}

void ShowLobbyObject(const char* name, bool shown) {
    GUIObject::instance->dicGUIObjectList.At(name)->SetActive(shown);
}

Ref<UIMainGame> Hud() {
    return GUIManager::instance->GetGameUI<UIMainGame>();
}

const std::vector<InfiniteWavePatternData>* Waves() {
    // Null when the level has no endless design, which is how callers tell an ordinary stage; test
    // it before use.
    const InfiniteData* design =
        LevelDesignDataSettings::instance->DicInfiniteData.Find(StageManager::instance->InfiniteDesignLevelID);
    return design ? &design->WaveDesignDataList : nullptr;
}

void ResetSkillActors() {
    ActiveSkillManager::instance->ActiveParachuteBallName.clear();
    ActiveSkillManager::instance->SetDebtorPosition();
    ActiveSkillManager::instance->SetActiveSkillPosition();
}

void SetWorldRunning(bool running) {
    // Physics, sounds and tweens stop and start together. Timers that count with Clock::Delta are
    // not touched here, so OnFrame tests for the pause itself.
    Physics::SetStepping(running);
    SoundManager::instance->PauseAllSound(!running);
    running ? Tween::PlayAll() : Tween::PauseAll();
}

/// The intro calls `StartWait` itself when it is over.
void PlayIntro(float cameraX) {
    const auto intro =
        Template("NPC/StageEvent0").Instantiate({cameraX, kCarStart.y, 0})->GetComponent<TutorialStageEventComponent>();
    intro->CurrentCarController = CarManager::instance->CurrentCar();
    // The car was made just before, so the flag is in place when its OnStart chooses the clip.
    intro->CurrentCarController->EventCar = true;
    GUIManager::instance->OpenGameUI<UITutorialCinema>()->currentStageEvenet = intro;
}

/// Counts a timer down; true in the frame in which it runs out.
bool RunsOut(bool& running, float& seconds) {
    // The time shrinks only while the timer runs. A timer armed with 0 runs out at the next call,
    // since any elapsed time brings it to 0 or below.
    if (!running || (seconds -= Clock::Delta()) > 0) return false;
    seconds = 0;
    running = false;
    return true;
}

}  // namespace

void GamePlaySystem::Describe(Schema& schema) {
    DESCRIBE_FIELDS(GroundPrefab, GuidelinePrefab, London, Bonus, PreloadingParticlePrefab, MagnetTest, kingSkip,
                    nunuSkip, powerRatio, powerTest, gravity, impulseplus, advancedMode, MouseTestMode);
}

void GamePlaySystem::InitGameSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &GamePlaySystem::OnSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &GamePlaySystem::OnMainGameEventChanged});
    // Drawn once here and not for each stage, so the counts stay the same from run to run. Places
    // that are not listed are left as they were.
    for (const int place : kBrainZombiePlaces) SpawnBrainZombieProb[place] = Random::Range(1, 3);
    for (const int place : kBoxBrainPlaces) BoxObjectBrainProb[place] = Random::Range(1, 4);
    std::ranges::generate(BoxObjectTreasureProb, DrawTreasureCount);
}

void GamePlaySystem::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainGameLoadingScene) LoadStage();
    if (reason == SceneReason::MainLobbyScene) LeaveStage();
}

void GamePlaySystem::LoadStage() {
    ShowLobbyObject("LobbyObject", false);
    ShowLobbyObject("BasementObject", false);
    // A dungeon goes on from its saved wave; any other stage starts at the first.
    waveCount =
        StageID::IsDungeon(StageManager::instance->selectedStage) ? ClientDataSettings::CurrentDungeonWave() : 0;
    // waveCount is an index from 0. With 10 waves a saved 10, left by a finished dungeon, falls
    // outside and starts again at 0.
    if (!Waves() || waveCount < 0 || waveCount >= static_cast<int>(Waves()->size())) waveCount = 0;
    SetFailureFade(false);
    RemoveAllBuffs();
    CameraManager::instance->ReleaseCamera();
    ClientDataSettings::instance->Initialize();
    playGameSec = 0;
    // The last underground zone, if the lobby has not cleared it away already.
    if (guidelineObject) guidelineObject->Destroy();

    if (!StageManager::instance->CurrentStageInfo()) return Log::Error("a stage is to be loaded, but none was started");
    const LevelDesignData& design = StageManager::CurrentDesign();
    currentPatternLevelID = design.ID;
    // Endless designs are played at the origin, but for the arcade, which keeps its own place.
    const bool atOrigin = design.Type == STAGETYPE::INFINITE && !design.ArcadeMode;
    // Set before the actors are reset and the setting is built, as the loading steps place the
    // camera, car and batter by it.
    targetCameraPosition = atOrigin ? 0 : design.MainCameraPosition;
    ResetSkillActors();
    design.ArcadeMode ? arcadeMainGameLoading(design) : mainGameLoading(design);
}

void GamePlaySystem::mainGameLoading(const LevelDesignData& design) {
    PlaceCamera({targetCameraPosition, kStreetCameraY}, kArrivalSize);
    SkillManager::instance->ActiveSkillEnable();
    if (ClientDataSettings::TutorialNumber() < 0) {
        MonsterManager::instance->MonsterPreloading();
    } else {
        MonsterManager::instance->TutorialMonsterPreloading();
    }
    // On the street the car brings the pet, the batter and the guide. Underground there is no car,
    // so the steps below set them up directly.
    if (!StageManager::IsUnderground()) return BringTheCar(design);

    SoundManager::instance->PlayBGMSound("bonus_bgm_01", false);
    London->SetActive(false);
    Bonus->SetActive(true);
    Bonus->GetComponent<MapBonusObjectComponent>()->SetMapRenderer();
    PlaceCamera({targetCameraPosition, kUndergroundCameraY}, kPlaySize);
    // Reads the camera's x, so the camera has to be in its final place by now.
    SetBattle(Camera::Main()->Position());
    StartWait();
}

void GamePlaySystem::ShowStreet(const LevelDesignData& design) {
    SoundManager::instance->PlayBGMSound(design.Type == STAGETYPE::BOSS ? "boss_dir_bg" : "ingame_bgm");
    London->SetActive(true);
    Bonus->SetActive(false);
}

void GamePlaySystem::BringTheCar(const LevelDesignData& design) {
    ShowStreet(design);
    CarManager& cars = *CarManager::instance;
    // The car starts this far to the left of the battle, whatever the sign in the table: with the
    // target at 100 and a StartPosition of -40 it starts at 60.
    const float runUp = std::abs(CarDataSettings::instance->DicCarData[cars.CurrentCarID].StartPosition);
    cars.CreateCar(kCarStart + Vec3(targetCameraPosition - runUp, 0, 0));
    // The follow lasts until the car's OpenEvent releases it. That event leaves the camera alone
    // during the tutorial, so no follow is begun then.
    if (cars.CurrentCar() && design.ID != kUnfollowedStage && ClientDataSettings::TutorialNumber() < 0) {
        CameraManager::instance->SetFollow(cars.CurrentCar()->GetObject(), kCarFollowOffset);
    }
    if (design.EventType == "InfectionEvent") return PlayIntro(targetCameraPosition);
    // A name shorter than two characters counts as no event and passes without a warning.
    if (design.EventType.size() >= 2)
        Log::Warning("stage {} has the unknown event \"{}\"", design.ID, design.EventType);
    StartWait();
}

void GamePlaySystem::SetBattle(Vec3 camPos) {
    // Only the camera's x is used; heights and depths come from the place constants.
    const Vec3 origin(camPos.x, 0, 0);
    PetManager::instance->CreatePet();
    PetManager::instance->ActivePet(origin + kPetPlace);
    PlayerManager::instance->CreatePlayer();
    PlayerManager::instance->ActivePlayer(origin + kBatterPlace);
    guidelineObject = GuidelinePrefab.Instantiate({camPos.x - kZoneOffset, kZoneY, 2});
    SetGuide(*guidelineObject->GetComponent<GuidelineComponent>());
}

// Each new guide has to come through here, whether from the car or from SetBattle, because pitches
// take their x from it: a zone at 13 drops them at 12.
void GamePlaySystem::SetGuide(GuidelineComponent& guide) {
    GuideComponent = &guide;
    guide.GuidelineTween();
    createBallPosition.x = guide.Position().x - 1;
}

void GamePlaySystem::arcadeMainGameLoading(const LevelDesignData& design) {
    PlaceCamera({targetCameraPosition, Camera::Main()->Position().y}, kPlaySize);
    MonsterManager::instance->ArcadeMonsterPreloading();
    PlayerManager::instance->CreateArcadePlayer();
    PlayerManager::instance->ActivePlayer(kArcadePlace + Vec3(targetCameraPosition, 0, 0));
    ShowStreet(design);
    // Has to come before StartGame, since it clears the startGame flag that StartGame sets.
    StartWait();
    // There is no pet whose dance would start the stage.
    StartGame(kArcadeDropSeconds);
}

void GamePlaySystem::PreloadingGroundBody() {
    // The earlier ground goes first, so that two never lie on top of each other.
    // targetCameraPosition must already be that of the new stage.
    if (groundPrefab) groundPrefab->Destroy();
    groundPrefab = GroundPrefab.Instantiate({targetCameraPosition, 0, 0});
}

void GamePlaySystem::LeaveStage() {
    // Ends a camera zoom that may still be running, which would otherwise overwrite the size set
    // below.
    Tween::KillAll();
    // A stage can be left from a pause, when physics stands still; the lobby needs it running.
    Physics::SetStepping(true);
    CameraManager::instance->ReleaseFollow();
    CameraManager::instance->ReleaseCamera();
    Camera::Main()->size = kPlaySize;
    playGameSec = 0;
    waveCount = 0;
    startGame = endGame = false;
    London->SetActive(false);
    Bonus->SetActive(false);
    SetFailureFade(false);
    // The guide is released while its component still exists; then the reference is dropped and
    // the object destroyed.
    ReleaseGuide();
    GuideComponent = nullptr;
    for (Object* leftover : {groundPrefab, guidelineObject}) {
        if (leftover) leftover->Destroy();
    }
}

void GamePlaySystem::ReleaseGuide() {
    if (GuideComponent) GuideComponent->Release();
}

void GamePlaySystem::SetFailureFade(bool on) {
    failedCameraEvent = on;
    failedDealySec = 0;
    // Both directions begin from full colour; once switched on, OnFrame raises the strength over
    // failedDuration.
    failedComponent->strength = 0;
    failedComponent->SetEnabled(on);
}

void GamePlaySystem::OnMainGameEventChanged(GameReason reason) {
    // A pause is left by raising again what it interrupted, and that must not happen twice.
    const bool resumed = MainRoot::instance->PrevMainGameEventReason == GameReason::PauseGame;
    if (reason == GameReason::PauseGame) return SetWorldRunning(false);
    // A new wait or start also sets the world running, in case the stage before was left during a
    // pause.
    if (resumed || reason == GameReason::StartWait || reason == GameReason::StartGame) SetWorldRunning(true);
    // The first event after a pause counts as the interrupted one raised again: it sets the world
    // running and does nothing more.
    if (resumed) return;

    if (reason == GameReason::StartWave) BeginWave();
    if (reason == GameReason::Success) {
        // Comes first, because it fills in the stars and score that ClearStage is given below.
        ResultScoreCalculate();
        const ClientDataSettings& run = *ClientDataSettings::instance;
        StageManager::instance->ClearStage(StageManager::CurrentDesign().ID, run.ResultStar, run.ResultScore);
    }
    if (reason == GameReason::Failed) SetFailureFade(true);
    if (reason == GameReason::Success || reason == GameReason::Failed) EndGame(kEndSeconds);
    if (reason == GameReason::Success || reason == GameReason::Failed || reason == GameReason::EndWait) ReleaseGuide();
}

void GamePlaySystem::StartWait() {
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainGame);
    // Each wait begins the play time at zero and disarms a start that is still pending.
    playGameSec = 0;
    startGame = false;
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWait);
}

// Only arms the timer; BeginPlay follows from OnFrame when it runs out. Calling it again replaces
// the time left.
void GamePlaySystem::StartGame(float sec) {
    startGame = true;
    startDealyGameSec = sec;
}

void GamePlaySystem::EndWait() {
    if (StageManager::IsUnderground()) SoundManager::instance->StopBGMSound();
    endGame = false;
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::EndWait);
}

void GamePlaySystem::EndGame(float sec) {
    SoundManager::instance->FadeBGM(true, 1);
    // The outcome is shown when this runs out, 2 seconds after a success or failure.
    endGame = true;
    endDelayGameSec = sec;
}

// Moves on to the next wave and tells whether there is one. With 3 waves the count goes to 1 and 2
// with true, then to 3 with false. Without an endless design it returns false and counts nothing,
// so call it once per finished wave.
bool GamePlaySystem::GetWaveMode() {
    if (!Waves()) return false;
    ++waveCount;
    // Saved before the end is checked, so a finished dungeon stores a count past its last wave,
    // which LoadStage turns back to 0.
    if (StageID::IsDungeon(StageManager::instance->selectedStage)) ClientDataSettings::SetCurrentDungeonWave(waveCount);
    if (waveCount >= static_cast<int>(Waves()->size())) return false;
    if (Hud()) Hud()->SetWaveComplete();
    return true;
}

void GamePlaySystem::BeginWave() {
    if (!Waves() || waveCount >= static_cast<int>(Waves()->size()))
        return Log::Error("there is no wave {}", waveCount + 1);
    currentPatternLevelID = (*Waves())[waveCount].WaveMapID;
    waveCameraState = WaveCameraState::StartJumpCamera;
    cameraDealySec = kWaveJumpSeconds;
    ResetSkillActors();
    // The old wave is released before the next one is set up; its monsters start only when the
    // camera steps are over.
    MonsterManager::instance->ReleaseWave();
    MonsterManager::instance->SetNextWaveMonster();
}

// Steps through the camera states, one timer at a time. After BeginWave that is 1.5 seconds up to
// the jump, 1 after it and 1 of waiting, so play begins about 3.5 seconds later. The moving path
// joins the same wait at its end.
void GamePlaySystem::UpdateWaveCamera() {
    using enum WaveCameraState;
    const auto enter = [this](WaveCameraState state, float seconds) {
        waveCameraState = state;
        cameraDealySec = seconds;
    };
    const auto placeAt = [](float x) { PlaceCamera({x, Camera::Main()->Position().y}, Camera::Main()->size); };

    if (waveCameraState == None) return;
    if (waveCameraState == MovingWaveCamera) {
        // In this state the timer counts up from 0, while in the others it counts down.
        const bool arrived = (cameraDealySec += Clock::Delta()) >= cameraDuration;
        // On arrival the share is exactly 1, so a long frame can't carry the camera past its
        // target, and a cameraDuration of 0 is never divided by.
        placeAt(Lerp(currentCameraPosition, targetCameraPosition, arrived ? 1 : cameraDealySec / cameraDuration));
        if (arrived) enter(EndWaveCamera, kWaveStepSeconds);
        return;
    }
    if ((cameraDealySec -= Clock::Delta()) > 0) return;
    if (waveCameraState == StartWaveCamera) {
        enter(MovingWaveCamera, 0);
    } else if (waveCameraState == StartJumpCamera) {
        enter(EndWaveJumpCamera, kWaveStepSeconds);
        placeAt(targetCameraPosition);
        if (Hud()) Hud()->SetUpdateWaveMode();
    } else if (waveCameraState != WaitReadyGame) {
        enter(WaitReadyGame, kWaveStepSeconds);
    } else {
        enter(None, 0);
        if (GuideComponent) {
            createBallPosition.x = GuideComponent->Position().x - 1;
        } else {
            Log::Warning("wave {} begins without a strike zone", waveCount + 1);
        }
        if (Hud() && Hud()->IsActive()) Hud()->SetTweenNextWave();
        MonsterManager::instance->StartWaveGame();
        // OnFrame tests this timer after the wave camera, so in a running stage BeginPlay follows
        // in the same frame.
        StartGame(0);
    }
}

// Adds the health and time bonuses to the score collected in play. A health share of 0.75 gives
// 750; a limit of 60 seconds with 50.5 played leaves 9.5 * 25 = 237.5, rounded up to 238. The time
// bonus turns negative once the limit is passed. It adds to ResultScore, so it must run once per
// result.
void GamePlaySystem::ResultScoreCalculate() {
    const PlayerManager& batter = *PlayerManager::instance;
    // A maximum of 0 counts as no health left, which avoids dividing by it.
    const float healthShare =
        batter.GetPlayerMaxHealth() > 0 ? batter.GetPlayerHealth() / batter.GetPlayerMaxHealth() : 0;
    const float secondsSpared = StageManager::CurrentDesign().BonusTimeLimit - playGameSec;
    ClientDataSettings& run = *ClientDataSettings::instance;
    run.ResultHealthBonus = static_cast<int>(healthShare * kFullHealthBonus);
    run.ResultTimeBonus = static_cast<int>(std::ceil(secondsSpared * kBonusPerSecond));
    run.ResultScore += run.ResultHealthBonus + run.ResultTimeBonus;
    if (Hud()) Hud()->UpdateScore();
    run.ResultStar = MissionDataSettings::instance->MissionStarCount();
}

void GamePlaySystem::OnFrame() {
    // Stands before the scene and pause checks, so this timer runs down in every scene.
    if (RunsOut(preloadingParticleActive, preloadingParticleActiveDelaySec)) PreloadingParticlePrefab->SetActive(false);
    if (MainRoot::CurrentGame() == GameReason::StartWave) UpdateWaveCamera();
    const SceneReason scene = MainRoot::CurrentScene();
    const bool inStage = scene == SceneReason::MainGameLoadingScene || scene == SceneReason::MainGameCinemaScene ||
                         scene == SceneReason::MainGameScene;
    if (!inStage || MainRoot::IsPaused()) return;

    if (failedCameraEvent) {
        failedDealySec += Clock::Delta();
        // Reaches 1 after failedDuration seconds; the strength is held at 1 even if the last frame
        // overshoots.
        const float share = failedDealySec / failedDuration;
        failedComponent->strength = Clamp01(share);
        if (share >= 1) {
            // The picture stays grey.
            failedCameraEvent = false;
            failedDealySec = 0;
        }
    }
    if (RunsOut(startGame, startDealyGameSec)) BeginPlay();
    if (RunsOut(endGame, endDelayGameSec)) ShowOutcome();
    // Play time stands still while the monsters' siren is on, so using that skill costs nothing of
    // the time bonus.
    if (MainRoot::CurrentGame() == GameReason::StartGame && !MonsterManager::instance->EnabledSiren())
        playGameSec += Clock::Delta();
    UpdateBuffs();
}

void GamePlaySystem::BeginPlay() {
    MainRoot& root = *MainRoot::instance;
    const LevelDesignData& design = StageManager::CurrentDesign();
    const bool boss = design.Type == STAGETYPE::BOSS;
    // A boss stage comes through here twice. The first time it only changes to the cinema scene
    // and returns; when StartGame is armed again during that scene, this test fails and the fight
    // begins.
    if (boss && root.MainSceneEventReason != SceneReason::MainGameCinemaScene) {
        if (design.StageName == "Airborne Boss" && !kingSkip)
            GUIManager::instance->OpenGameUI(GUIPrefabName::UIAirborneCinema);
        return root.OnActiveSceneEventChanged(SceneReason::MainGameCinemaScene);
    }
    if (boss) SoundManager::instance->PlayBGMSound("boss_bg");
    if (const auto tutorial = UITutorial::Running(); tutorial && !boss) tutorial->SetNextTutorial(kFirstLessonSeconds);
    root.OnActiveSceneEventChanged(SceneReason::MainGameScene);
    root.OnActiveMainGameEventChanged(GameReason::StartGame);
}

void GamePlaySystem::ShowOutcome() {
    GUIManager& gui = *GUIManager::instance;
    const GameReason outcome = MainRoot::CurrentGame();
    // The state may have changed during the delay, in which case there is nothing to show.
    if (outcome != GameReason::Success && outcome != GameReason::Failed) return;
    if (outcome == GameReason::Failed) {
        RemoveAllBuffs();
        if (StageID::IsDungeon(StageManager::instance->selectedStage)) {
            // A failure ends the dungeon, so its saved ID and wave are cleared and no later run
            // continues from them.
            ClientDataSettings::SetCurrentDungeonID(0);
            ClientDataSettings::SetCurrentDungeonWave(0);
        }
    }
    PlayerManager::instance->GameResult(outcome == GameReason::Success);
    // Only a won endless stage skips the result screen and goes on to the lobby and its reward.
    if (outcome == GameReason::Failed || StageManager::CurrentDesign().Type != STAGETYPE::INFINITE) {
        gui.OpenGameUI(GUIPrefabName::UIResult);
        return;
    }
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
    // Raised before the basement and camera are set, because LeaveStage answers it by resetting
    // the camera's size and hiding the stage's scenery.
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
    ShowLobbyObject("BasementObject", true);
    // The x is kept and only the height changes, down to the basement at -59.
    PlaceCamera({Camera::Main()->Position().x, kBasementCameraY}, kPlaySize);
    gui.OpenGameUI(GUIPrefabName::UIMainScene);
    UIMainDungeonReward::Open(true);
}
