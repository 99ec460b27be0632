#include "waves/scenery/map_object_component.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(MapObjectComponent);

namespace {

/// Offsets from the camera between which fog starts its drift; after the first, it always starts at the far one.
constexpr float kNearestFogStart = -35, kFarthestFogStart = 65;
constexpr float kShortestFirstDriftSeconds = 10, kShortestDriftSeconds = 40, kLongestDriftSeconds = 60;

void SetX(Object* object, float x) {
    if (object) object->SetXY({x, object->Position().y});
}

}  // namespace

void MapObjectComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(CameraInterval, MapTransList, FrontBGList, FixedBackground, FixedCollider, fixedColliderInterval,
                    SculptureTrans, SculptureSpeedRatio, BlockTrans, BlockInterval, BlockSpeedRatio, FogTrans,
                    fogEndPosition, MovingCamera, startPosition, endPosition, movingDuration);
    if (SculptureTrans && SculptureSpeedRatio == 0) schema.Error("SculptureSpeedRatio must not be 0");
    if (!BlockTrans.empty() && (BlockTrans.size() != 2 || BlockSpeedRatio == 0 || BlockInterval <= 0)) {
        schema.Error("the strip needs two pieces, a width and a ratio");
    }
}

void MapObjectComponent::OnStart() {
    for (size_t i = 0; i < FogTrans.size(); ++i) {
        fog_.push_back({Random::Range(kNearestFogStart, kFarthestFogStart),
                        Random::Range(kShortestFirstDriftSeconds, kLongestDriftSeconds)});
    }
}

void MapObjectComponent::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (MovingCamera) Pan(*camera->GetObject());
    const float cameraX = camera->Position().x;
    ShowTiles(MapTransList, cameraX);
    ShowTiles(FrontBGList, cameraX);
    SetX(FixedBackground, cameraX);
    if (SculptureSpeedRatio != 0) SetX(SculptureTrans, cameraX - cameraX / SculptureSpeedRatio);
    ScrollStrip(cameraX);
    DriftFog(cameraX);
    SetX(FixedCollider, cameraX + fixedColliderInterval);
}

void MapObjectComponent::Pan(Object& camera) {
    movingDealySec += Clock::Delta();
    const float progress = movingDealySec / movingDuration;
    SetX(&camera,
         movingRight ? Lerp(startPosition, endPosition, progress) : Lerp(endPosition, startPosition, progress));
    if (progress < 1) return;
    movingDealySec = 0;
    movingRight = !movingRight;
}

void MapObjectComponent::ShowTiles(const std::vector<Ref<Object>>& tiles, float cameraX) const {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const bool passed = i + 1 < tiles.size() && tiles[i + 1]->Position().x < cameraX - CameraInterval;
        tiles[i]->SetActive(!passed && tiles[i]->Position().x <= cameraX + CameraInterval);
    }
}

void MapObjectComponent::ScrollStrip(float cameraX) {
    if (BlockTrans.size() != 2 || BlockSpeedRatio == 0 || BlockInterval <= 0) return;
    const float left = cameraX - std::fmod(cameraX / BlockSpeedRatio, BlockInterval);
    SetX(BlockTrans[0], left);
    SetX(BlockTrans[1], left + BlockInterval);
}

void MapObjectComponent::DriftFog(float cameraX) {
    for (size_t i = 0; i < fog_.size(); ++i) {
        FogDrift& drift = fog_[i];
        drift.movingDealySec += Clock::Delta();
        const float progress = drift.movingDealySec / drift.movingDuration;
        SetX(FogTrans[i], cameraX + Lerp(drift.startPosition, fogEndPosition, progress));
        if (progress >= 1) drift = {kFarthestFogStart, Random::Range(kShortestDriftSeconds, kLongestDriftSeconds)};
    }
}
