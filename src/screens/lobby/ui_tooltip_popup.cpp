/*
 * Places, fills and animates the tooltip. The caller runs Set before opening the popup, and
 * OnClosePopup shrinks it before closing.
 */
#include "screens/lobby/ui_tooltip_popup.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"

REGISTER_COMPONENT(UITooltipPopup);

namespace {
constexpr float kPopSeconds = 0.15f;
}

void UITooltipPopup::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnClosePopup);
}

void UITooltipPopup::Set(const Object* target, Pivot pivot, Vec2 size, Vec2 offset, int depth,
                         std::string_view tooltipName, std::string_view tooltipText) {
    // Without a target the popup keeps its previous place and texts.
    if (!target) return;
    const Ref<Object> tooltip = GetPart("TooltipObject");
    // Only the target's world position is scaled; the offset is already in UI units.
    tooltip->SetLocalXY(offset + Vec2(target->Position()) * UIRoot::kUnitsPerWorld);
    TweenScale::Begin(tooltip, kPopSeconds, Vec3(1)).From(Vec3(0)).SetEase(Ease::OutBack);
    TweenAlpha::Begin(tooltip, kPopSeconds, 1).From(0);
    GetPanel("TooltipPanel")->SetDepth(depth + 1);
    GetSprite("TooltipSprite")->SetPivot(pivot);
    // Fractions are dropped, so a width of 120.7 becomes 120.
    GetSprite("TooltipSprite")->SetSize(glm::trunc(size));
    GetLabel("TooltipNameLabel")->SetText(tooltipName);
    GetLabel("TooltipTextLabel")->SetText(tooltipText);
}

void UITooltipPopup::OnClosePopup() {
    // Closing waits for the tween's end, or the shrinking would not be seen.
    TweenScale::Begin(GetPart("TooltipObject"), kPopSeconds, Vec3(0)).SetEase(Ease::InBack).OnFinished([this] {
        CloseSelf();
    });
}
