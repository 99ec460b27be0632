/*
 * Runs the fight of a stage once its zombies have been built and queued. Game events start and
 * stop the clock, OnFrame releases queued zombies as their times come, and OnAfterFrame counts
 * deaths and clears corpses. When the deaths reach currentMaxZombieCount, a wave waits for the
 * street to empty and is handed over, while a plain stage gets a close-up and then Success. The
 * flags updateGame, cameraCinemaEvent, startDelayWaveMode and afterDestroy decide which of these
 * steps may run in a given frame.
 */
#include "waves/monster_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_main_dungeon_reward.h"
#include "screens/startup/ui_tutorial.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/camera_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "zombies/bosses/nunu_zombie_component.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(MonsterManager);

namespace {

constexpr int kLastLane = 10;
constexpr int kGoldZombieID = 116, kRagdollID = 122, kCitizenRagdollID = 131, kBarrelID = 123;
constexpr float kBarrelBoxOffset = 1.8f, kOutOfBoxSeconds = 2;

/// The close-up of a win looks this far above somebody's feet.
constexpr Vec3 kChestHeight{0, 4, 0};
constexpr float kShotSize = 9, kShotMoveSeconds = 1, kSlowScale = 0.1f;
constexpr float kShotSeconds = 2, kGoldShotSeconds = 1, kSlowSeconds = 0.4f;
constexpr float kBossShotSize = 11, kBossSlowSeconds = 2;
/// The beaten boss's close-up looks this far above his feet.
constexpr Vec3 kBossShotHeight{0, 8, 0};

/// Where each of the tutorial's cues begins and ends in the schedule. Cue 2 brings the blocks.
constexpr std::pair<size_t, size_t> kTutorialGroups[] = {{0, 1}, {1, 4}, {0, 0}, {4, 7}, {7, 13}, {13, 14}};
constexpr int kTutorialBlocksCue = 2;

bool HasTag(const ZombieController& zombie, std::string_view tag) {
    return zombie.GetObject()->Tag() == tag;
}
bool IsIntro() {
    return StageManager::CurrentDesign().EventType == "InfectionEvent";
}

}  // namespace

void MonsterManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(testBoxCount);
}

void MonsterManager::InitMonsterSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &MonsterManager::Instance_ActiveSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &MonsterManager::Instance_ActiveMainGameEventChanged});
}

// Used for both the start and the end of play, so it leaves the schedule, the target and the list
// of the dead alone.
void MonsterManager::ResetClock(bool running) {
    updateGame = running;
    allCreateMonster = startDelayWaveMode = enabledSirenSkill = false;
    realGameTime = pauseDealySec = 0;
}

void MonsterManager::Instance_ActiveMainGameEventChanged(GameReason reason) {
    // Every reason but PauseGame lifts the pause, and this has to happen before the early return
    // below.
    PauseZombie(reason == GameReason::PauseGame);
    // Coming back from a pause repeats a reason such as StartGame. Without this return the clock
    // would go back to 0 or the zombies would get their start event again. None still goes
    // through, so that leaving from a pause stops the clock.
    if (MainRoot::instance->PrevMainGameEventReason == GameReason::PauseGame && reason != GameReason::None) return;
    switch (reason) {
        case GameReason::None: ResetClock(false); break;
        case GameReason::StartWait:
            ResetClock(true);
            afterDestroy = false;
            // This is the share of treasure boxes for all the waves together; SetNextWaveMonster
            // deals it out.
            spawnBoxCount = GamePlaySystem::instance->BoxObjectTreasureProb.at(
                ClientDataSettings::instance->SpawnBoxTreasurePosition);
            // A schedule that opens with a citizen shows its blocks at once. That also uses up
            // their reveal, so RevealDesigns below would then change nothing.
            if (!preCreateMonsterList.empty() && HasTag(*preCreateMonsterList.front().component, "citizen")) {
                for (const auto& design : blockList) design->SetAllVisibility();
            }
            if (StageManager::CurrentDesign().ArcadeMode) RevealDesigns();
            break;
        case GameReason::StartGame:
            // Only zombies already on the street are told; those released later do not get this
            // event.
            for (const auto& zombie : LiveZombies()) {
                if (!zombie->destroy) zombie->StartGameEvent();
            }
            break;
        case GameReason::Success:
        case GameReason::Failed:
            ResetClock(false);
            // With the clock stopped OnAfterFrame does nothing, so this flag lets OnFrame go on
            // clearing corpses.
            afterDestroy = true;
            break;
        default: break;
    }
}

