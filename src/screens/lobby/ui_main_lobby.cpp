/*
 * Shows the current batter and pet in the clubhouse and leads from the buttons to the other
 * screens. Full pages replace the lobby by way of LeaveForPage, while popups open without closing
 * it. Initialize refreshes the team and both badges, and makes a model anew only when the member
 * or costume has changed. OnUndergroundClick and Dispose share the underground flag, which decides
 * whether the clubhouse stays in view.
 */
#include "screens/lobby/ui_main_lobby.h"

#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/gui_object.h"
#include "presentation/ui/ui_main_bg.h"
#include "presentation/ui/ui_motion.h"
#include "screens/lobby/ui_achieve_popup.h"
#include "screens/lobby/ui_collection.h"
#include "screens/lobby/ui_main_shop.h"
#include "screens/startup/ui_select_stage.h"
#include "stagerun/lobby_player_controller.h"

REGISTER_COMPONENT(UIMainLobby);

namespace {

constexpr float kDescentSeconds = 0.8f;
constexpr Vec3 kPetPosition{4, 0, 0};

// The scenery is not part of this screen, so closing the lobby doesn't hide it; Initialize and
// Dispose have to switch it themselves.
Ref<Object> Scenery(const std::string& name) {
    return GUIObject::instance->dicGUIObjectList.At(name);
}

void Open(GUIPrefabName screen) {
    GUIManager::instance->OpenGameUI(screen);
}

}  // namespace

void UIMainLobby::Describe(Schema& schema) {
    DESCRIBE_FIELDS(animCurve, PlayerRoot);
    DESCRIBE_METHOD(OnPlayClick);
    DESCRIBE_METHOD(OnMapClick);
    DESCRIBE_METHOD(OnBackClick);
    DESCRIBE_METHOD(OnShopClick);
    DESCRIBE_METHOD(OnCharClick);
    DESCRIBE_METHOD(OnGachaClick);
    DESCRIBE_METHOD(OnWantedPopupClick);
    DESCRIBE_METHOD(OnTreasurePopupClick);
    DESCRIBE_METHOD(OnUndergroundClick);
    DESCRIBE_METHOD(OnEmergencyPopupClick);
    DESCRIBE_METHOD(OnAchievePopupClick);
    DESCRIBE_METHOD(OnPvpClick);
}

void UIMainLobby::Initialize() {
    GUIManager::instance->CloseGameUI<UIMainBG>();
    // Undoes the picture that OnGachaClick sets, or the next page would open in front of the
    // gacha's background.
    GUIManager::instance->GetGameUI<UIMainBG>()->ChangeSprite("bgbg", false);
    const Ref<Object> clubhouse = Scenery("LobbyObject");
    clubhouse->SetActive(true);
    // Looked up only while unset, so a root that is already assigned is kept.
    if (!PlayerRoot) PlayerRoot = clubhouse->FindChild("PlayerRoot");
    ShowTeam();
    // Cleared on the way back from the dungeon, so that the next ordinary close hides the
    // clubhouse again.
    underground = false;
    WantedNew();
    AchieveNew();
}

void UIMainLobby::Dispose() {
    if (!underground) Scenery("LobbyObject")->SetActive(false);
}

void UIMainLobby::WantedNew() {
    ShowBadge("WantedNew", GUIManager::instance->GetGameUI<UICollection>()->CheckWantedZombie(), shopNewTween);
}

void UIMainLobby::AchieveNew() {
    ShowBadge("AchieveNew", GUIManager::instance->GetGameUI<UIAchievePopup>()->CheckAchieve(), achieveNewTween);
}

void UIMainLobby::OnPlayClick() {
    LeaveForPage("menu_next");
    // Written before the path opens, so that the screen finds it in place.
    if (const auto path = GUIManager::instance->GetGameUI<UISelectStage>()) path->fromUI = GUIPrefabName::UIMainLobby;
    Open(GUIPrefabName::UISelectStage);
}

void UIMainLobby::OnMapClick() {
    LeaveForPage("menu_next");
    Open(GUIPrefabName::UISelectMap);
}

void UIMainLobby::OnBackClick() {
    LeaveForPage("menu_back");
    // The other ways out of the lobby leave this bar open; the start menu is shown without it.
    GUIManager::instance->CloseGameUI(GUIPrefabName::UIMainScene);
    Open(GUIPrefabName::UIStartMenu);
}

void UIMainLobby::OnShopClick() {
    OpenShop(UIShopType::BatShop);
}

void UIMainLobby::OnCharClick() {
    OpenShop(UIShopType::CharacterShop);
}

