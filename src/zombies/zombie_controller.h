#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/monster_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_context.h"
#include "presentation/effects/particle_system_data.h"
#include "zombies/hit.h"
#include "zombies/zombie_status.h"

class Animator;
class Material;
class Renderer;
class ZombiebodyComponent;
class ZombieheadComponent;
struct SKillParameters;

/// The base of everything that the waves put on the street: zombies, bosses, the citizen. It keeps the health and
/// armour pools, the walk-stop-attack loop, the status effects and the timeline of a corpse, and decides when a
/// reaction is due. What a reaction looks like is the kind's business; `BasicZombieComponent` has the standard ones.
///
/// A spawner instantiates "Monster/" + the row's `PrefabName`, calls `SetMonsterData`, sets `stopPosition` and
/// `currentLine`, calls `Start` and `SetActivate(false)`, and later `SetActivate(true)`. Once `Destroy()` answers
/// true it calls `Remove`.
class ZombieController : public Component {
public:
    /// The steps of a flight after a blast; each name is also an animator trigger.
    enum class ExplosionSequence {
        FlyTrigger,
        DropTrigger,
        ImpulseTrigger,
        FlyLeftTrigger,
        DropLeftTrigger,
        ImpulseLeftTrigger
    };
    enum class Part { Body, Head, HeadTop };

    static constexpr float kStreetY = -8;
    static constexpr float kLaneDepth = -5;
    /// From a death to the removal.
    static constexpr float kCorpseSeconds = 3;
    /// A head kill of this much takes the head off.
    static constexpr float kBeheadingDamage = 40;

    void Describe(Schema& schema) override;
    void OnStart() override { Start(); }
    /// Colours, the scheduled death, the corpse's timeline and the status effects, while `IsRunning`.
    void OnFrame() override;
    /// Pins the depth to the lane.
    void OnAfterFrame() override;
    void OnDestroy() override;

    /// Copies the row, and from it the pools, the damage and the helmet variant.
    void SetMonsterData(const MonsterData& row);
    /// The set-up; only the first call does anything. Kinds override `OnSetUp`.
    void Start();
    virtual void SetActivate(bool active);
    virtual void StartGameEvent() {}
    void PauseGameState(bool pause);
    /// Holds it where it is for a while, as after leaving a box.
    virtual void StopZombie(float stopSec) { stopDelaySec = stopSec; }
    /// Schedules a death in a second or two.
    void RandomDeathEvent();

    /// Whether its removal is due. Answering true also ends the blinking.
    bool Destroy();
    void SetDestroy(bool dead) { destroy = dead; }
    /// Whether it is dead.
    bool DestroyEvent() const { return destroy; }
    bool ActivateMonster() const { return activateMonster; }
    int CurrentLine() const { return currentLine; }
    void SetCurrentLine(int line) { currentLine = line; }
    int DropBox() const { return dropBox; }
    void SetDropBox(int box) { dropBox = box; }
    float ZombieHealth() const { return zombieHealth; }
    void SetZombieHealth(float health) { zombieHealth = health; }
    float ZombieHeadHealth() const { return zombieHeadHealth; }
    void SetZombieHeadHealth(float health) { zombieHeadHealth = health; }
    float ZombieArmor() const { return zombieArmor; }
    void SetZombieArmor(float armor) { zombieArmor = armor; }
    float ZombieArmorHealth() const { return zombieArmorHealth; }
    void SetZombieArmorHealth(float health) { zombieArmorHealth = health; }
    float ZombieHeadArmor() const { return zombieHeadArmor; }
    void SetZombieHeadArmor(float armor) { zombieHeadArmor = armor; }
    float ZombieDamage() const { return zombieDamage; }
    void SetZombieDamage(float damage) { zombieDamage = damage; }
    /// It stands at its stop position, within the bat's reach.
    bool AttackStart() const { return attackStart; }
    void SetAttackStart(bool standing) { attackStart = standing; }
    float StopPosition() const { return stopPosition; }
    void SetStopPosition(float x) { stopPosition = x; }
    /// Walks that share faster (or, negative, slower) than its kind, whatever slows or stops it later.
    void VaryPace(float share);
    /// Looks that share larger (or, negative, smaller) than its kind; its bodies keep their size.
    void VarySize(float share);
    /// Drawn that share (0 to 1) of the way from the nearest step into the street (lower and in front) to the furthest
    /// back (higher, behind and a little darker), so that copies standing together read as several. Only the picture
    /// moves; its bodies and bones stay put.
    void Stagger(float share);
    /// How far from where it stands it is drawn: where an effect on its figure goes.
    Vec3 DrawnOffset() const;
    /// The kill has been counted and the blinking has begun.
    bool Die() const { return die; }
    bool ZombieBox() const { return zombieBox; }
    void SetZombieBox(bool fromBox) { zombieBox = fromBox; }
    /// Destroys `ParentObject`, or without one its own object.
    void Remove();

