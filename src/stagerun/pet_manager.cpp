/*
 * Keeps at most one pet object and passes requests on to its PetController, while questions about
 * level, experience and sprite are answered from the pet tables and need no object. InitPetSetting
 * subscribes to the scene and game events. Entering the lobby equips the stored pet again; for a
 * run, CreatePet builds the object and ActivePet places and shows it. OnFrame watches
 * ActiveSkillManager for a waiting ball name.
 */
#include "stagerun/pet_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/pet_controller.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(PetManager);

namespace {

constexpr int kPetSkillSlot = 12;

}  // namespace

void PetManager::InitPetSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &PetManager::OnSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &PetManager::OnMainGameEventChanged});
}

void PetManager::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainLobbyScene) EquipPet(ClientDataSettings::CurrentPetID());
}

void PetManager::OnMainGameEventChanged(GameReason reason) {
    // Speed 0 also holds back the clip's ThrowEvent, so a throw under way waits out the pause. Any
    // other reason sets the speed back to 1.
    if (petController) petController->AnimationSpeed(reason == GameReason::PauseGame ? 0 : 1);
}

void PetManager::OnFrame() {
    if (MainRoot::CurrentGame() != GameReason::StartGame || PetThrowEnabled()) return;
    // A name shorter than two characters counts as no ball. PetController::ThrowEvent empties the
    // name, which ends the requests.
    if (ActiveSkillManager::instance->ActiveParachuteBallName.size() >= 2) OnActiveThrowTrigger();
}

void PetManager::EquipPet(const std::string& petId) {
    const PetData* pet = PetDataSettings::instance->DicPetData.Find(petId);
    if (!pet) return Log::Info("id 없음");
    ClientDataSettings::SetCurrentPetID(petId);
    // An AddSlot of 2 gives 3 slots.
    ClientDataSettings::instance->PlayerSlotCount = pet->CurrentParameters().AddSlot + 1;

    SkillManager& skills = *SkillManager::instance;
    // The order matters: the old balls in slots 2 to 5 go first, then the pet's own loadout comes
    // in, and the refresh at the end re-equips what the ball slots hold by then.
    skills.ReleaseAllSkill();
    // A copy, as equipping a ball writes to the loadout.
    for (const auto& [slot, ball] : OrderedMap(pet->DicSlotData))
        BaseballManager::instance->OnEquipBaseball(slot, ball);
    skills.ReleaseSkill(kPetSkillSlot);
    skills.RefreshEquipBaseballSkill();
}

void PetManager::EquipPetSlot(int slot, const std::string& baseballName) {
    // Changes the pet's stored loadout only; the skill slots take it up at the next EquipPet.
    PetDataSettings::CurrentPet().DicSlotData.Add(slot, baseballName);
}

void PetManager::RemovePetSlot(int slot) {
    if (!PetDataSettings::CurrentPet().DicSlotData.Remove(slot)) Log::Info("없는거 지움");
}

Ref<PetController> PetManager::CreatePet() {
    DestroyPetObject();
    const PetData& row = PetDataSettings::CurrentPet();
    const int costume = row.CurrentCostumeID();
    // Costume 0 stands for the pet's own PetObject; any other number picks that costume's.
    currentPetObject = (costume != 0 ? row.DicCostumeData[costume].PetObject : row.PetObject).Instantiate();
    // petController is already null here, cleared by DestroyPetObject, so later requests do
    // nothing.
    if (!currentPetObject) return {};
    petController = currentPetObject->GetComponent<PetController>();
    currentPetObject->SetActive(false);
    return petController;
}

void PetManager::ActivePet(Vec3 createPos) {
    if (!currentPetObject) return;
    currentPetObject->SetPosition(createPos);
    currentPetObject->SetActive(true);
}

void PetManager::DestroyPetObject() {
    if (currentPetObject) currentPetObject->Destroy();
    currentPetObject = nullptr;
    petController = nullptr;
}

void PetManager::OnThrowTrigger(int slot) {
    if (petController) petController->OnThrowTrigger(slot);
}

void PetManager::OnActiveThrowTrigger() {
    if (petController) petController->OnActiveThrowTrigger();
}

bool PetManager::PetThrowEnabled() const {
    return petController && petController->PetThrowEnabled();
}

PetData& PetManager::GetPetData(const std::string& petID) const {
    return PetDataSettings::instance->DicPetData[petID];
}

int PetManager::GetPetLevel() const {
    return PetDataSettings::CurrentPet().CurrentLevel();
}

int PetManager::GetPetLevel(int curExp) const {
    return PetDataSettings::CurrentPet().LevelAt(curExp);
}

bool PetManager::isPetLevelMax(int level) const {
    return PetDataSettings::CurrentPet().IsLevelMax(level);
}

std::string PetManager::GetPetSprite() const {
    return PetDataSettings::CurrentPet().SpriteName;
}

int PetManager::GetPetExp() const {
    return PetDataSettings::CurrentPet().CurrentExp();
}

int PetManager::GetPetNeedExp(int level) const {
    return PetDataSettings::CurrentPet().NeedExp(level);
}
