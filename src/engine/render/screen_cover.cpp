/*
 * Works from the scale stored at creation, so repeated calls don't compound.
 */
#include "engine/render/screen_cover.h"

#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ScreenCover);

void ScreenCover::OnCreate() {
    scale_ = GetObject()->LocalScale();
}

void ScreenCover::Apply() {
    const Vec2 growth = Graphics::Get().Shape().Size() / kScreenSize;
    // 4:3 gives 960 / 720 = 1.33.
    GetObject()->SetLocalScale(scale_ * std::max(growth.x, growth.y));
}
