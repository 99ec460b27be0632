/*
 * Marks balls inside a box around the guide as hittable, shows the power band and the outline of
 * the aim, and dots the predicted flight of a ball. OnCreate makes a fixed pool of dots that later
 * paths reuse; DrawGuideLine places them hidden, and OnFrame uncovers them as the ball flies past.
 * The outline follows either a swing or the sweeping preview, and guideUpdate tells whether the
 * preview drives it. Tweens outlive the calls that start them, so Release has to stop the sweep
 * and the pop-in as well as hide the pictures.
 */
#include "stagerun/guideline_component.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/render/clipped_sprite.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(GuidelineComponent);

namespace {

constexpr size_t kDotCount = 100;
constexpr float kDotSpacing = 1.5f, kDotDepth = -100, kHighestDot = 26;
constexpr float kPathGravityScale = 1.3f;
/// The box reaches this far above the zone's picture.
constexpr float kHeadroom = 1.7f;
constexpr float kHoldY = -3;
constexpr float kOutlineDistance = 4.5f;
/// A hit within this of the zone's middle plays the better clip.
constexpr float kGoodHitRatio = 0.9f;
/// The share of the picture that the band takes for each unit of `powerRatio`.
constexpr float kBandShare = 0.4f;
constexpr float kPopDelaySeconds = 0.5f, kPopSeconds = 0.2f, kBlinkSeconds = 0.5f;
/// The preview's aim sweeps this many radians either way, and its ball falls between these heights.
constexpr float kSweepAngle = 0.63f, kSweepSeconds = 3;
constexpr Vec3 kPreviewStart{0, 10.8f, -0.2f};
constexpr float kPreviewRestY = 3.6f, kPreviewDropSeconds = 0.1f;

/// The ground that a straight line from the ball to any of these points could meet. Each line lies inside the box
/// around them all, so only what that box touches is asked, once, rather than the whole world for every dot.
std::vector<Fixture> GroundAround(Vec2 from, const std::vector<Vec2>& points) {
    Vec2 lower = from, upper = from;
    for (const Vec2& point : points) {
        lower = glm::min(lower, point);
        upper = glm::max(upper, point);
    }
    // Rounding must never leave out a shape that a line only grazes.
    constexpr Vec2 kMargin{1, 1};
    std::vector<Fixture> ground = Physics::QueryBox(lower - kMargin, upper + kMargin);
    std::erase_if(ground, [](const Fixture& fixture) { return fixture.Tag() != "ground"; });
    return ground;
}

bool CrossesGround(Vec2 from, Vec2 to, const std::vector<Fixture>& ground) {
    return std::ranges::any_of(ground, [&](const Fixture& fixture) { return fixture.Meets(from, to); });
}

}  // namespace

void GuidelineComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(size, OutlineSprite, OutlineSprite2, GuidelineSprite, GuidelinePowerSprite, GuidelineAnimation,
                    BaseballSprite, guideDotObject, baseballPos);
    DESCRIBE_METHOD(ShowGuideline);
    DESCRIBE_METHOD(SetGuideBall);
    DESCRIBE_METHOD(SetOutlineSprite2);
}

// Works out the corners once, so a later change of `size` would not move the box. With the default
// 4 by 5 they lie 2 to either side and 2.5 above and below the guide.
void GuidelineComponent::OnCreate() {
    const Vec2 half = size / 2.0f;
    v00l = {-half.x, -half.y, 0};
    v01l = {half.x, -half.y, 0};
    v02l = {half.x, half.y, 0};
    v03l = {-half.x, half.y, 0};
    HideOutlineSprite();
    OutlineSprite2->SetAlpha(0);
    GuidelinePowerSprite->SetEnabled(false);
    for (size_t i = 0; i < kDotCount; ++i)
        guideList.push_back(guideDotObject.Instantiate(GetObject())->GetComponent<SpriteRenderer>());
    RemoveGuideLine();
}

