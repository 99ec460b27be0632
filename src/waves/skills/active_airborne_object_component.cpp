#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/blast.h"
#include "waves/block_object_component.h"

/// The crate of TNT that the player has dropped where he touched: it sinks under its parachute, and explodes a second
/// after it last touched the street or a block.
class ActiveAirborneObjectComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(Parachute);
    }
    void OnStart() override { SkillManager::instance->UseActiveSkill(SkillSlot::kTnt, currentSkillParam); }

    void SetEffectParticle(Vec3 position) override {
        ParticleSystemManager::instance->SpawnParticleSystem("barrier_hit", position);
    }

    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override {
        if (Health <= 0) return;
        CutLoose();
        TakeDamage(damage);
        const Vec2 away = bodycom->Position() - baseballPos;
        if (radius > 0) bodycom->ApplyImpulse(Vec2(std::copysign(glm::length(away), away.x), away.y) * damage / radius);
    }

private:
    static constexpr float kFuseSeconds = 1;

    float LeftLimit() const override { return -GamePlaySystem::kZoneOffset - 1; }

    void CutLoose() {
        Parachute->SetActive(false);
        bodycom->SetLinearDamping(0);
    }

    bool OnCollisionEvent(Fixture, Fixture other, const Contact&) override {
        if (other.Tag() != "block" && other.Tag() != "ground") return true;
        CutLoose();
        Arm(kFuseSeconds);
        if (std::exchange(falling, true)) Knock(other);
        return true;
    }

    void Break() override {
        destroy = true;
        SoundManager::instance->PlaySound("mine_explode");
        ParticleSystemManager::instance->SpawnParticleSystem("bomb_explosion", {bodycom->Position(), -60});
        if (currentSkillParam.MainType != "AirborneTNT") return;
        Blast{bodycom->Position(), currentSkillParam.Range, currentSkillParam.Damage}.Explode(this);
    }

    Ref<Object> Parachute;
    SKillParameters currentSkillParam;
    /// It has touched down, so that further knocks hurt it.
    bool falling = false;
};

REGISTER_COMPONENT(ActiveAirborneObjectComponent);
