/*
 * Turns touches on a widget into an input vector no longer than 1 and moves an optional stick to
 * match. OnStart must run first, since it stores the area's size and the stick's rest position
 * that the later steps use.
 */
#include "foundation/input/virtual_pad.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT_AS(Kestrix::VirtualPad, "VirtualPad");

namespace Kestrix {
namespace {

/// How far the stick moves from its rest, as a share of the touch area's size.
constexpr float kStickTravel = 1.0f / 3;

}  // namespace

void VirtualPad::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_tranTouchArea, m_tranStick);
}

void VirtualPad::OnStart() {
    if (!m_tranTouchArea) m_tranTouchArea = GetComponent<Widget>();
    if (!m_tranTouchArea) return Log::Error("{}: a virtual pad needs a widget as its touch area", Name());
    m_vecTouchAreaSize = m_tranTouchArea->Size();
    if (m_tranStick) stickRest_ = m_tranStick->LocalPosition();

    const Ref<Button> button = m_tranTouchArea->GetButton();
    button->SetSinks(false);
    // A press counts as a drag, so input starts before the finger moves.
    button->onPress.Add(Callback(this, &VirtualPad::OnDrag));
    button->onDrag.Add(Callback(this, &VirtualPad::OnDrag));
    button->onRelease.Add(Callback(this, &VirtualPad::OnRelease));
}

void VirtualPad::OnDrag() {
    if (m_vecTouchAreaSize.x <= 0 || m_vecTouchAreaSize.y <= 0) return;
    // Maps 0 to the size onto -1 to 1: in an area of 200 by 100, the point (150, 50) gives (0.5,
    // 0).
    SetInput(2.0f * m_tranTouchArea->GetButton()->TouchPoint() / m_vecTouchAreaSize - 1.0f);
}

void VirtualPad::SetInput(Vec2 input) {
    // Corners would exceed full input: (1, 1) becomes about (0.71, 0.71).
    if (glm::length(input) > 1) input = glm::normalize(input);
    m_vecInput = {input, 0};
    // Measured from the rest position, so repeated drags do not add up.
    if (m_tranStick) m_tranStick->SetLocalXY(stickRest_ + m_vecTouchAreaSize * kStickTravel * input);
}

}  // namespace Kestrix
