/*
 * Gives out the drops of a table row, one for each hit that counts, then sends the box away.
 * OnBlockHit starts the countdowns, and OnFrame runs them and calls SpawnDropData when a drop is
 * due. The base OnFrame is never called, so health, speed and view limits play no part, and
 * destroyEvent here means that the box is used up. Set must follow OnCreate, since it replaces the
 * list of renderers gathered there.
 */
#include "waves/blocks/box_object_component.h"

#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/drop_particle_component.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(BoxObjectComponent);

namespace {

// The drop delay must stay shorter than the hit delay. SpawnDropData finds its entry through
// hitcount, so a hit that counted before the drop was out would move it on to the next entry.
constexpr float kHitSeconds = 1, kDropSeconds = 0.6f;
/// A box that is used up stays this long, and blinks through the second half of it.
constexpr float kLeaveSeconds = 3;
constexpr Vec3 kDropPlace{0, 2, 0}, kEffectPlace{0, 3, -3}, kGlowPlace{0, 0, 3};
constexpr float kGlowSeconds = 3;

}  // namespace

void BoxObjectComponent::Describe(Schema& schema) {
    BlockObjectComponent::Describe(schema);
    DESCRIBE_FIELDS(disMaterial, boxRenderer, invRenderer, boxGlow);
}

void BoxObjectComponent::OnCreate() {
    BlockObjectComponent::OnCreate();
    boxAnimator = GetComponentInChildren<Animator>();
}

// Call it once for each box: dropList is added to, not emptied, and must match the row's entries
// index for index.
void BoxObjectComponent::Set(const MysteryBoxData& row) {
    currentBoxData = row;
    hitcount = 0;
    maxHitcount = row.DropDataList.size();
    isInvisible = row.invisible;
    // Blinking then switches the normal picture only, and leaves the one for the invisible box
    // alone.
    boxRendererList = {boxRenderer};
    for (size_t i = 0; i < row.DropDataList.size(); ++i) {
        const Ref<Object> drop = Template("ParticleObject/DropParticlePrefab").Instantiate(GetObject());
        drop->SetLocalPosition(kDropPlace);
        dropList.push_back(drop->GetComponent<DropParticleComponent>());
    }
    boxGlowParticle.Release();
    boxGlowParticle = ParticleSystemManager::instance->SpawnParticleSystem("mysterybox_glow", boxRenderer->GetObject(),
                                                                           kGlowPlace, kGlowSeconds, true, true);
    // Starts hidden; OnFrame shows it once the box's renderer is on.
    boxGlowParticle.HideTrans();
    ShowLook();
}

void BoxObjectComponent::OnDestroy() {
    boxGlowParticle.Release();
    BlockObjectComponent::OnDestroy();
}

void BoxObjectComponent::ShowLook() {
    boxRenderer->SetEnabled(!isInvisible);
    invRenderer->SetEnabled(isInvisible);
    boxGlow->SetActive(!isInvisible);
    if (isInvisible) boxGlowParticle.HideTrans();
}

void BoxObjectComponent::SetSFX() {
    if (!destroyEvent) BlockObjectComponent::SetSFX();
}

bool BoxObjectComponent::OnBlockHit(SKillParameters& skillParam, const Hit&) {
    // The hit that reveals the box goes on to count as well, and brings its first drop.
    if (std::exchange(isInvisible, false)) ShowLook();
    SkillManager::instance->GetBaseballLinearDamage(skillParam, nullptr, this);
    if (destroyEvent) return false;
    // The ball has hit something, but a hit within a second of the last one that counted gives
    // nothing.
    if (hitDelaySec > 0 || hitcount >= maxHitcount) return true;
    hitDelaySec = kHitSeconds;
    spawnDelaySec = GetSpawnDelayTime(currentBoxData.DropDataList.at(hitcount));
    boxAnimator->SetTrigger("HitTrigger");
    // An entry that gives nothing still counts; after the last one the box is used up all the same.
    if (++hitcount >= maxHitcount && spawnDelaySec <= 0) UseUp();
    return true;
}

float BoxObjectComponent::GetSpawnDelayTime(const DropData& drop) {
    // Relies on the order of DropType: every type from GOLD to POWER gives a drop. For others the
    // 0 means that nothing is pending.
    if (drop.type >= DropType::GOLD && drop.type <= DropType::POWER) return kDropSeconds;
    Log::Info("아직 구현안됨");
    return 0;
}

void BoxObjectComponent::OnFrame() {
    // The glow waits for the box itself to be seen, which the staged reveal may hold back.
    if (boxRenderer->IsEnabled() && boxGlowParticle.Hidden()) boxGlowParticle.ShowTrans();
    if (destroyEvent) {
        BlinkUpdate();
        // Of the 3 seconds, the first half passes in plain sight. The blinks start at 1.5 and take
        // about 1.05, so the box stays hidden for the last half second or so before it is removed.
        destroy = (destroyDealySec -= Clock::Delta()) <= 0;
        if (destroyDealySec <= kLeaveSeconds / 2 && !std::exchange(destroyBlinkEvent, true))
            bodycom->SetMask(BaseballController::kGroundMask);
        return;
    }
    if (hitDelaySec > 0) hitDelaySec -= Clock::Delta();
    // Zero means that no drop is pending, so the clock runs only after a hit that gives one.
    if (spawnDelaySec <= 0 || (spawnDelaySec -= Clock::Delta()) > 0) return;
    SpawnDropData();
    if (hitcount >= maxHitcount) UseUp();
}

void BoxObjectComponent::UseUp() {
    boxGlow->SetActive(false);
    boxGlowParticle.Release();
    boxRenderer->SetImage(disMaterial);
    destroyEvent = true;
    destroyDealySec = kLeaveSeconds;
}

void BoxObjectComponent::SpawnDropData() {
    // OnBlockHit has already moved hitcount on, so the entry of the last hit is one back: after
    // the first hit, index 0.
    const DropData& drop = currentBoxData.DropDataList.at(hitcount - 1);
    dropList.at(hitcount - 1)->Set(drop);

    ClientDataSettings& run = *ClientDataSettings::instance;
    const auto amount = [&] {
        // Guards against a row whose max is below its min: 5 and 0 become 5 and 5.
        const int drawn = Random::Range(drop.min, std::max(drop.min, drop.max));
        Log::Info("mystery box drop : {}", drawn);
        return drawn;
    };
    const auto show = [&](const char* sound, const char* effect) {
        SoundManager::instance->PlaySound(sound);
        ParticleSystemManager::instance->SpawnParticleSystem(effect, Position() + kEffectPlace);
    };
    if (drop.type == DropType::GOLD) {
        run.AddGold(amount());
        show("mystery_coin", "mysterybox_coin_drop");
    } else if (drop.type == DropType::BRAIN) {
        run.AddBrain(amount());
        show("mystery_brain", "mystery_braindrop");
    } else {
        show("mystery_item", "");
    }
}
