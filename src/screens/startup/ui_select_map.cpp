/*
 * Lets the player page through the cities in a ring and enter one that is playable. currentNation
 * holds the page being looked at, and SetSelectMapGUI redraws everything from it, so each change
 * of city is followed by that call. StageManager's selectedNation is read on opening and written
 * only on entering, so going back leaves it as it was.
 */
#include <array>

#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_main_bg.h"
#include "screens/startup/ui_select_stage.h"
#include "stagerun/stage_manager.h"

/// The page on which the player leafs through the cities and enters one.
class UISelectMap : public GameUIBase {
public:
    using NationType = StageManager::NationType;

    void Describe(Schema& schema) override {
        DESCRIBE_METHOD(OnPlayClick);
        DESCRIBE_METHOD(OnBackClick);
        DESCRIBE_METHOD(OnNextClick);
        DESCRIBE_METHOD(OnPrevClick);
    }

    void Initialize() override {
        // Opened first, because SetSelectMapGUI changes the picture on this background screen.
        GUIManager::instance->OpenGameUI<UIMainBG>();
        // The tutorial's stage belongs to no city.
        ChangeNation(static_cast<NationType>(std::clamp(StageManager::instance->selectedNation, 1, kCityCount)));
        SetSelectMapGUI();
    }
    void Dispose() override {}

    // Changes the number alone; the caller redraws.
    void ChangeNation(NationType nation) { currentNation = nation; }

    static std::string_view GetNationSprite(NationType nation) { return ArtOf(nation).map; }
    /// Degrees about z.
    static float GetNationGradient(NationType nation) { return ArtOf(nation).tiltDegrees; }
    static std::string_view GetNationNameSprite(NationType nation) { return ArtOf(nation).name; }
    static std::string_view GetNationBackSprite(NationType nation) { return ArtOf(nation).background; }

    void OnNextClick() { TurnPage(1); }
    void OnPrevClick() { TurnPage(-1); }

    void OnPlayClick() {
        if (!InLobby() || !StageManager::GetNationPlayable(currentNation)) return;
        PlaySound("menu_next");
        StageManager::instance->selectedNation = CityNumber();
        CloseSelf();
        // Set before the stage page opens, so that the page already knows where the player came
        // from when it starts.
        GUIManager::instance->GetGameUI<UISelectStage>()->fromUI = GUIPrefabName::UISelectMap;
        GUIManager::instance->OpenGameUI<UISelectStage>();
    }

    void OnBackClick() {
        if (!InLobby()) return;
        PlaySound("menu_back");
        CloseSelf();
        GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainLobby);
    }

private:
    struct CityArt {
        std::string_view map, name, background;
        float tiltDegrees;
    };

    static constexpr int kCityCount = 3;
    // In the order of the city numbers, which start at 1, so city 1 stands at index 0. A new city
    // needs its row here and a higher kCityCount.
    static constexpr std::array<CityArt, kCityCount> kCities = {{{"map_london", "london", "uk", 0},
                                                                 {"map_newyork", "newyork", "usa", -3},
                                                                 {"map_paris", "paris", "france", 3}}};
    /// No art, and no tilt, for a number that names no city.
    static constexpr CityArt kNoCity = {"", "", "", 0};

    // City 3 gives kCities[2], while 0 or 4 gives kNoCity. The result refers to constants, so the
    // views that the getters hand out stay valid.
    static const CityArt& ArtOf(NationType nation) {
        const int city = static_cast<int>(nation);
        return city >= 1 && city <= kCityCount ? kCities[city - 1] : kNoCity;
    }

    /// The button's caption lies between these, so only a city that can't be entered shows it.
    static constexpr int kOverCaption = 3, kUnderCaption = 1;

    // Clicks that arrive in another scene are ignored by the handlers that test this.
    static bool InLobby() { return MainRoot::CurrentScene() == SceneReason::MainLobbyScene; }
    int CityNumber() const { return static_cast<int>(currentNation); }

    void TurnPage(int step) {
        if (!InLobby()) return;
        PlaySound("button");
        // Works from 0 and wraps both ways: from city 3 a step forward gives (2 + 1 + 3) % 3 + 1 =
        // 1, and from city 1 a step back gives (0 - 1 + 3) % 3 + 1 = 3. Without the added count
        // the remainder would be negative there.
        ChangeNation(static_cast<NationType>((CityNumber() - 1 + step + kCityCount) % kCityCount + 1));
        SetSelectMapGUI();
    }

    void SetSelectMapGUI() {
        for (int city = 1; city <= kCityCount; ++city)
            GetSprite("CurrentMapSprite0", city)->SetSprite(city == CityNumber() ? "dot_02" : "dot_01");

        // Asked anew on each redraw, since it differs from city to city; OnPlayClick makes the
        // same test before it lets the player in.
        const bool playable = StageManager::GetNationPlayable(currentNation);
        GetSprite("SelectButton")->SetSprite(playable ? "button_selected" : "button_green");
        GetSprite("SelectButton")->SetDepth(playable ? kOverCaption : kUnderCaption);

        GetSprite("MapSprite")->SetSprite(GetNationSprite(currentNation));
        GetPart("MapSprite")->SetLocalAngle(GetNationGradient(currentNation));
        GetSprite("MapNameSprite")->SetSprite(GetNationNameSprite(currentNation));
        GUIManager::instance->GetGameUI<UIMainBG>()->ChangeSprite(GetNationBackSprite(currentNation), true);
    }

    NationType currentNation = NationType::London;
};

REGISTER_COMPONENT(UISelectMap);
