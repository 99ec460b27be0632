#pragma once

#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/physics/body.h"
#include "presentation/effects/particle_system_data.h"

class SpriteRenderer;

/// What a ball forgets each time that it goes back into the pool, in the order of its life: the drop, with the
/// one-contact solver that bounces it off the street, then the flight and what it carries.
struct BaseballState {
    /// It falls by its own arithmetic, and its body only follows.
    bool dropBaseball = false;
    /// It touches the street in this step.
    bool dropCollision = false;
    Vec2 currentPosition{0};
    Vec2 vel{0};
    /// From the street's contact point, and from the ball's centre to it.
    Vec2 rA{0}, rB{0};
    float ballRadius = 0.7f;
    /// Of a ball of density 10: 1 / mass, and 1 / its inertia about its centre.
    float invMass = 0.0649612f;
    float invI = 0.26514775f;
    Vec2 localNormal{0, 1};
    /// Where a dropping ball meets the street, and where its centre then is.
    Vec2 contactPoint{0, -8};
    Vec2 baseballCB{0, -7.3f};
    /// What the street has given a dropping ball over all its bounces.
    float normalImpulse = 0, tangentImpulse = 0;
    /// The street stands still.
    float tangentSpeed = 0;
    float normalMass = 0, tangentMass = 0;
    /// The speed at which a bounce leaves the street.
    float velocityBias = 0;
    /// In play.
    bool activeBaseball = false;
    /// It was inside the strike zone in the last step.
    bool isSensor = false;
    /// Finished: the pool takes it back.
    bool destroy = true;
    /// Its end has begun.
    bool destroyEvent = false;
    /// Launched, by a bat or the machine.
    bool baseballHit = false;
    Vec2 BaseballImpulse{0};
    /// The impulse is due in the next step.
    bool updateLinearImpulse = false;
    /// How much longer it may wait to be launched.
    float baseballHitDelaySec = 5;
    /// It has hit something.
    bool isHit = false;
    /// Seconds from coming to rest to its end; of a bomb, the fuse.
    float hitDestroyTime = 0;
    /// Thrown by a zombie.
    bool createMonster = false;
    bool isBigBall = false, isPitching = false, isSplit = false, isMagnet = false;
    bool isPowerShot = false, isEephusBall = false, isStunShot = false;
    float stunDealySec = 0;
    std::string BaseballTypeName{BallKind::kDefault};
    /// The portal that it last came out of.
    Ref<Body> LastWormHoleBody;

    bool spawnZombie = false;
    float spawnZombieDelaySec = 0;
    int createLine = 0;
    Vec3 spawnZombieCreatePos{0};
    /// The monster that climbs out where it lands; below 100 for none.
    int SpawnZombieID = 0;
};

/// A pooled ball: dropped towards the strike zone, launched, and ended once it has hit and come to rest. Its record
/// gives its kind; what bombs, mines, magnets and drills do on their own is in baseball_specials.cpp, and what a
/// contact does is `BaseballComponent`'s.
class BaseballController : public Component, public BaseballState {
public:
    static constexpr float kRadius = 0.7f;
    static constexpr int kPlayerCategory = 2, kZombieCategory = 5;
    /// Ground, zombies and blocks; the ground alone; the ground and the batter.
    static constexpr int kFlightMask = 13, kGroundMask = 1, kThrownMask = 513;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    /// Starts the drop from where the pool has put it.
    void Initialize();
    /// Parks it below the street and forgets all but its record.
    void Release();

    Ref<Body> BaseballBody() const { return baseballBody; }
    bool Is(std::string_view kind) const { return CurrentSkillParam.MainType == kind; }
    bool IsPlantedMine() const;

    bool DropBaseball() const { return dropBaseball; }
    void SetDropBaseball(bool dropping) { dropBaseball = dropping; }
    bool IsSensor() const { return isSensor; }
    void SetIsSensor(bool inZone) { isSensor = inZone; }
    bool UpdateLinearImpulse() const { return updateLinearImpulse; }
    void SetUpdateLinearImpulse(bool due) { updateLinearImpulse = due; }
    bool IsBigBall() const { return isBigBall; }
    void SetIsBigBall(bool big) { isBigBall = big; }
    bool IsPitching() const { return isPitching; }
    void SetIsPitching(bool pitching) { isPitching = pitching; }
    bool IsSplit() const { return isSplit; }
    void SetIsSplit(bool split) { isSplit = split; }
    bool IsMagnet() const { return isMagnet; }
    void SetIsMagnet(bool magnet) { isMagnet = magnet; }
    bool IsPowerShot() const { return isPowerShot; }
    void SetIsPowerShot(bool power) { isPowerShot = power; }
    bool IsEephusBall() const { return isEephusBall; }
    void SetIsEephusBall(bool lob) { isEephusBall = lob; }
    bool IsStunShot() const { return isStunShot; }
    void SetIsStunShot(bool stuns) { isStunShot = stuns; }
    float StunDealySec() const { return stunDealySec; }
    void SetStunDealySec(float seconds) { stunDealySec = seconds; }
    /// The velocity of the drop, while it falls by its own arithmetic.
    Vec2 ballVelocity() const { return vel; }
    bool ActiveBaseball() const { return activeBaseball; }
    /// A zombie is to climb out where it landed.
    bool SpawnZombie() const { return spawnZombie; }

    bool Destroy() const { return destroy; }
    void SetDestroy(bool finished) { destroy = activeBaseball = finished; }
    bool IsHit() const { return isHit; }
    void SetIsHit(bool hit);
    bool BaseballHit() const { return baseballHit; }
    /// The launch: hands it to physics with `BaseballImpulse`, unless it is already flying to the right.
    void SetBaseballHit(bool launched);
    bool CreateMonster() const { return createMonster; }
    void SetCreateMonster(bool thrown);

    /// A split ball takes the parameters of the ball that it split from.
    void CloneSkillParam(const SKillParameters& source);

    /// Its kind's hit effect.
    void SetEffectParticle(Vec3 position) const;
    /// Its kind's trail, which it loses at its first hit.
    void SetTrailEffectParticle();
    /// An effect that follows it until its first hit.
    void AddTrailEffect(std::string_view name);
    /// An effect that stays behind it until its end.
    void AddFollowEffect(std::string_view name);
    void SetFollowEffectParticle();
    void DisableTrailEffectParticle();
    void DisableFollowEffectParticle();

    /// `contact` is absent when a drill ball merely overlaps.
    virtual bool OnContact(Fixture own, Fixture other, const Contact& contact) = 0;

    SKillParameters CurrentSkillParam;
    Ref<SpriteRenderer> BaseballSprite;

protected:
    /// Of the drop, before the factor that it is pitched with; the street's is set in the scene.
    float gravity = -28;
    Ref<Body> baseballBody;
    Ref<Object> mineObject;

private:
    void HandToPhysics();
    void ApplyLaunchImpulse();
    void Drop();
    void PrepareContact();
    void Bounce();
    void UpdateEnd();
    void CreateSpawnZombie();
    float Reach(float range) const;
    void UpdateBomb();
    void UpdateMine();
    void PullCoins();
    void SweepThrough();

    std::vector<ParticleSystemData> trailEffectParticleData, followEffectParticleData;
};
