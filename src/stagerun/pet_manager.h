#pragma once

#include <string>

#include "data/main_root.h"
#include "engine/scene/component.h"

class PetController;
class PetData;

/// Makes and owns the pet of a run, and is how the rest of the game reaches it: without one, the calls do nothing.
/// It also equips the current pet, whose level decides the number of ball slots and which keeps a loadout of its own.
class PetManager : public Singleton<PetManager> {
public:
    /// Has the pet throw a supply drop's ball as soon as it is free.
    void OnFrame() override;

    void InitPetSetting();

    /// An id that the table lacks changes nothing.
    void EquipPet(const std::string& petId);
    /// Adds to the current pet's loadout; a slot that is taken keeps its ball.
    void EquipPetSlot(int slot, const std::string& baseballName);
    void RemovePetSlot(int slot);

    /// Leaves it inactive.
    Ref<PetController> CreatePet();
    void ActivePet(Vec3 createPos);
    void DestroyPetObject();

    void OnThrowTrigger(int slot);
    void OnActiveThrowTrigger();
    /// True while the pet is busy throwing.
    bool PetThrowEnabled() const;

    PetData& GetPetData(const std::string& petID) const;
    int GetPetLevel() const;
    /// The level that an experience total reaches.
    int GetPetLevel(int curExp) const;
    bool isPetLevelMax(int level) const;
    std::string GetPetSprite() const;
    int GetPetExp() const;
    int GetPetNeedExp(int level) const;

    /// The pet of this run, or none.
    Ref<PetController> CurrentPetController() const { return petController; }

    Ref<Object> currentPetObject;
    Ref<PetController> petController;

private:
    void OnSceneEventChanged(SceneReason reason);
    void OnMainGameEventChanged(GameReason reason);
};
