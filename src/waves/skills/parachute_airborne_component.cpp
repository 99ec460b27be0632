#include "waves/skills/parachute_airborne_component.h"

#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ParachuteAirborneComponent);

namespace {

constexpr float kOpenSeconds = 0.4f;
constexpr Vec3 kItemPlace{0, 3.5f, -10};

}  // namespace

void ParachuteAirborneComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParachuteBody, itemComponent);
}

void ParachuteAirborneComponent::OnCreate() {
    SkillActor::OnCreate();
    ParachuteBody->AddContactHandler({this, &ParachuteAirborneComponent::OnCollisionEvent});
    // The item may still be on its way when the crate is taken up for the next drop.
    itemComponent->GetObject()->SetParent(nullptr);
}

void ParachuteAirborneComponent::OnDestroy() {
    if (itemComponent) itemComponent->GetObject()->Destroy();
}

void ParachuteAirborneComponent::SetActivate(bool bActive) {
    isAirborne = bActive;
    ParachuteBody->SetEnabled(bActive);
    animator_->Play(bActive ? "Fall" : "Wait");
    if (!bActive) {
        StopAllRoutines();
        return itemComponent->DisableTrans();
    }
    if (ClientDataSettings::TutorialNumber() < 0) {
        parachuteType = static_cast<ParachuteType>(Random::Range(0, static_cast<int>(ParachuteType::FirstAid)));
    }
    GetObject()->SetAngle(0);
    ParachuteBody->MoveToObject();
    ParachuteBody->ResetMotion();
    ParachuteBody->SetAwake(true);
}

bool ParachuteAirborneComponent::OnCollisionEvent(Fixture, Fixture other, const Contact&) {
    if (other.Tag() != "ground" || !std::exchange(isAirborne, false)) return true;
    animator_->SetTrigger("DropTrigger");
    SpawnEffect("supply_item", {0, 1.5f, -3});
    After(kOpenSeconds, [this, type = parachuteType, place = Position() + kItemPlace] {
        itemComponent->SetParachuteType(type, place);
    });
    return true;
}
