#pragma once

#include "zombies/walking/hopping_zombie_component.h"

/// Bounces in on a pogo stick, in one of several helmets.
class PogoZombieComponent : public HoppingZombieComponent {
public:
    void Describe(Schema& schema) override;
    /// The hop clip's event.
    void OnPogoEvnet() { PlaySound("pogo_z"); }

protected:
    std::string HelmetDebris() const override;
};
