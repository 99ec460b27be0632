// A zombie's life: set-up, the walk and attack, and what follows its death. Damage is in zombie_controller_hits.cpp,
// colours and status effects in zombie_controller_status.cpp.
#include "zombies/zombie_controller.h"

#include "data/main_root.h"
#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/draw_shift.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_gravity_body_component.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

namespace {

// Measured in x and y alone: a citizen 3 across and 1 up is about 3.16 away, and so within reach.
constexpr float kHumanReach = 3.3f;
/// From this stage id on, kills pay no gold.
constexpr int kFirstUnpaidStage = 1000;
// The coins are only for show: a DropGold of 35 throws 3, anything under 20 throws 1, and 50 or
// more throws 5.
constexpr int kGoldPerCoin = 10;
constexpr int kMostCoins = 5;
constexpr float kCoinSoundDelaySeconds = 0.25f;

// Seconds before a corpse's removal.
constexpr float kBoxDropTime = 2.7f;
// The countdown runs from kCorpseSeconds, so the box falls 0.3 s after the death, the coins burst
// at 1 s and the kill is counted at 1.4 s.
constexpr float kCoinBurstTime = 2;
constexpr float kKillCountTime = 1.6f;

/// The furthest step back into the street that a copy in a crowd is drawn (units: up the picture, and back in depth,
/// which is more than a figure's own depth so that two copies seldom interleave their limbs), and how much darker it is
/// drawn there (a share of its colour). The nearest is this share of that step forward, down the picture and in front,
/// at its own colour.
constexpr Vec3 kStaggerStep{0, 0.8f, 3};
constexpr float kStaggerShade = 0.16f, kStaggerForward = 0.7f;

constexpr float kBlinkSeconds = 0.15f;
constexpr int kBlinks = 4;
constexpr float kSoonestDeathSeconds = 0.6f;
constexpr float kLatestDeathSeconds = 1.8f;
// Lower z is nearer the viewer; lanes lie at multiples of -5, so this is in front of every lane
// below 20.
constexpr float kForemostZ = -100;

}  // namespace

void ZombieController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParentObject, ZombieBodyScript, ZombieHeadScript, GroundEffectPositionObject);
    // For one that is built into a design, and so has no spawner.
    DESCRIBE_FIELDS(currentLine, stopPosition);
    DESCRIBE_METHOD(OnAttackEvent);
    DESCRIBE_METHOD(OnLandingFinish);
}

// Must come before Start, because OnSetUp reads the attack delay and the default colour from the
// row.
void ZombieController::SetMonsterData(const MonsterData& row) {
    CurrentMonsterData = row;
    zombieHealth = row.Health;
    zombieArmorHealth = row.ArmorHealth;
    zombieHeadHealth = row.HeadArmorHealth;
    zombieArmor = row.Armor;
    zombieHeadArmor = row.HeadArmor;
    zombieDamage = row.Damage;
    HelmetType = row.Helmet;
}

void ZombieController::Start() {
    // The flag is set before OnSetUp runs, so a nested or later Start, such as the one from
    // OnStart, does nothing.
    if (!std::exchange(initialize, true)) OnSetUp();
}

void ZombieController::OnSetUp() {
    zombieAnimator = GetComponentInChildren<Animator>(Search::All);
    // Takes the animator's present speed as normal, so a VaryPace made before Start is kept.
    if (zombieAnimator) currentZombieSpeed = defaultZombieSpeed = zombieAnimator->Speed();
    defaultAttackDelaySec = CurrentMonsterData.DefaultAttackDelaySec;
    CollectBonesAndMaterials();
    // Needs the materials and authored colours gathered just above.
    PaintDefault();
}

void ZombieController::VaryPace(float share) {
    if (!zombieAnimator) zombieAnimator = GetComponentInChildren<Animator>(Search::All);
    if (!zombieAnimator) return;
    // Repeated calls compound: a share of 0.1 takes speed 1 to 1.1, and a second call to 1.21.
    zombieAnimator->SetSpeed(zombieAnimator->Speed() * (1 + share));
    currentZombieSpeed = defaultZombieSpeed = zombieAnimator->Speed();
}

void ZombieController::VarySize(float share) {
    if (const Ref<Object> model = GetObject()->Find("Model")) model->SetLocalScale(model->LocalScale() * (1 + share));
}

