#pragma once

#include "engine/physics/body.h"
#include "waves/skills/parachute_item_component.h"
#include "waves/skills/skill_actor.h"

class BalloonComponent;
class Mesh;

/// The supply crate: sinks to the street under its parachute, bursts open and sets down an item.
class ParachuteAirborneComponent : public SkillActor {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override;
    /// The item is set down, and the parachute put away, a little after the landing; neither waits for a pause.
    void OnFrame() override;

    /// Drops it from where it has been put, and as it is tilted; or parks it, and calls off its item.
    void SetActivate(bool bActive);
    /// Its item has been granted: it rests until its next use.
    void Release();
    /// It is in the air, or has landed and not yet set its item down.
    bool IsBringing() const { return isAirborne || dropItem; }

protected:
    Ref<Animator>& ActorAnimator() override { return parachuteAnimator; }

private:
    bool OnCollisionEvent(Fixture own, Fixture other, const Contact& contact);

    Ref<Body> ParachuteBody;
    Ref<BalloonComponent> BallonScript;
    /// What lands: the crate, on `ParachuteBody`.
    Ref<Object> ParachuteObject;
    std::vector<Ref<Mesh>> ParachuteMesh;
    Ref<ParachuteItemComponent> itemComponent;
    Ref<Animator> parachuteAnimator;
    /// Drawn anew for each drop, except in the tutorial.
    ParachuteType parachuteType = ParachuteType::Iceball;
    bool isAirborne = false;
    /// The item is to be set down, in that many seconds.
    bool dropItem = false;
    float dropItemDelaySec = 0;
    /// The parachute is to be put away, in that many seconds.
    bool parachuteRenderEnabled = false;
    float parachuteRenderDelaySec = 0;
};
