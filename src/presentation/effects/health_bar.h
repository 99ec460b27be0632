#pragma once

#include "engine/scene/component.h"

class BlockObjectComponent;
class ClippedSprite;
class SpriteRenderer;
class ZombieController;

/// The bars over a zombie (body and head) or a block (which uses the head's). They show up when the health changes:
/// the front layer drops at once, the back layer catches up, and two seconds after the last change they hide.
/// A template gets one with `<Object extends="ParticleObject/HealthBar" position="…"/>`; unless its fields name a
/// target, it shows the zombie or block that it sits under.
class HealthBar : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnFrame() override;

    Ref<ZombieController> zombieController;
    Ref<BlockObjectComponent> blockObjectComponent;
    Ref<Object> healthBarObject;
    Ref<SpriteRenderer> eliteSprite;
    /// Optional: the bar rises and falls with this object's local y.
    Ref<Object> modifyTrans;

private:
    /// One bar of two layers.
    struct Gauge {
        void Reset(float health);
        /// True if the health differs from the one shown.
        bool Show(float health);
        void CatchUp();
        float Fraction(float health) const;

        /// Hidden when there is no such health to show.
        Ref<Object> frame;
        Ref<ClippedSprite> back;
        Ref<ClippedSprite> front;
        float maxHealth = 0;
        float currentHealth = 0;
        float damage = 0;
        /// Seconds left of the back layer's catching up.
        float delayTime = 0;
    };

    Gauge body_;
    Gauge head_;
    /// Seconds until the bars hide.
    float delayTime = 0;
    Vec3 basePosition{0};
};
