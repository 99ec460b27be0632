#include "engine/ui/ui_root.h"

#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_system.h"

REGISTER_COMPONENT(UIRoot);

namespace {

const Vec2 kWorldSize = Vec2(UIRoot::kWidth, UIRoot::kHeight) / UIRoot::kUnitsPerWorld;

}  // namespace

void UIRoot::Describe(Schema& schema) {
    DESCRIBE_FIELDS(depth_);
}

void UIRoot::OnCreate() {
    GetObject()->SetLocalScale(1 / kUnitsPerWorld);
}

void UIRoot::OnEnable() {
    UISystem::Get().Add(*this);
}

void UIRoot::OnDisable() {
    UISystem::Get().Remove(*this);
}

Vec2 UIRoot::ToViewport(Vec2 world) {
    return world / kWorldSize + 0.5f;
}

Vec2 UIRoot::FromViewport(Vec2 viewport) {
    return (viewport - 0.5f) * kWorldSize;
}

Vec2 UIRoot::ToWindow(Vec2 world) {
    return Graphics::Get().WindowLetterbox().ScreenToWindow(ToViewport(world) * kScreenSize);
}

Vec2 UIRoot::FromWindow(Vec2 pixels) {
    return FromViewport(Graphics::Get().WindowLetterbox().WindowToScreen(pixels) / kScreenSize);
}
