/*
 * Each enabling sets a deadline on the game clock, and the first frame past it switches the
 * component off or destroys its object.
 */
#include "foundation/routine/destroy_timer.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::DestroyTimer, "DestroyTimer");

namespace Kestrix {

void DestroyTimer::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_fTime, m_bDisable);
}

void DestroyTimer::OnEnable() {
    m_fDestroyTime = Clock::Time() + m_fTime;
}

void DestroyTimer::OnFrame() {
    if (m_fDestroyTime >= Clock::Time()) return;
    // Out of reach until `OnEnable` sets it again.
    m_fDestroyTime = std::numeric_limits<float>::max();
    if (m_bDisable) {
        SetActive(false);
    } else {
        GetObject()->Destroy();
    }
}

}  // namespace Kestrix
