/*
 * Takes a block from its first hit to its removal. Balls, blasts and knocks lead to TakeDamage,
 * which only marks the block as spent; OnFrame decides later, from its speed, whether it breaks
 * now or after a fuse. Leaving the view, the fuse and a burning barrel share one countdown, and
 * the blink and boom flags tell them apart. When it ends, Break lets out what the block hides and
 * AfterDestroy plays effects, pays and explodes, in that order.
 */
#include "waves/block_object_component.h"

#include "data/state/client_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/block_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/blast.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(BlockObjectComponent);

namespace {

/// From the stage's camera x: where a block leaves the view, and beyond which it drops nothing.
constexpr float kLeftLimit = -16, kRightLimit = 50, kDropLeft = -GamePlaySystem::kZoneOffset, kDropRight = 40;
constexpr float kLeaveSeconds = 2, kFuseSeconds = 1, kBarrelSeconds = 3;
constexpr float kRestSpeed = 0.05f;
constexpr float kBlinkSeconds = 0.15f;
constexpr int kBlinks = 4;
/// A block this strong is scenery, and shows no numbers.
constexpr float kUnbreakableHealth = 10000;
constexpr float kPushPerDamage = 250;
constexpr int kGoldPerCoin = 10, kMostCoins = 5;
constexpr float kCoinSoundDelay = 0.25f;

void PlayAnyOf(const std::vector<std::string>& sounds) {
    if (!sounds.empty()) SoundManager::instance->PlaySound(Random::Pick(sounds));
}

}  // namespace

void BlockObjectComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Health, DestroyVelocity, BlockDamageVelocity, SpawnZombieID, SpawnTime, IsThorn, boomStartColor,
                    boomEndColor);
}

void BlockObjectComponent::OnCreate() {
    for (const auto& body : GetComponentsInChildren<Body>()) {
        if (!bodycom && body->GetObject()->Tag() == "block") bodycom = body;
    }
    // The first body tagged "block" is the one that counts. Without it the component is switched
    // off, since the frame code uses bodycom unchecked.
    if (!bodycom) {
        SetEnabled(false);
        return Log::Error("뻗었따 여기 들어오면 안됨 ({})", Name());
    }
    bodycom->SetOwner(this);
    bodycom->AddContactHandler({this, &BlockObjectComponent::OnCollisionEvent});
    for (const auto& mesh : GetComponentsInChildren<Mesh>()) {
        boxRendererList.push_back(mesh);
        boxMaterialList.push_back(mesh->GetMaterial());
    }
}

void BlockObjectComponent::OnDestroy() {
    fireParticle.Release();
    // Still set only if the zombie was never let out, for ActivateSpawnZombie empties the
    // reference. A zombie already on the street therefore outlives his box.
    if (spawnZombieController) spawnZombieController->Remove();
}

// Null if the table has no row for this name. PlayDestruction, PayOut and Boom use the row
// unchecked, so AfterDestroy tests it before it calls them.
const BlockData* BlockObjectComponent::Row() const {
    return BlockDataSettings::instance->DicBlockData.Find(Name());
}

bool BlockObjectComponent::IsExplosive() const {
    return Row() && Row()->BlockSkillParameter->MainType == "TntBox";
}

float BlockObjectComponent::LeftLimit() const {
    return kLeftLimit;
}

float BlockObjectComponent::RightLimit() const {
    return kRightLimit;
}

float BlockObjectComponent::LeaveSeconds() const {
    return kLeaveSeconds;
}

void BlockObjectComponent::SetEnable(bool enable) {
    if (bodycom) bodycom->SetEnabled(enable);
}

void BlockObjectComponent::SetMagnet(BaseballController* ball) {
    isMagnet = true;
    magnetBall = ball;
}

void BlockObjectComponent::SetSpawnParticle(Vec3 position) const {
    if (Row()) ParticleSystemManager::instance->SpawnParticleSystem(Row()->SpawnPrefabName, position);
}

void BlockObjectComponent::SetDestroyParticle(Vec3 position) const {
    if (Row()) ParticleSystemManager::instance->SpawnParticleSystem(Row()->ParticlePrefabName, position);
}

void BlockObjectComponent::SetEffectParticle(Vec3 position) {
    if (Row()) ParticleSystemManager::instance->SpawnParticleSystem(Row()->HitPrefabName, position - Vec3(0, 0, 3));
}

