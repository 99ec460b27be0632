/*
 * Drives the batter through animator triggers and keeps his health. A swing request just starts
 * the clip, and the strike follows when the clip calls OnSwingEvent. Zombie blows, ball hits and
 * the final attack take separate paths with different protections, but each fatal one ends in Die,
 * which reports the stage as failed. SetPlayer must run before a fight, as it supplies health,
 * shield, hit delay and the character row used for sounds. OnFrame runs either the hit delay or
 * the wave run, not both.
 */
#include "stagerun/bat_player_controller.h"

#include "data/state/client_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_airborne_cinema.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(BatPlayerController);

namespace {

/// A wave run ends this far left of the stage's camera.
constexpr float kWaveRunOffset = 29.97f;
constexpr Vec3 kHealEffectOffset(0, 3, 1);

// Counted from the trigger, the emote starts to grow at 1.8 s, is full size at 2.1 s, starts to
// shrink at 2.4 s and is gone at 2.45 s.
constexpr float kAlertDelaySeconds = 1.8f;
constexpr float kAlertGrowSeconds = 0.3f;
constexpr float kAlertHoldSeconds = 0.3f;
constexpr float kAlertShrinkSeconds = 0.05f;

}  // namespace

void BatPlayerController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(playerBatRoot);
    DESCRIBE_METHOD(OnSwingEvent);
    DESCRIBE_METHOD(OnStepSoundEvent);
    DESCRIBE_METHOD(OnAirborneEvent);
}

// As this can run twice for one batter, repeating it has to be harmless to the model: with the
// same bat id, the second ChangeBat returns without building another bat.
void BatPlayerController::OnStart() {
    PrepareModel();
    if (playerAnimator) playerAnimator->SetBool("Lobby", false);
    if (!StageManager::IsUnderground()) SetTrigger("ActTrigger");
}

void BatPlayerController::PrepareModel() {
    playerAnimator = GetComponentInChildren<Animator>();
    stepSoundCount = 0;
    ChangeBat(ClientDataSettings::CurrentBatID());
    EmoteSprite = GetComponentInChildren<SpriteRenderer>();
    if (EmoteSprite) EmoteSprite->SetEnabled(false);
}

void BatPlayerController::SetPlayer() {
    ChangeBat(ClientDataSettings::CurrentBatID());
    playerData = &PlayerDataSettings::CurrentPlayer();
    // A reference to the character's shared record, not a copy. Clearing UsedFirstAid here is what
    // lets OnAttackEvent grant first aid again.
    SKillParameters& character = PlayerDataSettings::CurrentPlayer().CurrentParameters();
    character.UsedFirstAid = false;
    // A negative AddHealth counts as 0: health 100 with a bonus of 20 gives 120, and with a bonus
    // of -1 it stays 100.
    playerMaxHealth = character.Health + std::max(PlayerDataSettings::CurrentBat().CurrentParameters().AddHealth, 0.0f);
    playerHealth = playerMaxHealth;
    hitDelaySec = character.HitDelaySec;
    healthBarrier = character.HealthBarrier;
}

void BatPlayerController::OnFrame() {
    if (!waveRunMode) {
        // The delay does not run down during a wave run, since this branch is skipped then.
        hitDelayTime = std::max(hitDelayTime - Clock::Delta(), 0.0f);
        return;
    }
    // Worked out anew each frame, so the run follows a camera target that moves. A target at 60
    // puts the goal at 30.03.
    const float goal = GamePlaySystem::instance->TargetCameraPosition() - kWaveRunOffset;
    if (Position().x < goal) return;
    waveRunMode = false;
    SetTrigger("RunEndTrigger");
    // A frame's step can carry him past the goal, so he is set back exactly onto it; his height is
    // kept.
    GetObject()->SetXY({goal, Position().y});
}

void BatPlayerController::OnSwingTrigger() {
    if (playerAnimator && playerAnimator->IsActiveAndEnabled() && playerHealth > 0) SetTrigger("SwingTrigger");
}

void BatPlayerController::OnSwingEvent() {
    SoundManager::instance->PlaySound("bat_swing");
    MonsterManager::instance->OnBatHit();
    GamePlaySystem::instance->OnSwingEvent();
}

bool BatPlayerController::CanBeHurt() const {
    return MainRoot::CurrentGame() == GameReason::StartGame && !PlayerManager::instance->Invincible;
}

void BatPlayerController::OnAttackEvent(ZombieController* zc) {
    if (!CanBeHurt() || hitDelayTime > 0) return;
    // Starts before the damage is worked out, so even a blow that the shield absorbs entirely buys
    // him the full delay.
    hitDelayTime = hitDelaySec;

    SKillParameters& character = PlayerDataSettings::CurrentPlayer().CurrentParameters();
    // Reduction comes first, then the shield, then health. A blow of 20 with a ratio of 0.25
    // leaves 15; a shield of 10 takes 10 of that and drops to 0, and health loses 5. A negative
    // ratio or shield counts as 0.
    const float damage = zc->ZombieDamage() - zc->ZombieDamage() * std::max(character.DamageReduceRatio, 0.0f);
    const float absorbed = std::min(damage, std::max(healthBarrier, 0.0f));
    healthBarrier -= absorbed;
    playerHealth -= damage - absorbed;

    if (playerHealth <= 0) {
        // A negative tutorial number means that he can die. During a tutorial a fatal blow leaves
        // him at 1 health instead, and he flinches as usual.
        if (ClientDataSettings::TutorialNumber() < 0) {
            PlayVoice("_die");
            return Die();
        }
        playerHealth = 1;
    }
    // Tested after death, so first aid cannot avert a fatal blow. With a maximum of 100, a blow
    // that leaves 50 triggers it, and a value of 30 brings him to 80. The flag then blocks it
    // until SetPlayer.
    if (character.FirstAid >= 1 && playerHealth <= playerMaxHealth / 2 && !character.UsedFirstAid) {
        character.UsedFirstAid = true;
        playerHealth += character.FirstAid;
    }
    Flinch();
}

