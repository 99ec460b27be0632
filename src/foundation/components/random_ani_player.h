#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Holds its object's animation back for a random time, so that a row of like objects doesn't move in step.
class RandomAniPlayer : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;

private:
    Routine EnableAfter(float seconds);

    float m_delayMin = 0;  ///< Seconds.
    float m_delayMax = 0;  ///< Seconds.
    bool m_unscaledTime = false;
    Ref<Component> m_animator;
};

}  // namespace Kestrix