    // Damage. The three ball hits all go to `OnBallHit`.
    virtual void OnBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    virtual void OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    virtual void OnHeadTopHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    /// The batter's melee strike, or a zombie's blow on a citizen.
    virtual void OnBatHit();
    virtual void SetMineSkill(SKillParameters& skillParam);
    /// A blast; the caller has already judged who is in reach.
    virtual void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos);
    virtual void SetGrenadeSkill(float damage, Vec3 baseballPos, const Hit& hit);
    virtual void SetGrenadeHit(float damage, float radius, Vec2 baseballPos) {}
    virtual void FireDamageEvent(float damage);
    virtual void PoisonDamageEvent(float damage);
    /// The sound and splash of a hit.
    void SetEffectParticle(Vec3 vPos);

    // Status effects. A ball of the matching kind brings its own values; any other ball brings the bat's.
    virtual void SetSlowSkill(const SKillParameters& skillParam);
    virtual void SetFireDealSkill(const SKillParameters& skillParam);
    virtual void SetPoisonDealSkill(const SKillParameters& skillParam);
    virtual void SetCureSkill(const SKillParameters& skillParam, float& damage);
    virtual void SetStunSkill(float stunSec);
    virtual void SetActiveSirenSkill(float dealySec);

    /// Pays for the kill: score, and gold on story stages.
    virtual void ZombieKillEvent(bool targetHead, float damage);
    /// Counts the kill, 1.4 s after it.
    virtual void EffectDeath();
    virtual void BlinkUpdate();
    virtual void OnGroundBloodEffect();
    /// Stops at `stopPosition` or beside a citizen, and attacks whenever the cooldown has run out.
    virtual void AttackUpdate();

    /// Whether its death counts towards a mission that names its kind.
    virtual bool CountsForMissions() const { return true; }

    // Cues that only some kinds answer.
    virtual void splitZombie() {}
    virtual void ZombieSmile(int count) {}
    virtual void ZombieSmileDisable() {}
    virtual void ZombieTalk() {}
    virtual void ZombieTalkDisable() {}
    virtual void OnLandingFinish() {}
    virtual void LandingZombie() {}
    virtual void OnBalloonHit() {}
    virtual void RunZombie() {}
    virtual void BalloonHit() {}
    virtual void OnThornHit() {}

    // The reactions.
    virtual void DeathEvent(bool targetHead, float damage, const Hit& hit) = 0;
    virtual void FlyDeathEvent(Vec2 vel, bool left) = 0;
    /// The attack clip's event, at the moment of the blow.
    virtual void OnAttackEvent(int param) = 0;
    virtual void OnKnockb() = 0;
    virtual void OnKnockf() = 0;
    virtual void OnHitBody(float damage, const Hit& hit) = 0;
    virtual void OnHitHead(float damage, const Hit& hit) = 0;
    virtual void OnHitHeadTop(float damage, const Hit& hit) = 0;
    virtual void OnDeath(bool targetHead, float damage, const Hit& hit) = 0;
    virtual void OnFly(bool left) = 0;
    virtual void OnAttack() = 0;

    // Set in the template.
    Ref<Object> ParentObject;
    Ref<ZombiebodyComponent> ZombieBodyScript;
    Ref<ZombieheadComponent> ZombieHeadScript;
    Ref<Object> GroundEffectPositionObject;

    // Set by the spawner.
    MonsterData CurrentMonsterData;
    int currentLine = 0;
    /// The treasure box that it drops: 0 none, 1 normal, 2 epic.
    int dropBox = 0;
    int HelmetType = 0;
    /// The world x at which it stops to attack the batter.
    float stopPosition = 0;
    /// It does not count towards the kill target.
    bool IgnoreList = false;
    /// It came out of a box or a ball.
    bool zombieBox = false;

    /// The first animator on or below its object.
    Ref<Animator> zombieAnimator;
    bool initialize = false;
    bool activateMonster = false;
    /// It stands at its stop position, within the bat's reach.
    bool attackStart = false;
    /// It is flying after a fatal blast.
    bool explosion = false;
    bool destroy = false;
    /// Seconds until removal; the kinds count it down.
    float destroyDealySec = 0;
    /// The kill has been counted and the blinking has begun.
    bool die = false;
    SlowStatus slowStatus;
    FireStatus fireStatus;
    PoisonStatus poisonStatus;
    StunStatus stunStatus;
    SirenStatus sirenStatus;
    /// A cure ball has struck it; this never clears.
    bool cure = false;

    // The tints, with the row's `DefaultRGB` and `HitRGB`. Durations in seconds.
    static constexpr float hitColorDuration = 0.1f;
    /// One sweep of the burning flicker, either way.
    static constexpr float fireColorDuration = 0.2f;
    /// The return to its own colour after ice, fire or poison.
    static constexpr float defaultColorDuration = 0.3f;
    static constexpr Color fireStartColor{0.64f, 0.247f, 0.29f}, fireEndColor{0.55f, 0, 0.062f};
    static constexpr Color iceStartColor{0.35f, 0.658f, 0.8f};
    /// The far end of the poison's pulse.
    static constexpr Color poisonEndColor{0.44f, 0.25f, 0.58f};

