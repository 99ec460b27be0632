#include "data/tables/ball_kind.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "waves/block_object_component.h"

/// A box of TNT on a rope under a balloon. Popping the balloon drops it, and hitting the box sets it off in the air.
class BalloonTnTComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(BallonScript, RopeRevoluteJoints);
    }
    void OnCreate() override {
        BlockObjectComponent::OnCreate();
        ParentObject = GetObject()->Parent();
    }

    void OnBalloonHit() override {
        if (!BallonScript) return;
        std::exchange(BallonScript, {})->Pop();
        for (const auto& joint : RopeRevoluteJoints) {
            joint->Remove();
            if (joint != RopeRevoluteJoints.back()) joint->GetObject()->DestroyAfter(kRopeSeconds);
        }
    }

    bool OnBlockHit(SKillParameters& skillParam, const Hit& hit) override {
        SkillManager::instance->GetBaseballLinearDamage(skillParam, nullptr, this);
        float damage = HitSpeed(hit);
        if (skillParam.MainType == BallKind::kPenetration && skillParam.PenetrationCount++ > 0) {
            damage -= damage * static_cast<float>(skillParam.PenetrationDamageReduction) / 100;
        }
        Log::Info("장애물대미지 : {}", damage);
        TakeDamage(std::nearbyint(damage));
        if (Health > 0) return true;
        if (BallonScript) BallonScript->RemoveJoint();
        RopeRevoluteJoints.back()->Remove();
        for (const auto& renderer : boxRendererList) renderer->SetEnabled(false);
        AfterDestroy();
        return true;
    }

private:
    static constexpr float kRopeSeconds = 0.1f;

    void AfterDestroy() override {
        if (!std::exchange(activeDestroy, true)) BlockObjectComponent::AfterDestroy();
    }

    Ref<BalloonComponent> BallonScript;
    /// From the balloon down; the last holds the box.
    std::vector<Ref<Joint>> RopeRevoluteJoints;
    /// It has paid and exploded.
    bool activeDestroy = false;
};

REGISTER_COMPONENT(BalloonTnTComponent);
