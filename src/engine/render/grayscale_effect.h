#pragma once

#include "engine/scene/component.h"

/// While enabled, drains the colour from what the camera on its object draws.
class GrayscaleEffect : public Component {
public:
    void Describe(Schema& schema) override;

    float strength = 0;  ///< From 0 (full colour) to 1 (grey).
};
