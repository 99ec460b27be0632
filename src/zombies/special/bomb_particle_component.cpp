/*
 * Moves a loose bomb and decides when it goes off. A plain throw rolls until it passes the stop
 * line or the right edge, or until a ball, mine or blast reaches it, while a throw with an impulse
 * listens to its timer alone. Both start in spawnBombParticle and end in Boom, which acts once.
 */
#include "zombies/special/bomb_particle_component.h"

#include "data/tables/skill_parameters.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(BombParticleComponent);

namespace {

/// Towards the batter and down; it leaves at a share of this.
constexpr Vec2 kThrow(-30, -5);
// The bomb leaves at 0.3 * (-30, -5) = (-9, -1.5).
constexpr float kThrowShare = 0.3f;
constexpr float kAutoDestroySeconds = 0.8f;
/// From the camera.
constexpr float kRightEdge = 40;

}  // namespace

void BombParticleComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    bomb_.Describe(schema);
    DESCRIBE_FIELDS(ParticleBody);
}

void BombParticleComponent::CheckBombParticleGeneratingContacts(float x, float y) {
    spawnBombParticle(x, y, kThrow, Vec2(0), kThrowShare);
}

void BombParticleComponent::spawnBombParticle(float x, float y, Vec2 velA, Vec2 velB, float intensity) {
    Start();
    activateMonster = true;
    const Vec2 throwVelocity = velA + velB;
    GetObject()->SetPosition({x, y, 0});
    // Any spin will do, as long as it is the same every time.
    ParticleBody->SetPose({x, y}, glm::dot(throwVelocity, throwVelocity));
    ParticleBody->SetVelocity(intensity * throwVelocity);
}

void BombParticleComponent::CheckBombParticleGeneratingContacts(float x, float y, float velX, float velY) {
    CheckBombParticleGeneratingContacts(x, y);
    // Clears the velocity of the ordinary throw made just above, so that the impulse alone moves
    // the bomb.
    ParticleBody->ResetMotion();
    ParticleBody->ApplyImpulse({velX, velY});
    autoDestroy = true;
    autoDestroySec = kAutoDestroySeconds;
}

void BombParticleComponent::OnFrame() {
    if (!activateMonster || destroy) return;
    if (autoDestroy) {
        if ((autoDestroySec -= Clock::Delta()) <= 0) Boom();
        return;
    }
    bomb_.Pulse();
    if (Position().x < stopPosition || Position().x > GamePlaySystem::instance->TargetCameraPosition() + kRightEdge)
        Boom();
}

void BombParticleComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    const auto ball = hit.fA.GetBody()->GetComponentInParent<BaseballController>();
    // A ball that has already hit something doesn't count. This one is marked as spent before the
    // explosion, so it can't be used for a second hit.
    if (autoDestroy || destroy || !ball || ball->IsHit()) return;
    ball->SetIsHit(true);
    Boom();
}

void BombParticleComponent::SetMineSkill(SKillParameters& skillParam) {
    if (autoDestroy || destroy || !IsPlantedMine(skillParam) || skillParam.Limits <= 0) return;
    // Setting the bomb off uses up one of the mine's charges.
    --skillParam.Limits;
    Boom();
}

void BombParticleComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    // Needs no test of destroy, since Boom turns away a second call itself.
    if (!autoDestroy) Boom();
}

void BombParticleComponent::Boom() {
    // Marked first, because the blast below may reach this bomb again through SetGrenadeSkill.
    if (std::exchange(destroy, true)) return;
    destroyDealySec = 0;
    // The batter is struck only if the bomb goes off near the stop line, on either side of it.
    if (std::abs(Position().x - stopPosition) <= LitBomb::kBatterReach) StrikeBatter();
    ShowEffect("bomb_ground_explosion", Position());
    PlaySound("bomb_explode");
    BlowUpSurroundings();
}
