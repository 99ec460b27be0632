#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "data/main_root.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "presentation/ui/game_ui_base.h"
#include "presentation/ui/gui_prefab_name.h"
#include "presentation/ui/message_data.h"

/// The registry of screens. It makes each once, and from then on only opens and closes them: by class
/// (`OpenGameUI<UIResult>()`), or without needing their header by `GUIPrefabName` or name. It also asks whether to
/// quit when the back key goes down, and shows queued messages one at a time. An unknown screen is logged as an error
/// and answered with nothing.
class GUIManager : public Singleton<GUIManager> {
public:
    using GUIPrefabName = ::GUIPrefabName;

    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Makes every screen but the start-loading one, closed.
    void PreLoading();

    /// Activates the screen and runs its `Initialize`, even if it was open. Opening a page (start menu, lobby, shop,
    /// map or stage selection) closes the page before.
    Ref<GameUIBase> OpenGameUI(std::string_view type);
    Ref<GameUIBase> OpenGameUI(GUIPrefabName type) { return OpenGameUI(ScreenName(type)); }
    template <class T>
    Ref<T> OpenGameUI() {
        return Cast<T>(OpenGameUI(NameFor<T>()));
    }
    Ref<GameUIBase> PrevOpenGameUI();

    /// Runs the screen's `Dispose` and deactivates it, even if it was closed.
    void CloseGameUI(std::string_view type);
    void CloseGameUI(GUIPrefabName type) { CloseGameUI(ScreenName(type)); }
    template <class T>
    void CloseGameUI() {
        CloseGameUI(NameFor<T>());
    }

    /// The screen, open or not.
    Ref<GameUIBase> GetGameUI(std::string_view type) const;
    Ref<GameUIBase> GetGameUI(GUIPrefabName type) const { return GetGameUI(ScreenName(type)); }
    template <class T>
    Ref<T> GetGameUI() const {
        return Cast<T>(GetGameUI(NameFor<T>()));
    }

    /// Quietly false for an unknown screen.
    bool IsOpen(std::string_view type) const;
    bool IsOpen(GUIPrefabName type) const { return IsOpen(ScreenName(type)); }

    /// Queues a message. The answer may be filled further until the next frame, and must not be kept.
    MessageData& AddMessagePopup(PopupType popupType, PopupStyle popupStyle, std::string message,
                                 MessageData::OkEventHandler sender = {}, MessageData::NoEventHandler sender2 = {});

    OrderedMap<std::string, Ref<GameUIBase>> GameGUIList;
    std::deque<MessageData> MessageValueList;
    std::string currentPage;
    std::string prevPage;

    /// The parent of every screen but the HUD.
    Ref<Object> UICameraObject;
    /// The parent of the HUD.
    Ref<Object> UIBackCameraObject;
    Ref<Object> UI3DCameraObject;
    /// The parent of models shown among the screens.
    Ref<Object> UI3DRootObject;
    Ref<Object> UIShopCameraObject;

protected:
    /// Also lets the saves put their questions and messages up as popups.
    void OnAttach() override;

private:
    template <class T>
    static const std::string& NameFor() {
        static const std::string name = NameOf(typeid(T));
        return name;
    }
    template <class T>
    static Ref<T> Cast(Ref<GameUIBase> screen) {
        const Ref<T> cast = screen.As<T>();
        if (screen && !cast) ReportWrongClass(NameFor<T>());
        return cast;
    }
    static void ReportWrongClass(std::string_view name);

    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    void CreateScreen(std::string_view name);
    bool IsClosed(GUIPrefabName type) const;
};