void UIMainLobby::OnGachaClick() {
    LeaveForPage("button");
    // Has to follow LeaveForPage, which opens the background whose picture is changed here.
    GUIManager::instance->GetGameUI<UIMainBG>()->ChangeSprite("bg_star", false);
    Open(GUIPrefabName::UIGacha);
}

void UIMainLobby::OnWantedPopupClick() {
    PlaySound("button");
    Open(GUIPrefabName::UICollection);
}

void UIMainLobby::OnTreasurePopupClick() {
    PlaySound("button");
    Open(GUIPrefabName::UITreasurePopup);
}

void UIMainLobby::OnUndergroundClick() {
    PlaySound("button");
    // Must be set before CloseSelf, since Dispose reads it to leave the clubhouse visible above
    // the camera's descent.
    underground = true;
    CloseSelf();
    Open(GUIPrefabName::UIMainDungeon);
    Scenery("BasementObject")->SetActive(true);
    Tween::LocalMoveY(Camera::Main(), kBasementCameraY, kDescentSeconds).Easing(animCurve);
}

void UIMainLobby::OnEmergencyPopupClick() {
    Open(GUIPrefabName::UIEmergencyPopup);
}

void UIMainLobby::OnAchievePopupClick() {
    Open(GUIPrefabName::UIAchievePopup);
}

void UIMainLobby::OnPvpClick() {
    Open(GUIPrefabName::UIMainPvp);
}

namespace {

/// Makes the model anew in the given look, in place of the one shown, unless it was made for that member and look.
bool Replace(Ref<Object>& model, std::string& shownID, int& shownCostumeID, const std::string& id, int costumeID) {
    // True tells the caller to place a new model at once, as the old one is already destroyed and
    // the reference still names it. The new ID and costume are recorded by then. The same batter
    // going from costume 1 to 2 gives true; a second call with costume 2 gives false and keeps the
    // model.
    if (model && shownID == id && shownCostumeID == costumeID) return false;
    shownID = id;
    shownCostumeID = costumeID;
    if (model) model->Destroy();
    return true;
}

Ref<Object> Place(const Template& look, Object* parent, Vec3 position) {
    const Ref<Object> model = look.Instantiate(parent);
    model->SetLocalScale(1);
    model->SetLocalPosition(position);
    return model;
}

}  // namespace

void UIMainLobby::ShowTeam() {
    const PlayerData& player = PlayerDataSettings::CurrentPlayer();
    // Replace has written the current costume into lobbyPlayerCostumeID by the time the body looks
    // it up.
    if (Replace(lobbyPlayerObject, lobbyPlayerID, lobbyPlayerCostumeID, player.ID, player.CurrentCostumeID())) {
        // A look that the tables lack shows the batter's own.
        const CostumeData* costume = player.DicCostumeData.Find(lobbyPlayerCostumeID);
        lobbyPlayerObject = Place(costume ? costume->LobbyPlayerObject : player.LobbyPlayerObject, PlayerRoot, Vec3(0));
    }
    // Runs for a kept model too, not just for a new one.
    lobbyPlayerObject->GetComponent<LobbyPlayerController>()->Set(false);

    const PetData& pet = PetDataSettings::CurrentPet();
    // Works as for the batter, with the pet's own tables and a place 4 units to the side under the
    // same root.
    if (Replace(lobbyPetObject, lobbyPetID, lobbyPetCostumeID, pet.ID, pet.CurrentCostumeID())) {
        const PetCostumeData* costume = pet.DicCostumeData.Find(lobbyPetCostumeID);
        lobbyPetObject = Place(costume ? costume->LobbyPetObject : pet.LobbyPetObject, PlayerRoot, kPetPosition);
    }
}

void UIMainLobby::ShowBadge(std::string_view name, bool shown, bool& shrunk) {
    const Ref<Object> badge = GetPart(name);
    // Comes first in both cases: a badge to be hidden must not go on pulsing, and one shown again
    // must not get a second pulse on top of the first. The flag is passed on by reference, so each
    // badge needs one of its own that outlives the call.
    Tween::KillOf(badge);
    badge->SetActive(shown);
    if (shown) UIMotion::Pulse(badge, shrunk);
}

void UIMainLobby::LeaveForPage(std::string_view sound) {
    PlaySound(sound);
    // The lobby closes, then the background opens, and the caller opens its page last. Initialize
    // closes the background again on return.
    CloseSelf();
    Open(GUIPrefabName::UIMainBG);
}

void UIMainLobby::OpenShop(UIShopType type) {
    LeaveForPage("button");
    // Chosen before the shop opens, so that it can come up on the right shelf.
    if (const auto shop = GUIManager::instance->GetGameUI<UIMainShop>()) shop->SetCurrentShopType(type);
    Open(GUIPrefabName::UIMainShop);
}
