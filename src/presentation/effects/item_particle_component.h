#pragma once

#include "presentation/effects/object_particle.h"
#include "presentation/effects/particle_system_data.h"

class Body;
class SpriteRenderer;

/// A treasure box or a time bonus. It pops up, bounces, and glides to the batter or to the HUD's clock. A box counts as
/// earned as soon as it is out; the time is given on arrival.
class ItemParticleComponent : public ObjectParticle {
public:
    enum ItemType { kTimeBonus, kNormalBox, kEpicBox };

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    void DisableTrans() override { Release(); }
    void Release() override;

    void SetParticle(Vec3 position, int type);
    /// It is out and has not begun its glide.
    bool Enabled() const { return enabled; }

    Ref<SpriteRenderer> itemSprite;
    Ref<Object> tboxNormal;
    Ref<Object> tboxEpic;

private:
    void Show(Ref<Object> look, float scale, std::string_view effect);
    void Glide();
    void Collect();

    bool enabled = false;
    Ref<Body> bodyCom;
    /// Seconds since it came out.
    float currentDelayTime = 0;
    int itemType = kTimeBonus;
    Ref<Object> look_;
    ParticleSystemData dropParticle;
};
