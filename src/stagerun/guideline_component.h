#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

class BaseballController;
class ClipPlayer;
class ClippedSprite;
class SpriteRenderer;

/// The strike zone in front of the batter. It decides which balls can be hit, shows the power band and the aim of a
/// swing, and dots the path of the ball that was hit last.
class GuidelineComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// Pops the zone in after half a second.
    void GuidelineTween();
    /// While the power buff lasts, the band blinks over the whole zone.
    void GuidelinePowerEnable(bool isEnable);
    void GuidelineAnim(float hitRatio);
    void SetOutlineSprite(Vec2 playerPostion, Vec2 direction, float deg);
    void HideOutlineSprite();
    void DrawGuideLine(BaseballController& ball);
    void RemoveGuideLine();
    /// Hides all of it.
    void Release();

    // For templates and clips to call.
    void ShowGuideline();
    void HideGuideLine(bool hide);
    /// A preview: the aim sweeps up and down until `SetOutlineSprite2` drops a picture of a ball into the zone.
    void SetGuideBall();
    void SetOutlineSprite2();

    /// The bat turns about a point this far left of the zone's middle.
    static constexpr float kPivotOffset = 5.3f;

    /// The dots that lie on the present path, shown or not yet.
    std::vector<Vec2> Path() const;

    using OnGuidelineEvent = Event<>::Listener;
    /// While somebody listens, a ball that rises through the zone is held there and this is raised.
    Event<> OnGuidelineEnter;

private:
    void SizeBand();
    void PlaceOutline(Vec2 pivot, Vec2 direction, float deg);
    /// The preview's aim, at `baseballDeg`.
    void AimPreview();

    /// Of the hittable box, which is centred on the guide.
    Vec2 size{4, 5};
    /// The box's corners from the guide: bottom left, bottom right, top right, top left.
    Vec3 v00l{0}, v01l{0}, v02l{0}, v03l{0};
    Ref<SpriteRenderer> OutlineSprite, OutlineSprite2, GuidelineSprite;
    Ref<ClippedSprite> GuidelinePowerSprite;
    Ref<ClipPlayer> GuidelineAnimation;
    Ref<SpriteRenderer> BaseballSprite;
    std::vector<Ref<SpriteRenderer>> guideList;
    Ref<BaseballController> guideBall;
    bool drawLine = false;
    size_t drawLineCount = 0;
    Template guideDotObject;
    /// The preview's aim follows `baseballDeg` (radians).
    bool guideUpdate = false;
    /// Where the preview's ball comes to rest, above the zone's middle.
    float baseballPos = 0;
    float baseballDeg = 0;
    Tween sweep_;
};
