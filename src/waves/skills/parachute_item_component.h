#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/effects/particle_system_data.h"

class ParachuteAirborneComponent;

enum class ParachuteType { Iceball, Fireball, Multiball, Chainball, Mineball, Bombball, FirstAid, Rewind, DebtorTolm };

/// What a supply crate brings. It hovers for a moment, then flies to the pet and is granted. It has a child for each
/// kind, in their order.
class ParachuteItemComponent : public Component {
public:
    void OnCreate() override { DisableTrans(); }

    /// Sets it down there for the crate that brought it. One that is still on its way is granted first.
    void SetParachuteType(ParachuteType type, Vec3 position, ParachuteAirborneComponent* parent);
    /// Hides it, and grants nothing.
    void DisableTrans();

private:
    void FlyToPet();
    void ActiveParachute();

    ParachuteType parachuteType = ParachuteType::Iceball;
    Ref<ParachuteAirborneComponent> parentParachuteComponent;
    ParticleSystemData itemParticleData;
    Tween journey_;
};
