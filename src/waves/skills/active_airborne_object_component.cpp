#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "waves/blast.h"
#include "waves/block_object_component.h"

/// The crate of TNT that the player has dropped where he touched: it sinks under its parachute, and explodes a second
/// after it last touched the street or a block.
class ActiveAirborneObjectComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(AirborneBody, AirborneAnmator, AirborneRenderer, RopeRevoluteJoints, BallonScript);
    }
    void OnStart() override { SkillManager::instance->UseActiveSkill(SkillSlot::kTnt, currentSkillParam); }
    void OnFrame() override {
        if (airborneRendererEnabled && !MainRoot::IsPaused() && (rendererDelaySec -= Clock::Delta()) <= 0)
            PutAwayParachute();
        BlockObjectComponent::OnFrame();
    }

    void SetEffectParticle(Vec3 position) override {
        ParticleSystemManager::instance->SpawnParticleSystem("barrier_hit", position);
    }

    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override {
        if (Health <= 0) return;
        CutLoose(0);
        Log::Info("폭탄 대미지 : {}", damage);
        TakeDamage(damage);
        const Vec2 away = bodycom->Position() - baseballPos;
        if (radius > 0) bodycom->ApplyImpulse(Vec2(std::copysign(glm::length(away), away.x), away.y) * damage / radius);
    }

private:
    static constexpr float kFuseSeconds = 1, kFoldSeconds = 0.6f, kFlashSeconds = 0.1f;

    // It goes off a second after it has drifted behind the batter; nothing holds it back on the right.
    float LeftLimit() const override { return -GamePlaySystem::kZoneOffset - 1; }
    float RightLimit() const override { return std::numeric_limits<float>::infinity(); }
    float LeaveSeconds() const override { return kFuseSeconds; }

    /// Lets go of the balloon. The parachute folds up over the crate, and is gone after that long.
    void CutLoose(float seconds) {
        if (!BallonScript) return;
        for (const auto& joint : RopeRevoluteJoints) joint->Remove();
        BallonScript->RemoveJoint();
        std::exchange(BallonScript, {})->GetObject()->Destroy();
        bodycom->SetLinearDamping(0);
        AirborneBody->SetType(BodyType::Static);
        AirborneBody->SetPose(bodycom->Position() + Vec2(0, 1), 0);
        AirborneAnmator->SetEnabled(true);
        airborneRendererEnabled = true;
        rendererDelaySec = seconds;
        if (seconds <= 0) PutAwayParachute();
    }
    /// Hides the parachute, and clears it away with its lines, which hold nothing any more.
    void PutAwayParachute() {
        airborneRendererEnabled = false;
        if (AirborneRenderer) AirborneRenderer->SetEnabled(false);
        if (AirborneBody) AirborneBody->GetObject()->Destroy();
    }

    bool OnCollisionEvent(Fixture, Fixture other, const Contact&) override {
        if (other.Tag() != "block" && other.Tag() != "ground") return true;
        CutLoose(kFoldSeconds);
        Arm(kFuseSeconds);
        // The touchdown itself never hurts, nor does bouncing on what it touched down on.
        Knock(other, std::exchange(falling, true));
        return true;
    }
    float BoomPhaseSeconds() const override { return kFlashSeconds; }

    void Break() override {
        destroy = true;
        CutLoose(0);
        PutAwayParachute();
        SoundManager::instance->PlaySound("mine_explode");
        ParticleSystemManager::instance->SpawnParticleSystem("bomb_explosion", {bodycom->Position(), -60});
        if (currentSkillParam.MainType != "AirborneTNT") return;
        Blast{bodycom->Position(), currentSkillParam.Range, currentSkillParam.Damage}.Explode(this);
    }

    /// The parachute, which hangs between the balloon and the crate.
    Ref<Body> AirborneBody;
    Ref<Animator> AirborneAnmator;
    Ref<Renderer> AirborneRenderer;
    std::vector<Ref<Joint>> RopeRevoluteJoints;
    /// Empty once it has been cut loose.
    Ref<BalloonComponent> BallonScript;
    SKillParameters currentSkillParam;
    /// It has touched down, so that further knocks hurt it.
    bool falling = false;
    /// The folded parachute is still to be put away, after that long.
    bool airborneRendererEnabled = false;
    float rendererDelaySec = 0;
};

REGISTER_COMPONENT(ActiveAirborneObjectComponent);
