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
    /// A model, kept until another look is chosen.
    struct Model {
        void Show(const Template& look, Object* parent, Vec3 position);

        Ref<Object> object;
        std::string path;
    };

    void ShowTeam();
    void ShowBadge(std::string_view name, bool shown);
    void LeaveForPage(std::string_view sound);
    void OpenShop(UIShopType type);

    Model player_, pet_;
    /// The player has gone down to the dungeon, above which the clubhouse stays in view.
    bool underground = false;
};
