/*
 * Shows a dimmed, blocking layer and steps through six spinner pictures. Initialize restarts the
 * cycle, OnFrame advances it while loadingAni is set, and SetCollider stops it but keeps the
 * layer.
 */
#include "presentation/ui/ui_connect.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"

REGISTER_COMPONENT(UIConnect);

namespace {

constexpr float kDimAlpha = 0.47f;
constexpr float kUnseenAlpha = 0.01f;  // At 0 it would let touches through.
constexpr int kFrameCount = 6;
constexpr float kFrameSeconds = 0.1f;

}  // namespace

void UIConnect::Initialize() {
    loadingAni = true;
    loadingSpriteCount = 0;
    spriteDelaySec = 0;
    GetSprite("BlackSprite")->SetAlpha(kDimAlpha);
    HideFrames();
}

void UIConnect::OnFrame() {
    if (!loadingAni) return;
    spriteDelaySec += Clock::Delta();
    if (spriteDelaySec < kFrameSeconds) return;
    // Time beyond the tenth of a second is dropped, so a slow frame still advances just one
    // picture.
    spriteDelaySec = 0;
    // Counting starts at 0 and steps before drawing, so the pictures run 1, 2, 3, 4, 5, 0, and
    // none shows during the first tenth.
    loadingSpriteCount = (loadingSpriteCount + 1) % kFrameCount;
    HideFrames();
    const Ref<Sprite> frame = GetSprite("LoadingSprite", loadingSpriteCount);
    frame->SetSprite(fmt::format("loading0{}", loadingSpriteCount));
    frame->SetEnabled(true);
}

void UIConnect::SetCollider() {
    GetSprite("BlackSprite")->SetAlpha(kUnseenAlpha);
    loadingAni = false;
    HideFrames();
}

void UIConnect::SetConnectEvent(ConnectEventHandler sender) {
    ActiveConnectEvent = std::move(sender);
    ActiveConnectEvent();
}

void UIConnect::HideFrames() {
    for (int frame = 0; frame < kFrameCount; ++frame) GetSprite("LoadingSprite", frame)->SetEnabled(false);
}
