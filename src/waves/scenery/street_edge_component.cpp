/*
 * Compares the screen's shape anew after each frame, so that a change of size shows or hides the
 * corner and the clouds, and moves either piece only while it is shown.
 */
#include "waves/scenery/street_edge_component.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(StreetEdgeComponent);

namespace {

/// Less than a pixel of difference from 16:9 is none.
constexpr float kSameShape = 0.5f;

}  // namespace

void StreetEdgeComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Corner, Clouds, Entry);
}

void StreetEdgeComponent::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = Graphics::Get().Shape().Size();
    if (Corner) {
        const bool wider = camera && GamePlaySystem::instance && screen.x > kScreenSize.x + kSameShape;
        Corner->SetActive(wider);
        // The corner goes by the stage's target camera x, the clouds below by the camera's actual
        // position, so a camera off its target shifts only the clouds.
        if (wider) Corner->SetXY({GamePlaySystem::instance->TargetCameraPosition() + Entry, Corner->Position().y});
    }
    if (Clouds) {
        const bool taller = camera && screen.y > kScreenSize.y + kSameShape;
        Clouds->SetActive(taller);
        if (taller) Clouds->SetXY(Vec2(camera->Position()) + Vec2(0, camera->size));
    }
}