void BlockObjectComponent::SetSFX() {
    if (Row()) PlayAnyOf(Row()->HitSoundName);
}

void BlockObjectComponent::TakeDamage(float damage) {
    Health = std::max(Health - damage, 0.0f);
    // Once set, the mark stays. With 30 health, a hit of 45 leaves 0, not -15, and the block is
    // spent, but nothing breaks until OnFrame sees it.
    destroyEvent |= Health == 0;
}

void BlockObjectComponent::Knock(Fixture other, bool hurts) {
    // The exchange stands first so that a harmless knock is noted too. Touching the same shape
    // twice running counts once, while shapes A, B, A count three times. At the default limit of
    // 15, speeds of 10 and 6 cost 16 health, and 8 and 6 cost nothing.
    if (std::exchange(lastCollFixture, other) == other || !hurts) return;
    const float speed = glm::length(bodycom->Velocity()) + glm::length(other.GetBody()->Velocity());
    if (!destroyEvent && speed >= BlockDamageVelocity) TakeDamage(speed);
}

bool BlockObjectComponent::OnCollisionEvent(Fixture own, Fixture other, const Contact&) {
    if (other.Tag() == "block" || other.Tag() == "ground") Knock(other);
    auto* zombie = IsThorn && other.Tag() == "zombieBody" ? other.OwnerAs<ZombieController>() : nullptr;
    if (zombie && zombie->GetObject()->Tag() == "citizen") zombie->OnThornHit();
    return true;
}

float BlockObjectComponent::HitSpeed(const Hit& hit) {
    return std::abs(hit.fA.GetBody()->Velocity().x) + std::abs(hit.fB.GetBody()->Velocity().y);
}

bool BlockObjectComponent::OnBlockHit(SKillParameters& skillParam, const Hit& hit) {
    SkillManager::instance->GetBaseballLinearDamage(skillParam, nullptr, this);
    const float damage =
        SkillManager::instance->CalculateBallDamage(skillParam, std::floor(HitSpeed(hit)) * 0.01f, 0, false);
    if (skillParam.MainType == BallKind::kFire) IgniteBarrel();
    // Tested before the damage is taken, so the health before this hit decides. Scenery does lose
    // health; only the number is left out.
    if (Health < kUnbreakableHealth) {
        ObjectParticleManager::instance->SpawnTextObjectParticle({hit.fA.GetBody()->Position(), 0},
                                                                 static_cast<int>(damage), TextType::Damage, true);
    }
    TakeDamage(damage);
    return true;
}

void BlockObjectComponent::SetGrenadeSkill(float damage, float, Vec2 baseballPos) {
    // A spent block is neither pushed nor lit by further blasts.
    if (Health <= 0) return;
    Log::Info("폭탄 대미지 : {}", damage);
    TakeDamage(damage);
    IgniteBarrel();
    const Vec2 away = bodycom->Position() - baseballPos;
    // The floor of 1 keeps a blast at the block's own centre from dividing by zero. For damage 2
    // and a block 3 right of and 4 above the blast, the distance is 5, push is 2 * 250 / 5 = 100,
    // and the impulse is (100, 80): only the vertical part is scaled by direction.
    const float distance = std::max(glm::length(away), 1.0f), push = damage * kPushPerDamage / distance;
    bodycom->ApplyImpulse({away.x >= 0 ? push : -push, push * away.y / distance},
                          bodycom->Position() + away / distance);
}

void BlockObjectComponent::IgniteBarrel() {
    // A barrel that is already alight keeps its countdown, so more fire or blasts don't put off
    // the explosion.
    if (Name() != "BarrelPrefab" || destroyBoomEvent || destroy) return;
    Arm(kBarrelSeconds);
    Paint(boomStartColor);
    fireParticle = ParticleSystemManager::instance->SpawnParticleSystem("barrel_fire", bodycom->GetObject(), Vec3(0),
                                                                        kBarrelSeconds, true, false);
}

// Overwrites whatever time was left. From then on OnFrame only runs the timer and no longer looks
// at the limits or at the health.
void BlockObjectComponent::StartTimer(float seconds) {
    destroyTimeEvent = true;
    destroyDealySec = seconds;
}