void MonsterManager::Instance_ActiveSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainLobbyScene) TearDown();
    // The king's zombies wait for his dialogue.
    const bool king = StageManager::CurrentDesign().StageName == "Airborne Boss";
    // RestartGame turns the clock on again.
    if (reason == SceneReason::MainGameCinemaScene && king && !GamePlaySystem::instance->kingSkip) updateGame = false;
}

void MonsterManager::TearDown() {
    ResetClock(false);
    cameraCinemaEvent = false;
    nunuZombieComponent = nullptr;
    currentMaxZombieCount = SaveCitizenCount = 0;
    startCreateSec = currentCameraCinemaDealySec = 0;
    lastDeadZombiePosition = Vec3(0);
    deadMonsterList.clear();
    bossZombieController = nullptr;
    // The walk is over a copy, so a zombie's removal may touch monsterList without upsetting it.
    for (const auto& zombie : LiveZombies()) zombie->Remove();
    monsterList.clear();
    for (auto* schedule : {&preCreateMonsterList, &preCreatePoliceMonsterList}) {
        // The schedule is emptied before its entries are removed, so code that looks at it
        // meanwhile finds nothing. A released zombie was in both lists, hence the test of each
        // component.
        for (const PreCreateMonsterData& entry : std::exchange(*schedule, {})) {
            if (entry.component) entry.component->Remove();
        }
    }
    for (const auto& design : std::exchange(blockList, {})) design->GetObject()->Destroy();
}

void MonsterManager::OnFrame() {
    const SceneReason scene = MainRoot::CurrentScene();
    if ((scene != SceneReason::MainGameScene && scene != SceneReason::MainGameCinemaScene) || MainRoot::IsPaused())
        return;
    if (afterDestroy) RemoveOneCorpse();
    if (!updateGame) return;
    // The countdown stands last in the condition, so it runs only once the whole schedule is out
    // and a close-up is on. A beaten boss in nunuZombieComponent holds it back, and EndBossEnding
    // declares the win instead.
    if (allCreateMonster && cameraCinemaEvent && !nunuZombieComponent &&
        (currentCameraCinemaDealySec -= Clock::Delta()) <= 0) {
        return DeclareSuccess();
    }
    // The spawn clock stands still here, also on the frame in which the siren runs out. The win
    // countdown above is not held up by it.
    if (enabledSirenSkill) {
        enabledSirenSkill = (pauseDealySec -= Clock::Delta()) > 0;
        return;
    }
    // The intro stage has no spawn clock; StartWaitGameEvent releases its zombies by cue.
    if (!IsIntro()) {
        realGameTime += Clock::Delta();
        for (PreCreateMonsterData& entry : preCreateMonsterList) {
            // The whole schedule is walked each frame, so it need not be in order of time. Release
            // passes over entries that are already out.
            if (entry.CreateSec <= realGameTime) Release(entry);
        }
    }
    // An empty schedule counts as fully released.
    allCreateMonster = std::ranges::all_of(preCreateMonsterList, &PreCreateMonsterData::Created);
}

void MonsterManager::Release(PreCreateMonsterData& entry) {
    // The clock, the cues, the police call and the preloading may all ask for the same entry, and
    // only the first call takes effect.
    if (std::exchange(entry.Created, true)) return;
    ZombieController& zombie = *entry.component;
    (zombie.ParentObject ? zombie.ParentObject : zombie.GetObject())->SetPosition(entry.createPos);
    zombie.SetActivate(true);
    // From here on CountDeath passes over everybody but this boss, and the smile and talk calls
    // have someone to go to.
    if (HasTag(zombie, "zombieBoss") || HasTag(zombie, "AirborneZombieBoss")) bossZombieController = &zombie;
    monsterList.push_back(&zombie);
}

