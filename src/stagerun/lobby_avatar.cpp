/*
 * Times the fidgets of a lobby model and tints it by ownership. Nothing is timed until a derived
 * class calls StartIdling, which fetches the animator and restarts the count.
 */
#include "stagerun/lobby_avatar.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace {

constexpr float kFidgetSeconds = 5;
constexpr int kFidgets = 3;
constexpr Color kUnownedColor = Color::Grey(0.3f);

}  // namespace

void LobbyAvatar::Describe(Schema& schema) {
    DESCRIBE_FIELDS(renderList);
}

void LobbyAvatar::StartIdling() {
    animator_ = GetComponent<Animator>();
    animator_->SetBool("Lobby", true);
    animator_->SetRootMotion(false);
    idleTimer_ = 0;
}

void LobbyAvatar::OnFrame() {
    if (!animator_) return;
    idleTimer_ += Clock::Delta();
    // The slack absorbs rounding in the summed frame times. A frame landing on 5 seconds sets off
    // a pet at once, but a character only on the next frame.
    const bool due = onTheMark_ ? idleTimer_ >= kFidgetSeconds - Clock::kSlackSeconds
                                : idleTimer_ > kFidgetSeconds + Clock::kSlackSeconds;
    if (!due) return;
    idleTimer_ = 0;
    animator_->SetTrigger(fmt::format("{}{}", idleTrigger_, Random::Range(0, kFidgets)));
}

void LobbyAvatar::PlaySelection() {
    // Fetches the animator itself, so it does not depend on StartIdling.
    GetComponent<Animator>()->SetTrigger("SelectTrigger");
}

void LobbyAvatar::SetRenderer(bool owned) {
    for (Renderer* renderer : renderList) renderer->SetColor(owned ? kNeutralColor : kUnownedColor);
}