void BlockObjectComponent::Arm(float seconds) {
    StartTimer(seconds);
    destroyBoomEvent = true;
}

void BlockObjectComponent::OnFrame() {
    if (MainRoot::IsPaused()) return;
    // Must come before the test of destroy: Break sets that flag in the same call that starts this
    // wait, and the zombie would otherwise never come out.
    if (spawnZombie && (spawnZombieDelaySec -= Clock::Delta()) <= 0) ActivateSpawnZombie();
    if (destroy) return;

    // Measured from the camera, not the world: with the camera at 100, a block at 83 has x = -17
    // and is past the left limit of -16.
    const float x = bodycom->Position().x - GamePlaySystem::instance->TargetCameraPosition();
    const float speed = glm::length(bodycom->Velocity());
    if (destroyTimeEvent) {
        UpdateTimer(x);
    } else if (MainRoot::CurrentGame() != GameReason::StartWave && (x < LeftLimit() || x > RightLimit())) {
        bodycom->SetMask(BaseballController::kGroundMask);
        destroyBlinkEvent = true;
        StartTimer(LeaveSeconds());
    } else if (destroyEvent && (speed >= DestroyVelocity || speed <= kRestSpeed)) {
        // An explosive block gets its fuse whether it rests or flies. Others break at once when at
        // rest and a second later when fast; between the two speeds, say at 10 with the default of
        // 25, a spent block waits.
        if (IsExplosive()) return Arm(kFuseSeconds);
        speed <= kRestSpeed ? Break() : StartTimer(kFuseSeconds);
    }
}

void BlockObjectComponent::UpdateTimer(float x) {
    // The blinks can end the timer early. The block is hidden for the fourth time after about 7 *
    // 0.15 = 1.05 seconds, so one that leaves the view breaks then, still hidden, and not after
    // its full 2 seconds.
    if (destroyBlinkCount >= kBlinks) destroyDealySec = 0;
    BlinkUpdate();
    if (destroyBoomEvent) BoomUpdate();
    if (MainRoot::CurrentGame() != GameReason::StartWave && x < kDropLeft)
        bodycom->SetMask(BaseballController::kGroundMask);
    if ((destroyDealySec -= Clock::Delta()) <= 0) Break();
}

void BlockObjectComponent::BlinkUpdate() {
    // The order matters: the delay adds up only while blinking is on and blinks remain.
    if (!destroyBlinkEvent || destroyBlinkCount >= kBlinks || (destroyBlinkDelaySec += Clock::Delta()) <= kBlinkSeconds)
        return;
    destroyBlinkDelaySec = 0;
    destroyBlinkAni = !destroyBlinkAni;
    // Adds one only when the block is hidden, so a blink is one off and on.
    destroyBlinkCount += destroyBlinkAni;
    for (const auto& renderer : boxRendererList) renderer->SetEnabled(!destroyBlinkAni);
}

// A barrel's 3 seconds pass through all three rates, while a fuse of 1 second goes to the fastest
// almost at once.
float BlockObjectComponent::BoomPhaseSeconds() const {
    // The flashing quickens as the fuse burns down.
    return destroyDealySec < 1 ? 0.05f : destroyDealySec < 2 ? 0.15f : 0.25f;
}

void BlockObjectComponent::BoomUpdate() {
    if ((destroyBoomBlinkDelay += Clock::Delta()) <= BoomPhaseSeconds()) return;
    destroyBoomBlinkDelay = 0;
    // The exchange yields the old value, false at first, so the first flash shows the end colour;
    // a lit barrel already wears the start colour.
    Paint(std::exchange(destroyBoomAni, !destroyBoomAni) ? boomStartColor : boomEndColor);
}

void BlockObjectComponent::Paint(Color color) const {
    for (Material* material : boxMaterialList) {
        if (material) material->SetColor(color);
    }
}

void BlockObjectComponent::CreateSpawnZombie() {
    // Lower IDs mean that the block hides nothing. The zombie is marked as boxed before Start
    // runs, then kept inactive until the block breaks.
    if (SpawnZombieID < MonsterManager::kFirstMonsterID) return;
    spawnZombieController = MonsterManager::instance->CreateMonster(SpawnZombieID);
    if (!spawnZombieController) return;
    spawnZombieController->SetZombieBox(true);
    spawnZombieController->Start();
    spawnZombieController->SetActivate(false);
}

