/*
 * Drops a crate under a balloon and hands over its item after the landing. SetActivate(true) lines
 * the two up and leaves them to physics; the first ground contact fixes the crate on the street
 * and starts two countdowns, which OnFrame runs to set the item down and hide the parachute. The
 * item is told which crate brought it and calls Release on it once granted, unless that crate is
 * already bringing another.
 */
#include "waves/skills/parachute_airborne_component.h"

#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/schema.h"
#include "presentation/effects/particle_system_manager.h"
#include "waves/balloon_component.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(ParachuteAirborneComponent);

namespace {

/// From the landing: the item comes out, and the parachute is put away.
constexpr float kOpenSeconds = 0.4f, kFoldSeconds = 0.8f;
constexpr Vec3 kItemPlace{0, 3.5f, -10}, kBurstPlace{0, 1.5f, -3};
/// Above the crate's foot: where its lines are tied, and the balloon.
constexpr float kKnotHeight = 3, kBalloonHeight = 8.23f;

}  // namespace

void ParachuteAirborneComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParachuteBody, BallonScript, ParachuteObject, ParachuteMesh, itemComponent);
}

void ParachuteAirborneComponent::OnCreate() {
    SkillActor::OnCreate();
    ParachuteBody->AddContactHandler({this, &ParachuteAirborneComponent::OnCollisionEvent});
    // The item may still be on its way when the crate is taken up for the next drop.
    itemComponent->GetObject()->SetParent(nullptr);
}

void ParachuteAirborneComponent::OnDestroy() {
    // OnCreate took the item out of the crate's hierarchy, so it has to be destroyed separately.
    if (itemComponent) itemComponent->GetObject()->Destroy();
}

void ParachuteAirborneComponent::SetActivate(bool bActive) {
    isAirborne = bActive;
    ParachuteBody->SetType(bActive ? BodyType::Dynamic : BodyType::Static);
    parachuteAnimator->Play(bActive ? "Fall" : "Wait");
    // Parking calls off both countdowns and the item, but leaves the crate where it is.
    if (!bActive) {
        BallonScript->SetActivate(false);
        dropItem = parachuteRenderEnabled = false;
        return itemComponent->DisableTrans();
    }
    if (ClientDataSettings::TutorialNumber() < 0) {
        // The upper bound is not drawn, so this gives 0 to 5, the six balls; FirstAid and the
        // kinds after it do not come from here. In the tutorial the type stays as it was.
        parachuteType = static_cast<ParachuteType>(Random::Range(0, static_cast<int>(ParachuteType::FirstAid)));
    }
    for (Mesh* mesh : ParachuteMesh) {
        if (mesh) mesh->SetEnabled(true);
    }
    Object& crate = *ParachuteObject;
    crate.SetLocalPosition(Vec3(0));
    crate.SetLocalAngle(0);
    // The knot tilts with the crate, while the balloon is set straight above the knot. An upright
    // crate at height 20 has its knot at 23 and its balloon at 28.23.
    const Vec3 knot = crate.Position() + crate.Rotation() * Vec3(0, kKnotHeight, 0);
    const Vec3 balloonPlace = knot + Vec3(0, kBalloonHeight - kKnotHeight, 0);
    BalloonComponent& balloon = *BallonScript;
    for (Body* body : {balloon.BalloonParentBody.Get(), balloon.RevoluteParentBody.Get()}) {
        if (!body) continue;
        body->GetObject()->SetPosition(balloonPlace);
        body->GetObject()->SetAngle(0);
    }
    balloon.SetActivate(true);
    // So far the objects have been placed. Each body is now brought to its object, rid of the
    // motion of the last drop and woken, so that the fall starts from rest.
    for (Body* body : {ParachuteBody.Get(), balloon.BalloonParentBody.Get(), balloon.RevoluteParentBody.Get()}) {
        if (!body) continue;
        body->MoveToObject();
        body->ResetMotion();
        body->SetAwake(true);
    }
}

bool ParachuteAirborneComponent::OnCollisionEvent(Fixture, Fixture other, const Contact&) {
    // The tag is tested first, so that touching anything else leaves `isAirborne` set; the
    // exchange then lets only the first ground contact land the crate.
    if (other.Tag() != "ground" || !std::exchange(isAirborne, false)) return true;
    parachuteAnimator->SetTrigger("DropTrigger");
    const Vec3 foot(ParachuteBody->Position().x, ZombieController::kStreetY, ParachuteObject->Position().z);
    BallonScript->SetActivate(false);
    ParachuteBody->SetType(BodyType::Static);
    ParachuteBody->SetPose(foot, 0);
    dropItem = true;
    dropItemDelaySec = kOpenSeconds;
    parachuteRenderEnabled = true;
    parachuteRenderDelaySec = kFoldSeconds;
    ParticleSystemManager::instance->SpawnParticleSystem("supply_item", foot + kBurstPlace);
    return true;
}

void ParachuteAirborneComponent::OnFrame() {
    if (dropItem && (dropItemDelaySec -= Clock::Delta()) <= 0) {
        dropItem = false;
        const Vec3 place = Vec3(ParachuteBody->Position(), ParachuteObject->Position().z) + kItemPlace;
        itemComponent->SetParachuteType(parachuteType, place, this);
    }
    if (parachuteRenderEnabled && (parachuteRenderDelaySec -= Clock::Delta()) <= 0) {
        parachuteRenderEnabled = false;
        for (Mesh* mesh : ParachuteMesh) {
            if (mesh) mesh->SetEnabled(false);
        }
    }
}

void ParachuteAirborneComponent::Release() {
    // Parking also hides the item.
    SetActivate(false);
}
