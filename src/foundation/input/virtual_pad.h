#pragma once

#include "engine/scene/component.h"

class Widget;

namespace Kestrix {

/// An on-screen joystick: a touch on its touch area gives an input within the unit circle and moves a
/// stick. The touch area needs its pivot at the bottom left.
class VirtualPad : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;

    /// Zero while nobody touches it; z is always 0.
    Vec3 input() const { return m_vecInput; }

private:
    void OnDrag();
    void OnRelease() { SetInput(Vec2(0)); }
    void SetInput(Vec2 input);

    Ref<Widget> m_tranTouchArea;  ///< The object's own widget, unless the template names another.
    Ref<Object> m_tranStick;
    Vec2 stickRest_{0};
    Vec2 m_vecTouchAreaSize{0};
    Vec3 m_vecInput{0};
};

}  // namespace Kestrix
