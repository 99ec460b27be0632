/*
 * Registers the root with the UISystem while it is enabled, and converts between world, viewport
 * and window places. The conversions ask Graphics for the current shape each time, so they follow
 * a resized window.
 */
#include "engine/ui/ui_root.h"

#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_system.h"

REGISTER_COMPONENT(UIRoot);

namespace {

/// The whole window in UI world units.
Vec2 WorldSize() {
    return Graphics::Get().Shape().Size() / UIRoot::kUnitsPerWorld;
}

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

Rect UIRoot::Screen() {
    return Rect::Around({0, 0}, Graphics::Get().Shape().Size());
}

Rect UIRoot::Anchored() {
    return Graphics::Get().Shape().Anchored();
}

Vec2 UIRoot::ToViewport(Vec2 world) {
    return world / WorldSize() + 0.5f;
}

Vec2 UIRoot::FromViewport(Vec2 viewport) {
    return (viewport - 0.5f) * WorldSize();
}

Vec2 UIRoot::ToWindow(Vec2 world) {
    const ScreenShape shape = Graphics::Get().Shape();
    // Screen places count from a corner and world places from the middle, hence the half size: on
    // a 1280 × 720 screen, world (1, 0) is (1000, 360).
    return shape.ScreenToWindow(world * kUnitsPerWorld + shape.Size() / 2.0f);
}

Vec2 UIRoot::FromWindow(Vec2 pixels) {
    const ScreenShape shape = Graphics::Get().Shape();
    return (shape.WindowToScreen(pixels) - shape.Size() / 2.0f) / kUnitsPerWorld;
}
