#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// A walker under a bucket.
class BucketZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;
};