void MonsterManager::OnAfterFrame() {
    if (MainRoot::CurrentScene() != SceneReason::MainGameScene || MainRoot::IsPaused() || !updateGame) return;
    // The wave is handed over only when the last corpse is gone from the list, not at the last
    // death.
    if (startDelayWaveMode && monsterList.empty()) HandOverWave();
    // Counting works on a copy and comes before the clearing below, since a corpse taken out of
    // the list first would go uncounted.
    for (const auto& zombie : Zombies(monsterList)) {
        if (zombie && zombie->destroy) CountDeath(*zombie);
    }
    RemoveOneCorpse();
}

void MonsterManager::RemoveOneCorpse() {
    // Empty references go first, because the search below uses each entry without a test.
    std::erase_if(monsterList, [](ZombieController* zombie) { return !zombie; });
    const auto corpse = std::ranges::find_if(monsterList, [](ZombieController* zombie) {
        // Bosses and citizens are left lying. Of the others one goes per call, so five corpses
        // need at least five calls.
        return !HasTag(*zombie, "zombieBoss") && !HasTag(*zombie, "citizen") && zombie->Destroy();
    });
    if (corpse == monsterList.end()) return;
    (*corpse)->Remove();
    monsterList.erase(corpse);
}

void MonsterManager::CountDeath(ZombieController& zombie) {
    // With a boss on the street, only he counts.
    if (zombie.IgnoreList || (bossZombieController && bossZombieController != &zombie)) return;
    // A corpse stays in monsterList for some frames and is met again in each, so it must be
    // recorded only once.
    if (std::ranges::any_of(deadMonsterList, [&](const Death& death) { return death.zombie == &zombie; })) return;
    // Id 0 marks a death that counts towards the target but matches no monster a mission can ask
    // for, as those ids start at 100.
    deadMonsterList.push_back({&zombie, zombie.CountsForMissions() ? zombie.CurrentMonsterData.MonsterID : 0});
    if (HasTag(zombie, "zombieBoss") || HasTag(zombie, "citizen")) return;
    // The depth is dropped before the height is added: a death at (12, 3, 5) gives (12, 7, 0). It
    // has to be set before StartSuccessShot, which aims at it.
    lastDeadZombiePosition = Vec3(Vec2(zombie.Position()), 0) + kChestHeight;

    const int dead = static_cast<int>(deadMonsterList.size());
    if (const auto tutorial = UITutorial::Running(); tutorial && IsIntro()) tutorial->OnZombieDeath();
    // With a target of 5 the fifth death passes. The two flags keep a sixth from starting the
    // ending again.
    if (cameraCinemaEvent || startDelayWaveMode || dead < currentMaxZombieCount) return;
    if (GamePlaySystem::instance->GetWaveMode()) {
        startDelayWaveMode = true;
    } else {
        StartSuccessShot(zombie.CurrentMonsterData.MonsterID == kGoldZombieID ? kGoldShotSeconds : kShotSeconds);
    }
}

// The caller sets lastDeadZombiePosition first, unless it aims the camera itself afterwards as
// NunuClear does.
void MonsterManager::StartSuccessShot(float seconds) {
    currentCameraCinemaDealySec = seconds;
    cameraCinemaEvent = true;
    PlayerManager::instance->Invincible = true;
    GamePlaySystem::instance->EndWait();
    CameraManager::instance->SetCamera(lastDeadZombiePosition, kShotSize, kShotMoveSeconds);
    CameraManager::instance->SetSlowMotion(kSlowSeconds, kSlowScale);
}

void MonsterManager::SetSuccessEvent(Vec3 lastPosition) {
    ++SaveCitizenCount;
    lastDeadZombiePosition = lastPosition;
    // A close-up that is already running keeps the time it has left. Otherwise this is 0, and
    // Success comes on the next running frame on which the whole schedule is out.
    StartSuccessShot(currentCameraCinemaDealySec);
}