// Neither checks nor starts the hit delay, and the tutorial gives no protection here.
void BatPlayerController::OnBaseballHitEvent(float damage) {
    if (!CanBeHurt()) return;
    Log::Info("A ball hits the batter for {}", damage);
    // Rounded up to whole points: a hit of 2.3 costs 3.
    playerHealth -= std::ceil(damage);
    if (playerHealth > 0) return Flinch();
    PlayVoice("_die");
    Die();
}

// Skips CanBeHurt, so invincibility does not stop it. The health check keeps a batter who is
// already down from failing the stage a second time.
void BatPlayerController::OnFinalAttackEvent() {
    if (playerHealth > 0) Die();
}

void BatPlayerController::Flinch() {
    PlayVoice(fmt::format("_hit0{}", Random::Range(1, 3)));
    SetTrigger("HitTrigger");
    ParticleSystemManager::instance->SpawnParticleSystem("PC_blood", GetPlayerPos());
}

// Plays no voice; callers that want the death cry play it first. Setting health to 0 makes later
// swings, heals and final attacks do nothing, even if the last hit left it below zero.
void BatPlayerController::Die() {
    playerHealth = 0;
    SetTrigger("DeathTrigger");
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Failed);
}

void BatPlayerController::Heal(float health) {
    if (playerHealth <= 0) return;
    ParticleSystemManager::instance->SpawnParticleSystem("life_drain", Position() + kHealEffectOffset);
    playerHealth = std::min(playerHealth + health, playerMaxHealth);
}

// Only starts the run; OnFrame ends it on reaching the goal.
void BatPlayerController::SetWaveMode() {
    waveRunMode = true;
    SetTrigger("RunTrigger");
}

void BatPlayerController::OnSmileTrigger() {
    SetTrigger(fmt::format("CinemaActTrigger{}", Random::Range(0, 2)));
}

void BatPlayerController::OnAirborneIdleTrigger() {
    SetTrigger("AirborneIdleTrigger");
}

void BatPlayerController::OnAirborneTrigger() {
    SetTrigger("AirborneTrigger");
    // Without an emote sprite there is no alert sound and no message to the cinema either, since
    // the message is sent from the emote's tween.
    if (!EmoteSprite) return;
    SoundManager::instance->PlaySound("alert", false, kAlertDelaySeconds);
    const Ref<Object> emote = EmoteSprite->GetObject();
    EmoteSprite->SetEnabled(true);
    // Enabled at scale 0, the sprite stays invisible until the delayed growth begins.
    emote->SetLocalScale(0);
    // The callback holds its own reference to the emote. It runs when the growth ends, so the
    // message goes out at full size, before the hold and the shrink.
    Tween::Scale(emote, 1, kAlertGrowSeconds).Delay(kAlertDelaySeconds).Easing(Ease::OutBounce).OnComplete([emote] {
        Tween::Scale(emote, 0, kAlertShrinkSeconds).Delay(kAlertHoldSeconds);
        if (const auto cinema = GUIManager::instance->GetGameUI<UIAirborneCinema>()) cinema->HeroWaitMessage();
    });
}

void BatPlayerController::OnAirborneEvent() {
    SoundManager::instance->PlayBGMSound("kingzombie_bg");
    MonsterManager::instance->RestartGame();
}

void BatPlayerController::PlayVoice(std::string_view suffix) const {
    if (playerData) SoundManager::instance->PlaySound(playerData->PrefabName + std::string(suffix));
}

void BatPlayerController::OnStepSoundEvent() {
    if (!playerData || playerData->ID.empty()) return;
    const int firstSound = playerData->ID.starts_with("CHA_3") ? 3 : 1;
    // The parity of the count alternates two sounds: 1, 2, 1, 2 for most ids, and 3, 4, 3, 4 for
    // those beginning with CHA_3.
    SoundManager::instance->PlaySound(fmt::format("steps_concrete0{}", firstSound + stepSoundCount++ % 2));
}

void BatPlayerController::ResultTrigger(bool success) {
    SetTrigger(success ? "VictoryTrigger" : "DefeatTrigger");
}

void BatPlayerController::AnimationSpeed(float fSpeed) {
    if (playerAnimator) playerAnimator->SetSpeed(fSpeed);
}

// A model without an animator drops the cue quietly, so callers need no check of their own.
void BatPlayerController::SetTrigger(std::string_view name) {
    if (playerAnimator) playerAnimator->SetTrigger(name);
}
