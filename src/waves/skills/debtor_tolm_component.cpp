/*
 * Runs one use of the skill from landing to the end of the charge, and picks idle poses in the
 * lobby. SetActiveSkill takes the parameters and sets enabledSkill; OnDropEvent strikes once
 * around the landing point; OnAttackEvent sets attack, after which OnFrame moves him and strikes
 * at intervals. EndCharge clears both flags, whether the charge has run its course or WaitAt cuts
 * it short. Strike serves landing and charge alike, and reads attack to tell them apart.
 */
#include "waves/skills/debtor_tolm_component.h"

#include "data/tables/active_skill_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/blast.h"
#include "waves/block_object_component.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(DebtorTolmComponent);

namespace {

constexpr float kLandingY = -9, kLandingReach = 15;
constexpr float kStartSpeed = 15, kTopSpeed = 100;
constexpr float kStrikeSeconds = 0.05f;
/// From the stage's camera x: the point that he charges at, and how far he strikes and runs.
constexpr float kChargeTargetX = 46, kLastStrikeX = 44, kEndX = 50;
constexpr int kMostBombSounds = 3;
constexpr float kEffectPerSpeed = 0.2f, kLargestEffect = 5, kSmallestEffect = 0.1f;
constexpr float kSitSeconds = 4, kIdleSeconds = 5;

}  // namespace

void DebtorTolmComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(AttackEffect, Lobby);
    DESCRIBE_METHOD(OnDropEvent);
    DESCRIBE_METHOD(OnShoutEvent);
    DESCRIBE_METHOD(OnAttackEvent);
}

void DebtorTolmComponent::OnEnable() {
    sit = false;
    idleDelaySec = sitDelaySec = 0;
    debtorAnimator->Restart();
    debtorAnimator->SetBool("Lobby", Lobby);
    AttackEffect->SetActive(false);
}

void DebtorTolmComponent::SetActiveSkill() {
    // He is placed before enabledSkill is set: a WaitAt call after it would clear the flag, and
    // OnAttackEvent would then be ignored.
    ActiveSkillManager::instance->SetDebtorPosition();
    CurrentSkillParam.Release();
    SkillManager::instance->UseActiveSkill(SkillSlot::kDebtor, CurrentSkillParam);
    enabledSkill = true;
    debtorAnimator->SetTrigger("ActiveStartTrigger");
    PlaySound("tolm_landingVoice");
}

void DebtorTolmComponent::WaitAt(Vec3 position) {
    // A use cut short starts his animation afresh; one that has run its course has gone back to idling.
    if (enabledSkill || attack) debtorAnimator->Restart();
    EndCharge();
    SetPosition(position);
}

void DebtorTolmComponent::EndCharge() {
    enabledSkill = attack = false;
    attackSound.Release();
    AttackEffect->SetLocalScale(kSmallestEffect);
    AttackEffect->SetActive(false);
}

void DebtorTolmComponent::OnDropEvent() {
    PlaySound("tolm_landing");
    SpawnEffect("Tolm_landingPrefab", {1.011521f, 2, 0});
    if (Strike({Position().x, kLandingY}, kLandingReach)) PlaySound("bomb_explode");
}

void DebtorTolmComponent::OnAttackEvent() {
    // A second event during the charge is dropped; it would otherwise reset the speed, the timer
    // and the sound count.
    if (!enabledSkill || std::exchange(attack, true)) return;
    attackSound = SoundManager::instance->PlaySound("tolm_attack", true);
    PlaySound("tolm_haha");
    attackDelaySec = 0;
    currentSpeed = kStartSpeed;
    bombSoundCount = 0;
    const Vec3 target(GamePlaySystem::instance->TargetCameraPosition() + kChargeTargetX, Position().y, 0);
    const Vec3 away = Vec3(Vec2(Position()), 0) - target;
    // Points from the target back to him: from x -20 with the stage's camera at 0 it is (-1, 0,
    // 0), which Charge negates to run right. The target has his own height, so he stays level.
    targetNormal = away / glm::length(away);
    AttackEffect->SetLocalScale(kSmallestEffect);
    AttackEffect->SetActive(true);
}

bool DebtorTolmComponent::Strike(Vec2 centre, float reach) {
    if (CurrentSkillParam.MainType != "DebtorTolm") return false;
    // The reach only selects who is hit; the blow carries the skill's own range and damage, also
    // on landing, where the reach is fixed.
    const Blast area{centre, reach, 0}, blow{centre, CurrentSkillParam.Range, CurrentSkillParam.Damage};
    const std::string& effect =
        ActiveSkillDataSettings::instance->DicActiveSkillData[CurrentSkillParam.MainType].HitEffect;
    bool struck = false;
    for (const auto& zombie : area.Zombies()) {
        // During the charge the dead are passed over, so they neither count as struck nor use up a
        // bomb sound. The landing hits them too.
        if (attack && zombie->ZombieHealth() <= 0) continue;
        blow.Hit(*zombie);
        ParticleSystemManager::instance->SpawnParticleSystem(effect, {centre, zombie->Position().z - 3});
        struck = true;
    }
    for (const auto& block : area.Blocks()) {
        if (attack && (block->Health <= 0 || block->IsCoin())) continue;
        blow.Hit(*block);
        struck = true;
    }
    return struck;
}

void DebtorTolmComponent::OnFrame() {
    if (Lobby) Idle();
    if (attack && IsPlaying()) Charge();
}

void DebtorTolmComponent::Idle() {
    // The idle timer stands still at 0 while he sits, so a full idle pause follows his standing
    // up.
    if (sit) {
        if ((sitDelaySec += Clock::Delta()) <= kSitSeconds) return;
        sit = false;
        sitDelaySec = 0;
        return debtorAnimator->SetTrigger("StandTrigger");
    }
    if ((idleDelaySec += Clock::Delta()) <= kIdleSeconds) return;
    idleDelaySec = 0;
    sit = Random::Range(0, 3) == 0;
    debtorAnimator->SetTrigger(sit ? "SitTrigger" : fmt::format("IdleTrigger{}", Random::Range(0, 2)));
}

void DebtorTolmComponent::Charge() {
    currentSpeed = SmoothDamp(currentSpeed, kTopSpeed, velocity, 1, Clock::Delta());
    GetObject()->Translate(-targetNormal * currentSpeed * Clock::Delta());
    // The starting speed of 15 gives scale 3; the cap of 5 is reached at speed 25.
    AttackEffect->SetLocalScale(std::min(currentSpeed * kEffectPerSpeed, kLargestEffect));

    const float x = Position().x - GamePlaySystem::instance->TargetCameraPosition();
    if ((attackDelaySec += Clock::Delta()) >= kStrikeSeconds) {
        attackDelaySec = 0;
        // The order matters: only strikes that hit are counted, and testing the count before
        // Strike would end the strikes themselves once the sounds are used up.
        if (x <= kLastStrikeX && Strike(Position(), CurrentSkillParam.Range) && bombSoundCount++ < kMostBombSounds)
            PlaySound("bomb_explode");
    }
    if (x < kEndX) return;
    // With the flags cleared first, a WaitAt call from here on does not restart the animator, and
    // the finishing trigger stands.
    EndCharge();
    debtorAnimator->SetTrigger("AttackFinishTrigger");
    ActiveSkillManager::instance->SetDebtorPosition();
}