void MonsterManager::NunuClear(NunuZombieComponent& component) {
    allCreateMonster = true;
    // This must be set along with the zero countdown below, or OnFrame would declare the win
    // before the boss's ending is over.
    nunuZombieComponent = &component;
    StartSuccessShot(0);
    // These two calls replace the camera target and the slow motion that StartSuccessShot has just
    // set.
    CameraManager::instance->SetCamera(component.Position() + kBossShotHeight, kBossShotSize, kShotMoveSeconds);
    CameraManager::instance->SetSlowMotion(kBossSlowSeconds, kSlowScale);
}

void MonsterManager::EndBossEnding() {
    // The reference is cleared as it is read, so a second call, or one with no beaten boss, does
    // nothing.
    if (std::exchange(nunuZombieComponent, nullptr)) DeclareSuccess();
}

void MonsterManager::DeclareSuccess() {
    // The flag is cleared before the event goes out, so that OnFrame cannot declare the same win
    // twice.
    cameraCinemaEvent = false;
    CameraManager::instance->SetCamera(PlayerManager::instance->CurrentPlayerController()->Position() + kChestHeight,
                                       kShotSize, kShotMoveSeconds);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Success);
}

// Stops the wave but keeps realGameTime, the target and the dead, because the next wave builds on
// all three.
void MonsterManager::ReleaseWave() {
    updateGame = allCreateMonster = enabledSirenSkill = startDelayWaveMode = cameraCinemaEvent = false;
    lastDeadZombiePosition = Vec3(0);
    currentCameraCinemaDealySec = 0;
}

void MonsterManager::StartWaveGame() {
    // realGameTime is not set back, as the wave's release times were counted from its present
    // value.
    updateGame = true;
    allCreateMonster = enabledSirenSkill = false;
    pauseDealySec = 0;
    PauseZombie(false);
}

void MonsterManager::HandOverWave() {
    // Cleared first, or the empty street would hand the same wave over again on the next frame.
    startDelayWaveMode = false;
    ClientDataSettings::SerializeJsonDataCommit();
    if (!StageID::IsDungeon(StageManager::instance->selectedStage)) {
        return MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWave);
    }
    UIMainDungeonReward::Open(true);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainDungeon);
}

Ref<ZombieController> MonsterManager::AddSummonMonster(int MonsterID) {
    const auto zombie = CreateMonster(MonsterID);
    if (!zombie) return {};
    zombie->Start();
    zombie->SetActivate(false);
    // It joins the list without raising currentMaxZombieCount, unlike AddZombieController.
    return monsterList.emplace_back(zombie);
}

void MonsterManager::AddZombieController(ZombieController& zombie) {
    monsterList.push_back(&zombie);
    ++currentMaxZombieCount;
}

int MonsterManager::GetLastCreateLine() {
    // Goes round lanes 0 to 10, so 10 is followed by 0. Schedule also writes this field, and the
    // count goes on from its last row's lane.
    return lastPatternCreateLine = lastPatternCreateLine >= kLastLane ? 0 : lastPatternCreateLine + 1;
}

int MonsterManager::BeginUnboxing(Vec2 position) {
    const int lane = GetLastCreateLine();
    ParticleSystemManager::instance->SpawnParticleSystem(
        "box_zombie", {position, static_cast<float>(lane) * ZombieController::kLaneDepth - 3});
    SoundManager::instance->PlaySound("zombie_box");
    return lane;
}

void MonsterManager::LetOutOfBox(ZombieController& zombie, Vec2 position) {
    // A barrel stands 1.8 further right than other zombies from a box.
    const float x = position.x + (zombie.CurrentMonsterData.MonsterID == kBarrelID ? kBarrelBoxOffset : 0);
    zombie.SetPosition({x, ZombieController::kStreetY, 0});
    zombie.SetZombieBox(true);
    zombie.Start();
    // It is held for 2 seconds from its set-up, and AddZombieController below makes its death part
    // of the target.
    zombie.StopZombie(kOutOfBoxSeconds);
    zombie.SetActivate(true);
    AddZombieController(zombie);
}

void MonsterManager::RevealDesigns() {
    for (const auto& design : blockList) design->SetBlockRendererEvent();
}

