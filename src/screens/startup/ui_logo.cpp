#include "data/main_root.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/game_ui_base.h"

namespace {

constexpr float kDelaySeconds = 1, kZoomSeconds = 1, kFadeSeconds = 1.5f, kHoldSeconds = 0.5f;
constexpr float kStartScale = 1.6f;

Routine LoadPatchScene() {
    Scene::Get().Load("GamePatch");
    while (Scene::Get().IsLoading()) co_await NextFrame();
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::StartMenuLoadingScene);
}

}  // namespace

/// The first thing on the screen: the logo zooms in, holds, and gives way to the start-loading scene.
class UILogo : public GameUIBase {
public:
    void OnCreate() override {
        GameUIBase::OnCreate();
        for (const Ref<Sprite>& texture : GetObject()->GetComponentsInChildren<Sprite>(Search::All)) {
            if (!textureList.Add(texture->GetObject()->Name(), texture))
                Log::Info("같은게있따...{}", texture->GetObject()->Name());
        }
        const Ref<Sprite>* found = textureList.Find("TextTexture");
        if (!found) return Log::Error("UILogo has no sprite TextTexture");
        const Ref<Sprite> logo = *found;
        logo->GetObject()->SetLocalScale({kStartScale, kStartScale, 1});
        logo->SetAlpha(0);
        TweenAlpha::Begin(logo, kFadeSeconds, 1).SetDelay(kDelaySeconds);
        TweenScale::Begin(logo, kZoomSeconds, Vec3(1)).SetDelay(kDelaySeconds).OnFinished({this, &UILogo::OnUpScale});
    }
    void Initialize() override {}
    void Dispose() override {}

    void OnFrame() override {
        if (!finishLogo || (updateSeceneSec += Clock::Delta()) <= kHoldSeconds) return;
        finishLogo = false;
        // The load destroys this screen, so the hub carries the routine.
        MainRoot::instance->StartRoutine(LoadPatchScene());
    }

private:
    void OnUpScale() {
        updateSeceneSec = 0;
        finishLogo = true;
    }

    /// The screen's pictures by name; of two with one name, the first.
    OrderedMap<std::string, Ref<Sprite>> textureList;
    /// The logo has come to its size, and is held for a moment.
    bool finishLogo = false;
    float updateSeceneSec = 0;
};

REGISTER_COMPONENT(UILogo);
