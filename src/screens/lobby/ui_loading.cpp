/*
 * Narrows a panel's clip region onto a point, starts the stage behind a black sprite and widens
 * the region again. Initialize begins the closing, whose end calls CloseEvent; OpenEvent starts
 * the way back, whose end closes the screen. Dispose stops a move under way, so its callback
 * doesn't run afterwards.
 */
#include "screens/lobby/ui_loading.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/web_connect_manager.h"
#include "screens/startup/ui_select_stage.h"

REGISTER_COMPONENT(UILoading);

namespace {

constexpr float kOpenSize = 2304;  // UI units
constexpr float kShutSize = 1;
constexpr float kIrisSeconds = 1;

}  // namespace

void UILoading::Initialize() {
    const auto path = GUIManager::instance->GetGameUI<UISelectStage>();
    // Without a stage path to ask, the iris closes on the middle.
    MoveIris(path ? path->GetStagePosition() : Vec3(0), kOpenSize, kShutSize, {this, &UILoading::CloseEvent});
}

void UILoading::Dispose() {
    iris_.Stop();
}

void UILoading::CloseEvent() {
    GetSprite("BlackSprite")->SetEnabled(true);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIConnect);
    StartRoutine(WebConnectManager::instance->StartGame(""));
}

void UILoading::OpenEvent() {
    MoveIris(Vec3(0), kShutSize, kOpenSize, {this, &UILoading::CloseSelf});
}

void UILoading::MoveIris(Vec3 centre, float fromSize, float toSize, Callback done) {
    // CloseEvent covers the whole screen with this sprite, which would hide the iris as it opens.
    GetSprite("BlackSprite")->SetEnabled(false);
    GetPanel("LoadingPanel")->GetObject()->SetLocalPosition(centre);
    iris_.Stop();
    // A routine, since a stage kills and pauses all tweens at times of its own.
    iris_ = StartRoutine(ResizeIris(fromSize, toSize, std::move(done)));
}

Routine UILoading::ResizeIris(float fromSize, float toSize, Callback done) {
    const Ref<Panel> panel = GetPanel("LoadingPanel");
    for (float seconds = 0;; seconds += Clock::Delta()) {
        // Inside the loop this flag hides the callback of the same name; the call after the loop
        // is the callback. The slack lets a frame that falls a hair short of the full second count
        // as the last, which then sets the exact end size. Halfway through closing, the size is
        // (2304 + 1) / 2 = 1152.5.
        const bool done = seconds >= kIrisSeconds - Clock::kSlackSeconds;
        panel->SetClipRegion(
            {Vec2(panel->ClipRegion()), Vec2(Lerp(fromSize, toSize, done ? 1 : seconds / kIrisSeconds))});
        if (done) break;
        co_await NextFrame();
    }
    done();
}