void BlockObjectComponent::ActivateSpawnZombie() {
    spawnZombie = false;
    // Emptying the reference hands the zombie over, so a second call does nothing and OnDestroy
    // leaves him alone.
    if (const auto zombie = std::exchange(spawnZombieController, {}))
        MonsterManager::instance->LetOutOfBox(*zombie, spawnZombieCreatePos);
}

void BlockObjectComponent::Break() {
    destroy = true;
    const Vec2 position = bodycom->Position();
    const float x = position.x - GamePlaySystem::instance->TargetCameraPosition();
    const GameReason reason = MainRoot::CurrentGame();
    // Once the stage is decided, or between waves, a block only pays.
    const bool over = reason == GameReason::EndWait || reason == GameReason::StartWave ||
                      reason == GameReason::Success || reason == GameReason::Failed;
    // Outside this range, or once play is over, spawnZombie stays false, and a zombie made in
    // advance goes with the block in OnDestroy.
    if (!over && x >= kDropLeft && x <= kDropRight) {
        if (SpawnZombieID >= MonsterManager::kFirstMonsterID) {
            spawnZombie = true;
            spawnZombieDelaySec = MonsterManager::kUnboxingSeconds;
            // Kept now, because he comes out only after the unboxing wait.
            spawnZombieCreatePos = position;
            MonsterManager::instance->BeginUnboxing(position);
            for (const auto& renderer : boxRendererList) renderer->SetEnabled(false);
        }
        DropBrain();
        if (SpawnTime) ObjectParticleManager::instance->SpawnItemObjectParticle({position, 0}, 0);
    }
    AfterDestroy();
}

void BlockObjectComponent::DropBrain() const {
    if (spawnBrain != 1) return;
    ClientDataSettings::instance->AddBrain(1);
    ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
        bodycom->FirstFixture(), bodycom->Position() - Vec2(2, 0), "Brain", HelmetShapeType::Brain);
}

void BlockObjectComponent::AfterDestroy() {
    fireParticle.Release();
    // Without a row there are no effects, pay or explosion, though what Break dropped stays.
    if (!Row()) return;
    PlayDestruction();
    PayOut();
    if (IsExplosive()) Boom();
}

void BlockObjectComponent::PlayDestruction() const {
    PlayAnyOf(Row()->DestroySoundName);
    // A zombie's box bursts in front of the lane that he will walk in.
    const float z =
        SpawnZombieID >= MonsterManager::kFirstMonsterID
            ? static_cast<float>(MonsterManager::instance->GetLastCreateLine()) * ZombieController::kLaneDepth - 6
            : Position().z - 3;
    SetDestroyParticle({bodycom->Position(), z});
}

void BlockObjectComponent::PayOut() const {
    ClientDataSettings& run = *ClientDataSettings::instance;
    const BlockData& row = *Row();
    const Vec3 above(bodycom->Position() + Vec2(0, 1), Position().z - 3);
    ++run.CurrentObjectDestroy;
    if (row.Score > 0) {
        run.ResultScore += row.Score;
        ObjectParticleManager::instance->SpawnTextObjectParticle(above, row.Score, TextType::Score, true);
    }
    if (row.EarnGold <= 0) return;
    run.AddGold(row.EarnGold);
    // The gold is already paid in full, and the coins are for show: 4 gold gives one coin, 35
    // gives three, and 120 stops at five.
    for (int coins = std::clamp(row.EarnGold / kGoldPerCoin, 1, kMostCoins); coins > 0; --coins) {
        ObjectParticleManager::instance->SpawnCoinObjectParticle(above);
    }
    SoundManager::instance->PlaySound("coin_drop", false, kCoinSoundDelay);
}

// Clears the boom flag as it reads it. Only a barrel needs that flag; any other explosive goes off
// even if it broke without a fuse.
void BlockObjectComponent::Boom() {
    // A barrel that merely rolls out of view is not alight.
    if (!std::exchange(destroyBoomEvent, false) && Name() == "BarrelPrefab") return;
    const SKillParameters& charge = *Row()->BlockSkillParameter;
    // Passing itself as source keeps the block out of its own blast. A plain block in reach only
    // loses health or catches fire here, and explodes from its own OnFrame later.
    Blast{bodycom->Position(), charge.Range, charge.Damage}.Explode(this);
}
