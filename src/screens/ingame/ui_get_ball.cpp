#include "screens/ingame/ui_get_ball.h"

#include "data/tables/baseball_data_settings.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"

REGISTER_COMPONENT(UIGetBall);

namespace {

constexpr float kPreviewScale = 60;
constexpr float kHolderScale = 3.5f;
constexpr float kDelaySeconds = 0.5f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kBandSeconds = 0.3f;
constexpr float kCaptionFadeSeconds = 0.5f;
constexpr float kShownSeconds = 1.5f;

}  // namespace

void UIGetBall::Reveal(const std::string& typeName) {
    GUIManager::instance->GetGameUI<UIGetBall>()->baseballName = typeName;
    GUIManager::instance->OpenGameUI<UIGetBall>();
}

void UIGetBall::Describe(Schema& schema) {
    DESCRIBE_FIELDS(BaseballObject, particle);
}

void UIGetBall::Initialize() {
    Dispose();
    Log::Info("New ball: {}", baseballName);
    const BaseballData* ball = BaseballDataSettings::instance->DicBaseballData.Find(baseballName);
    if (!ball) {
        Log::Warning("There is no ball '{}' to reveal", baseballName);
        return CloseSelf();
    }
    ballObject = Template("GUI/Baseball/" + ball->BallName).Instantiate(BaseballObject);
    if (ballObject) ballObject->SetLocalScale(kPreviewScale);
    GetLabel("NameLabel")->SetText(ball->BallName);
    StartRoutine(Show());
}

Routine UIGetBall::Show() {
    const Ref<Object> band = GetPart("BackSprite");
    const Ref<Object> caption = GetPart("TextSprite");
    band->SetActive(false);
    particle->SetActive(false);
    TweenAlpha::Begin(caption, 0, 0);
    TweenScale::Begin(BaseballObject, kBounceSeconds, Vec3(kHolderScale))
        .From(Vec3(0))
        .SetEase(Ease::OutBounce)
        .SetDelay(kDelaySeconds);
    PlaySound("newball");

    co_await Seconds(kDelaySeconds);
    particle->SetActive(true);
    co_await Seconds(kBounceSeconds);
    const float bandY = band->LocalPosition().y;
    band->SetActive(true);
    TweenPosition::Begin(band, kBandSeconds, {0, bandY, 0}).From({-UIRoot::kWidth, bandY, 0});
    co_await Seconds(kBandSeconds);
    TweenAlpha::Begin(caption, kCaptionFadeSeconds, 1);
    co_await Seconds(kShownSeconds);
    CloseSelf();
}

void UIGetBall::Dispose() {
    StopAllRoutines();
    if (ballObject) ballObject->Destroy();
}