void ZombieController::Stagger(float share) {
    // An existing shift is reused and overwritten, so a second call replaces the first and does
    // not add to it.
    const Ref<DrawShift> shift = GetObject()->GetComponent<DrawShift>() ?: GetObject()->AddComponent<DrawShift>();
    // Share 0 gives depth -0.7, an offset of (0, -0.56, -2.1) and full colour; share 1 gives depth
    // 1, (0, 0.8, 3) and a shade of 0.84.
    const float depth = glm::mix(-kStaggerForward, 1.0f, share);
    shift->offset = depth * kStaggerStep;
    shift->shade = Color::Grey(1 - std::max(depth, 0.0f) * kStaggerShade);
}

Vec3 ZombieController::DrawnOffset() const {
    const Ref<DrawShift> shift = GetObject()->GetComponent<DrawShift>();
    return shift && shift->IsEnabled() ? shift->offset : Vec3(0);
}

void ZombieController::CollectBonesAndMaterials() {
    for (const char* forearm : {"Bip01 L Forearm", "Bip01 R Forearm"}) {
        if (const Ref<Object> bone = GetObject()->Find(forearm)) fireStatus.burnTransList.push_back(bone);
    }
    slowStatus.iceballSmokeTrans = GetObject()->Find("Bip01 R Foot");
    stunStatus.stunTrans = GetObject()->Find("Bip01 Head");

    for (Mesh* mesh : GetComponentsInChildren<Mesh>(Search::All)) {
        const Ref<Material> material = mesh->GetMaterial();
        if (mesh->Name() == "shadow" || material->name == "cherrybomb" || material->name.starts_with("shadow01"))
            continue;
        // The two lists run in parallel, so a material and its authored colour must be added
        // together or not at all.
        zombieMaterialList.push_back(material);
        authoredColors_.push_back(material->color);
    }
}

void ZombieController::SetActivate(bool active) {
    // Gathered at release and not at set-up, so that the bodies start from where it stands now and
    // the list holds the citizens of this moment.
    if (active) {
        PlaceBodies();
        CollectHumans();
    }
    activateMonster = active;
    if (zombieAnimator) zombieAnimator->SetEnabled(active);
    // With no cooldown left, the first blow follows as soon as it has a target.
    attackDelaySec = 0;
}

void ZombieController::PlaceBodies() {
    if (!ZombieBodyScript) return;
    ZombieBodyScript->Start();
    ZombieBodyScript->ZombieBody()->SetPose(Position(), 0);
    if (ZombieBodyScript->GravityBody) ZombieBodyScript->GravityBody->Release(Position());
}

void ZombieController::CollectHumans() {
    humanList.clear();
    if (!MonsterManager::instance) return;
    for (const PreCreateMonsterData& entry : MonsterManager::instance->PreloadingMonsterList()) {
        ZombieController* other = entry.component;
        if (other && other->CurrentMonsterData.Type == MonsterType::HUMAN && !other->Destroy())
            humanList.push_back(other);
    }
}

void ZombieController::PauseGameState(bool pause) {
    // Restores the current speed and not the default, so a slowdown in force outlasts the pause.
    if (zombieAnimator) zombieAnimator->SetSpeed(pause ? 0 : currentZombieSpeed);
}

bool ZombieController::IsRunning() const {
    return activateMonster && MainRoot::CurrentScene() == SceneReason::MainGameScene && !MainRoot::IsPaused();
}

void ZombieController::OnFrame() {
    if (!IsRunning()) return;
    UpdateColors();
    // While a scheduled death is pending, only the colours above still advance; the corpse and the
    // status effects wait.
    if (UpdateScheduledDeath()) return;
    UpdateCorpse();
    UpdateSlow();
    UpdateBurn();
    UpdatePoison();
    UpdateStun();
    UpdateSiren();
}

void ZombieController::OnAfterFrame() {
    // A fatal blast may carry it out of its lane, so the depth is left alone during the flight.
    if (explosion) return;
    GetObject()->SetLocalPosition({Vec2(GetObject()->LocalPosition()), currentLine * kLaneDepth});
}

