#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// A walker in one of several helmets, chosen by its row's variant.
class HelmetZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;

protected:
    std::string HelmetDebris() const override { return NumberedHelmetDebris(); }
};
