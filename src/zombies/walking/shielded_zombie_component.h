#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

class ZombiebodyShieldComponent;

/// What the kinds with a shield share. The shield breaks with the body armour; the zombie then goes on with the
/// clips of animator layer 1.
class ShieldedZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnHitBody(float damage, const Hit& hit) override;
    /// Both layers' attack clips raise the event, each with its index; only the one in use lands.
    void OnAttackEvent(int param) override;
    void OnFly(bool left) override;

    Ref<Renderer> ShieldMesh;
    Ref<ZombiebodyShieldComponent> shieldComponent;

protected:
    void RetireParts() override;
};
