/*
 * Disables the object's animation on start, then enables it from a routine after a random delay.
 */
#include "foundation/components/random_ani_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::RandomAniPlayer, "RandomAniPlayer");

namespace Kestrix {

void RandomAniPlayer::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_delayMin, m_delayMax, m_unscaledTime);
}

void RandomAniPlayer::OnStart() {
    m_animator = GetComponent<Animator>();
    // An `Animator` takes precedence; the clip player is held back only where there is none.
    if (!m_animator) m_animator = GetComponent<ClipPlayer>();
    if (m_animator) m_animator->SetEnabled(false);
    StartRoutine(EnableAfter(Random::Range(m_delayMin, m_delayMax)));
}

Routine RandomAniPlayer::EnableAfter(float seconds) {
    // Picks the clock for the delay: real time or game time.
    const auto wait = m_unscaledTime ? &RealSeconds : &Seconds;
    co_await wait(seconds);
    if (m_animator) m_animator->SetEnabled(true);
}

}  // namespace Kestrix
