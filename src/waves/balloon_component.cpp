/*
 * Sets up a balloon's bodies, freezes or frees them, and carries out its pop. A hit is only
 * reported to the zombie or block it holds; bursting is the separate call `Pop`, which tints the
 * effect, releases the load and destroys the balloon. `BalloonParentBody` is used unchecked and
 * must be set, while most other parts may be missing.
 */
#include "waves/balloon_component.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "waves/block_object_component.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr float kBurstSeconds = 0.1f;

}  // namespace

/// On the effect of a pop: gives its two parts the balloon's colour.
class BalloonParticleComponent : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(balloonEffect1, balloonEffect2); }

    void SetParticle(Color color) const {
        for (const Ref<ParticleSystem>& system : {balloonEffect1, balloonEffect2}) {
            if (system) system->SetStartColor(color);
        }
    }

private:
    Ref<ParticleSystem> balloonEffect1, balloonEffect2;
};

REGISTER_COMPONENT(BalloonComponent);
REGISTER_COMPONENT(BalloonParticleComponent);

void BalloonComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(CustomGraviryScale, ParentZombieController, ParentBlockObject, BalloonParentBody, BalloonBody,
                    UmbrellaBody, WeldJoint, RevoluteParentBody, RevoluteJoint, HeadJoint, BalloonSprite);
    schema.Field("enBalloonColor", enBalloonColor,
                 {"Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple", "Violet", "Pink"});
}

void BalloonComponent::OnCreate() {
    if (RevoluteParentBody) RevoluteParentBody->SetFixedRotation(true);
    BalloonParentBody->SetLinearDamping(1);
    BalloonParentBody->SetAngularDamping(1);
    if (BalloonBody) BalloonBody->AddContactHandler({this, &BalloonComponent::OnContact});
    BalloonParentBody->SetGravityScale(CustomGraviryScale);
    if (BalloonSprite) BalloonSprite->SetImage(fmt::format("blocks/ballon{}", static_cast<int>(enBalloonColor)));
}

void BalloonComponent::SetActivate(bool active) {
    activateBalloon = active;
    for (const Ref<Body>& body : {BalloonParentBody, UmbrellaBody, RevoluteParentBody}) {
        if (!body) continue;
        body->SetUpdateBody(active);
        body->SetType(active ? BodyType::Dynamic : BodyType::Static);
        // Puts the body where its object is now, in case the object was moved while the body was
        // frozen.
        if (active) body->SetPosition(Vec2(body->GetObject()->Position()));
    }
    if (!active) return;
    // The joints come after the loop, so that they take hold only once every body is in place.
    if (WeldJoint) WeldJoint->SetEnabled(true);
    if (RevoluteJoint) RevoluteJoint->SetEnabled(true);
}

void BalloonComponent::RemoveJoint() {
    for (const Ref<Joint>& joint : {Ref<Joint>(WeldJoint), Ref<Joint>(RevoluteJoint), Ref<Joint>(HeadJoint)}) {
        if (joint) joint->Remove();
    }
    // Follows the removal of the joints, which may be attached to this body. Emptying the
    // reference makes later calls, here and in `SetActivate`, pass it over.
    if (RevoluteParentBody) std::exchange(RevoluteParentBody, {})->DestroyComponent();
}

void BalloonComponent::OnBalloonHit() {
    if (ParentZombieController) ParentZombieController->OnBalloonHit();
    if (ParentBlockObject) ParentBlockObject->OnBalloonHit();
}

void BalloonComponent::Pop() {
    ParticleSystemManager& effects = *ParticleSystemManager::instance;
    const auto burst =
        effects.SpawnParticleSystem("balloon_pop", BalloonParentBody->GetObject()->Position() - Vec3(0, 0, 3));
    if (const auto tint = burst.GetComponent<BalloonParticleComponent>())
        tint->SetParticle(effects.balloonColorList.at(static_cast<size_t>(enBalloonColor)));
    SoundManager::instance->PlaySound("balloon_pop");
    // Done at once rather than left to the destruction, so the load is free before the balloon
    // disappears 0.1 seconds later.
    RemoveJoint();
    GetObject()->DestroyAfter(kBurstSeconds);
}
