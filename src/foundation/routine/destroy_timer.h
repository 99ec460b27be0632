#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Destroys its object, or switches it off, some game time after each enabling.
class DestroyTimer : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_fTime = 1;  ///< Seconds.
    bool m_bDisable = false;
    double m_fDestroyTime = 0;
};

}  // namespace Kestrix
