#pragma once

#include "engine/scene/component.h"

class Camera;

/// Keeps the street's scenery in step with the camera: switches tiles on as they come into view, scrolls the far
/// layers at their parallax speeds and drifts the fog. It can also pan the camera up and down the street.
class MapObjectComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnAfterFrame() override;

    /// Half the width of the band around the camera in which tiles are on.
    float CameraInterval = 0;
    /// From left to right; each reaches to the next.
    std::vector<Ref<Object>> MapTransList;
    std::vector<Ref<Object>> FrontBGList;
    Ref<Object> FixedBackground;
    Ref<Object> FixedCollider;
    float fixedColliderInterval = 90;
    Ref<Object> SculptureTrans;
    /// How many times slower than the street it passes by.
    float SculptureSpeedRatio = 0;
    /// The two pieces of an endless strip, each `BlockInterval` wide.
    std::vector<Ref<Object>> BlockTrans;
    float BlockInterval = 0;
    float BlockSpeedRatio = 0;
    std::vector<Ref<Object>> FogTrans;
    float fogEndPosition = -40;

    bool MovingCamera = false;
    float startPosition = 0;
    float endPosition = 1232.115f;
    float movingDuration = 25;

private:
    void Pan(Object& camera);
    /// Each tile's width is the distance to the next one; the last has none.
    static std::vector<float> WidthsOf(const std::vector<Ref<Object>>& tiles);
    void ShowTiles(const std::vector<Ref<Object>>& tiles, const std::vector<float>& widths, float cameraX) const;
    void ScrollStrip(float cameraX);
    void DriftFog(float cameraX);

    std::vector<float> objectWidth;
    std::vector<float> frontWidth;
    /// Piece 1 of the strip leads, rather than piece 0.
    bool blockRecycling = false;
    /// For each bank: its offset from the camera at the start of its drift, the drift's length, and the time into it.
    std::vector<float> fogStartPosition;
    std::vector<float> fogMovingDuration;
    std::vector<float> fogMovingDealySec;
    Ref<Camera> mainCamera;
    bool movingRight = true;
    float movingDealySec = 0;
};
