#pragma once

#include "zombies/walking/citizen_zombie_component.h"

/// A citizen zombie that lies on the street, growls, and only then gets up.
class CitizenEventZombieComponent : public CitizenZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    /// The growl's picture, of four sprites.
    Ref<Object> Growl;

protected:
    void OnSetUp() override;

private:
    void FadeGrowl();

    bool standUp = false;
    /// Seconds that it has lain active.
    float standUpDealySec = 0;
};
