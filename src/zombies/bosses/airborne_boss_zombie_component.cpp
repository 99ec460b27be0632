/*
 * Drives a boss who comes down from the air, may hold a dialogue and then summons waves of zombies
 * in a loop. `patternState` leads him through it: the landing sets CinemaWaitState, the start of
 * the fight WaitState and death DeathState, and waves advance only in WaitState. Each wave is
 * placed over time, lasts until its zombies are dead and is followed by a short gap, while
 * separate timers make him fidget.
 */
#include "zombies/bosses/airborne_boss_zombie_component.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_airborne_cinema.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(AirborneBossZombieComponent);

namespace {

using enum BossZombieComponent::PatternState;

constexpr float kDropHeight = 20;
constexpr float kWaveGapSeconds = 2;
// In whole seconds: the least wait before a fidget, to which up to four are added.
constexpr int kFirstIdleDelay = 5;
constexpr int kIdleDelay = 10;
constexpr int kIdleDelaySpread = 5;
constexpr float kUmbrellaBlinkOutSeconds = 1.5f;
constexpr float kUmbrellaBlinkSeconds = 0.15f;

}  // namespace

void AirborneBossZombieComponent::Describe(Schema& schema) {
    BossZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(UmbrellaRenderer);
    schema.List("Wave", ZombieList);
    DESCRIBE_METHOD(ZombieCheer);
    DESCRIBE_METHOD(OnBossDownEvent);
    DESCRIBE_METHOD(OnUmbrellaEvent);
}

void AirborneBossZombieComponent::OnSetUp() {
    BossZombieComponent::OnSetUp();
    // Each wave that is left has someone to summon. The list itself may end up empty, which is why
    // it is checked before a wave is begun or updated.
    std::erase_if(ZombieList, [](const SummonZombieList& wave) { return wave.SummonZombieData.empty(); });
    SetTrigger("AirborneTrigger");
    SetBool("AirborneBool", true);
}

void AirborneBossZombieComponent::OnFrame() {
    if (!activateMonster) return;
    ZombieController::OnFrame();
    // This comes ahead of the removal and siren returns, so the umbrella goes on blinking through
    // both.
    BlinkUmbrellaOut();
    if (destroy) return CountDownRemoval();
    // Repeats each frame until OnLandingFinish clears `isAirborne`, which keeps him at street
    // height.
    if (isAirborne && Position().y <= kStreetY) LandingZombie();
    if (sirenStatus.enabledSirenSkill) return;
    if (patternState == CinemaWaitState) WatchLaugh("Laugh");
    if (patternState == WaitState && !ZombieList.empty()) UpdateWaves();
}

void AirborneBossZombieComponent::LandingZombie() {
    GetObject()->SetXY({Position().x, kStreetY});
    SetBool("LandingBool", true);
}

void AirborneBossZombieComponent::OnLandingFinish() {
    isAirborne = false;
    for (const char* flag : {"LandingBool", "AirborneBool"}) SetBool(flag, false);
    patternState = CinemaWaitState;
    // The flag is kept in GamePlaySystem and set here, so a later landing that finds it still set
    // goes straight to the fight.
    if (std::exchange(GamePlaySystem::instance->kingSkip, true)) return StartFight();
    const auto cinema = GUIManager::instance->GetGameUI<UIAirborneCinema>();
    // Skipped before he came down, the dialogue has left the start to him.
    if (!cinema->IsActive()) return StartFight();
    ZombieTalk();
    cinema->StartMessage();
}

void AirborneBossZombieComponent::ZombieSmile(int count) {
    smileCount = count;
    SetBool("LaughBool", true);
    SetTrigger("LaughTrigger");
}

void AirborneBossZombieComponent::ZombieCheer(int count) {
    PlaySound(fmt::format("king_cheer0{}", count));
}

void AirborneBossZombieComponent::OnFightStarted() {
    patternState = WaitState;
    ZombieTalkDisable();
    ZombieCheer(1);
    SetTrigger("StartSpawnTrigger");
    if (!ZombieList.empty()) BeginWave(0, kFirstIdleDelay);
}

void AirborneBossZombieComponent::OnBatterDefeated() {
    summonZombieList.clear();
    for (const char* flag : {"TalkBool", "IdleBool"}) SetBool(flag, false);
    SetBool("LaughBool", true);
    SetBool("Stop", true);
}

