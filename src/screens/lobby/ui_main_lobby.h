#pragma once

#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "presentation/ui/game_ui_base.h"

enum class UIShopType;

/// The hub between stages: the chosen batter and pet in their clubhouse, and the buttons to every other menu.
class UIMainLobby : public GameUIBase {
public:
    /// The main camera's height when it looks at the basement.
    static constexpr float kBasementCameraY = -59;

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override;

    /// These show or hide the badge of a waiting reward.
    void WantedNew();
    void AchieveNew();

    void OnPlayClick();
    void OnMapClick();
    void OnBackClick();
    void OnShopClick();
    void OnCharClick();
    void OnGachaClick();
    void OnWantedPopupClick();
    void OnTreasurePopupClick();
    void OnUndergroundClick();
    void OnEmergencyPopupClick();
    void OnAchievePopupClick();
    void OnPvpClick();

    /// Eases the camera's way down to the basement and back.
    Curve animCurve;
    Ref<Object> PlayerRoot;

private:
    void ShowTeam();
    void ShowBadge(std::string_view name, bool shown, bool& shrunk);
    void LeaveForPage(std::string_view sound);
    void OpenShop(UIShopType type);

    /// The models shown, and the batter, pet and looks they were made for; owned by the lobby.
    Ref<Object> lobbyPlayerObject, lobbyPetObject;
    std::string lobbyPlayerID, lobbyPetID;
    int lobbyPlayerCostumeID = 0, lobbyPetCostumeID = 0;
    /// The player has gone down to the dungeon, above which the clubhouse stays in view.
    bool underground = false;
    /// Which step the pulse of the collection's and the achievements' "new" badges takes next.
    bool shopNewTween = false, achieveNewTween = false;
};
