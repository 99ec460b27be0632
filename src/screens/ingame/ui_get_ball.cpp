/*
 * Plays the reveal of one ball as a chain of steps driven by tween callbacks. Initialize looks the
 * ball up, builds its preview and starts the holder's growth; OnBallStart lights the particles,
 * OnBallEnd slides the band in, and OnBackEnd fades in the caption and lets OnFrame time the
 * closing. The steps add up to 0.5 + 0.5 + 0.3 + 1.5 = 2.8 seconds. The name must be stored before
 * the screen opens, as Reveal does.
 */
#include "screens/ingame/ui_get_ball.h"

#include "data/tables/baseball_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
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
    // Clears what an earlier opening left behind, so the early return below also leaves OnFrame
    // with nothing to count.
    Dispose();
    Log::Info("New ball: {}", baseballName);
    const BaseballData* ball = BaseballDataSettings::instance->DicBaseballData.Find(baseballName);
    if (!ball) {
        Log::Warning("There is no ball '{}' to reveal", baseballName);
        return CloseSelf();
    }
    ballObject = Template("GUI/Baseball/" + ball->BallName).Instantiate(BaseballObject);
    // The preview sits in the holder, so their scales multiply: 60 times 3.5 gives 210 at full
    // growth.
    if (ballObject) ballObject->SetLocalScale(kPreviewScale);
    GetLabel("NameLabel")->SetText(ball->BallName);
    GetLabel("DescLabel")->SetText(ball->Blurb);

    BaseballObject->SetLocalScale(0);
    // The reveal is also shown over a paused game, so it must not wait for the game.
    growing = Tween::Scale(BaseballObject, kHolderScale, kBounceSeconds)
                  .Easing(Ease::OutBounce)
                  .Delay(kDelaySeconds)
                  .IgnorePauseAll()
                  .Link(this)
                  .OnStart({this, &UIGetBall::OnBallStart})
                  .OnComplete({this, &UIGetBall::OnBallEnd});
    ballGrowing = true;
    GetPart("BackSprite")->SetActive(false);
    TweenAlpha::Begin(GetPart("TextSprite"), 0, 0);
    particle->SetActive(false);
    PlaySound("newball");
}

void UIGetBall::OnBallStart() {
    particle->SetActive(true);
}

void UIGetBall::OnBallEnd() {
    ballGrowing = false;
    const Ref<Object> band = GetPart("BackSprite");
    // Its place is the middle; a reveal cut short may have left it on the way.
    const Vec3 place(0, band->LocalPosition().y, 0);
    band->SetActive(true);
    TweenPosition::Begin(band, kBandSeconds, place)
        .From(place - Vec3(UIRoot::kWidth, 0, 0))
        .OnFinished({this, &UIGetBall::OnBackEnd});
}

void UIGetBall::OnBackEnd() {
    BallUpdate = true;
    GetPart("TextSprite")->SetActive(true);
    TweenAlpha::Begin(GetPart("TextSprite"), kCaptionFadeSeconds, 1);
}

void UIGetBall::OnFrame() {
    // A screen that closes underneath may stop every tween, this one's too; the reveal goes on without it.
    if (ballGrowing && !growing.IsAlive()) {
        // If the growth was stopped during its delay, OnStart never ran, so both steps are made up
        // here after the jump to the final scale.
        BaseballObject->SetLocalScale(kHolderScale);
        OnBallStart();
        OnBallEnd();
    }
    // Time adds up only once the band is in place; the caption's half-second fade is part of the
    // 1.5 seconds.
    if (!BallUpdate || (fUpdateDelayTime += Clock::Delta()) < kShownSeconds) return;
    fUpdateDelayTime = 0;
    BallUpdate = false;
    CloseSelf();
}

void UIGetBall::Dispose() {
    Tween::KillOf(BaseballObject);
    // Must be cleared along with the kill above, or OnFrame would take the dead tween for a
    // cut-short one and finish the reveal.
    ballGrowing = false;
    BallUpdate = false;
    fUpdateDelayTime = 0;
    if (ballObject) ballObject->Destroy();
}