void AirborneBossZombieComponent::BeginWave(int wave, int leastIdleDelay) {
    currentSummonCount = wave;
    Summons::Append(summonZombieList, ZombieList[wave].SummonZombieData);
    summonDealySec = 0;
    summonMonster = true;
    spawnDelay = false;
    idleAniEvent = true;
    idleAni = false;
    idleAniLimitDelaySec = 0;
    // The first wave allows 5 to 9 s before a fidget, later ones 10 to 14 s.
    idleAniDelySec = leastIdleDelay + Random::Range(0, kIdleDelaySpread);
}

void AirborneBossZombieComponent::UpdateWaves() {
    if (spawnDelay) {
        // With three waves the order is 0, 1, 2, 0, and a single wave repeats. OnFrame has ruled
        // out an empty list, which would make this a division by zero.
        if ((spawnDelaySec -= Clock::Delta()) <= 0) BeginWave((currentSummonCount + 1) % ZombieList.size(), kIdleDelay);
        return;
    }
    if (summonMonster) {
        summonDealySec += Clock::Delta();
        if (Summons::Place(summonZombieList, 0, summonDealySec, kDropHeight, createMonsterLine)) {
            summonMonster = false;
            summonDealySec = 0;
        }
    }
    // A wave ends only once it is fully placed and all dead. Without the first test, killing the
    // early zombies could end it before the rest had come.
    if (summonMonster || !Summons::AllDead(summonZombieList)) return UpdateIdling();
    StopIdling();
    SetTrigger("SpawnTrigger");
    summonZombieList.clear();
    spawnDelay = true;
    spawnDelaySec = kWaveGapSeconds;
}

void AirborneBossZombieComponent::UpdateIdling() {
    // The two flags take turns, and each timer runs only under its own: the first leads up to the
    // fidget, the second ends it after 3 to 5 s and starts a new wait.
    if (idleAniEvent && (idleAniDelySec -= Clock::Delta()) <= 0) {
        idleAniEvent = false;
        idleAni = true;
        idleAniLimitDelaySec = Random::Range(3, 6);
        SetBool("IdleBool", true);
    } else if (idleAni && (idleAniLimitDelaySec -= Clock::Delta()) <= 0) {
        idleAniEvent = true;
        idleAni = false;
        idleAniDelySec = kIdleDelay + Random::Range(0, kIdleDelaySpread);
        SetBool("IdleBool", false);
    }
}

void AirborneBossZombieComponent::StopIdling() {
    idleAniEvent = idleAni = false;
    idleAniDelySec = idleAniLimitDelaySec = 0;
    SetBool("IdleBool", false);
}

void AirborneBossZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (zombieHealth <= 0) return;
    FlashHitColor();
    // The damage is rounded before the armor counts: 30.4 against an armor of 0.25 takes 30 * 0.75
    // = 22.5.
    const float taken = RoundToInt(damage) * (1 - zombieArmor);
    Log::Info("폭탄 대미지 : {}", taken);
    zombieHealth = std::max(zombieHealth - taken, 0.0f);
    if (zombieHealth > 0) return OnKnockb();
    PlaySound(CurrentMonsterData.DeathSoundName);
    DeathEvent(false, taken, {});
}

void AirborneBossZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    patternState = DeathState;
    summonMonster = spawnDelay = false;
    spawnDelaySec = 0;
    // This clears IdleBool too, so the loop below leaves it out.
    StopIdling();
    Summons::Disband(summonZombieList);
    for (const char* flag : {"TalkBool", "LaughBool"}) SetBool(flag, false);
    SetTrigger("DeathTrigger0");
}

void AirborneBossZombieComponent::OnUmbrellaEvent() {
    umbrellaDestroy = true;
    umbrellaDestroyDelaySec = kUmbrellaBlinkOutSeconds;
    umbrellaBlinkDelaySec = 0;
    umbrellaBlinkAni = false;
    UmbrellaRenderer->SetEnabled(false);
}

void AirborneBossZombieComponent::BlinkUmbrellaOut() {
    if (!umbrellaDestroy) return;
    if ((umbrellaDestroyDelaySec -= Clock::Delta()) <= 0) {
        umbrellaDestroy = false;
        umbrellaDestroyDelaySec = 0;
        // The last blink may have left it shown.
        UmbrellaRenderer->SetEnabled(false);
        return;
    }
    // Hidden by OnUmbrellaEvent, it shows after about 0.15 s, hides again after 0.3 s and so on
    // until the 1.5 s are over.
    if ((umbrellaBlinkDelaySec += Clock::Delta()) < kUmbrellaBlinkSeconds) return;
    umbrellaBlinkDelaySec = 0;
    umbrellaBlinkAni = !umbrellaBlinkAni;
    UmbrellaRenderer->SetEnabled(umbrellaBlinkAni);
}
