/*
 * Keeps at most one batter and forwards game events to his controller after checking that there is
 * one. Entering the lobby clears away the last run: the stored bat and character are equipped
 * again and the old batter is destroyed. For a run, CreatePlayer or CreateArcadePlayer picks a
 * template and Create builds him from it, set up but inactive, until ActivePlayer places and shows
 * him. Level and experience come from the player tables, so they can be read without a batter.
 */
#include "stagerun/player_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/active_skill_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/scene/schema.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(PlayerManager);

void PlayerManager::InitPlayerSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &PlayerManager::OnSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &PlayerManager::OnMainGameEventChanged});
}

void PlayerManager::OnSceneEventChanged(SceneReason reason) {
    if (reason != SceneReason::MainLobbyScene) return;
    Invincible = false;
    EquipBat(ClientDataSettings::CurrentBatID());
    EquipPlayer(ClientDataSettings::CurrentPlayerID());
    DestroyPlayer();
}

void PlayerManager::OnMainGameEventChanged(GameReason reason) {
    // Every reason other than PauseGame puts the speed back to 1, so resuming needs no case of its
    // own.
    if (currentPlayerController) currentPlayerController->AnimationSpeed(reason == GameReason::PauseGame ? 0 : 1);
}

void PlayerManager::EquipBat(const std::string& batId) {
    ClientDataSettings::SetCurrentBatID(batId);
}

void PlayerManager::EquipPlayer(const std::string& playerId) {
    // Must come before CurrentPlayer() is read, or the special skill would be the previous
    // character's.
    ClientDataSettings::SetCurrentPlayerID(playerId);
    const std::string& special = PlayerDataSettings::CurrentPlayer().SpeicialSkill;
    for (const auto& [name, row] : ActiveSkillDataSettings::instance->DicActiveSkillData) {
        SKillParameters skill;
        row.DicSkillParameters[row.CurrentSkillLevel].Clone(skill);
        // The loop does not stop at a match, so if two rows matched, the later would replace the
        // earlier. With no match the slot keeps what it held.
        if (skill.MainType == special) SkillManager::instance->EquipSkill(SkillSlot::kSpecial, skill);
    }
}

void PlayerManager::CreatePlayer() {
    const PlayerData& row = PlayerDataSettings::CurrentPlayer();
    const int costume = row.CurrentCostumeID();
    // Costume 0 stands for the character's own PlayerObject.
    Create(costume != 0 ? row.DicCostumeData[costume].PlayerObject : row.PlayerObject);
}

void PlayerManager::CreateArcadePlayer() {
    // A PrefabName of "Bat" gives "Player/Bat_Arcade". The costume plays no part here.
    Create("Player/" + PlayerDataSettings::CurrentPlayer().PrefabName + "_Arcade");
}

void PlayerManager::Create(const Template& batter) {
    DestroyPlayer();
    // Reset before the template is tried, so that even a failed build does not carry invincibility
    // over from the last run.
    Invincible = false;
    currentPlayerObject = batter.Instantiate();
    if (!currentPlayerObject) return;
    currentPlayerController = currentPlayerObject->GetComponentInChildren<BatPlayerController>();
    // Called by hand so that the controller has started before SetPlayer runs and before the
    // object goes inactive. The template needs a BatPlayerController on its root or below it.
    currentPlayerController->OnStart();
    currentPlayerController->SetPlayer();
    currentPlayerObject->SetActive(false);
}

void PlayerManager::DestroyPlayer() {
    if (currentPlayerObject) currentPlayerObject->Destroy();
    // With both references cleared, the forwarding methods do nothing until the next Create.
    currentPlayerObject = nullptr;
    currentPlayerController = nullptr;
}

void PlayerManager::ActivePlayer(Vec3 createPos) {
    if (!currentPlayerObject) return;
    currentPlayerObject->SetPosition(createPos);
    currentPlayerObject->SetActive(true);
}

void PlayerManager::OnSwingTrigger() {
    if (currentPlayerController && MainRoot::CurrentGame() != GameReason::Success)
        currentPlayerController->OnSwingTrigger();
}

void PlayerManager::OnAttackEvent(ZombieController* zc) {
    if (currentPlayerController) currentPlayerController->OnAttackEvent(zc);
}

void PlayerManager::OnFinalAttackEvent() {
    if (currentPlayerController) currentPlayerController->OnFinalAttackEvent();
}

void PlayerManager::OnBaseballHitEvent(float damage) {
    if (currentPlayerController) currentPlayerController->OnBaseballHitEvent(damage);
}

void PlayerManager::OnSmileTrigger() {
    if (currentPlayerController) currentPlayerController->OnSmileTrigger();
}

void PlayerManager::OnAirborneIdleTrigger() {
    if (currentPlayerController) currentPlayerController->OnAirborneIdleTrigger();
}

void PlayerManager::OnAirborneTrigger() {
    if (currentPlayerController) currentPlayerController->OnAirborneTrigger();
}

void PlayerManager::GameResult(bool success) {
    // A lost stage stops here; only a success reaches the controller.
    if (currentPlayerController && success) currentPlayerController->ResultTrigger(true);
}

void PlayerManager::SetAddPlayerHealth(float addHealth) {
    // Adds to the health through Heal and does not set it.
    if (currentPlayerController) currentPlayerController->Heal(addHealth);
}

float PlayerManager::GetPlayerHealth() const {
    return currentPlayerController ? currentPlayerController->Health() : 0;
}

float PlayerManager::GetPlayerMaxHealth() const {
    // Check for 0 before dividing by this, as that is the answer while there is no batter.
    return currentPlayerController ? currentPlayerController->MaxHealth() : 0;
}

PlayerData& PlayerManager::GetPlayerData(const std::string& playerID) const {
    return PlayerDataSettings::instance->DicPlayerData[playerID];
}

int PlayerManager::GetPlayerLevel() const {
    return PlayerDataSettings::CurrentPlayer().CurrentLevel();
}

int PlayerManager::GetPlayerLevel(int curExp) const {
    return PlayerDataSettings::CurrentPlayer().LevelAt(curExp);
}

bool PlayerManager::isPlayerLevelMax(int level) const {
    return PlayerDataSettings::CurrentPlayer().IsLevelMax(level);
}

std::string PlayerManager::GetPlayerSprite() const {
    return PlayerDataSettings::CurrentPlayer().SpriteName;
}

int PlayerManager::GetPlayerExp() const {
    return PlayerDataSettings::CurrentPlayer().CurrentExp();
}

int PlayerManager::GetPlayerNeedExp(int level) const {
    return PlayerDataSettings::CurrentPlayer().NeedExp(level);
}
