#pragma once

#include "engine/physics/body.h"
#include "presentation/effects/particle_system_data.h"
#include "zombies/hit.h"

class BaseballController;
class Material;
class Renderer;
class ZombieController;
struct BlockData;
struct SKillParameters;

/// The plain block, and the base of every stage object. Balls, blasts and hard knocks take its health; without any it
/// breaks once it rests or flies, pays, lets out what it hides and, if its row says so, explodes. Pushed out of view,
/// it blinks and goes the same way. Its object's name picks its row in the block table.
class BlockObjectComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// True if the ball is to count as having hit something.
    virtual bool OnBlockHit(SKillParameters& skillParam, const Hit& hit);
    virtual void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos);
    virtual void OnBalloonHit() {}
    virtual void SetEffectParticle(Vec3 position);
    virtual void SetSFX();
    void SetSpawnParticle(Vec3 position) const;
    /// Its row's destruction effect, there.
    virtual void SetDestroyParticle(Vec3 position) const;
    void SetMagnet(BaseballController* ball);
    void SetEnable(bool enable);
    /// Makes the zombie that it hides, if any, ahead of play.
    void CreateSpawnZombie();
    /// Lets the hidden zombie out onto the street, where it joins the count.
    void ActivateSpawnZombie();

    /// Its zombie is on the way out.
    bool SpawnZombie() const { return spawnZombie; }
    bool IsCoin() const { return isCoin; }
    /// 1 if it drops a brain.
    int SpawnBrain() const { return spawnBrain; }
    void SetSpawnBrain(int brain) { spawnBrain = brain; }

    float Health = 0;
    /// Without health, it breaks a second after it reaches this speed.
    float DestroyVelocity = 25;
    /// A knock from this speed up costs as much health.
    float BlockDamageVelocity = 15;
    int SpawnZombieID = 0;
    /// It drops a time item.
    bool SpawnTime = false;
    /// It kills a citizen who touches it.
    bool IsThorn = false;
    /// A wrapper that goes with it.
    Ref<Object> ParentObject;

    /// Its design object is to remove it.
    bool destroy = false;
    /// Its health is gone.
    bool destroyEvent = false;
    bool isMagnet = false;

protected:
    virtual bool OnCollisionEvent(Fixture own, Fixture other, const Contact& contact);
    /// The end of its timer.
    virtual void Break();
    /// Effects, counters and rewards, and the explosion.
    virtual void AfterDestroy();
    virtual void Boom();
    /// How far left and right of the stage's camera it may be pushed, and how long it blinks before it goes.
    virtual float LeftLimit() const;
    virtual float RightLimit() const;
    virtual float LeaveSeconds() const;

    const BlockData* Row() const;
    bool IsExplosive() const;
    void TakeDamage(float damage);
    /// Takes a knock's damage, unless the last knock came from the same shape. One that doesn't hurt is only noted.
    void Knock(Fixture other, bool hurts = true);
    /// How long each colour of the warning lasts.
    virtual float BoomPhaseSeconds() const;
    void StartTimer(float seconds);
    /// Starts the timer with the warning blink.
    void Arm(float seconds);
    void BlinkUpdate();
    void PlayDestruction() const;
    void PayOut() const;
    void DropBrain() const;
    /// The speed of a ball's hit as blocks reckon it.
    static float HitSpeed(const Hit& hit);

    Ref<Body> bodycom;
    bool spawnZombie = false;
    int spawnBrain = 0;
    bool isCoin = false;
    /// What blinks, and what flashes before it explodes.
    std::vector<Ref<Renderer>> boxRendererList;
    std::vector<Ref<Material>> boxMaterialList;
    Ref<BaseballController> magnetBall;
    /// Its timer runs, with this much left.
    bool destroyTimeEvent = false;
    float destroyDealySec = 0;
    bool destroyBlinkEvent = false;
    Color boomStartColor = Color::Grey(0.5f), boomEndColor{0.91f, 0.46f, 0.46f};

private:
    void UpdateTimer(float x);
    void BoomUpdate();
    void IgniteBarrel();
    void Paint(Color color) const;

    bool destroyBlinkAni = false;
    float destroyBlinkDelaySec = 0;
    int destroyBlinkCount = 0;
    bool destroyBoomEvent = false;
    bool destroyBoomAni = false;
    float destroyBoomBlinkDelay = 0;
    ParticleSystemData fireParticle;
    Fixture lastCollFixture;
    Ref<ZombieController> spawnZombieController;
    float spawnZombieDelaySec = 0;
    Vec2 spawnZombieCreatePos{0};
};