void MonsterManager::OnBatHit() {
    // This is the same line that CreateMonster gives zombies as their default stopping place.
    const float reach = GamePlaySystem::instance->TargetCameraPosition() - GamePlaySystem::kZoneOffset;
    for (const auto& zombie : LiveZombies()) {
        if (zombie->Position().x <= reach && zombie->AttackStart() && zombie->ZombieHealth() >= 0) zombie->OnBatHit();
    }
}

void MonsterManager::PauseZombie(bool pause) {
    for (const auto& zombie : LiveZombies()) {
        if (!zombie->Destroy()) zombie->PauseGameState(pause);
    }
}

void MonsterManager::SetSirenActiveSkill(float dealySec) {
    enabledSirenSkill = true;
    // A second siren replaces the time left instead of adding to it: with 2 seconds to go, a new 5
    // makes 5, not 7.
    pauseDealySec = dealySec;
    for (const auto& zombie : LiveZombies()) zombie->SetActiveSirenSkill(dealySec);
}

void MonsterManager::TimeOverEvent() {
    // The police have a list of their own, so OnFrame's clock does not release them and
    // allCreateMonster does not wait for them.
    for (PreCreateMonsterData& entry : preCreatePoliceMonsterList) Release(entry);
}

void MonsterManager::StartWaitGameEvent(int num) {
    if (!IsIntro() || num < 0 || num >= std::ssize(kTutorialGroups)) return;
    const auto [first, end] = kTutorialGroups[num];
    // The end is not included: cue 3 releases entries 4, 5 and 6. The limit guards against a
    // schedule that is shorter than the table.
    for (size_t i = first; i < std::min(end, preCreateMonsterList.size()); ++i) Release(preCreateMonsterList[i]);
    if (num != kTutorialBlocksCue) return;
    // The tutorial's preloading took the blocks out of the physics world, so they go back in
    // before they are shown.
    for (const auto& design : blockList) design->SetBlockEnable(true);
    RevealDesigns();
}

void MonsterManager::OnZombieBossSmile(int count) {
    if (bossZombieController) bossZombieController->ZombieSmile(count);
}

void MonsterManager::OnZombieBossSmileDisable() {
    if (bossZombieController) bossZombieController->ZombieSmileDisable();
}

void MonsterManager::OnZombieBossTalk() {
    if (bossZombieController) bossZombieController->ZombieTalk();
}

void MonsterManager::OnZombieBossTalkDisable() {
    if (bossZombieController) bossZombieController->ZombieTalkDisable();
}

int MonsterManager::GetDeadMonsterCount(const std::string& monsterId) const {
    // This total includes the deaths recorded with id 0.
    if (monsterId.empty()) return static_cast<int>(deadMonsterList.size());
    int id = 0;
    // Text that is no number, or an id below 100, counts nothing, so asking for 0 does not find
    // the deaths recorded as 0.
    if (!Parse(monsterId, id) || id < kFirstMonsterID) return 0;
    return static_cast<int>(std::ranges::count_if(deadMonsterList, [&](const Death& death) {
        // Asking for 122 also counts deaths of 131, but asking for 131 counts only its own.
        return death.monsterID == id || (id == kRagdollID && death.monsterID == kCitizenRagdollID);
    }));
}

int MonsterManager::GetDestroyObjectCount(const std::string& blockId) const {
    int count = 0;
    for (const auto& design : blockList) {
        // Each name is one destroyed block, so three blocks of one name add 3.
        for (const std::string& name : design->DestroyBlockList()) count += blockId.empty() || name == blockId;
    }
    return count;
}

// Corpses that have not been removed yet are included, so callers that care must test for them.
MonsterManager::Zombies MonsterManager::LiveZombies() const {
    Zombies zombies(monsterList.rbegin(), monsterList.rend());
    std::erase_if(zombies, [](ZombieController* zombie) { return !zombie; });
    return zombies;
}

std::vector<Ref<BlockObjectComponent>> MonsterManager::AllBlocks() const {
    std::vector<Ref<BlockObjectComponent>> blocks;
    for (const auto& design : blockList) {
        // Blocks that are switched off are left out, and so are empty references.
        std::ranges::copy_if(design->blockList, std::back_inserter(blocks),
                             [](BlockObjectComponent* block) { return block && block->IsActive(); });
    }
    return blocks;
}
