/*
 * Holds the animator off until the delay has run out, then mirrors the object whenever it passes
 * the turning point ahead. It only reads x and flips the scale; the walking itself is not done
 * here.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"

/// A decoration that waits a while and then shambles to and fro.
class RoamingZombie : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(moveDelay); }

    void OnStart() override {
        animator = GetComponent<Animator>();
        animator->SetEnabled(false);
    }

    void OnFrame() override {
        moveDelay = std::max(moveDelay - Clock::Delta(), 0.0f);
        if (moveDelay > 0) return;
        animator->SetEnabled(true);
        const float x = GetObject()->LocalPosition().x;
        // Only the edge it is heading for counts. At -29 it turns from left to right once, and on
        // the next frame the test is against 26, so it does not flip back.
        if (leftMove ? x >= kLeftTurn : x <= kRightTurn) return;
        leftMove = !leftMove;
        GetObject()->SetLocalScale(GetObject()->LocalScale() * Vec3(-1, 1, 1));
    }

private:
    /// In its parent's space.
    static constexpr float kLeftTurn = -28, kRightTurn = 26;

    float moveDelay = 0;
    bool leftMove = true;
    Ref<Animator> animator;
};

REGISTER_COMPONENT(RoamingZombie);
