/*
 * Gives the player one brain per zombie, by whichever comes first of a beheading and a landing.
 * Both go through `GiveUpBrain`, whose flag is never set again, and then throw the brain as helmet
 * debris. A death by a body hit leaves the head on but makes it dynamic.
 */
#include "zombies/walking/brain_zombie_component.h"

#include "data/state/client_data_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/object_particle_manager.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(BrainZombieComponent);

namespace {

/// Where a brain that pops out on landing starts, from the head.
constexpr Vec2 kPopOffset(-2.3f, 1);
constexpr Vec2 kPopVelocity(40, -20);
constexpr float kPopPerBodySpeed = 10;

}  // namespace

void BrainZombieComponent::Describe(Schema& schema) {
    BasicZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieBrainRenderer);
}

void BrainZombieComponent::SetActivate(bool active) {
    BasicZombieComponent::SetActivate(active);
    // Emptied after the base call, so that entries made during it are dropped too.
    humanList.clear();
}

void BrainZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    if (!targetHead && ZombieHeadScript) ZombieHeadScript->ChangeDynamic();
    BasicZombieComponent::OnDeath(targetHead, damage, hit);
}

bool BrainZombieComponent::Behead(const Hit& hit) {
    // Asking the base first leaves the brain in place if there was no head to knock off.
    if (!BasicZombieComponent::Behead(hit)) return false;
    // The brain is credited even without a contact; only its debris needs one.
    if (GiveUpBrain() && hit) {
        ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
            hit.fA, hit.fB, hit.contact, CurrentMonsterData.HelmetTypeName, HelmetShapeType::Brain);
    }
    return true;
}

void BrainZombieComponent::LandingZombie() {
    const Vec2 velocity = ZombieBodyScript->LinearVelocity();
    // The speed is tested first because `GiveUpBrain` spends the brain: a call while the body
    // still rises must cost nothing.
    if (velocity.y > 0 || !GiveUpBrain()) return;
    const Ref<Body> head = ZombieHeadScript->ZombieHeadBody();
    // The brain pops the way the body moves, at 40 plus 10 for each unit of its speed: 3 gives 70,
    // and -3 gives -70. A body without sideways speed counts as moving left, which gives -40.
    const float sideways = (velocity.x > 0 ? kPopVelocity.x : -kPopVelocity.x) + kPopPerBodySpeed * velocity.x;
    ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
        head->FirstFixture(), head->Position() + kPopOffset, Vec2(sideways, kPopVelocity.y),
        CurrentMonsterData.HelmetTypeName, HelmetShapeType::Brain);
}

bool BrainZombieComponent::GiveUpBrain() {
    if (!std::exchange(hasBrain_, false)) return false;
    Hide(ZombieBrainRenderer);
    std::erase(zombieRendererList, ZombieBrainRenderer);
    ClientDataSettings::instance->AddBrain(1);
    return true;
}
