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
    /// One bar of two layers, over the body's fields or the head's.
    struct Gauge {
        void Reset(float health) const;
        /// True if the health differs from the one shown.
        bool Show(float health) const;
        void CatchUp() const;
        float Fraction(float health) const;

        const Ref<Object>& frame;
        const Ref<ClippedSprite>& back;
        const Ref<ClippedSprite>& front;
        float& maxHealth;
        float& currentHealth;
        float& damage;
        float& delayTime;
    };

    Gauge Body();
    Gauge Head();

    /// Hidden when there is no such health to show.
    Ref<Object> bodyFrame;
    Ref<Object> headFrame;
    Ref<ClippedSprite> bodyHealthBackSprite;
    Ref<ClippedSprite> bodyHealthFrontSprite;
    Ref<ClippedSprite> headHealthBackSprite;
    Ref<ClippedSprite> headHealthFrontSprite;
    /// Full, taken on the first frame.
    float bodyMaxHealth = 0;
    float headMaxHealth = 0;
    /// Last shown.
    float bodyCurrentHealth = 0;
    float headCurrentHealth = 0;
    /// Lost at the last change.
    float bodyDamage = 0;
    float headDamage = 0;
    /// Seconds left of each back layer's catching up.
    float bodyDelayTime = 0;
    float headDelayTime = 0;
    /// Seconds until the bars hide.
    float delayTime = 0;
    Vec3 basePosition{0};
};
