#pragma once

#include "zombies/special/special_zombie_component.h"

class BalloonComponent;

/// Drifts down under an umbrella, as an assembly of jointed bodies that a balloon holds back, and walks like any other
/// once it has landed. Killed in the air, it falls in pieces.
class AirborneZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    /// Releasing takes effect a fifth of a second later.
    void SetActivate(bool active) override;

    void SetMineSkill(SKillParameters& skillParam) override;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void LandingZombie() override;
    void OnLandingFinish() override;

    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override;

    /// It keeps its umbrella up after landing.
    bool Haole = false;
    Ref<Renderer> UmbrellaRenderer;
    Ref<BalloonComponent> BallonScript;
    /// What the health bar hangs from.
    Ref<Object> HealthComponent;
    std::vector<Ref<Renderer>> DefaultMesh;
    std::vector<Ref<Renderer>> CutObjectMesh;
    /// The pieces. The first takes the push of a cut, and the first joint ties it to the trunk.
    std::vector<Ref<Body>> DisabledBodys;
    std::vector<Ref<Joint>> RevoluteJoints;

    bool isAirborne = true;

protected:
    void OnSetUp() override;
    bool Behead(const Hit& hit) override;

    /// Hands the whole assembly to physics where its objects are, or freezes it.
    void SetHanging(bool hanging);
    void DropBalloon();
    /// From here on the skeleton leads.
    void TouchDown();
    void StandOnStreet();
    void Cut(Vec2 push);
    void KnockOffHelmet(const Hit& hit);

    /// Negative while no release is pending.
    float activateMonsterDelaySec = -1;
};
