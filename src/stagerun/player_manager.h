#pragma once

#include <string>

#include "data/main_root.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class BatPlayerController;
class PlayerData;
class ZombieController;

/// Makes and owns the batter of a run, and is how the rest of the game reaches him: without one, the calls do nothing
/// and health reads 0. It also equips the character and bat, and answers for the current character's level.
class PlayerManager : public Singleton<PlayerManager> {
public:
    void InitPlayerSetting();

    void EquipBat(const std::string& batId);
    /// Also puts the character's special skill into its slot.
    void EquipPlayer(const std::string& playerId);

    /// Both leave him inactive.
    void CreatePlayer();
    void CreateArcadePlayer();
    void ActivePlayer(Vec3 createPos);

    /// Ignored once the stage is won.
    void OnSwingTrigger();
    void OnAttackEvent(ZombieController* zc);
    void OnFinalAttackEvent();
    void OnBaseballHitEvent(float damage);
    void OnSmileTrigger();
    void OnAirborneIdleTrigger();
    void OnAirborneTrigger();
    void GameResult(bool success);
    void SetAddPlayerHealth(float addHealth);
    float GetPlayerHealth() const;
    float GetPlayerMaxHealth() const;

    PlayerData& GetPlayerData(const std::string& playerID) const;
    int GetPlayerLevel() const;
    /// The level that an experience total reaches.
    int GetPlayerLevel(int curExp) const;
    bool isPlayerLevelMax(int level) const;
    std::string GetPlayerSprite() const;
    int GetPlayerExp() const;
    int GetPlayerNeedExp(int level) const;

    /// The batter of this run, or none.
    Ref<BatPlayerController> CurrentPlayerController() const { return currentPlayerController; }

    Ref<Object> currentPlayerObject;
    Ref<BatPlayerController> currentPlayerController;
    /// He takes no damage; set when the stage is won.
    bool Invincible = false;

private:
    void OnSceneEventChanged(SceneReason reason);
    void OnMainGameEventChanged(GameReason reason);
    void Create(const Template& batter);
    void DestroyPlayer();
};
