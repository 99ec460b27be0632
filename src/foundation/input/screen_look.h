#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// An area for looking around by dragging. It takes the touches on its object's widget, and as this game's camera
/// does not turn, does nothing with them.
class ScreenLook : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;

    Vec2 Sensitivity{1, 1};

private:
    Vec2 ApplySensitivity(Vec2 input) const { return input * Sensitivity; }
};

}  // namespace Kestrix
