#pragma once

#include <array>
#include <string_view>

/// Every screen, in the order in which they are made: one list for the enumeration and the names. A screen's name is
/// also that of its class and of its template under "GUI/". The quit popup stays the last.
#define PLONKFIELD_SCREENS(X) \
    X(UILogo)                 \
    X(UIMainBG)               \
    X(UIStartMenu)            \
    X(UIStartLoading)         \
    X(UIStartNews)            \
    X(UIMainLobby)            \
    X(UIMainShop)             \
    X(UIMainScene)            \
    X(UISelectMap)            \
    X(UISelectStage)          \
    X(UISelectLevel)          \
    X(UIMainGame)             \
    X(UIMainMenu)             \
    X(UIOption)               \
    X(UINunuCinema)           \
    X(UIAirborneCinema)       \
    X(UIResult)               \
    X(UIGetBall)              \
    X(UIGacha)                \
    X(UIMessagePopup)         \
    X(UICollection)           \
    X(UIConnect)              \
    X(UILoading)              \
    X(UITutorial)             \
    X(UITutorialCinema)       \
    X(UIFuelPopup)            \
    X(UITreasurePopup)        \
    X(UIMainDungeon)          \
    X(UIMainDungeonReward)    \
    X(UIEmergencyPopup)       \
    X(UIAchievePopup)         \
    X(UIMainPvp)              \
    X(UITooltipPopup)         \
    X(UIQuitPopup)

enum class GUIPrefabName {
#define PLONKFIELD_SCREEN_ENUMERATOR(name) name,
    PLONKFIELD_SCREENS(PLONKFIELD_SCREEN_ENUMERATOR)
#undef PLONKFIELD_SCREEN_ENUMERATOR
};

inline constexpr auto kScreenNames = std::to_array<std::string_view>({
#define PLONKFIELD_SCREEN_NAME(name) #name,
    PLONKFIELD_SCREENS(PLONKFIELD_SCREEN_NAME)
#undef PLONKFIELD_SCREEN_NAME
});

static_assert(kScreenNames.back() == "UIQuitPopup", "the quit popup stays the last");

constexpr std::string_view ScreenName(GUIPrefabName screen) {
    return kScreenNames[static_cast<size_t>(screen)];
}