void GuidelineComponent::OnPhysicsStep() {
    const Vec3 guide = Position();
    for (const auto& ball : BaseballManager::Balls(BaseballManager::instance->ActiveBaseballList())) {
        const Vec3 at = ball->Position();
        // Written anew on each step, so a ball that leaves the box loses the flag. With the
        // default size, y may run from 2.5 below the guide to 4.2 above it.
        ball->SetIsSensor(at.x >= guide.x + v03l.x && at.y <= guide.y + v03l.y + kHeadroom &&
                          at.x <= guide.x + v01l.x && at.y >= guide.y + v01l.y);
        // Holding needs a listener and a rising ball that has reached the hold height; a falling
        // ball just passes through. The event is raised again on later steps for as long as this
        // stays true.
        if (!ball->IsSensor() || OnGuidelineEnter.Empty() || ball->ballVelocity().y <= 0 || at.y < kHoldY) continue;
        ball->GetObject()->SetXY({at.x, kHoldY});
        // The body takes the position just given to the object, so this has to come after `SetXY`.
        ball->BaseballBody()->SetPosition(ball->Position());
        ball->SetDropBaseball(false);
        OnGuidelineEnter();
    }
    if (guideUpdate) AimPreview();
}

void GuidelineComponent::OnFrame() {
    if (!drawLine || MainRoot::CurrentGame() != GameReason::StartGame) return;
    for (size_t i = 1; i < drawLineCount; ++i) {
        // Only x is compared: a dot appears once the ball is to its right, and stays shown
        // afterwards.
        if (guideList[i]->Position().x < guideBall->Position().x) guideList[i]->SetEnabled(true);
    }
    drawLine = !guideBall->IsHit() && !guideBall->Destroy();
}

void GuidelineComponent::DrawGuideLine(BaseballController& ball) {
    // Comes before the checks, so the old path goes even when the ball gets no new one.
    RemoveGuideLine();
    const Vec2 start = ball.BaseballBody()->Position(), velocity = ball.BaseballBody()->Velocity();
    if (ball.IsHit() || velocity == Vec2(0)) return;
    guideBall = &ball;
    drawLine = true;
    // Seconds between dots, chosen so that they start out 1.5 units apart: 0.05 at 30 units a
    // second. A zero velocity, turned away above, would divide by zero here.
    const float step = kDotSpacing / glm::length(velocity);
    const float gravity = ball.IsPowerShot() ? 0 : Physics::Gravity().y * kPathGravityScale;
    std::vector<Vec2> path;
    for (size_t i = 1; i <= kDotCount; ++i) {
        const auto n = static_cast<float>(i);
        // Gravity adds up step by step as 1 + 2 + ... + n, so the third dot has fallen by 6 * step
        // * step * gravity. A power shot has none and gets a straight line.
        path.push_back(start + n * step * velocity + Vec2(0, (n * n + n) / 2 * step * step * gravity));
    }
    const std::vector<Fixture> ground = GroundAround(start, path);
    for (const Vec2& point : path) {
        // Tested from the start to the point, not from dot to dot; the first point cut off by
        // ground ends the path.
        if (CrossesGround(start, point, ground)) break;
        // A point that is too high is skipped without ending the path, as the ball may come down
        // again. `drawLineCount` therefore counts placed dots, not points, and stays within the
        // pool because there are as many points as dots.
        if (point.y < kHighestDot) guideList[drawLineCount++]->SetPosition({point, kDotDepth});
    }
}

std::vector<Vec2> GuidelineComponent::Path() const {
    std::vector<Vec2> path;
    for (size_t i = 0; i < drawLineCount; ++i) path.emplace_back(guideList[i]->Position());
    return path;
}

void GuidelineComponent::RemoveGuideLine() {
    for (const auto& dot : guideList) dot->SetEnabled(false);
    drawLine = false;
    drawLineCount = 0;
}

void GuidelineComponent::Release() {
    sweep_.Kill();
    guideUpdate = false;
    RemoveGuideLine();
    HideOutlineSprite();
    // The pop-in must not finish after this, as its completion would switch the band on again.
    Tween::KillOf(GuidelineSprite);
    GuidelineSprite->SetEnabled(false);
    GuidelinePowerSprite->SetEnabled(false);
}

