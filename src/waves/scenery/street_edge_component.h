#pragma once

#include "engine/scene/component.h"

/// Near scenery that only a screen of another shape than 16:9 sees. On a wider screen a building corner stands where
/// the zombies step onto the street, `Entry` right of the stage's camera, so that they come out from behind it; on a
/// taller one a bank of cloud hangs where the 16:9 view ends above, so that what falls from the sky comes out of it.
/// Neither is shown at 16:9, and neither changes what is played.
class StreetEdgeComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnAfterFrame() override;

    Ref<Object> Corner;
    Ref<Object> Clouds;
    /// From the stage's camera x to where the zombies walk on, in world units.
    float Entry = 38;
};
