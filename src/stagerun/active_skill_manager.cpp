/*
 * Equips the skills of the data table into their slots, makes the actors that some of them need,
 * and places and starts these actors when asked. InitActiveSkillSetting has to come first: until
 * it has made an actor, its Ref is null and the methods below leave that actor alone. A use goes
 * through SkillManager, which fills in a SKillParameters; for the special slot, its MainType then
 * decides what happens. A return to the main lobby sends the actors back to waiting through
 * OnSceneEventChanged.
 */
#include "stagerun/active_skill_manager.h"

#include "data/tables/active_skill_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/car_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/monster_manager.h"
#include "waves/skills/debtor_tolm_component.h"
#include "waves/skills/mini_bomb_component.h"
#include "waves/skills/parachute_airborne_component.h"
#include "waves/skills/pitching_machine.h"

REGISTER_COMPONENT(ActiveSkillManager);

namespace {

// CarSiren, Pitching and MiniBomb share one slot, which is why SetSirenActiveSkill has to look at
// MainType again. A type that isn't listed here is not equipped.
constexpr std::pair<std::string_view, int> kSlotOfSkill[] = {
    {"DebtorTolm", SkillSlot::kDebtor},     {"CarSiren", SkillSlot::kSpecial},
    {"Pitching", SkillSlot::kSpecial},      {"MiniBomb", SkillSlot::kSpecial},
    {"AirborneTNT", SkillSlot::kTnt},       {"AirborneParachute", SkillSlot::kParachute},
    {"BigBall", SkillSlot::kBigBall},       {"PowerShot", SkillSlot::kPowerShot},
    {"NoCooldown", SkillSlot::kNoCooldown}, {"Magnet", SkillSlot::kMagnet},
};

/// From the stage's camera x.
constexpr Vec3 kDebtorWaitingPlace{-14, 50.61f, 0};
constexpr float kSupplySpread = 12, kSupplyHeight = 28, kSupplyDepth = -25;
constexpr int kSupplyTiltDegrees = 30;
/// From the batter.
constexpr float kMachineOffset = 10, kBombOffset = -10;
// A z of its own and not an offset: it replaces the batter's.
constexpr float kBombDepth = -100;

/// The bombardment's crates are few, until the lobby counts them again.
constexpr int kFirstTntCount = 10;

template <class Actor>
void Create(Ref<Actor>& actor, const ActiveSkillData& row) {
    // An actor is made once, even if several rows have its type. The Ref stays null if the
    // template gives no object, so its users check it.
    if (actor) return;
    if (const auto object = Template(row.ResourcePath).Instantiate(kDebtorWaitingPlace))
        actor = object->GetComponent<Actor>();
}

/// The machine, the bomb and the crate wait out of play until they are called.
template <class Actor>
void Park(Ref<Actor>& actor, const ActiveSkillData& row) {
    Create(actor, row);
    if (actor) actor->SetActivate(false);
}

}  // namespace

void ActiveSkillManager::InitActiveSkillSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &ActiveSkillManager::OnSceneEventChanged});
    // The flag is not lowered again, so the slots are filled and the actors made in the first call
    // only.
    if (std::exchange(setActiveSkill, true)) return;
    for (const auto& [name, row] : ActiveSkillDataSettings::instance->DicActiveSkillData) {
        const SKillParameters& parameters = row.DicSkillParameters[row.CurrentSkillLevel];
        for (const auto& [type, slot] : kSlotOfSkill) {
            if (type == parameters.MainType) SkillManager::instance->EquipSkill(slot, parameters);
        }
        // The debtor isn't parked like the others: it stays active at its waiting place.
        if (parameters.MainType == "DebtorTolm") Create(debtorActiveSkillComponent, row);
        if (parameters.MainType == "Pitching") Park(pitchingMachine, row);
        if (parameters.MainType == "MiniBomb") Park(miniBombComponent, row);
        if (parameters.MainType == "AirborneParachute") Park(parachuteComponent, row);
    }
    // The loop has to equip the slot first; the check covers a table without an AirborneTNT row.
    if (EquipSkillData* tnt = SkillManager::instance->Find(SkillSlot::kTnt)) tnt->CurrentCount = kFirstTntCount;
}

