/*
 * Carries balls between two portal bodies on each physics step, and otherwise answers hits as a
 * block does. OnPhysicsStep tries each active ball in both directions through Pass, which does the
 * checks and the move. The last exit is remembered on the ball, not here.
 */
#include "data/tables/ball_kind.h"
#include "data/tables/block_data_settings.h"
#include "engine/scene/schema.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/block_object_component.h"

/// Two portals. A ball that flies rightwards into the first comes out of the second, and one that flies leftwards into
/// the second comes out of the first. Nothing destroys it.
class WormHoleObjectComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(WormHoleParentBody, WormHoleChildBody);
    }
    void OnFrame() override {}
    void SetGrenadeSkill(float, float, Vec2) override {}

    bool OnBlockHit(SKillParameters& skillParam, const Hit&) override {
        SkillManager::instance->GetBaseballLinearDamage(skillParam, nullptr, this);
        if (skillParam.MainType == BallKind::kPenetration) ++skillParam.PenetrationCount;
        return true;
    }
    void SetEffectParticle(Vec3 position) override {
        if (!Row() || Row()->HitPrefabName.empty()) return;
        SetSFX();
        BlockObjectComponent::SetEffectParticle(position);
    }

    void OnPhysicsStep() override {
        for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
            if (ball->CreateMonster()) continue;
            // The way back is tried only when the first attempt moved nothing, so a ball changes
            // portals at most once a step.
            if (!Pass(*ball, *WormHoleParentBody, *WormHoleChildBody, 1))
                Pass(*ball, *WormHoleChildBody, *WormHoleParentBody, -1);
        }
    }

private:
    static constexpr float kLeastSpeed = 5;

    static bool Pass(BaseballController& ball, Body& in, Body& out, float direction) {
        Body& body = *ball.BaseballBody();
        const Vec2 velocity = body.Velocity();
        // The portal a ball last came out of refuses it, or it could be sent straight back. The
        // sign makes one test of both directions: with -1, a velocity.x of -12 gives 12 and
        // passes, while -4 gives 4 and is refused.
        if (ball.LastWormHoleBody == &in || velocity.x * direction <= kLeastSpeed) return false;
        if (!body.FirstFixture().Overlaps(in.FirstFixture())) return false;
        // The velocity was copied above, so this reset does not lose it.
        body.ResetMotion();
        body.SetPosition(out.Position() + Vec2(direction, 0));
        body.SetVelocity(velocity * Vec2(out.GetObject()->Up()));
        ball.LastWormHoleBody = &out;
        return true;
    }

    Ref<Body> WormHoleParentBody, WormHoleChildBody;
};

REGISTER_COMPONENT(WormHoleObjectComponent);
