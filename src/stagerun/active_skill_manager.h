#pragma once

#include "data/main_root.h"

class DebtorTolmComponent;
class MiniBombComponent;
class ParachuteAirborneComponent;
class PitchingMachine;

/// Equips the active skills and the buffs, and keeps the actors that carry them out: parked between uses, placed and
/// started at the HUD's request.
class ActiveSkillManager : public Singleton<ActiveSkillManager> {
public:
    void InitActiveSkillSetting();

    /// Parks the machine, the bomb and the supply crate.
    void SetActiveSkillPosition();
    /// Has the debtor wait above the street.
    void SetDebtorPosition();
    void SetDebtorActiveSkill();
    /// Uses the batter's special skill: the siren, the machine or the bomb.
    void SetSirenActiveSkill();
    void SetActiveParachuteSkill();

    Ref<DebtorTolmComponent> debtorActiveSkillComponent;
    Ref<PitchingMachine> pitchingMachine;
    Ref<MiniBombComponent> miniBombComponent;
    Ref<ParachuteAirborneComponent> parachuteComponent;
    /// The kind of ball that a supply has brought and the pet has yet to throw; empty for none.
    std::string ActiveParachuteBallName;

private:
    void OnSceneEventChanged(SceneReason reason);

    bool setActiveSkill = false;
};