void GuidelineComponent::GuidelineTween() {
    GuidelineSprite->GetObject()->SetLocalScale(0);
    Tween::Scale(GuidelineSprite, 1, kPopSeconds).Easing(Ease::OutBounce).Delay(kPopDelaySeconds).OnComplete([this] {
        SizeBand();
        GuidelinePowerSprite->SetEnabled(true);
    });
}

void GuidelineComponent::SizeBand() {
    // The band stays centred: a `powerRatio` of 1 gives a height of 0.4 starting at 0.3, and 0.5
    // gives 0.2 starting at 0.4.
    const float height = GamePlaySystem::instance->powerRatio * kBandShare;
    GuidelinePowerSprite->clipRect = {0, (1 - height) / 2, 1, height};
}

void GuidelineComponent::GuidelinePowerEnable(bool isEnable) {
    // A blink stopped midway leaves the band partly faded, hence the colour reset whether it is
    // being turned on or off.
    Tween::KillOf(GuidelinePowerSprite);
    GuidelinePowerSprite->SetColor({});
    if (!isEnable) return SizeBand();
    GuidelinePowerSprite->clipRect = {0, 0, 1, 1};
    Tween::Fade(GuidelinePowerSprite, 0, kBlinkSeconds).Yoyo();
}

void GuidelineComponent::GuidelineAnim(float hitRatio) {
    // The sign does not matter: 0.95 and -0.95 both play "guide2", while 0.5 plays "guide".
    GuidelineAnimation->Play(std::abs(hitRatio) < kGoodHitRatio ? "guide" : "guide2");
}

void GuidelineComponent::SetOutlineSprite(Vec2 playerPostion, Vec2 direction, float deg) {
    // Otherwise the next physics step would put the outline back on the preview's aim.
    guideUpdate = false;
    OutlineSprite2->SetAlpha(0);
    PlaceOutline(playerPostion, direction, deg);
}

// `direction` needs length 1 for the outline to sit 4.5 units from the pivot. `deg` only turns the
// picture, so it has to match `direction`.
void GuidelineComponent::PlaceOutline(Vec2 pivot, Vec2 direction, float deg) {
    OutlineSprite->SetAlpha(1);
    OutlineSprite->SetPosition({pivot + direction * kOutlineDistance, Position().z - 0.1f});
    OutlineSprite->GetObject()->SetAngle(deg);
}

void GuidelineComponent::HideOutlineSprite() {
    OutlineSprite->SetAlpha(0);
}

void GuidelineComponent::ShowGuideline() {
    GuidelineSprite->SetEnabled(true);
}

void GuidelineComponent::HideGuideLine(bool hide) {
    for (const auto& dot : guideList) dot->SetEnabled(!hide);
}

void GuidelineComponent::SetGuideBall() {
    guideUpdate = true;
    baseballDeg = kSweepAngle;
    // A sweep still running would compete with the new one for `baseballDeg`.
    sweep_.Kill();
    sweep_ = Tween::Field(this, baseballDeg, -kSweepAngle, kSweepSeconds).Yoyo();
}

void GuidelineComponent::AimPreview() {
    // At an angle of 0 the outline sits 0.8 left of the guide: 4.5 out from a pivot that is 5.3 to
    // the left.
    const Vec2 pivot(Position().x - kPivotOffset, GamePlaySystem::kZoneY);
    PlaceOutline(pivot, {std::cos(baseballDeg), std::sin(baseballDeg)}, baseballDeg * kRadToDeg);
}

void GuidelineComponent::SetOutlineSprite2() {
    // Freezes the outline at its last angle before the ball's picture drops.
    guideUpdate = false;
    sweep_.Kill();
    BaseballSprite->SetEnabled(true);
    BaseballSprite->GetObject()->SetLocalPosition(kPreviewStart);
    Tween::LocalMoveY(BaseballSprite, baseballPos + kPreviewRestY, kPreviewDropSeconds).OnComplete([this] {
        BaseballSprite->SetEnabled(false);
        GamePlaySystem::instance->DelaySwing();
    });
}
