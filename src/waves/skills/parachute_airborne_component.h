#pragma once

#include "engine/physics/body.h"
#include "waves/skills/parachute_item_component.h"
#include "waves/skills/skill_actor.h"

class BalloonComponent;

/// The supply crate: sinks to the street under its parachute, bursts open and sets down an item.
class ParachuteAirborneComponent : public SkillActor {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Drops it from where it has been put, and as it is tilted; or parks it, and calls off its item.
    void SetActivate(bool bActive);

private:
    bool OnCollisionEvent(Fixture own, Fixture other, const Contact& contact);

    Ref<Body> ParachuteBody;
    Ref<BalloonComponent> BallonScript;
    Ref<ParachuteItemComponent> itemComponent;
    /// Drawn anew for each drop, except in the tutorial.
    ParachuteType parachuteType = ParachuteType::Iceball;
    bool isAirborne = false;
};