// A hold by StopZombie freezes the cooldown too. After that the batter comes before a citizen:
// AttackHuman is reached only while setBatPlayerFocus is false.
void ZombieController::AttackUpdate() {
    if (stopDelaySec > 0) {
        stopDelaySec -= Clock::Delta();
        SetBool("Stop", true);
        return;
    }
    if (attack) attackDelaySec -= Clock::Delta();
    // Comes before the tests below, so that a zombie arriving this frame can also strike this
    // frame.
    if (!setBatPlayerFocus && !setHumanFocus) WalkOn();

    if (!setBatPlayerFocus) {
        if (setHumanFocus) AttackHuman();
    } else if (Position().x > stopPosition) {
        // Pushed back beyond its stop position, it gives up the batter, and WalkOn takes over on
        // the next frame.
        setBatPlayerFocus = false;
    } else if (attackDelaySec <= 0) {
        attackDelaySec = defaultAttackDelaySec;
        OnAttack();
    }
}

void ZombieController::WalkOn() {
    attackStart = Position().x <= stopPosition;
    SetBool("Stop", attackStart);
    if (attackStart) {
        attack = setBatPlayerFocus = true;
        // Takes back an overshoot: with a stop at 4, a step that ended at 3.8 is set to 4.
        GetObject()->SetXY({stopPosition, Position().y});
    }
    if (attackTargetComponent) return;
    // The loop does not stop at the first match, so with several citizens in reach the last one in
    // the list becomes the target.
    for (ZombieController* human : humanList) {
        if (!human || human->Destroy() || !IsWithinReach(*human)) continue;
        attackTargetComponent = human;
        attack = setHumanFocus = true;
        SetBool("Stop", true);
    }
}

void ZombieController::AttackHuman() {
    if (!attackTargetComponent || attackTargetComponent->destroy || !IsWithinReach(*attackTargetComponent)) {
        // Clearing both lets WalkOn run next frame, which releases "Stop" and looks for another
        // citizen.
        setHumanFocus = false;
        attackTargetComponent = nullptr;
    } else if (attackDelaySec <= 0) {
        attackFocus = true;
        attackDelaySec = defaultAttackDelaySec;
        OnAttack();
    }
}

bool ZombieController::IsWithinReach(const ZombieController& human) const {
    return glm::distance(Vec2(Position()), Vec2(human.Position())) <= kHumanReach;
}

void ZombieController::RandomDeathEvent() {
    if (destroy) return;
    randomDeath = true;
    // A second call before the death draws a new delay and starts the wait again.
    randomDeathDealySec = Random::Range(kSoonestDeathSeconds, kLatestDeathSeconds);
}

bool ZombieController::UpdateScheduledDeath() {
    // Killed by something else in the meantime, it must not miss its drops.
    if (destroy) randomDeath = false;
    // Returning true holds up the rest of the frame; once the death has been dealt it returns
    // false, so UpdateCorpse runs in the same frame.
    if (!randomDeath) return false;
    randomDeathDealySec = std::max(randomDeathDealySec - Clock::Delta(), 0.0f);
    if (randomDeathDealySec > 0) return true;
    randomDeath = false;
    DeathEvent(false, 0, {});
    return false;
}

void ZombieController::ZombieKillEvent(bool targetHead, float damage) {
    EndEffectsOfTheLiving();
    AwardScore(targetHead);
    if (StageManager::instance->selectedStage < kFirstUnpaidStage) {
        ClientDataSettings::instance->AddGold(CurrentMonsterData.DropGold);
    } else {
        // UpdateCorpse takes this as coins already shown, so a kill that pays no gold throws none.
        spawnCoin = true;
    }
}

void ZombieController::AwardScore(bool targetHead) {
    const int score = CurrentMonsterData.Score * (targetHead ? 2 : 1);
    ClientDataSettings::instance->ResultScore += score;
    const Vec3 place(BodyCentre() + Vec2(0, 1), GetObject()->LocalPosition().z - 3);
    ObjectParticleManager::instance->SpawnTextObjectParticle(place, score, TextType::Score, false);
}

Vec2 ZombieController::BodyCentre() const {
    const Body* body = ZombieBodyScript ? ZombieBodyScript->ZombieBody().Get() : nullptr;
    // The x comes from the body itself and the height from its first fixture's centre; without a
    // body, its own position stands in for both.
    return body ? Vec2(body->Position().x, body->FirstFixture().Centre().y) : Vec2(Position());
}

