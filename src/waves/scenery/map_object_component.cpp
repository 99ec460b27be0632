/*
 * Places the scenery after each frame from one value, the main camera's x. OnStart measures the
 * tiles and draws a random first drift for each fog bank; OnAfterFrame then pans the camera if
 * asked to, reads its x and hands that to the tiles, the strip and the fog. The background,
 * sculpture and strip are computed from that x rather than moved step by step, so a jump of the
 * camera leaves no error behind. Only the pan and the fog keep timers.
 */
#include "waves/scenery/map_object_component.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(MapObjectComponent);

namespace {

/// Offsets from the camera between which fog starts its drift; after the first, it always starts at the far one.
constexpr float kNearestFogStart = -35, kFarthestFogStart = 65;
constexpr float kShortestFirstDriftSeconds = 10, kShortestDriftSeconds = 40, kLongestDriftSeconds = 60;

// Skips an empty reference, so the callers need no check for scenery that a scene leaves out.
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
    mainCamera = Camera::Main();
    objectWidth = WidthsOf(MapTransList);
    frontWidth = WidthsOf(FrontBGList);
    // The three fog lists grow together, one entry for each bank, because DriftFog reads them with
    // one index.
    for (size_t i = 0; i < FogTrans.size(); ++i) {
        fogStartPosition.push_back(Random::Range(kNearestFogStart, kFarthestFogStart));
        fogMovingDuration.push_back(Random::Range(kShortestFirstDriftSeconds, kLongestDriftSeconds));
        fogMovingDealySec.push_back(0);
    }
    blockRecycling = false;
}

std::vector<float> MapObjectComponent::WidthsOf(const std::vector<Ref<Object>>& tiles) {
    std::vector<float> widths(tiles.size(), 0);
    // Tiles at 0, 30 and 70 get widths 30, 40 and 0. Comparing i + 1 keeps an empty list out of
    // the loop, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < tiles.size(); ++i) widths[i] = tiles[i + 1]->Position().x - tiles[i]->Position().x;
    return widths;
}

void MapObjectComponent::OnAfterFrame() {
    // A scene may bring its camera after the street.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    // The pan comes before x is read, so that the scenery follows this frame's camera and not the
    // last one's.
    if (MovingCamera) Pan(*mainCamera->GetObject());
    const float cameraX = mainCamera->Position().x;
    ShowTiles(MapTransList, objectWidth, cameraX);
    ShowTiles(FrontBGList, frontWidth, cameraX);
    SetX(FixedBackground, cameraX);
    // At ratio 4 a camera at 100 puts it at 75: it has slipped back 25 in the view while the
    // street slipped 100.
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

void MapObjectComponent::ShowTiles(const std::vector<Ref<Object>>& tiles, const std::vector<float>& widths,
                                   float cameraX) const {
    // The last tile has no width, and stays on once it has come into view.
    constexpr float kNoWidth = 0.1f;
    for (size_t i = 0; i < tiles.size() && i < widths.size(); ++i) {
        const float x = tiles[i]->Position().x;
        // With CameraInterval 50 and the camera at 100, a tile at 0 of width 40 ends short of 50
        // and goes off.
        const bool passed = widths[i] > kNoWidth && x + widths[i] < cameraX - CameraInterval;
        tiles[i]->SetActive(!passed && x <= cameraX + CameraInterval);
    }
}

void MapObjectComponent::ScrollStrip(float cameraX) {
    if (BlockTrans.size() != 2 || BlockSpeedRatio == 0 || BlockInterval <= 0) return;
    // The offset is taken back by whole pieces once it has reached one; left of the street's start it runs on as it is.
    float lead = cameraX / BlockSpeedRatio;
    // With the camera at 100, ratio 4 and pieces 10 wide, 25 drops to 5, so the pieces stand at 95
    // and 105.
    if (lead >= BlockInterval) lead -= BlockInterval * std::trunc(lead / BlockInterval);
    const float left = cameraX - lead;
    Object* first = BlockTrans[blockRecycling ? 1 : 0];
    Object* other = BlockTrans[blockRecycling ? 0 : 1];
    SetX(first, left);
    SetX(other, left + BlockInterval);
    // The trailing piece has fallen behind the camera: it takes the lead, one width further on.
    if (other && other->Position().x < cameraX) {
        blockRecycling = !blockRecycling;
        SetX(first, other->Position().x + BlockInterval);
    }
}

void MapObjectComponent::DriftFog(float cameraX) {
    for (size_t i = 0; i < FogTrans.size() && i < fogMovingDealySec.size(); ++i) {
        fogMovingDealySec[i] += Clock::Delta();
        const float progress = fogMovingDealySec[i] / fogMovingDuration[i];
        SetX(FogTrans[i], cameraX + Lerp(fogStartPosition[i], fogEndPosition, progress));
        // Only a bank's first drift may start nearer than the far offset or last less than 40
        // seconds.
        if (progress < 1) continue;
        fogMovingDealySec[i] = 0;
        fogStartPosition[i] = kFarthestFogStart;
        fogMovingDuration[i] = Random::Range(kShortestDriftSeconds, kLongestDriftSeconds);
    }
}