protected:
    // The pools, read and set by others through `ZombieHealth` and the rest.
    float zombieHealth = 0;
    /// Armour is a factor that lowers damage while its pool lasts; health takes every hit in full all the same.
    float zombieArmor = 0;
    float zombieArmorHealth = 0;
    float zombieHeadArmor = 0;
    float zombieHeadHealth = 0;
    float zombieDamage = 0;

    /// Runs once, after the spawner has set the row. An override calls this first.
    virtual void OnSetUp();
    /// Takes the damage, then dies or reacts.
    virtual void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    /// Whether a big ball knocks it back in place of the hit reaction.
    virtual bool IsKnockedByBigBall() const { return true; }
    virtual bool IsHeadKillSilent(float damage) const { return damage >= kBeheadingDamage; }

    // The steps of the above, for kinds that put them together differently.

    /// Released, in the main game scene and not paused.
    bool IsRunning() const;
    /// Records the hit, starts the ball's status effects and shows the number. Nothing if the ball does no damage.
    std::optional<float> RollBallDamage(Part part, SKillParameters& skillParam, const Hit& hit);
    /// Takes damage off the health and off the part's armour pool.
    void TakeDamage(Part part, float damage);
    /// The flash and sound of a hit that it survives.
    virtual void ShowHit(Part part);
    /// The flash and armoured damage of a blast; false if it is past being hurt.
    bool TakeBlastDamage(float damage);
    /// What a fatal blast at that place throws it with.
    Vec2 BlastVelocity(Vec2 centre) const;
    void Knock(bool forward) { forward ? OnKnockf() : OnKnockb(); }
    /// Adds the row's score, doubled for a head kill, and shows it.
    void AwardScore(bool targetHead);
    /// The middle of its body's collider.
    Vec2 BodyCentre() const;
    /// Places the body and the gravity body where it stands.
    void PlaceBodies();
    /// Fills `humanList` with the stage's citizens.
    void CollectHumans();

    void UpdateColors();
    /// True while a scheduled death holds everything else up.
    bool UpdateScheduledDeath();
    /// The corpse's box, coins, kill count and blinking.
    void UpdateCorpse();
    /// Lowers `destroyDealySec`, to -1 at least.
    void CountDownRemoval();
    void UpdateSlow();
    void UpdateBurn();
    void UpdatePoison();
    void UpdateStun();
    void UpdateSiren();
    void EndBurn();
    /// Also gives back the pace that the poison took.
    void EndPoison();
    void StopPoisoning();
    /// What a death ends at once: the poison and the sound of burning.
    void EndEffectsOfTheLiving();

    void FlashHitColor();
    void Paint(Color color);
    /// Blends from its own colour (the row's, or else the materials' as authored) at 0 to `other` at 1.
    void PaintTowards(Color other, float share);
    void PaintDefault() { PaintTowards({}, 0); }

    // These do nothing, or answer false, without an animator.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsInState(std::string_view name) const;
    /// Also the speed that the end of a pause restores.
    void SetZombieSpeed(float speed);
    /// An empty name is silence.
    static void PlaySound(std::string_view name);

    float defaultZombieSpeed = 1;
    float currentZombieSpeed = 1;
    /// The animator layer in use: 1 once a shield or board is lost.
    int currentLayerIndex = 0;
    bool explosionAnim = false;
    ExplosionSequence animSequence = ExplosionSequence::FlyTrigger;

    /// The attack cooldown is running.
    bool attack = false;
    float attackDelaySec = 0;
    float defaultAttackDelaySec = 0;
    float stopDelaySec = 0;
    bool setBatPlayerFocus = false;
    bool setHumanFocus = false;
    /// The next blow goes to `attackTargetComponent` and not to the batter.
    bool attackFocus = false;
    Ref<ZombieController> attackTargetComponent;
    std::vector<Ref<ZombieController>> humanList;

    /// The coins have been shown, or are not wanted.
    bool spawnCoin = false;
    bool randomDeath = false;
    float randomDeathDealySec = 0;
    bool destroyBlinkEvent = false;
    /// The blinking renderers are hidden just now.
    bool destroyBlinkAni = false;
    float destroyBlinkDelaySec = 0;
    int destroyBlinkCount = 0;
    std::vector<Ref<Renderer>> zombieRendererList;

    std::vector<Ref<Material>> zombieMaterialList;
    bool hitColorAni = false;
    float hitColorLifeTime = 0;
    bool defaultColorAni = false;
    float defaultColorLifeTime = 0;
    bool firePingpongAni = false;
    float fireColorLifeTime = 0;
    Color lastColor = Color::Grey(0.51f);

private:
    void CollectBonesAndMaterials();
    void WalkOn();
    void AttackHuman();
    bool IsWithinReach(const ZombieController& human) const;
    void ResumeAttacks();
    void ReleaseBurnEffects();
    void SurviveOrFly(bool left, const std::function<Vec2()>& launch);

    std::vector<Color> authoredColors_;
    Tween poisonPulse_;
};
