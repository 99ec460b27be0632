#pragma once

#include "engine/scene/component.h"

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
    struct FogDrift {
        float startPosition;
        float movingDuration;
        float movingDealySec = 0;
    };

    void Pan(Object& camera);
    void ShowTiles(const std::vector<Ref<Object>>& tiles, float cameraX) const;
    void ScrollStrip(float cameraX);
    void DriftFog(float cameraX);

    std::vector<FogDrift> fog_;
    bool movingRight = true;
    float movingDealySec = 0;
};
