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
constexpr int kUmbrellaBlinks = 10;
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
    std::erase_if(ZombieList, [](const SummonGroup& wave) { return wave.IsEmpty(); });
    SetTrigger("AirborneTrigger");
    SetBool("AirborneBool", true);
}

void AirborneBossZombieComponent::OnFrame() {
    if (!activateMonster) return;
    ZombieController::OnFrame();
    if (destroy) return CountDownRemoval();
    if (isAirborne && Position().y <= kStreetY) LandingZombie();
    if (enabledSirenSkill) return;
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
    for (const char* flag : {"TalkBool", "IdleBool"}) SetBool(flag, false);
    SetBool("LaughBool", true);
    SetBool("Stop", true);
}

void AirborneBossZombieComponent::BeginWave(int wave, int leastIdleDelay) {
    currentSummonCount = wave;
    ZombieList[wave].Create();
    summonMonster = true;
    spawnDelaySec.reset();
    idleAniDelySec = leastIdleDelay + Random::Range(0, kIdleDelaySpread);
}

void AirborneBossZombieComponent::UpdateWaves() {
    if (spawnDelaySec) {
        if ((*spawnDelaySec -= Clock::Delta()) <= 0)
            BeginWave((currentSummonCount + 1) % ZombieList.size(), kIdleDelay);
        return;
    }
    SummonGroup& wave = ZombieList[currentSummonCount];
    if (summonMonster) summonMonster = !wave.Place(kDropHeight, createMonsterLine);
    if (summonMonster || !wave.AllDead()) return UpdateIdling();
    SetBool("IdleBool", false);
    SetTrigger("SpawnTrigger");
    spawnDelaySec = kWaveGapSeconds;
}

void AirborneBossZombieComponent::UpdateIdling() {
    if ((idleAniDelySec -= Clock::Delta()) > 0) return;
    const bool fidget = !GetBool("IdleBool");
    SetBool("IdleBool", fidget);
    idleAniDelySec = fidget ? Random::Range(3, 6) : kIdleDelay + Random::Range(0, kIdleDelaySpread);
}

void AirborneBossZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (zombieHealth <= 0) return;
    FlashHitColor();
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
    summonMonster = false;
    spawnDelaySec.reset();
    if (!ZombieList.empty()) ZombieList[currentSummonCount].Disband();
    for (const char* flag : {"TalkBool", "LaughBool", "IdleBool"}) SetBool(flag, false);
    SetTrigger("DeathTrigger0");
}

Routine AirborneBossZombieComponent::BlinkUmbrellaOut() {
    for (int blink = 0; blink < kUmbrellaBlinks; ++blink) {
        UmbrellaRenderer->SetEnabled(blink % 2);
        co_await Seconds(kUmbrellaBlinkSeconds);
    }
    UmbrellaRenderer->SetEnabled(false);
}