void ZombieController::UpdateCorpse() {
    // The flag limits this to one burst, since the time condition stays true until the removal.
    if (destroy && !spawnCoin && destroyDealySec <= kCoinBurstTime) {
        spawnCoin = true;
        const Vec3 place(Position().x, Position().y + 2, GetObject()->LocalPosition().z - 3);
        const int coins = std::clamp(CurrentMonsterData.DropGold / kGoldPerCoin, 1, kMostCoins);
        for (int i = 0; i < coins; ++i) ObjectParticleManager::instance->SpawnCoinObjectParticle(place);
        SoundManager::instance->PlaySound("coin_drop", false, kCoinSoundDelaySeconds);
    }
    if (destroy && dropBox >= 1 && destroyDealySec <= kBoxDropTime) {
        const Body* body = ZombieBodyScript ? ZombieBodyScript->ZombieBody().Get() : nullptr;
        const Vec2 middle = body ? body->FirstFixture().Centre() : Vec2(Position());
        // The exchange empties dropBox as it is read, so the box falls only once.
        ObjectParticleManager::instance->SpawnItemObjectParticle({middle, kForemostZ}, std::exchange(dropBox, 0));
    }
    if (destroy && !die && destroyDealySec <= kKillCountTime) {
        // Virtual, so a kind can put something else in place of the count; die, set next, keeps it
        // from running again.
        EffectDeath();
        die = destroyBlinkEvent = true;
        zombieRendererList = GetComponentsInChildren<Renderer>();
        // Renderers already hidden, such as those of a lost part, are left out; otherwise the
        // blinking would switch them on again.
        std::erase_if(zombieRendererList, [](const Ref<Renderer>& renderer) {
            return !renderer->IsEnabled() || renderer.As<SpriteRenderer>();
        });
    }
    BlinkUpdate();
}

void ZombieController::EffectDeath() {
    ++ClientDataSettings::instance->CurrentZombieKill;
    ClientDataSettings::AddTotalZombieKill(1);
}

void ZombieController::BlinkUpdate() {
    // Ends at the fourth hiding, which is the seventh switch: a little over 7 x 0.15 = 1.05 s
    // after the start. The figure then stays hidden until its removal.
    if (!destroyBlinkEvent || destroyBlinkCount >= kBlinks) return;
    destroyBlinkDelaySec += Clock::Delta();
    if (destroyBlinkDelaySec <= kBlinkSeconds) return;
    destroyBlinkDelaySec = 0;
    destroyBlinkAni = !destroyBlinkAni;
    if (destroyBlinkAni) ++destroyBlinkCount;
    for (Renderer* renderer : zombieRendererList) {
        if (renderer) renderer->SetEnabled(!destroyBlinkAni);
    }
}

void ZombieController::OnGroundBloodEffect() {
    // A name of fewer than two characters counts as none, and then the sound is left out as well.
    if (CurrentMonsterData.GroundParticleName.size() < 2) return;
    PlaySound("zombie_ghost");
    if (!GroundEffectPositionObject) return;
    const Vec3 point = GroundEffectPositionObject->Position();
    // The splash lies at street height whatever the height of the marker, moved by the same shift
    // as the drawn figure.
    ParticleSystemManager::instance->SpawnParticleSystem(CurrentMonsterData.GroundParticleName,
                                                         Vec3(point.x, kStreetY, point.z + 3) + DrawnOffset());
}

void ZombieController::CountDownRemoval() {
    destroyDealySec = std::max(destroyDealySec - Clock::Delta(), -1.0f);
}

bool ZombieController::Destroy() {
    // Both tests are needed: destroyDealySec is also 0 in a zombie that has never died.
    const bool due = destroy && destroyDealySec <= 0;
    if (due) destroyBlinkEvent = false;
    return due;
}

void ZombieController::Remove() {
    (ParentObject ? ParentObject : GetObject())->Destroy();
}

void ZombieController::SetTrigger(std::string_view name) {
    if (zombieAnimator) zombieAnimator->SetTrigger(name);
}

void ZombieController::SetBool(std::string_view name, bool value) {
    if (zombieAnimator) zombieAnimator->SetBool(name, value);
}

bool ZombieController::GetBool(std::string_view name) const {
    return zombieAnimator && zombieAnimator->GetBool(name);
}

bool ZombieController::IsInState(std::string_view name) const {
    return zombieAnimator && zombieAnimator->IsInState(name);
}

void ZombieController::SetZombieSpeed(float speed) {
    // Kept even without an animator; defaultZombieSpeed is untouched, so the normal pace is still
    // known.
    currentZombieSpeed = speed;
    if (zombieAnimator) zombieAnimator->SetSpeed(speed);
}

void ZombieController::PlaySound(std::string_view name) {
    if (!name.empty() && SoundManager::instance) SoundManager::instance->PlaySound(name);
}
