#pragma once

#include <array>
#include <string_view>

/// Every screen. Its name is also that of its class and of its template under "GUI/".
enum class GUIPrefabName {
    UILogo,
    UIMainBG,
    UIStartMenu,
    UIStartLoading,
    UIStartNews,
    UIMainLobby,
    UIMainShop,
    UIMainScene,
    UISelectMap,
    UISelectStage,
    UISelectLevel,
    UIMainGame,
    UIMainMenu,
    UIOption,
    UINunuCinema,
    UIAirborneCinema,
    UIResult,
    UIGetBall,
    UIGacha,
    UIMessagePopup,
    UICollection,
    UIConnect,
    UILoading,
    UITutorial,
    UITutorialCinema,
    UIFuelPopup,
    UITreasurePopup,
    UIMainDungeon,
    UIMainDungeonReward,
    UIEmergencyPopup,
    UIAchievePopup,
    UIMainPvp,
    UITooltipPopup,
    UIQuitPopup,
};

inline constexpr auto kScreenNames = std::to_array<std::string_view>({"UILogo",
                                                                      "UIMainBG",
                                                                      "UIStartMenu",
                                                                      "UIStartLoading",
                                                                      "UIStartNews",
                                                                      "UIMainLobby",
                                                                      "UIMainShop",
                                                                      "UIMainScene",
                                                                      "UISelectMap",
                                                                      "UISelectStage",
                                                                      "UISelectLevel",
                                                                      "UIMainGame",
                                                                      "UIMainMenu",
                                                                      "UIOption",
                                                                      "UINunuCinema",
                                                                      "UIAirborneCinema",
                                                                      "UIResult",
                                                                      "UIGetBall",
                                                                      "UIGacha",
                                                                      "UIMessagePopup",
                                                                      "UICollection",
                                                                      "UIConnect",
                                                                      "UILoading",
                                                                      "UITutorial",
                                                                      "UITutorialCinema",
                                                                      "UIFuelPopup",
                                                                      "UITreasurePopup",
                                                                      "UIMainDungeon",
                                                                      "UIMainDungeonReward",
                                                                      "UIEmergencyPopup",
                                                                      "UIAchievePopup",
                                                                      "UIMainPvp",
                                                                      "UITooltipPopup",
                                                                      "UIQuitPopup"});

// A screen left out of the names would never be made, and its name would be read past their end.
static_assert(kScreenNames.size() == static_cast<size_t>(GUIPrefabName::UIQuitPopup) + 1,
              "every screen has its name, in the same order, and the quit popup stays the last");

constexpr std::string_view ScreenName(GUIPrefabName screen) {
    return kScreenNames[static_cast<size_t>(screen)];
}
