#pragma once

#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_context.h"
#include "presentation/effects/particle_system_data.h"
#include "waves/skills/skill_actor.h"

class Renderer;

/// A wind-up bomb that races down the street and explodes at the first zombie that it touches.
class MiniBombComponent : public SkillActor {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Starts it where it has been put, or parks it.
    void SetActivate(bool bActive);

protected:
    Ref<Animator>& ActorAnimator() override { return debtorAnimator; }

private:
    bool OnCollisionEvent(Fixture own, Fixture other, const Contact& contact);
    /// Where the blast is shown, when it strikes about `centre`.
    Vec3 BlastShownAt(Vec2 centre) const;

    Ref<Body> BombBody;
    /// May be left empty.
    Ref<Animator> debtorAnimator;
    Ref<Renderer> bombRenderer;
    /// The blast is shown this far above the bomb's wheels, in units, so that it bursts from its shell, clear of the
    /// swing button that covers the street's right end on the screen.
    float BlastLift = 0;
    /// A blast that goes off as a zombie walks into the picture is shown at least this far inside its right edge, in
    /// units, so that the whole fireball is seen; never further from where it strikes than its reach.
    float BlastInside = 0;

    bool activate = false;
    /// Seconds of driving; negative while it winds up.
    float testDelay = 0;
    float currentSpeed = 0, velocity = 0;
    /// The way that it drives, backwards: it moves by minus this.
    Vec3 targetNormal{0};
    ParticleSystemData rcParticle;
    SoundContext rcSound;
    Tween flash_;
};