void ActiveSkillManager::OnSceneEventChanged(SceneReason reason) {
    if (reason != SceneReason::MainLobbyScene) return;
    // A ball that is still waiting to be thrown isn't carried over into the next run.
    ActiveParachuteBallName.clear();
    SetActiveSkillPosition();
    SetDebtorPosition();
}

void ActiveSkillManager::SetActiveSkillPosition() {
    if (pitchingMachine) pitchingMachine->SetActivate(false);
    if (miniBombComponent) miniBombComponent->SetActivate(false);
    if (parachuteComponent) parachuteComponent->SetActivate(false);
}

void ActiveSkillManager::SetDebtorPosition() {
    if (!debtorActiveSkillComponent) return;
    // Only x follows the camera: with the camera at 40, the debtor waits at x 26 and y 50.61.
    debtorActiveSkillComponent->WaitAt(kDebtorWaitingPlace +
                                       Vec3(GamePlaySystem::instance->TargetCameraPosition(), 0, 0));
}

void ActiveSkillManager::SetDebtorActiveSkill() {
    if (debtorActiveSkillComponent) debtorActiveSkillComponent->SetActiveSkill();
}

void ActiveSkillManager::SetSirenActiveSkill() {
    SKillParameters skill;
    // Comes first, as the branches below go by what it writes to `skill`.
    SkillManager::instance->UseActiveSkill(SkillSlot::kSpecial, skill);
    const auto batter = PlayerManager::instance->CurrentPlayerController();
    if (skill.MainType == "CarSiren") {
        // A negative bonus counts as none: a pause of 5 with a bonus of 1.5 gives 6.5 seconds,
        // with one of -2 still 5. Cars and monsters get the same time.
        const float seconds = skill.PauseDealySec +
                              std::max(PlayerDataSettings::CurrentPlayer().CurrentParameters().SirenAddCastTime, 0.0f);
        CarManager::instance->SetSirenActiveSkill(seconds);
        MonsterManager::instance->SetSirenActiveSkill(seconds);
    } else if (skill.MainType == "Pitching" && batter && pitchingMachine) {
        // Placed before it is activated, so that it doesn't start at its last place. A batter at x
        // 3 puts it at x 13.
        pitchingMachine->SetPosition(batter->Position() + Vec3(kMachineOffset, 0, 0));
        pitchingMachine->SetActivate(true);
    } else if (skill.MainType == "MiniBomb" && batter && miniBombComponent) {
        // A batter at x 3 puts the bomb at x -7, at the batter's height.
        miniBombComponent->SetPosition({batter->Position().x + kBombOffset, batter->Position().y, kBombDepth});
        miniBombComponent->SetActivate(true);
    }
}

void ActiveSkillManager::SetActiveParachuteSkill() {
    SKillParameters skill;
    SkillManager::instance->UseActiveSkill(SkillSlot::kParachute, skill);
    if (!parachuteComponent) return;
    // The draw is subtracted: with the camera at 50, a draw of 12 gives 38 and one of -12 gives
    // 62.
    const float x =
        GamePlaySystem::instance->TargetCameraPosition() - Random::Range(-kSupplySpread, kSupplySpread + 0.1f);
    parachuteComponent->SetPosition({x, kSupplyHeight, kSupplyDepth});
    // The same crate serves each call and would otherwise keep the tilt of the last one.
    parachuteComponent->GetObject()->SetAngle(
        static_cast<float>(Random::Range(-kSupplyTiltDegrees, kSupplyTiltDegrees)));
    parachuteComponent->SetActivate(true);
}
